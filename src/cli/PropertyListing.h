#pragma once
// A file's document as a listing of properties, the way the window's tree
// shows it: elements in tree order, each with its label, name, directory, data
// type, stored text and readable value, directories (and segments with
// entries inside) as headings of the properties below them. The show and get
// verbs print it as lines or as JSON.
#include <optional>
#include <string>
#include <vector>

#include "actions/ReadableValue.h"
#include "cli/JsonOutput.h"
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
  ReadableValue readable;   // a position followed by its decimal degrees: 51° 30' 26.64" N (51.5074)
  std::optional<double> degrees;  // a latitude or longitude, south and west negative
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

// The key of a property in JSON: GROUP:NAME as other tools write it
// (IFD0:Make, ExifIFD:FNumber, GPS:GPSLatitude), GROUP:ID for one without a
// name.
std::string JsonKey(const Property& property);

// The value of a property in JSON, typed: the readable text, or with raw the
// stored one; a text that is a number becomes a JSON number, stored numbers
// of a numeric type become numbers (a list of them an array), bytes shown by
// their size stay that text.
Json JsonValue(const Property& property, bool raw);

// One file as a JSON object: {"SourceFile": file, KEY: value, ...}, with
// every property that is no heading.
Json FileJson(const std::string& file, const std::vector<Property>& properties, bool raw);

}  // namespace tessaly::cli
