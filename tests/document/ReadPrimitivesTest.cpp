// The six read primitives over bytes in memory, and the text escaping.
#include <gtest/gtest.h>

#include <cstdio>

#include "document/ByteReader.h"
#include "document/XmlEscape.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using test::hexBytes;

// A reader attached to the given bytes; position 1 is the first byte.
class Primitives : public ::testing::Test {
 protected:
  // Builds a fresh source and reader, so a failure left pending by an earlier call is gone too. A
  // test must call this before it uses reader_, which is null until then. It also sets order_ back
  // to big-endian unless intel is passed, so a test that switches the order does so after this
  // call.
  void over(const std::string& hex, bool intel = false) {
    bytes_ = hexBytes(hex);
    source_ = std::make_unique<MemoryByteSource>(bytes_);
    reader_ = std::make_unique<ByteReader>(*source_, "");
    order_ = intel ? ByteOrder::LittleEndian : ByteOrder::BigEndian;
  }
  std::string bytes_;
  // Members are destroyed in reverse order of declaration, so the reader goes before the source it
  // was built on.
  std::unique_ptr<MemoryByteSource> source_;
  std::unique_ptr<ByteReader> reader_;
  ByteOrder order_ = ByteOrder::BigEndian;
};

// Big-endian FF D8 is 255 * 256 + 216 = 65496; little-endian swaps the weights: 216 * 256 + 255 =
// 55551.
TEST_F(Primitives, ReadIntegerFollowsTheByteOrder) {
  over("FF D8");
  EXPECT_EQ(reader_->ReadInteger(1, order_), 65496u);
  order_ = ByteOrder::LittleEndian;
  EXPECT_EQ(reader_->ReadInteger(1, order_), 55551u);
}

TEST_F(Primitives, ReadLongIsExact) {
  over("00 00 00 08 12 34 56 78 FF FF FF FF");
  EXPECT_EQ(reader_->ReadLong(1, order_), 8u);
  EXPECT_EQ(reader_->ReadLong(5, order_), 305419896u);
  // Four FF bytes are 2^32 - 1, the top of the unsigned 32-bit range.
  EXPECT_EQ(reader_->ReadLong(9, order_), 4294967295u);
  order_ = ByteOrder::LittleEndian;
  EXPECT_EQ(reader_->ReadLong(5, order_), 0x78563412u);
}

// A missing byte keeps its place in the number. The long at position 2 is 12 34 and two zeros,
// 0x12340000; the integer at position 3 is 34 and one zero, so 0x3400 big-endian but 0x0034
// little-endian.
TEST_F(Primitives, NumbersRunningOverTheEndReadTheMissingBytesAsZero) {
  over("41 12 34");
  EXPECT_EQ(reader_->ReadLong(2, order_), 0x12340000u);
  EXPECT_EQ(reader_->ReadInteger(3, order_), 0x3400u);
  EXPECT_EQ(reader_->ReadInteger(4, order_), 0u);
  // A position too large for 32 bits must not wrap round to one inside the data.
  EXPECT_EQ(reader_->ReadInteger(1000000000000ull, order_), 0u);
  order_ = ByteOrder::LittleEndian;
  EXPECT_EQ(reader_->ReadInteger(3, order_), 0x34u);
}

// In the first case 01 is dropped and 00 ends the string, so 43 is not reached. Tab, line feed,
// carriage return and 7F are kept. Bytes from 80 up are read as Windows-1252 and come out as
// UTF-8: 80 becomes the euro sign, while 81, which has no character there, becomes U+0081.
TEST_F(Primitives, ReadStringStopsAtZeroAndDropsControlBytes) {
  struct Case {
    const char* hex;
    std::int64_t length;
    std::string expected;
  } cases[] = {
      {"41 01 42 00 43", 5, "AB"},
      {"30 32 32 30", 4, "0220"},
      {"30 32 32 30", 3, "022"},
      {"61 09 62 0A 0D 1F 7F", 7, "a\tb\n\r\x7F"},
      {"E9 80 81 93", 4, "\xC3\xA9\xE2\x82\xAC\xC2\x81\xE2\x80\x9C"},  // é € U+0081 “
      {"41 42", 0, ""},
      {"41 42", -1, ""},
      {"41 42", 4000000000, "AB"},  // stops at the end of the bytes
  };
  for (const auto& c : cases) {
    over(c.hex);
    EXPECT_EQ(reader_->ReadString(1, c.length), c.expected) << c.hex << " length " << c.length;
  }
}

