/*
 * Reading and writing make matching encoding choices here, linked only by attributes stored in the
 * document. DecodeText picks UTF-8 or Windows-1252 for incoming bytes and reports which. On the
 * way back, TextBytes looks at the root's mark, the packet's encoding and the fingerprint to find
 * the bytes to write.
 */
#include "common/TextEncoding.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "common/Cp1252.h"
#include "common/HexText.h"
#include "common/PacketEncoding.h"

namespace tessaly {

std::string TextFingerprint(std::string_view text) {
  // FNV-1a: no secret to keep, only a change to notice.
  std::uint32_t h = 2166136261u;
  // The unsigned char keeps bytes above 7F from being sign-extended into the hash; the
  // multiplication wraps modulo 2^32.
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return hextext::word(h >> 16) + hextext::word(h & 0xFFFF);
}

std::size_t PacketEndZeroCount(XmlNode exif1) {
  const std::string mark = exif1.getAttribute(kPacketEndZerosAttribute);
  std::size_t zeros = 0;
  const auto [end, error] = std::from_chars(mark.data(), mark.data() + mark.size(), zeros);
  // The whole mark must be a number: "12" gives 12 and "0" gives 0, while "12x" or "70000" gives
  // 1.
  return error == std::errc() && end == mark.data() + mark.size() && !mark.empty() && zeros <= 0xFFFF ? zeros : 1;
}

bool HoldsUnicodeText(XmlNode node) {
  XmlDocument* doc = node.ownerDocument();
  XmlNode root = doc ? doc->documentElement() : XmlNode();
  return root && root.getAttribute(kTextAttribute) == kTextUnicode;
}

std::string TextBytes(XmlNode element, std::string_view text) {
  // A packet that came in UTF-16 or UTF-32 goes back in it.
  if (HoldsUnicodeText(element) && element.nodeName() == "Exif1") {
    if (std::optional<PacketEncoding> e = PacketEncodingNamed(element.getAttribute(kPacketEncodingAttribute))) {
      if (*e != PacketEncoding::Utf8) return EncodePacket(text, *e);
    }
  }
  if (!HoldsUnicodeText(element) || element.getAttribute(kWindows1252Attribute) == TextFingerprint(text)) {
    return cp1252::utf8ToBytes(text);
  }
  return std::string(text);
}

std::string DecodeText(std::string_view bytes, bool& windows1252) {
  windows1252 = false;
  if (cp1252::isValidUtf8(bytes)) return std::string(bytes);
  // ASCII alone is valid UTF-8, so a byte above 7F is certain here.
  windows1252 = true;
  return cp1252::bytesToUtf8(bytes);
}

}  // namespace tessaly
