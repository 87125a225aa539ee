#pragma once
// An XMP packet, parsed and written by Exempi (Adobe's XMP toolkit), never by
// string edits. Only the Dublin Core properties of the file-property table are
// read and set; everything else in the packet stays as the toolkit read it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "properties/FileProperty.h"

struct _Xmp;  // Exempi's packet

namespace tessaly {

// The identifier of the FF E1 segment that holds the packet, and of the
// segments that continue a packet too large for one (extended XMP).
inline constexpr std::string_view kXmpNamespace = "http://ns.adobe.com/xap/1.0/";
inline constexpr std::string_view kExtendedXmpNamespace = "http://ns.adobe.com/xmp/extension/";

class XmpPacket {
 public:
  XmpPacket();
  ~XmpPacket();
  XmpPacket(const XmpPacket&) = delete;
  XmpPacket& operator=(const XmpPacket&) = delete;

  // Parses the packet's bytes (UTF-8); false when the toolkit refuses them.
  bool parse(std::string_view bytes);

  // The values of the property: one for a text, the items of a bag or
  // sequence; none when the packet does not have the property.
  std::optional<std::vector<std::string>> values(const FileProperty& property) const;
  // Replaces the property's values (the x-default text of a text property);
  // no values removes the property.
  bool setValues(const FileProperty& property, const std::vector<std::string>& values);

  // Whether the packet says that it continues in extended XMP segments.
  bool hasExtendedXmp() const;

  // The packet as bytes of exactly length bytes when it fits in them (the
  // padding shrinks or grows), else the shortest form with the usual padding
  // that is at most maxLength bytes; none when even that is too long.
  std::optional<std::string> serialize(std::size_t length, std::size_t maxLength) const;

 private:
  ::_Xmp* xmp_;
  bool wrapped_ = true;
};

// Whether a packet the toolkit writes from these bytes would lose a text they
// hold: an alternative text of x-default and exactly one other language with
// a text of its own, which the toolkit reads and writes as the x-default text
// in both items.
bool WritingLosesLanguageText(std::string_view bytes);

}  // namespace tessaly
