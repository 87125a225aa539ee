#pragma once
// A packet too large for one segment continues in extended XMP: FF E1
// segments of "http://ns.adobe.com/xmp/extension/", a zero byte, the GUID
// (32 hex digits: the MD5 of the whole extended packet), its full length and
// this portion's offset (4 bytes each, big-endian), then the portion. The main
// packet names the GUID in xmpNote:HasExtendedXMP.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Dom.h"

namespace tessaly {

struct ExtendedXmp {
  std::string guid;
  std::string text;               // the whole extended packet, UTF-8
  std::vector<XmlNode> segments;  // the document's elements of its portions, in document order
};

// The extended packet of guid in doc; none when its portions are missing,
// overlap or do not add up to the length they state.
std::optional<ExtendedXmp> ReadExtendedXmp(const XmlDocument& doc, const std::string& guid);

// Writes text as the new extended packet in place of old's segments (one per
// portion, where the first of them was) and gives its GUID.
std::string WriteExtendedXmp(XmlDocument& doc, const ExtendedXmp& old, const std::string& text);

// The GUID of an extended packet: its MD5 in upper-case hex digits.
std::string ExtendedXmpGuid(const std::string& text);

}  // namespace tessaly
