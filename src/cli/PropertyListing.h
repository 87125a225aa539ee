#pragma once
// A file's document as a listing of properties, the way the window's tree
// shows it: elements in tree order, each with its label, name, directory, data
// type, stored text and readable value, directories (and segments with
// entries inside) as headings of the properties below them. The show and get
// verbs print it as lines or as JSON.
#include <string>
#include <vector>

#include "actions/ReadableValue.h"
#include "cli/JsonWriter.h"
#include "common/Dom.h"

namespace tessaly::cli {

struct Property {
  XmlNode element;
  XmlNode definition;  // none when the definitions file has none for it
  int depth = 0;       // 0 for the elements right below the root
  bool isHeading = false;
  std::string label;      // the definition's label, else the element's id
  std::string name;       // the definition's name, "" without one
  std::string directory;  // the element name of the directory it belongs to ("IFDE")
  std::string type;       // the data type's name ("Rational")
  std::string stored;     // the element's text
  ReadableValue readable;
};

Property DescribeProperty(XmlNode element, XmlNode definition, int depth);

// Every element below the root of doc, in tree order; an element whose
// definition has vis "2" is left out with everything inside it, as in the tree.
std::vector<Property> ListProperties(const XmlDocument& doc, const XmlDocument& definitions);

// One line (without line break): indentation, "Label (NAME): readable value",
// then " [stored]" where the stored text differs and is not just bytes whose
// size is shown (cut after 64 characters, as "..."); raw shows the whole
// stored text alone. Headings are "Label (NAME)".
// Line breaks inside a value are written as "\n".
std::string PropertyLine(const Property& property, bool raw, int indent);

// The value shown for the property: its stored text when raw, except for
// bytes shown by their size, else its readable value.
std::string ShownValue(const Property& property, bool raw);

// The property as a JSON object: name, label, directory, type, value (the
// stored text; null where only the size is shown) and readable.
void WritePropertyJson(JsonWriter& json, const Property& property);

// One file as a JSON object: {"file": file, "properties": [...]}, with every
// property that is no heading.
void WriteFileJson(JsonWriter& json, const std::string& file, const std::vector<Property>& properties);

}  // namespace tessaly::cli