// "Exif" ends at the zero in position 5. A start beyond the last byte gives an empty string.
TEST_F(Primitives, ReadStringNullRunsToTheZeroOrTheEnd) {
  over("45 78 69 66 00 00 4D 4D 01 02");
  EXPECT_EQ(reader_->ReadStringNull(1), "Exif");
  EXPECT_EQ(reader_->ReadStringNull(7), "MM\x01\x02");  // no filtering, ends with the bytes
  EXPECT_EQ(reader_->ReadStringNull(20), "");
}

// The length counts bytes, and a unit takes two. Six bytes give 0041, 0000 and 0042: the zero unit
// is dropped without ending the string, unlike the zero byte in ReadString.
TEST_F(Primitives, ReadUnicodeIsLittleEndianWhateverTheByteOrder) {
  for (bool intel : {true, false}) {
    over("41 00 00 00 42 00", intel);
    EXPECT_EQ(reader_->ReadUnicode(1, 6), "AB");
    EXPECT_EQ(reader_->ReadUnicode(1, 5), "A");  // two units
    EXPECT_EQ(reader_->ReadUnicode(1, 1), "");
    EXPECT_EQ(reader_->ReadUnicode(1, -2), "");
  }
}

// The pair D83D DE00 gives 10000 + 3D * 400 + 200 = 1F600, all in hex. A lone surrogate turns into
// U+FFFD, and the unit after it is still read by itself. Some expected strings are split in two
// because a letter such as b right after \xBC would be taken as another hex digit.
TEST_F(Primitives, ReadUnicodeJoinsSurrogatePairsAndReplacesWhatTheDocumentCannotHold) {
  struct Case {
    const char* hex;
    std::string expected;
  } cases[] = {
      {"FC 00 62 00",
       "\xC3\xBC"
       "b"},                                // üb
      {"3D D8 00 DE", "\xF0\x9F\x98\x80"},  // U+1F600 from a pair
      {"3D D8 41 00",
       "\xEF\xBF\xBD"
       "A"},  // lone high surrogate
      {"00 DE 41 00",
       "\xEF\xBF\xBD"
       "A"},                                    // lone low surrogate
      {"41 00 3D D8", "A\xEF\xBF\xBD"},         // high surrogate at the end
      {"FF FF 01 00 09 00", "\xEF\xBF\xBD\t"},  // FFFF replaced, control unit dropped
      {"41 00 42", "AB"},                       // the missing byte reads as zero
  };
  for (const auto& c : cases) {
    over(c.hex);
    EXPECT_EQ(reader_->ReadUnicode(1, 1000), c.expected) << c.hex;
  }
}

TEST_F(Primitives, ReadHexStringGivesTwoDigitsPerExistingByte) {
  over("00 0A FF");
  EXPECT_EQ(reader_->ReadHexString(1, 3), "000AFF");
  EXPECT_FALSE(reader_->readFailure().isPending());
  EXPECT_EQ(reader_->ReadHexString(2, 4000000000), "0AFF");
  // A start past the end gives an empty string without a failure; only a count of zero or less
  // raises one, as the next test shows.
  EXPECT_EQ(reader_->ReadHexString(9, 5), "");
  EXPECT_FALSE(reader_->readFailure().isPending());
}

TEST_F(Primitives, ReadHexStringOfNoBytesRaisesTheRangeFailureUntilTheNextRead) {
  over("00 0A FF");
  EXPECT_EQ(reader_->ReadHexString(1, 0), "");
  EXPECT_TRUE(reader_->readFailure().isPending());
  EXPECT_EQ(reader_->readFailure().number(), kFailureFormat);
  // Called for its side effect: a read that succeeds clears the pending failure.
  reader_->ReadInteger(1, order_);
  EXPECT_FALSE(reader_->readFailure().isPending());
  EXPECT_EQ(reader_->ReadHexString(1, -2), "");
  EXPECT_TRUE(reader_->readFailure().isPending());
}

