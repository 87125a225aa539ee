// The Exif segment: header and byte order, the sub-directories and their
// order, maker note and thumbnail, the three decode options, and the other
// FF E1 segments.
#include <gtest/gtest.h>

#include "ReaderTestSupport.h"
#include "common/TextEncoding.h"

namespace tessaly {
namespace {

using namespace test;

// IFD0 -> Exif (with maker note and interoperability) -> GPS, IFD1 with a JPEG thumbnail.
struct CameraTiff {
  // The order of these calls fixes the numbers the tests look offsets up by: directories count
  // from 0 as ifd0, exif, interop, gps, ifd1, so directoryOffset(3) is the GPS directory, and
  // blockOffset(0) is the thumbnail. A directory or block inserted before the others shifts the
  // numbers in the expected text below.
  explicit CameraTiff(bool bigEndian) : tiff(bigEndian) {
    const auto ifd0 = tiff.directory(), exif = tiff.directory(), interop = tiff.directory(), gps = tiff.directory(),
               ifd1 = tiff.directory();
    // Eight bytes, the length that entry 0202 of IFD1 states further down; change both together,
    // or the THUM hex no longer matches.
    const auto thumb = tiff.block(hexBytes("FFD8FFDB0001FFD9"));
    // The explicit length keeps the zero bytes, which would otherwise end the literal after
    // "Nikon". The 10 is repeated as the count of entry 927C.
    const auto maker = tiff.block(std::string("Nikon\0\2\0\0\0", 10));
    tiff.at(ifd0).ascii(0x010F, "NIKON").pointer(0x8769, exif).pointer(0x8825, gps).next(ifd1);
    tiff.at(exif).undefined(0x9000, "0230").blockEntry(0x927C, kUndefined, 10, maker).pointer(0xA005, interop);
    tiff.at(interop).ascii(0x0001, "R98");
    tiff.at(gps).bytes(0x0000, hexBytes("02020000")).ascii(0x0001, "N");
    tiff.at(ifd1).shorts(0x0103, {6}).blockOffset(0x0201, thumb).longs(0x0202, {8});
    // Kept because the block's handle is local to the constructor, while the document shows this
    // offset as the text of entry 927C. The note's bytes appear separately, in MAKE.
    makerOffset = tiff.blockOffset(maker);
  }
  TiffBuilder tiff;
  std::uint32_t makerOffset = 0;
};

// Compares the whole element in both byte orders. IFDE, IFDI, IFDG and IFD1 follow the IFD0
// entries side by side, although the pointer to the interoperability directory (A005) sits inside
// the Exif directory. MAKE comes after the last entry of IFDE, and THUM after the last entry of
// IFD1.
TEST(ExifSegment, SubDirectoriesAreSiblingsInTheirOrder) {
  for (bool bigEndian : {false, true}) {
    CameraTiff camera(bigEndian);
    const auto r = readJpeg(fileWithExif(camera.tiff));
    const std::string order = bigEndian ? "MM" : "II";
    EXPECT_EQ(exifElement(r.text), "<Exif id=\"FFE1\" byteSeq=\"" + order +
                                       "\" d=\"7\">\r\n"
                                       "<IFD id=\"010F\" d=\"2\">NIKON</IFD>\r\n"
                                       "<IFD id=\"8769\" d=\"4\">" +
                                       std::to_string(camera.tiff.directoryOffset(1)) +
                                       "</IFD>\r\n"
                                       "<IFD id=\"8825\" d=\"4\">" +
                                       std::to_string(camera.tiff.directoryOffset(3)) +
                                       "</IFD>\r\n"
                                       "<IFDE d=\"2\"><IFD id=\"9000\" d=\"7\">0230</IFD>\r\n"
                                       "<IFD id=\"927C\" d=\"7\">" +
                                       std::to_string(camera.makerOffset) +
                                       "</IFD>\r\n"
                                       "<IFD id=\"A005\" d=\"4\">" +
                                       std::to_string(camera.tiff.directoryOffset(2)) +
                                       "</IFD>\r\n"
                                       "<MAKE d=\"1\">4E696B6F6E0002000000</MAKE>\r\n"
                                       "</IFDE><IFDI d=\"2\"><IFD id=\"0001\" d=\"2\">R98</IFD>\r\n"
                                       "</IFDI><IFDG d=\"2\"><IFD id=\"0000\" d=\"1\">02020000</IFD>\r\n"
                                       "<IFD id=\"0001\" d=\"2\">N</IFD>\r\n"
                                       "</IFDG><IFD1 d=\"2\"><IFD id=\"0103\" d=\"3\">6</IFD>\r\n"
                                       "<IFD id=\"0201\" d=\"4\">" +
                                       std::to_string(camera.tiff.blockOffset(0)) +
                                       "</IFD>\r\n"
                                       "<IFD id=\"0202\" d=\"4\">8</IFD>\r\n"
                                       "<THUM d=\"1\">FFD8FFDB0001FFD9</THUM></IFD1></Exif>\r\n")
        << order;
    // Nothing was left out with the options at their defaults, so no change is reported.
    EXPECT_FALSE(r.changesMade);
    EXPECT_FALSE(r.failure.isPending());
    EXPECT_EQ(parseError(r.text), "");
  }
}

TEST(ExifSegment, DecodeOptionsLeaveTheirPartsOutAndSaySo) {
  CameraTiff camera(false);
  // The camera file brings a maker note and an IFD1; the added packet gives the third option
  // something to leave out as well.
  const std::string file =
      JpegBuilder().exif(camera.tiff).app1("http://ns.adobe.com/xap/1.0/", "<x/>").finish().bytes();
  // Each bit of the mask is one option, so the eight rounds cover every combination. Mask 5, for
  // example, keeps the maker note and the packet and drops IFD1.
  for (int mask = 0; mask < 8; ++mask) {
    const bool maker = mask & 1, thumb = mask & 2, exif1 = mask & 4;
    SCOPED_TRACE("maker " + std::to_string(maker) + " thumb " + std::to_string(thumb) + " exif1 " +
                 std::to_string(exif1));
    const auto r = readJpeg(file, maker, thumb, exif1);
    // Without the maker note option the entry 927C goes too, not just the MAKE element that holds
    // its bytes. In the same way the thumbnail option takes out the whole of IFD1.
    EXPECT_EQ(r.text.find("\"927C\"") != std::string::npos, maker);
    EXPECT_EQ(r.text.find("<MAKE") != std::string::npos, maker);
    EXPECT_EQ(r.text.find("<IFD1") != std::string::npos, thumb);
    EXPECT_EQ(r.text.find("<THUM") != std::string::npos, thumb);
    EXPECT_EQ(r.text.find("<Exif1") != std::string::npos, exif1);
    // No option governs the GPS directory, so it stays under every mask.
    EXPECT_NE(r.text.find("<IFDG"), std::string::npos);
    // The file holds all three optional parts, so any option that is off leaves something out;
    // only mask 7 keeps everything.
    EXPECT_EQ(r.changesMade, mask != 7);
    EXPECT_EQ(parseError(r.text), "");
  }
}

// The change flag tells what was really left out, not which options were off: a file without IFD1
// loses nothing when the thumbnail is not wanted.
TEST(ExifSegment, NoIfd1MeansNoChangeWithTheThumbnailOptionOff) {
  TiffBuilder tiff;
  tiff.at(tiff.directory()).ascii(0x010F, "X");
  const auto r = readJpeg(fileWithExif(tiff), true, false, true);
  EXPECT_FALSE(r.changesMade);
  EXPECT_EQ(exifContent(r.text), "<IFD id=\"010F\" d=\"2\">X</IFD>\r\n");
}

// The two empty cases differ. A maker note of count 0 still gives a MAKE element, with no hex in
// it, while a thumbnail length of 0 gives no THUM at all, so IFD1 closes right after its last
// entry.
TEST(ExifSegment, EmptyMakerNoteAndNoThumbnailLength) {
  TiffBuilder tiff;
  const auto ifd0 = tiff.directory(), exif = tiff.directory(), ifd1 = tiff.directory();
  tiff.at(ifd0).pointer(0x8769, exif).next(ifd1);
  tiff.at(exif).field(0x927C, kUndefined, 0, 100);
  tiff.at(ifd1).shorts(0x0103, {6}).longs(0x0201, {100}).longs(0x0202, {0});
  const std::string content = exifContentOf(tiff);
  EXPECT_NE(content.find("<IFD id=\"927C\" d=\"7\">100</IFD>\r\n<MAKE d=\"1\"></MAKE>\r\n</IFDE>"), std::string::npos);
  EXPECT_NE(content.find("<IFD id=\"0202\" d=\"4\">0</IFD>\r\n</IFD1>"), std::string::npos);
}

// The thumbnail can also lie in strips, placed by 0111 with its length in 0117. The lengths of
// repeated 0117 entries add up: 3 + 2 = 5, so all five bytes of the block come out. Taking one
// entry alone would give 010203 or 0102.
TEST(ExifSegment, StripsGiveTheThumbnail) {
  TiffBuilder tiff;
  const auto ifd0 = tiff.directory(), ifd1 = tiff.directory();
  const auto strip = tiff.block(hexBytes("0102030405"));
  tiff.at(ifd0).next(ifd1);
  tiff.at(ifd1).shorts(0x0103, {1}).blockOffset(0x0111, strip).longs(0x0117, {3}).longs(0x0117, {2});
  EXPECT_NE(exifContentOf(tiff).find("<THUM d=\"1\">0102030405</THUM></IFD1>"), std::string::npos);
}

// An entry with several values becomes a list text, which is no single position or length. It must
// not be taken for one, so no thumbnail is read here.
TEST(ExifSegment, ListTextsLeaveRecordedPositionsAlone) {
  TiffBuilder tiff;
  const auto ifd0 = tiff.directory(), ifd1 = tiff.directory();
  tiff.at(ifd0).next(ifd1);
  tiff.at(ifd1).longs(0x0111, {8, 9}).longs(0x0117, {1, 2});
  EXPECT_EQ(exifContentOf(tiff).find("<THUM"), std::string::npos);
}

// In the Exif directory the entry with tag 0 and the 8828 after it are both missing. Tag 0 is a
// regular entry of a GPS directory (its version), so there it is kept, even in second place, and
// reading goes on to 0001.
TEST(ExifSegment, TagZeroEndsOnlyDirectoriesOtherThanGps) {
  TiffBuilder tiff;
  const auto ifd0 = tiff.directory(), exif = tiff.directory(), gps = tiff.directory();
  tiff.at(ifd0).pointer(0x8769, exif).pointer(0x8825, gps);
  tiff.at(exif).shorts(0x8827, {100}).shorts(0x0000, {1}).shorts(0x8828, {2});
  tiff.at(gps).shorts(0x0005, {0}).bytes(0x0000, hexBytes("02030000")).ascii(0x0001, "S");
  const std::string content = exifContentOf(tiff);
  EXPECT_NE(content.find("<IFDE d=\"2\"><IFD id=\"8827\" d=\"3\">100</IFD>\r\n</IFDE>"), std::string::npos);
  EXPECT_NE(content.find("<IFDG d=\"2\"><IFD id=\"0005\" d=\"3\">0</IFD>\r\n<IFD id=\"0000\" d=\"1\">02030000</IFD>\r\n"
                         "<IFD id=\"0001\" d=\"2\">S</IFD>\r\n</IFDG>"),
            std::string::npos)
      << content;
}

// The first segment records positions for sub-directories, maker note and thumbnail; the second
// has none of these. Anything carried over from the first would show up as extra elements in the
// second, which must hold its single entry only.
TEST(ExifSegment, RecordedPositionsStartAtZeroInEverySegment) {
  CameraTiff camera(false);
  TiffBuilder plain;
  plain.at(plain.directory()).ascii(0x010F, "X");
  const std::string file = JpegBuilder().exif(camera.tiff).exif(plain).finish().bytes();
  const auto r = readJpeg(file);
  // The search starts at the end of the first element, and the space in "<Exif " keeps an Exif1
  // element from matching.
  const auto second = r.text.find("<Exif ", r.text.find("</Exif>"));
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(r.text.substr(second, r.text.find("</Exif>", second) - second),
            "<Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\">\r\n<IFD id=\"010F\" d=\"2\">X</IFD>\r\n");
}

// The entry count is overwritten with FFFF, above the limit of 200. The hex in the message starts
// with the directory's raw bytes: the count FFFF, then tag 8827 as it is stored in little-endian
// order, 2788. The element itself is still opened.
TEST(ExifSegment, CorruptSubDirectoryKeepsItsElement) {
  TiffBuilder tiff;
  const auto ifd0 = tiff.directory(), exif = tiff.directory();
  tiff.at(ifd0).pointer(0x8769, exif);
  tiff.at(exif).shorts(0x8827, {1}).countField(0xFFFF);
  const std::string content = exifContentOf(tiff);
  EXPECT_NE(content.find("<IFDE d=\"2\">IFD directory seems corrupted: more than 200 entries! FFFF2788"),
            std::string::npos)
      << content;
}

// Another FF E1 segment: identifier, zero byte, text.
TEST(Exif1Segment, TextPacketsBecomeExif1) {
  struct Case {
    const char* name;
    std::string identifier, data;
    // The zeros attribute counts the zero bytes that follow the text, which are not part of it. It
    // is written for none (0) and for two (2), but left out for exactly one, the way a new packet
    // ends.
    std::string element;
    // It starts with a line feed because the CR LF between the tag and the CDATA section is part
    // of the element's text, and XML parsing turns it into LF. Carriage returns of the packet
    // survive only because they are written as character references outside CDATA.
    std::string domText;  // what the DOM gives back
  } cases[] = {
      {"XMP, UTF-8 as its characters", "http://ns.adobe.com/xap/1.0/", "<x:xmpmeta>\n\t\xC3\xA9</x:xmpmeta>",
       "<Exif1 id=\"FFE1\" ns=\"http://ns.adobe.com/xap/1.0/\" d=\"2\" zeros=\"0\">\r\n"
       "<![CDATA[<x:xmpmeta>\n\t\xC3\xA9</x:xmpmeta>]]></Exif1>\r\n",
       "\n<x:xmpmeta>\n\t\xC3\xA9</x:xmpmeta>"},
      {"other text through Windows-1252, marked", "x", "caf\xE9 \x96",
       "<Exif1 id=\"FFE1\" ns=\"x\" d=\"2\" cp1252=\"" + TextFingerprint("caf\xC3\xA9 \xE2\x80\x93") +
           "\" zeros=\"0\">\r\n<![CDATA[caf\xC3\xA9 \xE2\x80\x93]]></Exif1>\r\n",
       "\ncaf\xC3\xA9 \xE2\x80\x93"},
      {"capital EXIF", "EXIF", "MM",
       "<Exif1 id=\"FFE1\" ns=\"EXIF\" d=\"2\" zeros=\"0\">\r\n<![CDATA[MM]]></Exif1>\r\n", "\nMM"},
      {"trailing zeros", "ID&", std::string("text\0\0", 6),
       "<Exif1 id=\"FFE1\" ns=\"ID&amp;\" d=\"2\" zeros=\"2\">\r\n<![CDATA[text]]></Exif1>\r\n", "\ntext"},
      {"end of section in the text", "x", "a]]>b]]]>c",
       "<Exif1 id=\"FFE1\" ns=\"x\" d=\"2\" zeros=\"0\">\r\n<![CDATA[a]]]]><![CDATA[>b]]]]]><![CDATA[>c]]></Exif1>\r\n",
       "\na]]>b]]]>c"},
      {"carriage returns", "x", "a\r\nb\r",
       "<Exif1 id=\"FFE1\" ns=\"x\" d=\"2\" "
       "zeros=\"0\">\r\n<![CDATA[a]]>&#13;<![CDATA[\nb]]>&#13;<![CDATA[]]></Exif1>\r\n",
       "\na\r\nb\r"},
      {"one zero, as a new packet ends", "x", std::string("text\0", 5),
       "<Exif1 id=\"FFE1\" ns=\"x\" d=\"2\">\r\n<![CDATA[text]]></Exif1>\r\n", "\ntext"},
      {"empty data", "x", "", "<Exif1 id=\"FFE1\" ns=\"x\" d=\"2\" zeros=\"0\">\r\n<![CDATA[]]></Exif1>\r\n", "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = readJpeg(JpegBuilder().app1(c.identifier, c.data).finish().bytes());
    const auto start = r.text.find("<Exif1");
    ASSERT_NE(start, std::string::npos);
    if (!c.element.empty()) {
      EXPECT_EQ(r.text.substr(start, c.element.size()), c.element);
    }
    EXPECT_EQ(parseError(r.text), "");
    if (!c.domText.empty()) {
      EXPECT_EQ(xpathText(r.text, "/JPEG/Exif1"), c.domText);
    }
    EXPECT_FALSE(r.changesMade);
  }
}

TEST(Exif1Segment, BinarySegmentsAreKeptAsHex) {
  // A 32-character identifier, then two four-byte numbers, whose zero bytes make the segment
  // binary although the rest is plain text.
  const std::string extendedXmp =
      std::string("0123456789ABCDEF0123456789ABCDEF") + std::string("\0\0\0\x10\0\0\0\0", 8) + "<x/>";
  struct Case {
    const char* name;
    // The identifier and its zero byte are part of it, since segment() is used here instead of
    // app1(). Payloads with a zero byte need their explicit lengths.
    std::string payload;  // after the length field
  } cases[] = {
      {"extended XMP", std::string("http://ns.adobe.com/xmp/extension/\0", 35) + extendedXmp},
      {"control byte", std::string("ID\0ab\x01", 6)},
      {"zero inside", std::string("ID\0ab\0cd", 8)},
      {"control byte in the identifier", std::string("I\x02\0text", 7)},
      {"no zero byte in the segment", "IDENTIFIER"},
      // Characters XML does not allow, which would leave a document that does not load.
      {"U+FFFF in a packet", std::string("ID\0a\xEF\xBF\xBFz", 8)},
      {"U+FFFF in a UTF-16 XMP packet",
       std::string("http://ns.adobe.com/xap/1.0/\0", 29) + std::string("<\0x\0\xFF\xFF/\0>\0", 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = JpegBuilder().segment(0xFFE1, c.payload).finish().bytes();
    // The hex covers the whole payload, identifier included: "ID", a zero, "ab" and 01 give
    // 494400616201.
    const std::string hex = toHex(c.payload);
    const auto on = readJpeg(file);
    EXPECT_NE(on.text.find("<APP1 id=\"FFE1\" d=\"1\">" + hex + "</APP1>\r\n<SOS"), std::string::npos) << on.text;
    EXPECT_EQ(parseError(on.text), "");
    EXPECT_FALSE(on.changesMade);
    // The option that drops text packets drops these APP1 elements too, and reports the change.
    const auto off = readJpeg(file, true, true, false);
    EXPECT_EQ(off.text.find("FFE1"), std::string::npos);
    EXPECT_TRUE(off.changesMade);
  }
}

TEST(Exif1Segment, TheOptionOffLeavesTextPacketsOut) {
  const auto r = readJpeg(JpegBuilder().app0().app1("XMP", "text").finish().bytes(), true, true, false);
  EXPECT_TRUE(r.changesMade);
  EXPECT_EQ(r.text.find("Exif1"), std::string::npos);
  EXPECT_NE(r.text.find("</APP0>\r\n<SOS"), std::string::npos);
}

TEST(Exif1Segment, WindowsPropertiesOfABigEndianBlockReadAsLittleEndian) {
  TiffBuilder tiff(true);
  // The text is stored low byte first inside a big-endian block, and must be read that way
  // regardless of the block's order. The two zero bytes at its end close the UTF-16 text and do
  // not appear in the result.
  tiff.at(tiff.directory()).bytes(0x9C9B, utf16(u"Sonnenuntergang \u00FCber dem Meer", false) + std::string(2, '\0'));
  const auto r = readJpeg(fileWithExif(tiff));
  // The expected literal is split after \xBC because the "be" that follows are hex digits and
  // would be taken into the escape.
  EXPECT_EQ(xpathText(r.text, "/JPEG/Exif/IFD[@id='9C9B']"),
            "Sonnenuntergang \xC3\xBC"
            "ber dem Meer");
}

}  // namespace
}  // namespace tessaly
