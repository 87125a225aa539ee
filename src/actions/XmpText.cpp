/*
 * Changes simple XMP values by matching a regular expression against the packet's text, without
 * parsing the packet as XML. Both public functions build a pattern and pass it with a callback to
 * Rewrite, which asks the callback about each match and stores the joined text once at the end.
 * The callbacks read the capture groups by number, so they and PropertyPattern have to change
 * together.
 */
#include "actions/XmpText.h"

#include <regex>

#include "properties/PropertyCopies.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

namespace {

// The packet's element when its text can be changed here.
XmlNode EditablePacket(const XmlDocument& doc) {
  XmlNode element = XmpElement(doc);
  // The empty node makes Rewrite return without a change.
  if (!element || !element.getAttribute(kPacketEncodingAttribute).empty()) return XmlNode();
  return element;
}

// Puts a backslash before everything but ASCII letters and digits, so a name matches literally:
// "xmp:CreateDate" becomes "xmp\:CreateDate".
std::string Escaped(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) out += '\\';
    out += c;
  }
  return out;
}

// Matches the property in attribute form (groups: 1 name, 3 value) or
// element form (groups: 4 name, 5 value); name is a regular expression.
std::regex PropertyPattern(const std::string& name) {
  // \2 wants the quote that opened the value and \4 the name that opened the element. A name with
  // capture groups of its own would shift these numbers.
  return std::regex("(" + name + ")=([\"'])([^\"'<>]*)\\2|<(" + name + ")>([^<]*)</\\4>");
}

// Runs change over every match in the packet text and stores the result.
std::vector<ValueChange> Rewrite(XmlDocument& doc, const std::regex& pattern,
                                 const std::function<std::optional<std::string>(const std::smatch&, ValueChange&)>& change) {
  std::vector<ValueChange> changes;
  XmlNode element = EditablePacket(doc);
  if (!element) return changes;
  const std::string text = Exif1Text(element);
  std::string out;
  std::size_t at = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    ValueChange made;
    const std::optional<std::string> replaced = change(m, made);
    // A declined match leaves at where it is, so its text is copied with the stretch before the
    // next replacement or with the tail.
    if (!replaced) continue;
    out.append(text, at, static_cast<std::size_t>(m.position(0)) - at);
    out += *replaced;
    at = static_cast<std::size_t>(m.position(0) + m.length(0));
    changes.push_back(std::move(made));
  }
  if (changes.empty()) return changes;
  out.append(text, at, std::string::npos);
  PendingFailure failure;
  element.setText(out, failure);
  // Nothing was stored, so no change may be reported.
  if (failure) changes.clear();
  return changes;
}

}  // namespace

std::vector<ValueChange> EditXmpValues(XmlDocument& doc, std::string_view qualifiedName,
                                       const std::function<std::optional<std::string>(std::string_view)>& edit) {
  return Rewrite(doc, PropertyPattern(Escaped(qualifiedName)),
                 [&](const std::smatch& m, ValueChange& made) -> std::optional<std::string> {
                   const bool attribute = m[1].matched;
                   const std::string value = attribute ? m[3].str() : m[5].str();
                   const std::optional<std::string> after = edit(value);
                   // A value that comes out the same is no change; if no other value changes, the
                   // packet is not written at all.
                   if (!after || *after == value) return std::nullopt;
                   made = ValueChange{"XMP " + std::string(qualifiedName), value, *after};
                   if (attribute) return m[1].str() + "=" + m[2].str() + *after + m[2].str();
                   return "<" + m[4].str() + ">" + *after + "</" + m[4].str() + ">";
                 });
}

std::vector<ValueChange> BlankXmpProperties(XmlDocument& doc, std::string_view prefix) {
  return Rewrite(doc, PropertyPattern(Escaped(prefix) + "[A-Za-z0-9_]*"),
                 [](const std::smatch& m, ValueChange& made) -> std::optional<std::string> {
                   const bool attribute = m[1].matched;
                   made = ValueChange{"XMP " + (attribute ? m[1].str() : m[4].str()), attribute ? m[3].str() : m[5].str(),
                                      std::nullopt};
                   // exif:GPSLatitude="51,30.4N" becomes 27 spaces.
                   return std::string(static_cast<std::size_t>(m.length(0)), ' ');
                 });
}

}  // namespace tessaly