TEST_F(Primitives, AppendHexStringAddsWhatReadHexStringGives) {
  over("00 0A FF");
  std::string out = "<APP0>";
  reader_->AppendHexString(out, 2, 5);
  EXPECT_EQ(out, "<APP0>0AFF");
  EXPECT_FALSE(reader_->readFailure().isPending());
  // A failing append leaves the text already in out as it was.
  reader_->AppendHexString(out, 1, 0);
  EXPECT_EQ(out, "<APP0>0AFF");
  EXPECT_TRUE(reader_->readFailure().isPending());
}

// Every byte value, and a run across the file reader's blocks (32 KB each)
// that starts and ends inside one.
TEST(HexReading, givesTheTwoDigitsOfEveryByteAlsoAcrossTheBlocksOfAFile) {
  std::string bytes(100000, '\0');
  // Since 7 is odd, 256 consecutive values of i * 7 cover all byte values. Adding i / 256 shifts
  // the pattern by 128 from one 32 KB block to the next, so a byte taken from the neighbouring
  // block would not match.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  test::TempDir dir;
  test::writeFileBytes(dir / "big.jpg", bytes);
  FileByteSource file;
  ASSERT_TRUE(file.open((dir / "big.jpg").string()));
  ByteReader reader(file, "big.jpg");
  // Takes an index from 0, while the reader's positions count from 1; hence 30001 there pairs with
  // 30000 here.
  auto hexOf = [&](std::size_t from, std::size_t count) {
    std::string hex;
    for (std::size_t i = from; i < from + count; ++i) {
      char pair[3];
      // Without the cast, a negative char would be widened to FFFFFFxx and cut to "FF".
      std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(bytes[i]));
      hex += pair;
    }
    return hex;
  };
  EXPECT_EQ(reader.ReadHexString(30001, 40000), hexOf(30000, 40000));
  EXPECT_EQ(reader.ReadHexString(99999, 10), hexOf(99998, 2));  // the end of the file ends it
}

// Tab and line breaks become character references because an XML parser would otherwise turn them
// into spaces inside an attribute value.
TEST(Escaping, XMLSanitizeEscapesControlCharactersAndSpecialsOnly) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"", ""},
      {"a<b", "a&lt;b"},
      {"R&D", "R&amp;D"},
      {"\"x\" 'y' >", "&quot;x&quot; &apos;y&apos; &gt;"},
      {"a\tb\nc\rd", "a&#9;b&#10;c&#13;d"},
      {"\x01\x1F", "&#1;&#31;"},
      {"\xC3\xA9", "\xC3\xA9"},          // é
      {"\xE2\x80\x9C", "\xE2\x80\x9C"},  // “ stays itself, searchable in the text
      {"\xC2\x93", "\xC2\x93"},          // so does a C1 control character
      {"\xC2\xA0\xC3\xBF", "\xC2\xA0\xC3\xBF"},
      {"\xE2\x82\xAC \x7F", "\xE2\x82\xAC \x7F"},  // € (128) and 127 stay
      {"\xE6\xBC\xA2", "\xE6\xBC\xA2"},            // outside the code page: unchanged
      {"\xC4\x80", "\xC4\x80"},                    // Ā: no best-fit substitute
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},  // malformed UTF-8 becomes U+FFFD
  };
  for (const auto& c : cases) EXPECT_EQ(XMLSanitize(c.in), c.out) << c.in;
}

TEST(Escaping, EscapedSizeIsTheSizeOfTheEscapedTextAndControlCharsAreFound) {
  // The tree counts the text it does not write by this size.
  for (const char* text :
       {"", "FFE1", "R&D/", "\"'<>&", "\t\n\r", "a\x01\x1F", "\xC3\xA9\xC2\x81\xE6\xBC\xA2\xEF\xBF\xBD"}) {
    EXPECT_EQ(XmlEscapedSize(text), XMLSanitize(text).size()) << text;
  }

  EXPECT_TRUE(StringHasControlChars("a\rb"));
  EXPECT_TRUE(StringHasControlChars("\t"));
  EXPECT_TRUE(StringHasControlChars("x\x01"));
  EXPECT_FALSE(StringHasControlChars("0220"));
  EXPECT_FALSE(StringHasControlChars(""));
  EXPECT_FALSE(StringHasControlChars("\xC3\xA9\xC2\x81\xE6\xBC\xA2"));  // é, U+0081 (129), CJK
}

}  // namespace
}  // namespace tessaly
