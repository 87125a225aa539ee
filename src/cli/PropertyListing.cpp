/*
 * Turns a document into a flat list of properties and writes each as a line or as JSON.
 * ListProperties walks the elements, pairs each with its definition and stores what
 * DescribeProperty gathers; the writers then work from the Property alone. The tree survives only
 * as order and depth, with a heading directly before what lies below it, so a caller must keep
 * that order.
 */
#include "cli/PropertyListing.h"

#include "actions/TagNames.h"
#include "common/NodeAccess.h"

namespace tessaly::cli {

namespace {

constexpr std::size_t kBracketedLength = 64;

// Adds a heading before recursing into it, so parents precede their children in out.
void ListBelow(XmlNode element, int depth, const XmlDocument& definitions, std::vector<Property>& out) {
  for (XmlNode child : element.childNodes()) {
    if (!child.isElement()) continue;
    // The element's own path is used as the XPath in the definitions, so both documents must have
    // the same structure.
    XmlNode definition = definitions.selectSingleNode(NodePath(child));
    // Skipping before the recursion drops everything inside the element as well.
    if (definition && definition.getAttribute("vis") == "2") continue;
    out.push_back(DescribeProperty(child, definition, depth));
    if (out.back().isHeading) ListBelow(child, depth + 1, definitions, out);
  }
}

// A value on one line.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    // Carriage returns are dropped, so a CR LF pair shows as a single \n.
    if (c == '\n') {
      line += "\\n";
    } else if (c != '\r') {
      line += c;
    }
  }
  return line;
}

}  // namespace

Property DescribeProperty(XmlNode element, XmlNode definition, int depth) {
  Property property;
  property.element = element;
  property.definition = definition;
  property.depth = depth;
  property.isHeading = HasChildElement(element);
  property.label = definition ? definition.getAttribute("label") : "";
  if (property.label.empty()) property.label = element.getAttribute("id");
  property.name = definition ? TagName(definition) : "";
  XmlNode parent = element.parentNode();
  property.directory = parent && parent.isElement() ? parent.nodeName() : "";
  property.type = TypeNameOfCode(element.getAttribute("d"));
  // Headings keep stored and readable empty.
  if (!property.isHeading) {
    property.stored = element.text();
    property.readable = ReadableOf(element, definition);
  }
  return property;
}

std::vector<Property> ListProperties(const XmlDocument& doc, const XmlDocument& definitions) {
  std::vector<Property> properties;
  if (XmlNode root = doc.documentElement()) ListBelow(root, 0, definitions, properties);
  return properties;
}

std::string PropertyLine(const Property& property, bool raw, int indent) {
  // With indent 2, a property at depth 1 starts after 4 spaces.
  std::string line(static_cast<std::size_t>(indent + 2 * property.depth), ' ');
  line += property.label;
  if (!property.name.empty()) line += " (" + property.name + ")";
  if (property.isHeading) return line;
  line += ": ";
  // Bytes shown by size keep that form even when raw, and get no brackets.
  const bool sizeOnly = property.readable.kind == ReadableKind::Size;
  line += OneLine(ShownValue(property, raw));
  if (raw && !sizeOnly) return line;
  if (!sizeOnly && property.readable.text != property.stored) {
    // The brackets are a reminder of the stored form; --raw and get --raw give it whole.
    std::string stored = OneLine(property.stored);
    // The cut comes after OneLine, so a line break counts as two of the 64 characters.
    if (stored.size() > kBracketedLength) stored = stored.substr(0, kBracketedLength) + "...";
    line += " [" + stored + "]";
  }
  return line;
}

std::string ShownValue(const Property& property, bool raw) {
  return raw && property.readable.kind != ReadableKind::Size ? property.stored : property.readable.text;
}

void WritePropertyJson(JsonWriter& json, const Property& property) {
  json.beginObject();
  json.key("name");
  // A property without a name gets null, not an empty string.
  property.name.empty() ? json.null() : json.string(property.name);
  json.key("label").string(property.label);
  json.key("directory").string(property.directory);
  json.key("type").string(property.type);
  json.key("value");
  property.readable.kind == ReadableKind::Size ? json.null() : json.string(property.stored);
  json.key("readable").string(property.readable.text);
  json.endObject();
}

void WriteFileJson(JsonWriter& json, const std::string& file, const std::vector<Property>& properties) {
  json.beginObject().key("file").string(file).key("properties").beginArray();
  for (const Property& property : properties) {
    // Headings carry no value; a property still tells its parent through the directory field.
    if (!property.isHeading) WritePropertyJson(json, property);
  }
  json.endArray().endObject();
}

}  // namespace tessaly::cli
