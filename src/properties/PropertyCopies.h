#pragma once
// Every copy of the file properties that a document holds: the Exif entries of
// IFD0, the XMP packet (an Exif1 element) and the IPTC record (the APP1
// element of an FF ED segment); what Windows would show of each property, and
// whether the copies disagree.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/Dom.h"
#include "common/PacketEncoding.h"
#include "properties/FileProperty.h"

namespace tessaly {

// The values of one property in each place; none where the file has no copy.
struct PropertyCopies {
  std::optional<std::vector<std::string>> exif;
  std::optional<std::vector<std::string>> xmp;
  std::optional<std::vector<std::string>> iptc;
};

// The XMP packet element and the IPTC record element of a document, or none.
XmlNode XmpElement(const XmlDocument& doc);
XmlNode IptcElement(const XmlDocument& doc);

// The characters of an XMP packet element and the encoding its segment holds
// them in; none for an encoding this program does not know.
struct PacketText {
  std::string text;
  PacketEncoding encoding = PacketEncoding::Utf8;
};
std::optional<PacketText> XmpPacketText(XmlNode element);

// The copies of every property of the table, read once from the document.
class DocumentCopies {
 public:
  explicit DocumentCopies(const XmlDocument& doc);
  const PropertyCopies& of(const FileProperty& property) const;

 private:
  std::array<PropertyCopies, kFileProperties.size()> copies_;
};

// Where Windows takes the property from: the first place in its order that
// has a copy; none when the file has no copy at all.
std::optional<CopyPlace> ShownPlace(const FileProperty& property, const PropertyCopies& copies);
// The text Windows shows, as an Exif text (keywords joined by ";").
std::optional<std::string> ShownText(const FileProperty& property, const PropertyCopies& copies);

// Whether the copies the file has hold different values.
bool CopiesDiffer(const PropertyCopies& copies);

// Where the file keeps the property: one line per copy with its place and
// value, the one Windows shows marked, and a last line when they differ; none
// when the file has no copy.
std::vector<std::string> CopyLines(const FileProperty& property, const PropertyCopies& copies);
// The same under a heading, for a tooltip; "" when the file has no copy.
std::string CopiesNote(const FileProperty& property, const PropertyCopies& copies);

}  // namespace tessaly
