// The Exif segment: sizing of every entry, the layout of directories, maker
// note and thumbnail, the pointer texts, the bytes of a whole segment, and the
// checkpoints with their messages.
#include <gtest/gtest.h>

#include "writer/ValueText.h"
#include "writer/WriteExif.h"
#include "writer/WriterTestSupport.h"

namespace tessaly::test {
namespace {

// Keeps the document next to the bytes written from it, because WriteExif answers in both: it
// stores counts, places and offsets in the document as attributes and pointer texts, and the tests
// compare these with what stands in the segment.
struct ExifWrite {
  XmlDocument doc;
  Written written;
  // Looks the node up in this object's own document, so a second write starts from whatever the
  // first one stored there.
  XmlNode exif() const { return doc.selectSingleNode("/JPEG/Exif"); }
  std::string text(const std::string& xpath) const { return doc.selectSingleNode(xpath).text(); }
  // Of the attributes read here, l is an entry's count and s its place, o is an offset and lo the
  // offset of the next directory. Both offsets count from the start of the TIFF data, as tiff()
  // returns it, not from the segment's marker.
  std::string attr(const std::string& xpath, const std::string& name) const {
    return doc.selectSingleNode(xpath).getAttribute(name);
  }
  // The TIFF data: what follows FF E1, the length and "Exif" 00 00.
  std::string tiff() const { return written.bytes.size() > 10 ? written.bytes.substr(10) : std::string(); }
  // Takes the low byte first, so it fits only a block written as "II". The casts keep a byte of 80
  // hex or more from being sign-extended, and at() throws past the end, so a segment that came out
  // too short stops the test.
  std::uint32_t le16At(std::int64_t offset) const {
    std::string t = tiff();
    return static_cast<unsigned char>(t.at(offset)) | static_cast<unsigned char>(t.at(offset + 1)) << 8;
  }
};

ExifWrite WriteExifOf(const std::string& exifContent, const std::string& exifAttributes = "byteSeq=\"II\"") {
  ExifWrite result{
      LoadXml("<JPEG>\r\n<Exif id=\"FFE1\" " + exifAttributes + " d=\"7\">\r\n" + exifContent + "</Exif>\r\n</JPEG>"),
      {}};
  // The document takes the layout as a save gives it, once the file is on disk.
  result.written = WriteWith([&](JpegWriter& w) {
    WriteExif(w, result.exif());
    if (!w.failed()) w.saved();
  });
  return result;
}

struct SizingCase {
  const char* id;
  const char* d;
  const char* text;
  // Counted in units of the type: "1,2,3" as shorts is 3 although it takes six bytes. Text counts
  // its bytes with the terminator, and d 11 counts UTF-16 bytes, so "AB" gives 4 + 2 = 6.
  const char* l;
  // "1" when the value fits the four-byte value field, "0" when it goes to the data area. Three
  // shorts need six bytes and give "0"; a rational gives "0" even with an empty text.
  const char* s;
};

// The cases lie on both sides of the four-byte limit: "abc" and its zero byte just fit, "Hello"
// does not. FileSource shrinks to one byte only when the three bytes after the first are zero, so
// 03000000 counts 1 but 03010000 keeps 4.
TEST(WriteExifSizing, givesEveryEntryTheCountAndPlaceOfItsValue) {
  const SizingCase cases[] = {
      {"010F", "2", "Hello", "6", "0"},  // five letters and the zero byte
      {"010F", "2", "abc", "4", "1"},
      {"010F", "2", "ab", "3", "1"},  // the value field is padded, the count is the text's
      {"010F", "2", "", "1", "1"},
      {"0112", "3", "1,2", "2", "1"},
      {"0112", "3", "1,2,3", "3", "0"},
      {"0112", "8", "", "0", "1"},
      {"0100", "4", "1", "1", "1"},
      {"0100", "9", "1,2", "2", "0"},
      {"011A", "5", "72/1", "1", "0"},
      {"011A", "10", "", "0", "0"},
      {"9C9B", "11", "", "2", "1"},
      {"9C9B", "11", "A", "4", "1"},
      {"9C9B", "11", "AB", "6", "0"},
      {"9000", "7", "0230", "4", "1"},  // UNDEFINED carries no terminator
      {"9000", "7", "02300", "5", "0"},
      {"9286", "7", "", "1", "1"},
      {"0000", "1", "0A0B0C", "3", "1"},
      {"0000", "6", "0A0B0C0D0E", "5", "0"},
      {"0000", "1", "ABC", "2", "1"},  // a lone last digit is one more byte
      {"9101", "7", "01020300", "4", "1"},
      {"A300", "7", "03000000", "1", "1"},  // FileSource and SceneType are one byte
      {"A301", "7", "01000000", "1", "1"},
      {"A300", "7", "03010000", "4", "1"},
      {"A300", "7", "03", "1", "1"},  // a short special value keeps its count
      {"9101", "7", "010203", "3", "1"},
      {"A302", "7", "0202000101000201", "8", "0"},  // a long CFA pattern keeps all its bytes
      {"0000", "12", "", "0", "1"},
      {"0000", "0", "", "0", "1"},
      {"0000", "0", "0100000007000000", "0", "1"},  // an undecoded type: count and value field come raw
  };
  for (const SizingCase& c : cases) {
    // The case is the sole entry of IFD0, so no other directory, maker note or thumbnail can
    // affect its sizing.
    ExifWrite w = WriteExifOf(std::string("<IFD id=\"") + c.id + "\" d=\"" + c.d + "\">" + c.text + "</IFD>\r\n");
    EXPECT_EQ(w.attr("/JPEG/Exif/IFD", "l"), c.l) << c.id << " d " << c.d << " '" << c.text << "'";
    EXPECT_EQ(w.attr("/JPEG/Exif/IFD", "s"), c.s) << c.id << " d " << c.d << " '" << c.text << "'";
    // Odd input such as a lone hex digit, an empty rational or an undecoded type must also go
    // through without a message.
    EXPECT_TRUE(w.written.contexts.empty()) << c.text;
  }
}

// The entry's text, 1250, is an offset and says nothing about the size; the count has to come from
// the three bytes in MAKE.
TEST(WriteExifSizing, countsTheMakerNoteBytesForItsEntry) {
  ExifWrite w = WriteExifOf(
      "<IFD id=\"8769\" d=\"4\">1</IFD>\r\n"
      "<IFDE d=\"2\"><IFD id=\"927C\" d=\"7\">1250</IFD>\r\n<MAKE d=\"1\">010203</MAKE>\r\n</IFDE>");
  EXPECT_EQ(w.attr("/JPEG/Exif/IFDE/IFD", "l"), "3");
  // In place because the value field holds the number that points to the note, while the note
  // itself is written elsewhere.
  EXPECT_EQ(w.attr("/JPEG/Exif/IFDE/IFD", "s"), "1");
}

TEST(WriteExif, writesTwoInlineEntriesAsTheWholeSegment) {
  ExifWrite w = WriteExifOf("<IFD id=\"0112\" d=\"3\">6</IFD>\r\n<IFD id=\"0128\" d=\"3\">2</IFD>\r\n");
  // The length 002E is 46: 2 for itself, 6 for "Exif" and its zeros, 8 for the TIFF header, 2 for
  // the entry count, 24 for two entries and 4 for the link. The marker is not counted.
  EXPECT_EQ(Hex(w.written.bytes), Hex(hexBytes("FFE1 002E 457869660000 49492A0008000000"
                                               "0200"
                                               "1201 0300 01000000 06000000"
                                               "2801 0300 01000000 02000000"
                                               "00000000")));
  // Without an IFD1 the link is zero, which ends the chain of directories.
  EXPECT_EQ(w.attr("/JPEG/Exif", "lo"), "0");
  EXPECT_EQ(w.attr("/JPEG/Exif", "o"), "8");
  EXPECT_EQ(w.attr("/JPEG/Exif", "byteSeq"), "II");
  EXPECT_TRUE(w.written.contexts.empty());
}

// Every part of the segment, in its order, with the pointers that link them.
const char* kFullExif =
    "<IFD id=\"010F\" d=\"2\">Sony</IFD>\r\n"
    "<IFD id=\"8769\" d=\"4\">9999</IFD>\r\n"
    "<IFD id=\"8825\" d=\"4\">9999</IFD>\r\n"
    "<IFDE d=\"2\"><IFD id=\"829A\" d=\"5\">1/60</IFD>\r\n"
    "<IFD id=\"927C\" d=\"7\">9999</IFD>\r\n"
    "<IFD id=\"A005\" d=\"4\">9999</IFD>\r\n"
    "<MAKE d=\"1\">4D414B</MAKE>\r\n</IFDE>"
    "<IFDI d=\"2\"><IFD id=\"0001\" d=\"2\">R98</IFD>\r\n</IFDI>"
    "<IFDG d=\"2\"><IFD id=\"0000\" d=\"1\">02020000</IFD>\r\n"
    "<IFD id=\"0001\" d=\"2\">N</IFD>\r\n</IFDG>"
    "<IFD1 d=\"2\"><IFD id=\"0103\" d=\"3\">6</IFD>\r\n"
    "<IFD id=\"0201\" d=\"4\">9999</IFD>\r\n"
    "<IFD id=\"0202\" d=\"4\">0</IFD>\r\n"
    "<THUM d=\"1\">FFD8FFD9</THUM></IFD1>";

// The pointers start as 9999 and the thumbnail size as 0, so the expected numbers can only come
// from the layout.
TEST(WriteExif, laysOutEveryPartInOrderAndLinksItsPointers) {
  ExifWrite w = WriteExifOf(kFullExif);
  // The message is streamed only when the check fails, so messages[0] is not touched while the
  // list is empty.
  ASSERT_TRUE(w.written.contexts.empty()) << w.written.messages[0];
  // IFD0: 3 entries, "Sony" and its zero byte in the data area (5 bytes and
  // one to keep the next directory on a word boundary); the maker note is 3
  // bytes and one more.
  std::int64_t ifde = 8 + 2 + 36 + 4 + 5 + 1;
  // IFDE starts at 56. Only 1/60 needs its data area, 8 bytes, because the two pointers stay in
  // their value fields; IFDI follows at 106.
  std::int64_t ifdi = ifde + 2 + 36 + 4 + 8;
  // "R98" and its zero byte fit the value field, so IFDI has no data area and the GPS directory
  // starts at 124.
  std::int64_t ifdg = ifdi + 2 + 12 + 4;
  // The maker note comes after the GPS directory, at 154, although its entry belongs to IFDE.
  std::int64_t make = ifdg + 2 + 24 + 4;
  std::int64_t ifd1 = make + 3 + 1;
  std::int64_t thum = ifd1 + 2 + 36 + 4;
  EXPECT_EQ(w.text("/JPEG/Exif/IFD[@id='8769']"), std::to_string(ifde));
  EXPECT_EQ(w.text("/JPEG/Exif/IFDE/IFD[@id='A005']"), std::to_string(ifdi));
  EXPECT_EQ(w.text("/JPEG/Exif/IFD[@id='8825']"), std::to_string(ifdg));
  EXPECT_EQ(w.text("/JPEG/Exif/IFDE/IFD[@id='927C']"), std::to_string(make));
  // The note's offset is kept twice, in its entry's text and on MAKE, and both must agree.
  EXPECT_EQ(w.attr("/JPEG/Exif/IFDE/MAKE", "o"), std::to_string(make));
  EXPECT_EQ(w.attr("/JPEG/Exif", "lo"), std::to_string(ifd1));
  EXPECT_EQ(w.text("/JPEG/Exif/IFD1/IFD[@id='0201']"), std::to_string(thum));
  EXPECT_EQ(w.text("/JPEG/Exif/IFD1/IFD[@id='0202']"), "4");
  EXPECT_EQ(w.attr("/JPEG/Exif/IFDE", "o"), std::to_string(ifde));
  EXPECT_EQ(w.attr("/JPEG/Exif/IFDI", "o"), std::to_string(ifdi));
  EXPECT_EQ(w.attr("/JPEG/Exif/IFDG", "o"), std::to_string(ifdg));
  EXPECT_EQ(w.attr("/JPEG/Exif/IFD1", "o"), std::to_string(ifd1));

  // The bytes agree: each directory's entry count sits at its offset, the
  // maker note and thumbnail bytes at theirs, and the segment ends there.
  std::string tiff = w.tiff();
  EXPECT_EQ(w.le16At(ifde), 3u);
  EXPECT_EQ(w.le16At(ifdi), 1u);
  EXPECT_EQ(w.le16At(ifdg), 2u);
  EXPECT_EQ(w.le16At(ifd1), 3u);
  EXPECT_EQ(Hex(tiff.substr(8 + 2 + 36 + 4, 6)), "53 6F 6E 79 00 00");
  EXPECT_EQ(Hex(tiff.substr(make, 4)), "4D 41 4B 00");
  // Without a length, substr runs to the end, so this also shows that nothing follows the
  // thumbnail.
  EXPECT_EQ(Hex(tiff.substr(thum)), "FF D8 FF D9");
  std::int64_t size = thum + 4;
  EXPECT_EQ(static_cast<std::int64_t>(tiff.size()), size);
  // The TIFF data is 204 bytes and the length 212, or 00 D4: it adds its own two bytes and the six
  // of "Exif" 00 00. It is big-endian even in an "II" block.
  EXPECT_EQ(Hex(w.written.bytes.substr(0, 4)), Hex("\xFF\xE1" + be16(static_cast<std::uint16_t>(size + 8))));
  // IFD0's link is IFD1's offset; the GPS directory's first entry is tag 0.
  EXPECT_EQ(Hex(tiff.substr(8 + 2 + 36, 4)), Hex(le32(static_cast<std::uint32_t>(ifd1))));
  EXPECT_EQ(Hex(tiff.substr(ifdg + 2, 8)), "00 00 01 00 04 00 00 00");
}

// The first write leaves real offsets and counts in the document. The second must work them out
// again without adding to them or being led astray by them.
TEST(WriteExif, givesItsLayoutAgainWhenWrittenTwice) {
  ExifWrite w = WriteExifOf(kFullExif);
  Written again = WriteWith([&](JpegWriter& writer) { WriteExif(writer, w.exif()); });
  EXPECT_EQ(Hex(again.bytes), Hex(w.written.bytes));
}

TEST(WriteExif, writesEntriesByTagAndLaysOutTheirValuesInThatOrder) {
  // Added entries sit where they were put: a title before the maker, a GPS
  // directory's entries in the order they were added.
  ExifWrite w = WriteExifOf(
      "<IFD id=\"9C9B\" d=\"11\">Sea</IFD>\r\n"
      "<IFD id=\"010F\" d=\"2\">Canon</IFD>\r\n"
      "<IFD id=\"8825\" d=\"4\">9999</IFD>\r\n"
      "<IFD id=\"0110\" d=\"2\">IXUS 40</IFD>\r\n"
      "<IFDG d=\"2\"><IFD id=\"0002\" d=\"5\">52/1,30/1,0/1</IFD>\r\n"
      "<IFD id=\"0001\" d=\"2\">N</IFD>\r\n"
      "<IFD id=\"0000\" d=\"1\">02020000</IFD>\r\n</IFDG>");
  ASSERT_TRUE(w.written.contexts.empty()) << w.written.messages[0];
  std::string tiff = w.tiff();
  // Reads the entry count at the directory's offset, then steps through entries of 12 bytes. A tag
  // is the first two bytes, low byte first, so 010F shows as "0F 01".
  auto tagsAt = [&](std::int64_t directory) {
    std::vector<std::string> tags;
    for (std::uint32_t i = 0; i < w.le16At(directory); ++i) {
      tags.push_back(Hex(tiff.substr(directory + 2 + 12 * i, 2)));
    }
    return tags;
  };
  EXPECT_EQ(tagsAt(8), (std::vector<std::string>{"0F 01", "10 01", "25 88", "9B 9C"}));
  // Taken from the pointer text, so the tag check below also fails when the pointer leads to the
  // wrong place.
  std::int64_t ifdg = std::stoll(w.text("/JPEG/Exif/IFD[@id='8825']"));
  EXPECT_EQ(tagsAt(ifdg), (std::vector<std::string>{"00 00", "01 00", "02 00"}));

  // Every offset the layout stored is where the value was written, and the
  // data area follows the directory in the same order.
  std::int64_t make = std::stoll(w.attr("/JPEG/Exif/IFD[@id='010F']", "o"));
  std::int64_t model = std::stoll(w.attr("/JPEG/Exif/IFD[@id='0110']", "o"));
  std::int64_t title = std::stoll(w.attr("/JPEG/Exif/IFD[@id='9C9B']", "o"));
  EXPECT_EQ(make, 8 + 2 + 48 + 4);
  // The explicit length keeps the zero byte in the expected string; from the bare literal
  // std::string would stop before it.
  EXPECT_EQ(tiff.substr(make, 6), std::string("Canon\0", 6));
  EXPECT_EQ(model, make + 6);
  EXPECT_EQ(tiff.substr(model, 8), std::string("IXUS 40\0", 8));
  // The title stands first in the document but has the highest tag, so its bytes come last: 62 + 6
  // + 8 = 76.
  EXPECT_EQ(title, model + 8);
  EXPECT_EQ(Hex(tiff.substr(title, 8)), "53 00 65 00 61 00 00 00");
  std::int64_t latitude = std::stoll(w.attr("/JPEG/Exif/IFDG/IFD[@id='0002']", "o"));
  EXPECT_EQ(latitude, ifdg + 2 + 36 + 4);
  EXPECT_EQ(Hex(tiff.substr(latitude, 8)), "34 00 00 00 01 00 00 00");
  // By tag, 8825 is the third entry, so its value field starts at 8 + 2 + 24 + 8 = 42.
  EXPECT_EQ(Hex(tiff.substr(8 + 2 + 12 * 2 + 8, 4)), Hex(le32(static_cast<std::uint32_t>(ifdg))));

  // The document keeps its own order.
  XmlNode first = w.exif().firstChild();
  while (!first.isElement()) first = first.nextSibling();
  EXPECT_EQ(first.getAttribute("id"), "9C9B");
}

// With no IFDE or IFDG to point to, the old offsets 500 and 600 would lead a reader into bytes
// that are no directory. This is not an error, whereas a directory without its pointer is
// reported.
TEST(WriteExif, pointsALeftOverPointerToZero) {
  ExifWrite w = WriteExifOf("<IFD id=\"8769\" d=\"4\">500</IFD>\r\n<IFD id=\"8825\" d=\"4\">600</IFD>\r\n");
  EXPECT_EQ(w.text("/JPEG/Exif/IFD[@id='8769']"), "0");
  EXPECT_EQ(w.text("/JPEG/Exif/IFD[@id='8825']"), "0");
  EXPECT_TRUE(w.written.contexts.empty());
}

TEST(WriteExif, keepsTheCountOfAnEmptyPointerWhoseDirectoryIsMissing) {
  ExifWrite w = WriteExifOf("<IFD id=\"8825\" d=\"4\"></IFD>\r\n");
  EXPECT_EQ(w.attr("/JPEG/Exif/IFD", "l"), "0");
  // Bytes 10 to 21 are the first entry: the tag, type 4, a count of zero and an empty value field.
  EXPECT_EQ(Hex(w.tiff().substr(10, 12)), "25 88 04 00 00 00 00 00 00 00 00 00");
}

TEST(WriteExif, storesTheThumbnailInTheStripEntriesWhenThereAreAny) {
  ExifWrite w = WriteExifOf(
      "<IFD1 d=\"2\"><IFD id=\"0111\" d=\"4\">900</IFD>\r\n<IFD id=\"0117\" d=\"4\">3</IFD>\r\n"
      "<IFD id=\"0201\" d=\"4\">77</IFD>\r\n<IFD id=\"0202\" d=\"4\">88</IFD>\r\n"
      "<THUM d=\"1\">010203</THUM></IFD1>");
  // IFD0 has no entries but still takes six bytes for its count and link, so IFD1 starts at 14 and
  // the thumbnail at 68.
  std::int64_t thum = 8 + 2 + 4 + 2 + 48 + 4;
  EXPECT_EQ(w.text("/JPEG/Exif/IFD1/IFD[@id='0111']"), std::to_string(thum));
  EXPECT_EQ(w.text("/JPEG/Exif/IFD1/IFD[@id='0117']"), "3");
  // The strip pair takes the thumbnail, so the other pair keeps the numbers it had.
  EXPECT_EQ(w.text("/JPEG/Exif/IFD1/IFD[@id='0201']"), "77");
  EXPECT_EQ(w.text("/JPEG/Exif/IFD1/IFD[@id='0202']"), "88");
  // The odd-length thumbnail is followed by its zero byte, counted in the segment.
  EXPECT_EQ(Hex(w.tiff().substr(thum)), "01 02 03 00");
}

// Three offsets and three lengths would take 12 bytes each in the data area. A single strip needs
// one number in each entry, which fits the value field, so those 24 bytes fall away and the
// thumbnail moves from 68 to 44. Offsets from before the change would be wrong.
TEST(WriteExif, laysOutAgainWhenSeveralStripsBecomeOne) {
  ExifWrite w = WriteExifOf(
      "<IFD1 d=\"2\"><IFD id=\"0111\" d=\"4\">100,200,300</IFD>\r\n<IFD id=\"0117\" d=\"4\">1,1,1</IFD>\r\n"
      "<THUM d=\"1\">010203</THUM></IFD1>");
  ASSERT_TRUE(w.written.contexts.empty());
  EXPECT_EQ(w.attr("/JPEG/Exif/IFD1/IFD[@id='0111']", "l"), "1");
  EXPECT_EQ(w.attr("/JPEG/Exif/IFD1/IFD[@id='0117']", "s"), "1");
  std::int64_t thum = 8 + 2 + 4 + 2 + 24 + 4;
  EXPECT_EQ(w.text("/JPEG/Exif/IFD1/IFD[@id='0111']"), std::to_string(thum));
  EXPECT_EQ(static_cast<std::int64_t>(w.tiff().size()), thum + 4);
  EXPECT_EQ(Hex(w.tiff().substr(thum)), "01 02 03 00");
}

// The block keeps the order it was read in; a new block without byteSeq is
// little-endian. Windows' UTF-16 texts are little-endian in either.
TEST(WriteExif, keepsTheByteOrderOfTheBlock) {
  struct Case {
    const char* attributes;
    // The order mark, the number 42 in that order, and the offset 8 of IFD0.
    const char* header;
    // 305419896 is 12345678 in hex, so its four different bytes show the order directly.
    const char* number;
    const char* byteSeq;  // afterwards
  } cases[] = {
      {"byteSeq=\"MM\"", "4D 4D 00 2A 00 00 00 08", "12 34 56 78", "MM"},
      {"byteSeq=\"II\"", "49 49 2A 00 08 00 00 00", "78 56 34 12", "II"},
      {"", "49 49 2A 00 08 00 00 00", "78 56 34 12", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    ExifWrite w =
        WriteExifOf("<IFD id=\"0100\" d=\"4\">305419896</IFD>\r\n<IFD id=\"9C9B\" d=\"11\">A</IFD>\r\n", c.attributes);
    ASSERT_TRUE(w.written.contexts.empty());
    EXPECT_EQ(Hex(w.tiff().substr(0, 8)), c.header);
    EXPECT_EQ(Hex(w.tiff().substr(18, 4)), c.number);
    // The second entry's value field, at 8 + 2 + 12 + 8 = 30. The expected bytes are the same for
    // "MM" and "II".
    EXPECT_EQ(Hex(w.tiff().substr(30, 4)), "41 00 00 00");
    EXPECT_EQ(w.attr("/JPEG/Exif", "byteSeq"), c.byteSeq);
  }
}

struct CheckpointCase {
  const char* name;
  std::string content;
  // Compared as a whole, so a message too many, missing or out of order fails the case.
  std::vector<std::string> contexts;
  // True when the checkpoint stops the write before the first byte, false when part of the segment
  // is already out.
  bool nothingWritten;
};

TEST(WriteExif, reportsEachCheckpointAndStopsWhereItSays) {
  const CheckpointCase cases[] = {
      {"maker note without its entry",
       "<IFD id=\"8769\" d=\"4\">0</IFD><IFDE d=\"2\"><IFD id=\"829A\" d=\"5\">1/60</IFD><MAKE "
       "d=\"1\">00</MAKE></IFDE>",
       {"Can't tie up the MakerNote to its entry in the header (!?\?)"},
       true},
      {"Exif directory without its pointer",
       "<IFD id=\"010F\" d=\"2\">Canon</IFD><IFDE d=\"2\"><IFD id=\"829A\" d=\"5\">1/60</IFD></IFDE>",
       {"Exif Offset Calculation failed"},
       true},
      {"GPS directory without its pointer",
       "<IFDG d=\"2\"><IFD id=\"0001\" d=\"2\">N</IFD></IFDG>",
       {"Exif Offset Calculation failed"},
       true},
      {"thumbnail without its offset entries",
       "<IFD1 d=\"2\"><IFD id=\"0103\" d=\"3\">6</IFD><THUM d=\"1\">FFD8FFD9</THUM></IFD1>",
       {"Exif write failed"},
       false},
      {"segment longer than 65535 bytes",
       "<IFD1 d=\"2\"><IFD id=\"0201\" d=\"4\">0</IFD><IFD id=\"0202\" d=\"4\">0</IFD><THUM d=\"1\">" +
           std::string(140000, 'A') + "</THUM></IFD1>",
       {"Temp file write integer 70052", "Exif write failed"},
       false},
      {"bad value in IFD0, the later directories written",
       "<IFD id=\"011A\" d=\"5\">72</IFD><IFD id=\"8769\" d=\"4\">0</IFD>"
       "<IFDE d=\"2\"><IFD id=\"829A\" d=\"5\">1/60</IFD></IFDE>",
       {"Data format 5 error:72", "Exif write failed"},
       false},
  };
  for (const CheckpointCase& c : cases) {
    ExifWrite w = WriteExifOf(c.content);
    EXPECT_EQ(w.written.contexts, c.contexts) << c.name;
    EXPECT_TRUE(w.written.failed) << c.name;
    EXPECT_EQ(w.written.bytes.empty(), c.nothingWritten) << c.name;
  }
}

}  // namespace
}  // namespace tessaly::test
