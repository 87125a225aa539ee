// Directory entries rendered by field type, in both byte orders, with the
// exact element text.
#include <gtest/gtest.h>

#include <functional>

#include "ReaderTestSupport.h"
#include "common/TextEncoding.h"

namespace tessaly {
namespace {

using namespace test;
using Dir = TiffBuilder::Directory;
using Place = TiffBuilder::Place;

// One directory entry and the element it must become. expectEntries calls add once per byte order,
// each time on a fresh builder, so the callback must give the same entry on repeated calls and
// keep no state between them.
struct EntryCase {
  const char* name;
  std::function<void(Dir&, const TiffBuilder&)> add;
  std::string line;  // the expected IFD element without its line break
};

// Builds a block whose only directory is IFD0, lets the callback fill it and returns the content
// of the resulting Exif element. The callback also receives the builder, although the entries in
// these tables need only the directory.
std::string entryLines(bool bigEndian, const std::function<void(Dir&, const TiffBuilder&)>& add) {
  TiffBuilder tiff(bigEndian);
  const auto ifd0 = tiff.directory();
  add(tiff.at(ifd0), tiff);
  return exifContentOf(tiff);
}

// Compares the whole content, not a part of it, so an extra element or a missing line break fails
// too. The expected line is the same for II and MM: byte order must not show in a decoded value.
// EXPECT lets the remaining cases run after a failure, and the message names the case and the
// order.
void expectEntries(const std::vector<EntryCase>& cases) {
  for (bool bigEndian : {false, true}) {
    for (const auto& c : cases) {
      EXPECT_EQ(entryLines(bigEndian, c.add), c.line + "\r\n") << c.name << (bigEndian ? " (MM)" : " (II)");
    }
  }
}

// A value of up to four bytes sits in the entry's own value field, a longer one at an offset, so
// both places are covered, with and without a closing zero. The cp1252 attribute appears only
// where the bytes are not valid UTF-8 and had to be read as Windows-1252. Its fingerprint is taken
// over the decoded text before XML escaping: the dropped 01 is not in it, while the tab is, though
// the element spells that as &#9;.
TEST(DirectoryEntry, AsciiValues) {
  expectEntries({
      {"inline", [](Dir& d, auto&) { d.ascii(0x010E, "abc"); }, "<IFD id=\"010E\" d=\"2\">abc</IFD>"},
      {"at offset", [](Dir& d, auto&) { d.ascii(0x010F, "Hello"); }, "<IFD id=\"010F\" d=\"2\">Hello</IFD>"},
      {"unterminated at offset keeps its last character", [](Dir& d, auto&) { d.entry(0x010F, kAscii, 5, "Hello"); },
       "<IFD id=\"010F\" d=\"2\">Hello</IFD>"},
      {"unterminated inline", [](Dir& d, auto&) { d.entry(0x0131, kAscii, 4, "abcd"); },
       "<IFD id=\"0131\" d=\"2\">abcd</IFD>"},
      {"count 0", [](Dir& d, auto&) { d.entry(0x0131, kAscii, 0, ""); }, "<IFD id=\"0131\" d=\"2\"></IFD>"},
      {"escaped, control bytes dropped, Windows-1252 marked",
       [](Dir& d, auto&) { d.ascii(0x010E, "R&D <\xE9t\xE9>\x01\t"); },
       "<IFD id=\"010E\" d=\"2\" cp1252=\"" + TextFingerprint("R&D <\xC3\xA9t\xC3\xA9>\t") +
           "\">R&amp;D &lt;\xC3\xA9t\xC3\xA9&gt;&#9;</IFD>"},
      {"valid UTF-8 is read as UTF-8, unmarked", [](Dir& d, auto&) { d.ascii(0x013B, "Jos\xC3\xA9"); },
       "<IFD id=\"013B\" d=\"2\">Jos\xC3\xA9</IFD>"},
      {"Windows-1252 80 to 9F as its characters, the undefined five as C1 controls",
       [](Dir& d, auto&) { d.ascii(0x010E, "\x93x\x94 \x96 \x81"); },
       "<IFD id=\"010E\" d=\"2\" cp1252=\"" + TextFingerprint("\u201Cx\u201D \u2013 \u0081") +
           "\">\u201Cx\u201D \u2013 \u0081</IFD>"},
      {"Exif 3.0 UTF-8 type", [](Dir& d, auto&) { d.entry(0x010E, 129, 6, std::string("K\xC3\xB6ln\0", 6)); },
       "<IFD id=\"010E\" d=\"129\">K\xC3\xB6ln</IFD>"},
      {"stops at the first zero", [](Dir& d, auto&) { d.entry(0x010E, kAscii, 8, std::string("ab\0cdefg", 8)); },
       "<IFD id=\"010E\" d=\"2\">ab</IFD>"},
  });
}

// Numbers are printed unsigned whatever the field type says: SSHORT 65535 does not become -1, and
// the SRATIONAL stays 4294967295/3 rather than -1/3. Several values are joined by commas, and a
// count of 0 gives an empty element. The SLONG 16777217 is 2^24 + 1, the first whole number a
// 32-bit float cannot hold, so a detour through float would show up here.
TEST(DirectoryEntry, Numbers) {
  expectEntries({
      {"SHORT", [](Dir& d, auto&) { d.shorts(0x0112, {1}); }, "<IFD id=\"0112\" d=\"3\">1</IFD>"},
      {"two SHORTs",
       [](Dir& d, auto&) {
         // Two SHORTs fill the four bytes of the value field exactly; the three in the next case
         // take six and have to move to an offset.
         d.shorts(0x0213, {1, 2});
       },
       "<IFD id=\"0213\" d=\"3\">1,2</IFD>"},
      {"three SHORTs at offset",
       [](Dir& d, auto&) {
         d.shorts(0x0102, {1, 2, 3});
       },
       "<IFD id=\"0102\" d=\"3\">1,2,3</IFD>"},
      {"no SHORT", [](Dir& d, auto&) { d.entry(0x0102, kShort, 0, ""); }, "<IFD id=\"0102\" d=\"3\"></IFD>"},
      {"SSHORT has no sign", [](Dir& d, auto&) { d.shorts(0x9999, {65535}, kSShort); },
       "<IFD id=\"9999\" d=\"8\">65535</IFD>"},
      {"LONG", [](Dir& d, auto&) { d.longs(0xA002, {4000}); }, "<IFD id=\"A002\" d=\"4\">4000</IFD>"},
      {"LONGs are exact",
       [](Dir& d, auto&) {
         d.longs(0x0111, {305419896, 4294967295u});
       },
       "<IFD id=\"0111\" d=\"4\">305419896,4294967295</IFD>"},
      {"SLONG", [](Dir& d, auto&) { d.longs(0x9998, {16777217}, kSLong); }, "<IFD id=\"9998\" d=\"9\">16777217</IFD>"},
      {"RATIONAL",
       [](Dir& d, auto&) {
         d.rationals(0x829A, {{1, 60}});
       },
       "<IFD id=\"829A\" d=\"5\">1/60</IFD>"},
      {"two RATIONALs",
       [](Dir& d, auto&) {
         // Fractions are kept as stored: 300/100 is not reduced to 3/1, so the original pair can
         // be recovered from the text.
         d.rationals(0x011A, {{72, 1}, {300, 100}});
       },
       "<IFD id=\"011A\" d=\"5\">72/1,300/100</IFD>"},
      {"SRATIONAL",
       [](Dir& d, auto&) {
         d.rationals(0x9204, {{4294967295u, 3}}, kSRational);
       },
       "<IFD id=\"9204\" d=\"10\">4294967295/3</IFD>"},
  });
}

// Plain bytes become two uppercase hex digits each, with the field type in d. Tags 9C9B to 9C9F
// are stored as BYTE too but come out as decoded text with d 11, while the neighbouring 9CA0 stays
// hex with d 1. The count 1 case holds only half a UTF-16 unit and gives an empty text. U+1F600
// needs a surrogate pair in UTF-16 and must come out as one four-byte UTF-8 character.
TEST(DirectoryEntry, BytesAndUnicodeText) {
  expectEntries({
      {"one BYTE", [](Dir& d, auto&) { d.bytes(0x0005, hexBytes("01")); }, "<IFD id=\"0005\" d=\"1\">01</IFD>"},
      {"four BYTEs inline", [](Dir& d, auto&) { d.bytes(0x0006, hexBytes("02020000")); },
       "<IFD id=\"0006\" d=\"1\">02020000</IFD>"},
      {"SBYTEs at offset", [](Dir& d, auto&) { d.bytes(0x0007, hexBytes("FF00FE01AA"), kSByte); },
       "<IFD id=\"0007\" d=\"6\">FF00FE01AA</IFD>"},
      {"no BYTE", [](Dir& d, auto&) { d.entry(0x0008, kByte, 0, ""); }, "<IFD id=\"0008\" d=\"1\"></IFD>"},
      // Windows file properties are UTF-16 little-endian in either byte order.
      {"XPTitle", [](Dir& d, auto&) { d.bytes(0x9C9B, utf16(u"Test", false) + std::string(2, '\0')); },
       "<IFD id=\"9C9B\" d=\"11\">Test</IFD>"},
      {"XPComment with umlaut and ampersand",
       [](Dir& d, auto&) { d.bytes(0x9C9C, utf16(u"\u00FCber & mehr", false) + std::string(2, '\0')); },
       "<IFD id=\"9C9C\" d=\"11\">\xC3\xBC"
       "ber &amp; mehr</IFD>"},
      {"XPKeywords outside the code page",
       [](Dir& d, auto&) { d.bytes(0x9C9E, utf16(u"\u6F22\U0001F600", false) + std::string(2, '\0')); },
       "<IFD id=\"9C9E\" d=\"11\">\xE6\xBC\xA2\xF0\x9F\x98\x80</IFD>"},
      {"XPSubject inline", [](Dir& d, auto&) { d.bytes(0x9C9F, utf16(u"A", false) + std::string(2, '\0')); },
       "<IFD id=\"9C9F\" d=\"11\">A</IFD>"},
      {"XPAuthor count 1", [](Dir& d, auto&) { d.bytes(0x9C9D, "A"); }, "<IFD id=\"9C9D\" d=\"11\"></IFD>"},
      {"BYTE beside the Windows tags", [](Dir& d, auto&) { d.bytes(0x9CA0, "AB"); },
       "<IFD id=\"9CA0\" d=\"1\">4142</IFD>"},
  });
}

// For these tags d tells how to read the element: 7 means text, 1 means hex. Text is used only
// where it loses nothing, as for "0230" or the three bytes a, < and E9. A zero would end the text
// early and a control byte such as 01 would be dropped, so those values turn to hex. The six bytes
// of "Hello!", at an offset without a closing zero, are hex as well: 48656C6C6F21.
TEST(DirectoryEntry, UndefinedValues) {
  expectEntries({
      {"ExifVersion", [](Dir& d, auto&) { d.undefined(0x9000, "0230"); }, "<IFD id=\"9000\" d=\"7\">0230</IFD>"},
      // Trailing zeros are part of the value: as text its length would be lost.
      {"trailing zeros", [](Dir& d, auto&) { d.undefined(0xA000, std::string("ab\0\0", 4)); },
       "<IFD id=\"A000\" d=\"1\">61620000</IFD>"},
      {"terminated text at offset", [](Dir& d, auto&) { d.undefined(0x9999, std::string("Hello\0", 6)); },
       "<IFD id=\"9999\" d=\"1\">48656C6C6F00</IFD>"},
      {"empty UserComment", [](Dir& d, auto&) { d.undefined(0x9286, std::string("ASCII\0\0\0", 8)); },
       "<IFD id=\"9286\" d=\"1\">4153434949000000</IFD>"},
      {"escaped text", [](Dir& d, auto&) { d.undefined(0x9999, std::string("a<\xE9", 3)); },
       "<IFD id=\"9999\" d=\"7\" cp1252=\"" + TextFingerprint("a<\xC3\xA9") + "\">a&lt;\xC3\xA9</IFD>"},
      {"count 0", [](Dir& d, auto&) { d.entry(0x9999, kUndefined, 0, ""); }, "<IFD id=\"9999\" d=\"7\"></IFD>"},
      {"line break keeps it hex", [](Dir& d, auto&) { d.undefined(0x9999, hexBytes("41420D0A43444546")); },
       "<IFD id=\"9999\" d=\"1\">41420D0A43444546</IFD>"},
      {"tab in the last byte at offset", [](Dir& d, auto&) { d.undefined(0x9999, hexBytes("4142434409")); },
       "<IFD id=\"9999\" d=\"1\">4142434409</IFD>"},
      // The text would stop at the first zero: the comment would be lost.
      {"UserComment with its code prefix", [](Dir& d, auto&) { d.undefined(0x9286, std::string("ASCII\0\0\0Hi", 10)); },
       "<IFD id=\"9286\" d=\"1\">4153434949000000"
       "4869</IFD>"},
      {"unterminated text at offset", [](Dir& d, auto&) { d.undefined(0x1B, "Hello!"); },
       "<IFD id=\"001B\" d=\"1\">48656C6C6F21</IFD>"},
      {"dropped control byte", [](Dir& d, auto&) { d.undefined(0x9999, hexBytes("410142")); },
       "<IFD id=\"9999\" d=\"1\">410142</IFD>"},
      {"zero inside", [](Dir& d, auto&) { d.undefined(0x9999, hexBytes("41004200")); },
       "<IFD id=\"9999\" d=\"1\">41004200</IFD>"},
  });
}

// These tags are hex yet carry d 7, which goes with text for the undefined tags in the test above.
// So d alone does not tell the two forms apart; the tag has to be looked at as well.
TEST(DirectoryEntry, SpecialUndefinedTagsAreHex) {
  expectEntries({
      {"ComponentsConfiguration", [](Dir& d, auto&) { d.undefined(0x9101, hexBytes("01020300")); },
       "<IFD id=\"9101\" d=\"7\">01020300</IFD>"},
      // A count below 4 gives that many bytes: the rest of the value field is no part of the value.
      {"FileSource", [](Dir& d, auto&) { d.undefined(0xA300, hexBytes("03")); }, "<IFD id=\"A300\" d=\"7\">03</IFD>"},
      {"FileSource with other bytes after it",
       [](Dir& d, auto&) { d.entry(0xA300, kUndefined, 1, hexBytes("03FFEE00"), Place::Inline); },
       "<IFD id=\"A300\" d=\"7\">03</IFD>"},
      {"SceneType", [](Dir& d, auto&) { d.undefined(0xA301, hexBytes("01")); }, "<IFD id=\"A301\" d=\"7\">01</IFD>"},
      {"FileSource count 4", [](Dir& d, auto&) { d.undefined(0xA300, hexBytes("03000000")); },
       "<IFD id=\"A300\" d=\"7\">03000000</IFD>"},
      {"CFAPattern at offset", [](Dir& d, auto&) { d.undefined(0xA302, hexBytes("0002000201000201")); },
       "<IFD id=\"A302\" d=\"7\">0002000201000201</IFD>"},
  });
}

// The element carries the field type but no value. FLOAT therefore shares d 11 with the Windows
// property texts, and only the tag separates the two.
TEST(DirectoryEntry, FloatingPointTypesHaveNoText) {
  expectEntries({
      {"FLOAT", [](Dir& d, auto&) { d.entry(0x9999, kFloat, 1, hexBytes("3F800000")); },
       "<IFD id=\"9999\" d=\"11\"></IFD>"},
      {"DOUBLE", [](Dir& d, auto&) { d.entry(0x9999, kDouble, 1, std::string(8, '\1')); },
       "<IFD id=\"9999\" d=\"12\"></IFD>"},
  });
}

// An entry of a type the reader does not decode keeps its count and value
// field as raw bytes, in the block's order, to be written back exactly.
TEST(DirectoryEntry, UndecodedTypesKeepTheirCountAndValueField) {
  for (bool bigEndian : {false, true}) {
    for (std::uint16_t type : {std::uint16_t{0}, std::uint16_t{40000}}) {
      // Count 1 and value field 7, four bytes each. In II order they read 01000000 07000000, in MM
      // order 00000001 00000007; unlike decoded values, the raw form differs between the orders.
      const std::string raw = bigEndian ? "0000000100000007" : "0100000007000000";
      EXPECT_EQ(entryLines(bigEndian, [&](Dir& d, auto&) { d.field(0x9999, type, 1, 7); }),
                "<IFD id=\"9999\" d=\"" + std::to_string(type) + "\">" + raw + "</IFD>\r\n")
          << type << (bigEndian ? " (MM)" : " (II)");
    }
  }
}

// The third entry has tag 0, so reading stops there although the count says four: neither it nor
// the 0102 behind it may appear. The GPS directory is the exception, because tag 0 is a real entry
// there.
TEST(DirectoryEntry, TagZeroEndsTheDirectory) {
  TiffBuilder tiff;
  tiff.at(tiff.directory()).shorts(0x0100, {1}).shorts(0x0101, {2}).shorts(0x0000, {3}).shorts(0x0102, {4});
  EXPECT_EQ(exifContentOf(tiff), "<IFD id=\"0100\" d=\"3\">1</IFD>\r\n<IFD id=\"0101\" d=\"3\">2</IFD>\r\n");
}

TEST(DirectoryEntry, MoreThan200EntriesIsACorruptDirectory) {
  TiffBuilder tiff;
  auto& ifd0 = tiff.at(tiff.directory());
  // Only the count claims 201 entries; the directory really holds one. The filler block makes sure
  // that 100 bytes follow the start of the directory for the dump.
  ifd0.shorts(0x0100, {1}).countField(201);
  tiff.block(std::string(200, '\x5A'));
  const std::string tiffBytes = tiff.build();
  const std::string expected =
      "IFD directory seems corrupted: more than 200 entries! " + toHex(tiffBytes.substr(8, 100));
  // The message replaces the whole content, so even the one good entry is not printed. The dump
  // starts at TIFF offset 8, with the count field itself. The message is 54 characters long and
  // 100 bytes give 200 hex digits.
  EXPECT_EQ(exifContentOf(tiff), expected);
  EXPECT_EQ(expected.size(), 54u + 200u);
}

// The largest count that is still accepted, one below the corrupt case. Tags start at 1 because
// tag 0 would end the directory, and the last one, 200, is 00C8 in hex.
TEST(DirectoryEntry, TwoHundredEntriesAreAllRead) {
  TiffBuilder tiff;
  auto& ifd0 = tiff.at(tiff.directory());
  for (std::uint16_t tag = 1; tag <= 200; ++tag) ifd0.shorts(tag, {tag});
  const std::string content = exifContentOf(tiff);
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 200);
  EXPECT_NE(content.find("<IFD id=\"00C8\" d=\"3\">200</IFD>\r\n"), std::string::npos);
}

// Counts far past the end of the file: every read stops there.
TEST(DirectoryEntry, CountsPastTheEndOfTheFileStopThere) {
  // Each field points at offset 8, the directory itself, and claims far more than the file holds.
  // Four billion SHORTs would be 8,000,000,000 bytes, which no longer fits in 32 bits, so a size
  // computed in that width would wrap and could look harmless.
  const std::uint32_t huge = 4000000000u;
  TiffBuilder tiff;
  tiff.at(tiff.directory())
      .field(0x0102, kShort, huge, 8)
      .field(0x0111, kLong, huge, 8)
      .field(0x011A, kRational, huge, 8)
      .field(0x0005, kByte, huge, 8)
      .field(0x010E, kAscii, huge, 8)
      .field(0x9C9B, kByte, huge, 8)
      .field(0x9999, kUndefined, huge, 8)
      .field(0xA302, kUndefined, huge, 8);
  const std::string file = fileWithExif(tiff);
  const auto r = readJpeg(file);
  EXPECT_FALSE(r.failure.isPending());
  // Bounds the whole text by the file size, which shows that the claimed counts do not drive the
  // output.
  EXPECT_LT(r.text.size(), 40 * file.size());
  EXPECT_EQ(parseError(r.text), "");
  // SHORTs from TIFF offset 8 to the end: one item per two bytes left, the last
  // one possibly half outside the file.
  const std::uint64_t left = file.size() - (12 + 8);
  const auto shorts = xpathText(r.text, "/JPEG/Exif/IFD[@id='0102']");
  ASSERT_TRUE(shorts);
  // The TIFF header starts at byte 12, after FF D8 (2), marker (2), length (2) and identifier (6).
  // With 101 bytes left there are (101 + 1) / 2 = 51 items, the last with one byte missing, and so
  // 50 commas.
  EXPECT_EQ(static_cast<std::uint64_t>(std::count(shorts->begin(), shorts->end(), ',')) + 1, (left + 1) / 2);
  EXPECT_EQ(xpathText(r.text, "/JPEG/Exif/IFD[@id='0005']")->size(), 2 * left);
}

// The same limit for the two values that are copied from elsewhere in the block: MAKE through the
// count and offset of 927C, THUM through the separate entries 0201 and 0202. Both start at offset
// 8 and must give two hex digits for each byte left, without a failure being reported.
TEST(DirectoryEntry, MakerNoteAndThumbnailPastTheEndGiveTheBytesThatExist) {
  TiffBuilder tiff;
  const auto ifd0 = tiff.directory(), exif = tiff.directory(), ifd1 = tiff.directory();
  tiff.at(ifd0).pointer(0x8769, exif).next(ifd1);
  tiff.at(exif).field(0x927C, kUndefined, 4000000000u, 8);
  tiff.at(ifd1).longs(0x0201, {8}).longs(0x0202, {4000000000u});
  const std::string file = fileWithExif(tiff);
  const auto r = readJpeg(file);
  const std::uint64_t left = file.size() - (12 + 8);
  EXPECT_EQ(xpathText(r.text, "/JPEG/Exif/IFDE/MAKE")->size(), 2 * left);
  EXPECT_EQ(xpathText(r.text, "/JPEG/Exif/IFD1/THUM")->size(), 2 * left);
  EXPECT_FALSE(r.failure.isPending());
}

// A hundred Exif segments whose IFD0 is one shared directory of 200 entries,
// each of them the hex of everything up to the end of the file.
TEST(DirectoryEntry, SharedCorruptDirectoriesCannotExhaustMemory) {
  const int segments = 100;
  const std::size_t exifSize = 2 + 2 + 6 + 8;
  // Positions count from 1, so the first segment after FF D8 is at 3. A hundred segments of 18
  // bytes bring the COM marker to 1803 and its payload to 1807.
  const std::uint64_t directoryAt = 3 + segments * exifSize + 4;  // the payload of the COM segment after them
  JpegBuilder builder;
  for (int i = 0; i < segments; ++i) {
    // The TIFF header lies 10 bytes into the segment, and offsets count from there. The first base
    // is 13, giving 1807 - 13 = 1794; the second is 31, giving 1776. Each segment thus needs its
    // own offset to reach the one directory.
    const std::uint64_t base = builder.nextPosition() + 10;
    builder.exifBytes("II" + le16(42) + le32(static_cast<std::uint32_t>(directoryAt - base)));
  }
  std::string directory = le16(200);
  // 200 entries is the most a directory may have without being called corrupt. Offset 0 makes each
  // value start at the TIFF header. With over 60,000 bytes up to the end of the file, 100 segments
  // of 200 entries would ask for more than 2,400,000,000 hex digits.
  for (int i = 0; i < 200; ++i) directory += le16(0x0100) + le16(kByte) + le32(4000000000u) + le32(0);
  directory += le32(0);
  // The offsets above rest on the computed position, so stop if the builder has placed the
  // segments differently.
  ASSERT_EQ(builder.nextPosition() + 4, directoryAt);
  const std::string file =
      builder.segment(0xFFFE, directory).segment(0xFFFE, std::string(60000, '\x77')).finish().bytes();

  const auto r = readJpeg(file);
  ASSERT_TRUE(r.failure.isPending());
  EXPECT_EQ(r.failure.description(), "Header seems corrupted - more metadata than the file can hold /pics/a.jpg");
  // For this file of some 64,000 bytes the bound is about 18 MB, far below what the entries ask
  // for.
  EXPECT_LT(r.text.size(), 16 * file.size() + 16 * 1024 * 1024 + 4 * file.size());
  // Reading stops before the image is located, yet the text must still be closed properly and
  // parse.
  EXPECT_EQ(r.text.find("<IMG"), std::string::npos);
  EXPECT_EQ(parseError(r.text), "");
}

}  // namespace
}  // namespace tessaly
