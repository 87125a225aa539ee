// XMP packets in UTF-8, UTF-16 and UTF-32 of both byte orders, with and
// without a byte-order mark: recognised, read as their characters and
// written back as the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "common/PacketEncoding.h"

namespace tessaly {
namespace {

using namespace std::string_literals;

TEST(PacketEncoding, everyFormIsRecognisedReadAndWrittenBack) {
  const std::string text = "\xEF\xBB\xBF<?x \xC3\xA9\xF0\x9F\x98\x80?>";  // U+FEFF, é and an emoji (a surrogate pair)
  const struct {
    PacketEncoding encoding;
    std::string bytes;
  } cases[] = {
      {PacketEncoding::Utf8, text},
      {PacketEncoding::Utf16LE, "\xFF\xFE<\0?\0x\0 \0\xE9\0\x3D\xD8\x00\xDE?\0>\0"s},
      {PacketEncoding::Utf16BE, "\xFE\xFF\0<\0?\0x\0 \0\xE9\xD8\x3D\xDE\x00\0?\0>"s},
      {PacketEncoding::Utf32LE, "\xFF\xFE\0\0<\0\0\0?\0\0\0x\0\0\0 \0\0\0\xE9\0\0\0\x00\xF6\x01\0?\0\0\0>\0\0\0"s},
      {PacketEncoding::Utf32BE, "\0\0\xFE\xFF\0\0\0<\0\0\0?\0\0\0x\0\0\0 \0\0\0\xE9\0\x01\xF6\x00\0\0\0?\0\0\0>"s},
  };
  for (const auto& c : cases) {
    const std::string_view name = PacketEncodingName(c.encoding);
    EXPECT_EQ(DetectPacketEncoding(c.bytes), c.encoding) << name;
    EXPECT_EQ(DecodePacket(c.bytes, c.encoding), text) << name;
    EXPECT_EQ(EncodePacket(text, c.encoding), c.bytes) << name;
    EXPECT_EQ(EncodedSize(text, c.encoding), c.bytes.size()) << name;
    EXPECT_EQ(PacketEncodingNamed(name), c.encoding);
    // Without the mark, the "<" tells.
    const std::size_t mark = c.encoding == PacketEncoding::Utf8 ? 3 : CodeUnitBytes(c.encoding);
    EXPECT_EQ(DetectPacketEncoding(c.bytes.substr(mark)), c.encoding) << name;
  }
}

TEST(PacketEncoding, bytesThatAreNoTextInTheEncodingAreRefused) {
  EXPECT_EQ(DecodePacket("<\0?"s, PacketEncoding::Utf16LE), std::nullopt);            // half a code unit
  EXPECT_EQ(DecodePacket("\x3D\xD8<\0"s, PacketEncoding::Utf16LE), std::nullopt);     // a lone high surrogate
  EXPECT_EQ(DecodePacket("\x00\xDC"s, PacketEncoding::Utf16LE), std::nullopt);        // a lone low surrogate
  EXPECT_EQ(DecodePacket("\0\0\x11\0"s, PacketEncoding::Utf32LE), std::nullopt);      // above U+10FFFF
  EXPECT_EQ(DecodePacket("\xC3("s, PacketEncoding::Utf8), std::nullopt);
  EXPECT_EQ(PacketEncodingNamed("UTF-7"), std::nullopt);
}

}  // namespace
}  // namespace tessaly
