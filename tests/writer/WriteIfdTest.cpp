// Value encodings by type in both byte orders, the bytes of a directory, and
// the value failures with the order of their messages; the field types written.
#include <gtest/gtest.h>

#include "writer/EntryValue.h"
#include "writer/WriteIfd.h"
#include "writer/WriterTestSupport.h"

namespace tessaly::test {
namespace {

// One text and the bytes WriteIfdValue must give for it, without the tag, type and count that
// WriteIfd puts before a value.
struct ValueCase {
  const char* text;
  const char* d;
  // Matters for tags with a rule of their own: under 927C the type 7 text "1250" is written as a
  // four-byte number, while under 9000 "0220" goes out as its characters.
  const char* id;
  const char* intel;     // bytes with IntelOrder true
  const char* motorola;  // bytes with IntelOrder false
};

// A lone short is filled up to four bytes after the number, in both orders, while three shorts
// stay at six. A single hex byte is not filled up here; WriteIfd does that for its value field.
// Numbers need not be plain integers: the denominator 2.5 is stored as 2, and 1.6777216E+07 as
// 01000000 hex.
TEST(WriteIfdValue, encodesEachTypeInBothByteOrders) {
  const ValueCase cases[] = {
      {"6", "3", "0112", "0600 0000", "0006 0000"},
      {"1,2", "3", "0112", "0100 0200", "0001 0002"},
      {"1,2,3", "8", "0112", "0100 0200 0300", "0001 0002 0003"},
      {"305419896", "4", "0100", "78563412", "12345678"},
      {"3000000000", "4", "0100", "005ED0B2", "B2D05E00"},
      {"1,2", "9", "0100", "01000000 02000000", "00000001 00000002"},
      {"72/1", "5", "011A", "48000000 01000000", "00000048 00000001"},
      {"72/1,300/100", "10", "011A", "48000000 01000000 2C010000 64000000", "00000048 00000001 0000012C 00000064"},
      {"5/2.5", "5", "829A", "05000000 02000000", "00000005 00000002"},
      {"1.6777216E+07/1", "5", "829A", "00000001 01000000", "01000000 00000001"},
      {"02", "1", "0000", "02", "02"},
      {"0a0B", "6", "0000", "0A0B", "0A0B"},
      {"ab", "2", "010E", "61620000", "61620000"},
      {"abc", "2", "010E", "61626300", "61626300"},
      {"Hello", "2", "010F", "48656C6C6F00", "48656C6C6F00"},
      {"0220", "7", "9000", "30323230", "30323230"},
      {"", "7", "9286", "", ""},
      {"01020300", "7", "9101", "01020300", "01020300"},
      {"0202000101000201", "7", "A302", "0202000101000201", "0202000101000201"},
      {"1250", "7", "927C", "E2040000", "000004E2"},
      // Windows' UTF-16 texts are little-endian in either order.
      {"A", "11", "9C9B", "4100 0000", "4100 0000"},
      {"Ab", "11", "9C9B", "4100 6200 0000", "4100 6200 0000"},
      {"", "12", "0000", "", ""},
  };
  for (const ValueCase& c : cases) {
    for (bool intel : {true, false}) {
      Written written = WriteWith([&](JpegWriter& w) { WriteIfdValue(w, c.text, c.d, c.id); }, intel);
      // Both sides pass through Hex, so the spaces in the table are only there for reading.
      EXPECT_EQ(Hex(written.bytes), Hex(hexBytes(intel ? c.intel : c.motorola)))
          << "d " << c.d << " id " << c.id << " text '" << c.text << "' intel " << intel;
      EXPECT_FALSE(written.failed) << c.text;
    }
  }
}

struct FailingValue {
  const char* text;
  const char* d;
  // An overflow is reported by the writer's own number call, so it has a context here. A type
  // mismatch leaves the list empty and is seen only in the writer's failure, until a caller such
  // as WriteIfd reports it.
  std::vector<std::string> contexts;  // what the value writer reports itself
  std::int32_t number;
};

// Negative numbers overflow for the signed types 9 and 10 too. A blank item, as in "1,,3", is a
// mismatch and does not count as zero.
TEST(WriteIfdValue, failsAtTheFirstBadItem) {
  const FailingValue cases[] = {
      {"70000", "3", {"Temp file write integer 70000"}, kFailureOverflow},
      {"1,x,3", "3", {}, kFailureTypeMismatch},
      {"1,,3", "4", {}, kFailureTypeMismatch},
      {"-1", "9", {"Temp file write long -1"}, kFailureOverflow},
      {"4294967296", "4", {"Temp file write long 4294967296"}, kFailureOverflow},
      {"72", "5", {}, kFailureTypeMismatch},
      {"a/1", "10", {}, kFailureTypeMismatch},
      {"-1/2", "10", {"Temp file write long -1"}, kFailureOverflow},
  };
  for (const FailingValue& c : cases) {
    MemoryOutput output;
    RecordingErrorReporter reporter;
    // The writer is built here without WriteWith because the test needs its failure number.
    JpegWriter writer(output, reporter);
    WriteIfdValue(writer, c.text, c.d, "0100");
    EXPECT_TRUE(writer.failed()) << c.text;
    EXPECT_EQ(writer.failure().number(), c.number) << c.text;
    EXPECT_EQ(Contexts(reporter), c.contexts) << c.text;
  }
}

// Nothing is laid out here: WriteIfd takes l, s, o and lo as the XML gives them. Each test must
// therefore supply numbers that suit its entries, and the offsets need not match where the bytes
// really land.
Written WriteDirectory(const std::string& xml) {
  XmlDocument doc = LoadXml(xml);
  return WriteWith([&](JpegWriter& w) { WriteIfd(w, doc.documentElement()); }, true);
}

// The attribute s decides what the value field holds: the value itself for "1", the offset o for
// "0". "Hell" takes 5 bytes and a pad byte from 200, so the fraction is given 206, or CE hex. The
// link 2C010000 is lo, 300.
TEST(WriteIfd, writesCountEntriesLinkAndDataAreaInTagOrder) {
  // The document holds the entries out of order (as after adding some); the
  // directory and its data area go out by ascending tag.
  Written written = WriteDirectory(
      "<IFDE d=\"2\" lo=\"300\">"
      "<IFD id=\"829A\" d=\"5\" l=\"1\" s=\"0\" o=\"206\">72/1</IFD>\r\n"
      "<IFD id=\"0112\" d=\"3\" l=\"1\" s=\"1\">6</IFD>\r\n"
      "<IFD id=\"010F\" d=\"2\" l=\"5\" s=\"0\" o=\"200\">Hell</IFD>\r\n"
      "<IFD id=\"9C9B\" d=\"11\" l=\"4\" s=\"1\">A</IFD>\r\n"
      "<IFD id=\"9286\" d=\"1\" l=\"2\" s=\"1\">4142</IFD>\r\n"
      "<IFD id=\"0000\" d=\"12\" l=\"0\" s=\"1\"></IFD>\r\n"
      "</IFDE>");
  EXPECT_EQ(Hex(written.bytes), Hex(hexBytes("0600"
                                             "0000 0C00 00000000 00000000"
                                             "0F01 0200 05000000 C8000000"
                                             "1201 0300 01000000 06000000"
                                             "9A82 0500 01000000 CE000000"
                                             "8692 0700 02000000 41420000"  // kept as hex, still UNDEFINED
                                             "9B9C 0100 04000000 41000000"
                                             "2C010000"
                                             "48656C6C00"
                                             "00"  // the odd-length value's pad byte
                                             "48000000 01000000")));
  EXPECT_TRUE(written.contexts.empty());
}

// The sort has to be stable: the entry 0110 moves to the front, but the values 2 and 3 of tag 0112
// must not change places. Without lo the link is written as zero.
TEST(WriteIfd, keepsEntriesOfTheSameTagInDocumentOrder) {
  Written written = WriteDirectory(
      "<IFDE>"
      "<IFD id=\"0112\" d=\"3\" l=\"1\" s=\"1\">2</IFD>"
      "<IFD id=\"0110\" d=\"3\" l=\"1\" s=\"1\">1</IFD>"
      "<IFD id=\"0112\" d=\"3\" l=\"1\" s=\"1\">3</IFD>"
      "</IFDE>");
  EXPECT_EQ(Hex(written.bytes), Hex(hexBytes("0300"
                                             "1001 0300 01000000 01000000"
                                             "1201 0300 01000000 02000000"
                                             "1201 0300 01000000 03000000"
                                             "00000000")));
}

struct FieldTypeCase {
  // The element name of the directory, with "Exif" standing for IFD0. It is needed because the
  // same tag number can have different types in different directories.
  const char* directory;
  std::uint16_t tag;
  // The type as the document holds it, where 1 may stand for an UNDEFINED value kept as hex and 11
  // for Unicode text.
  std::int64_t d;
  // The type number that goes into the entry: 7 for UNDEFINED, 1 for BYTE.
  std::int64_t written;
};

// Only the pair of directory and tag gives type 7 back. Tag 0002 is UNDEFINED in IFDI but stays
// BYTE in IFDE, and 9286 is UNDEFINED in IFDE but stays BYTE in IFD0. A d other than 1 is not
// changed by the tag, as A462 with 3 shows.
TEST(FieldType, givesTheUndefinedTagsKeptAsHexTheirTypeBack) {
  const FieldTypeCase cases[] = {
      // Every UNDEFINED tag of the Exif standard and of the definitions file,
      // in the directory the reader names it by.
      {"Exif", 0x8773, 1, 7},  // InterColorProfile
      {"Exif", 0xC4A5, 1, 7},  // PrintImageMatching
      {"Exif", 0xEA1C, 1, 7},  // Padding
      {"IFDE", 0x8828, 1, 7},  // OECF
      {"IFDE", 0x9000, 1, 7},  // ExifVersion
      {"IFDE", 0x9101, 1, 7},  // ComponentsConfiguration
      {"IFDE", 0x927C, 1, 7},  // MakerNote
      {"IFDE", 0x9286, 1, 7},  // UserComment
      {"IFDE", 0xA000, 1, 7},  // FlashpixVersion
      {"IFDE", 0xA20C, 1, 7},  // SpatialFrequencyResponse
      {"IFDE", 0xA300, 1, 7},  // FileSource
      {"IFDE", 0xA301, 1, 7},  // SceneType
      {"IFDE", 0xA302, 1, 7},  // CFAPattern
      {"IFDE", 0xA40B, 1, 7},  // DeviceSettingDescription
      {"IFDE", 0xA462, 1, 7},  // SourceExposureTimesOfCompositeImage
      {"IFDE", 0xC4A5, 1, 7},  // PrintImageMatching
      {"IFDE", 0xEA1C, 1, 7},  // Padding
      {"IFDI", 0x0002, 1, 7},  // InteropVersion
      {"IFDG", 0x001B, 1, 7},  // GPSProcessingMethod
      {"IFDG", 0x001C, 1, 7},  // GPSAreaInformation
      // BYTE tags stay BYTE, also when another directory has an UNDEFINED tag
      // of that number.
      {"IFDG", 0x0000, 1, 1},  // GPSVersionID
      {"IFDG", 0x0005, 1, 1},  // GPSAltitudeRef
      {"Exif", 0x9286, 1, 1},
      {"IFD1", 0xEA1C, 1, 1},
      {"IFDE", 0x0002, 1, 1},
      // Unicode text is written as BYTE; other types as they are.
      {"Exif", 0x9C9B, 11, 1},
      {"IFDE", 0x9286, 7, 7},
      {"IFDE", 0xA462, 3, 3},
  };
  for (const FieldTypeCase& c : cases) {
    EXPECT_EQ(FieldType(c.directory, c.tag, c.d), c.written) << c.directory << " " << std::hex << c.tag << " d " << c.d;
  }
}

// Counterpart to the IFDE test above, where the same tag and d go out as type 7. The root
// element's name alone makes the difference.
TEST(WriteIfd, keepsBytesOfHexTagsOutsideTheExifDirectory) {
  // In IFD0 a d "1" entry is a BYTE entry, whatever its tag number.
  Written written = WriteDirectory("<Exif><IFD id=\"9286\" d=\"1\" l=\"1\" s=\"1\">41</IFD></Exif>");
  EXPECT_EQ(Hex(written.bytes), Hex(hexBytes("0100 8692 0100 01000000 41000000 00000000")));
}

TEST(WriteIfd, reportsABadValueAndLeavesOutTheRestOfTheDirectory) {
  Written written = WriteDirectory(
      "<IFDE>"
      "<IFD id=\"0112\" d=\"3\" l=\"1\" s=\"1\">70000</IFD>"
      "<IFD id=\"0113\" d=\"3\" l=\"1\" s=\"1\">1</IFD>"
      "</IFDE>");
  // The order is from the inside out: first the number that did not fit 16 bits, then the
  // directory naming the type and text of the entry.
  EXPECT_EQ(written.contexts, (std::vector<std::string>{"Temp file write integer 70000", "Data format 3 error:70000"}));
  // The count at the start still says two, but the second entry and the link are not written.
  EXPECT_EQ(written.bytes.size(), 2u + 12u);  // count and the first entry only
}

// The value is bad only in the data area, so the failure comes after both entries and the link.
// One message is expected: the good fraction 28/10 behind it must not be reported as well.
TEST(WriteIfd, reportsABadValueInTheDataAreaAfterTheLink) {
  Written written = WriteDirectory(
      "<IFDE>"
      "<IFD id=\"829A\" d=\"5\" l=\"1\" s=\"0\" o=\"30\">72</IFD>"
      "<IFD id=\"829D\" d=\"5\" l=\"1\" s=\"0\" o=\"38\">28/10</IFD>"
      "</IFDE>");
  EXPECT_EQ(written.contexts, std::vector<std::string>{"Data format 5 error:72"});
  // A message is the context, a line break, then the failure's number and description. The
  // description quotes the item that could not be read.
  EXPECT_EQ(written.messages[0], "Data format 5 error:72\r\n13 : Type mismatch: '72' is no numerator/denominator");
}

// The entry without d causes the failure but reports nothing itself. The check after the next
// entry finds it, so the message names type 3 and the text 6, although that value is good. When
// tracing such a message, look at the entries before the one it names.
TEST(WriteIfd, reportsAMissingTypeAtTheNextCheckOfTheDirectory) {
  Written written = WriteDirectory(
      "<IFDE>"
      "<IFD id=\"0110\" l=\"1\" s=\"0\" o=\"30\">72/1</IFD>"
      "<IFD id=\"0112\" d=\"3\" l=\"1\" s=\"1\">6</IFD>"
      "</IFDE>");
  EXPECT_EQ(written.contexts, std::vector<std::string>{"Data format 3 error:6"});
  EXPECT_TRUE(written.failed);
}

// A failure stays set on the writer, so WriteIfd has to tell one it met on entry from one of its
// own. Otherwise the first value check would blame "R98" for the number -1 refused before the
// directory began, and one fault would give two messages.
TEST(WriteIfd, aFailureBeforeTheDirectoryDoesNotMakeItReport) {
  XmlDocument doc = LoadXml("<IFDI><IFD id=\"0001\" d=\"2\" l=\"4\" s=\"1\">R98</IFD></IFDI>");
  Written written = WriteWith([&](JpegWriter& w) {
    w.WriteLong(-1);
    WriteIfd(w, doc.documentElement());
  });
  EXPECT_EQ(written.contexts, std::vector<std::string>{"Temp file write long -1"});
}

}  // namespace
}  // namespace tessaly::test
