/*
 * Walks a document's elements depth first, turns them into Property records, and renders those
 * records as indented text lines or as JSON. ListProperties starts the walk at the root; ListBelow
 * looks up the definition of an element, has DescribeProperty fill the record and goes deeper
 * where that record is a heading. The printing functions work from the finished record, though
 * JsonKey and JsonValue also go back to the nodes kept in it. Values shown by their size are the
 * special case throughout: they ignore raw, because their stored text is not meant for printing.
 */
#include "cli/PropertyListing.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "actions/GpsCoordinates.h"
#include "actions/TagNames.h"
#include "common/NodeAccess.h"

namespace tessaly::cli {

namespace {

// Counted in bytes after OneLine has run, so a line break takes two of them.
constexpr std::size_t kBracketedLength = 64;

// Appends in pre-order: a heading stands in out before the properties below it, which is what lets
// a plain loop over the list print a tree.
void ListBelow(XmlNode element, int depth, const XmlDocument& definitions, std::vector<Property>& out) {
  for (XmlNode child : element.childNodes()) {
    if (!child.isElement()) continue;
    XmlNode definition = SelectNodePath(definitions, child);
    // Tested before the push and the recursion, so the whole subtree goes. An element without a
    // definition has no vis to test and is listed.
    if (definition && definition.getAttribute("vis") == "2") continue;
    out.push_back(DescribeProperty(child, definition, depth));
    // out.back() is still the record pushed just above, since nothing has been appended in
    // between; isHeading must be read before the recursion adds more.
    if (out.back().isHeading) ListBelow(child, depth + 1, definitions, out);
  }
}

// A value on one line.
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    // The "\r" of a CR LF pair is dropped, so the pair comes out as one written "\n". Backslashes
    // already in the text are not doubled, so the result cannot be turned back reliably.
    if (c == '\n') {
      line += "\\n";
    } else if (c != '\r') {
      line += c;
    }
  }
  return line;
}

}  // namespace

namespace {

// The signed decimal degrees of a latitude or longitude, by its reference entry.
std::optional<double> DecimalDegrees(XmlNode element, XmlNode definition) {
  // The definition's ref is the id of a sibling entry with the same element name, which tells
  // north from south or east from west. Without a ref or such a sibling, reference stays empty and
  // SignedDegrees has to decide.
  const std::string ref = definition.getAttribute("ref");
  std::string reference;
  if (XmlNode parent = element.parentNode(); parent && !ref.empty()) {
    if (XmlNode sibling = parent.selectSingleNode(element.nodeName() + "[@id='" + ref + "']")) reference = sibling.text();
  }
  return SignedDegrees(element.text(), reference);
}

// Six decimals without the trailing zeros: 51.507400 becomes 51.5074, and 12.000000 becomes "12."
// and then 12. The point written by "%.6f" stops the loop before it can eat zeros of the whole
// part.
std::string DegreesText(double degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", degrees);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

}  // namespace

// For a heading, stored, readable and degrees keep their defaults; isHeading is therefore set
// before the values and tested by users of the record.
Property DescribeProperty(XmlNode element, XmlNode definition, int depth) {
  Property property;
  property.element = element;
  property.definition = definition;
  property.depth = depth;
  property.isHeading = HasChildElement(element);
  property.label = definition ? definition.getAttribute("label") : "";
  // Also reached when there is a definition but its label is empty.
  if (property.label.empty()) property.label = element.getAttribute("id");
  property.name = definition ? TagName(definition) : "";
  XmlNode parent = element.parentNode();
  property.directory = parent && parent.isElement() ? parent.nodeName() : "";
  property.type = TypeNameOfCode(element.getAttribute("d"));
  if (!property.isHeading) {
    property.stored = element.text();
    property.readable = ReadableOf(element, definition);
    // Comes after ReadableOf because the degrees are appended to its text. The stored text is not
    // touched, so raw output shows the position without them.
    if (definition && definition.getAttribute("format") == "dms") property.degrees = DecimalDegrees(element, definition);
    // A position reads in decimal degrees too, south and west negative.
    if (property.degrees) property.readable.text += " (" + DegreesText(*property.degrees) + ")";
  }
  return property;
}

std::vector<Property> ListProperties(const XmlDocument& doc, const XmlDocument& definitions) {
  std::vector<Property> properties;
  if (XmlNode root = doc.documentElement()) ListBelow(root, 0, definitions, properties);
  return properties;
}

// Depth 2 with indent 2 gives 2 + 2 * 2 = 6 spaces. The sum must not be negative, as it is cast to
// an unsigned count.
std::string PropertyLine(const Property& property, bool raw, int indent) {
  std::string line(static_cast<std::size_t>(indent + 2 * property.depth), ' ');
  line += property.label;
  if (!property.name.empty()) line += " (" + property.name + ")";
  if (property.isHeading) return line;
  line += ": ";
  const bool sizeOnly = property.readable.kind == ReadableKind::Size;
  line += OneLine(ShownValue(property, raw));
  if (raw && !sizeOnly) return line;
  // With raw, a value shown by its size also gets this far, and is kept from having its bytes put
  // in brackets.
  if (!sizeOnly && property.readable.text != property.stored) {
    // The brackets are a reminder of the stored form; --raw and get --raw give it whole.
    std::string stored = OneLine(property.stored);
    if (stored.size() > kBracketedLength) stored = stored.substr(0, kBracketedLength) + "...";
    line += " [" + stored + "]";
  }
  return line;
}

std::string ShownValue(const Property& property, bool raw) {
  return raw && property.readable.kind != ReadableKind::Size ? property.stored : property.readable.text;
}

std::string JsonKey(const Property& property) {
  if (property.definition && !property.name.empty()) return GroupedTagName(property.definition);
  XmlNode parent = property.element.parentNode();
  // Entries directly below the Exif element get the group IFD0; elsewhere the parent's element
  // name is the group.
  const std::string group = parent && parent.isElement() && parent.nodeName() == "Exif" ? "IFD0" : property.directory;
  const std::string id = property.element.getAttribute("id");
  return group + ":" + (id.empty() ? property.element.nodeName() : id);
}

namespace {

// A number as JSON: whole numbers without a fraction.
Json JsonNumber(double value) {
  // Below 9.0e15 a double holds whole numbers exactly (the limit is 2^53, about 9.007e15), so the
  // cast loses nothing. Infinity fails the second test and NaN the first; both stay doubles.
  if (std::floor(value) == value && std::fabs(value) < 9.0e15) return static_cast<std::int64_t>(value);
  return value;
}

// text as a JSON number when all of it is one ("72", "-1.5").
std::optional<Json> NumberText(const std::string& text) {
  // Longer digit strings stay text. With 24 characters at most and no exponent accepted, std::stod
  // cannot run out of double's range.
  if (text.empty() || text.size() > 24) return std::nullopt;
  std::size_t at = text[0] == '-' ? 1 : 0;
  bool digits = false, point = false;
  for (; at < text.size(); ++at) {
    if (text[at] >= '0' && text[at] <= '9') {
      digits = true;
    } else if (text[at] == '.' && !point && digits) {
      // A point needs a digit before it, so ".5" stays text, as does "1.2.3" at its second point.
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // Refuses "-", "5." and "007", while "0" and "0.5" pass; a code with leading zeros so keeps them
  // as text.
  if (!digits || text.back() == '.' || (text.size() > 1 && text[0] == '0' && text[1] != '.')) return std::nullopt;
  return JsonNumber(std::stod(text));
}

}  // namespace

// The order of the tests matters: size texts come first whatever raw says, then degrees, which
// give the bare number instead of the readable text with its brackets. Otherwise "72" becomes 72
// and "1/250" stays a string because of its slash.
Json JsonValue(const Property& property, bool raw) {
  if (property.readable.kind == ReadableKind::Size) return property.readable.text;
  if (!raw && property.degrees) return *property.degrees;
  if (!raw) return NumberText(property.readable.text).value_or(Json(property.readable.text));
  const std::optional<std::vector<double>> numbers = StoredNumbers(property.stored, property.element.getAttribute("d"));
  if (!numbers) return property.stored;
  // One number stands alone rather than in an array of one.
  if (numbers->size() == 1) return JsonNumber(numbers->front());
  Json list = Json::array();
  for (double number : *numbers) list.push_back(JsonNumber(number));
  return list;
}

Json FileJson(const std::string& file, const std::vector<Property>& properties, bool raw) {
  Json object = Json::object();
  object["SourceFile"] = file;
  for (const Property& property : properties) {
    // Assigned by key, so of two properties with the same key the later one in tree order stands.
    if (!property.isHeading) object[JsonKey(property)] = JsonValue(property, raw);
  }
  return object;
}

}  // namespace tessaly::cli
