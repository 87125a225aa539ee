// The reader's entry: the start checks, the segment walk, IMG and the
// failures it hands to its caller.
#include <gtest/gtest.h>

#include <filesystem>

#include "ReaderTestSupport.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using namespace test;

// The first line of the text for readJpeg's default name, /pics/a.jpg. The folder keeps its
// closing slash.
const std::string kStart = "<JPEG d=\"1\" folder=\"/pics/\" fileName=\"a.jpg\" text=\"unicode\">\r\n";

TEST(SegmentWalk, SmallestFileYieldsExactlyItsSegmentsAndImg) {
  const std::string bytes = JpegBuilder().app0().finish().bytes();
  // The offsets below rest on this layout: 2 bytes of start marker, 18 of APP0, 10 of start of
  // scan, 4 of image data and 2 of end marker.
  ASSERT_EQ(bytes.size(), 36u);
  const auto r = readJpeg(bytes);
  // The image data begins at position 31, counted from 1. It runs to position 34, and the length
  // given is one less than its four bytes.
  EXPECT_EQ(r.text, kStart +
                        "<APP0 d=\"1\">4A46494600010100000100010000</APP0>\r\n"
                        "<SOS d=\"1\">010100003F00</SOS>\r\n"
                        "<IMG offset=\"31\" length=\"3\" d=\"1\"></IMG></JPEG>");
  EXPECT_FALSE(r.failure.isPending());
  EXPECT_FALSE(r.changesMade);
}

// Segments without an element name of their own share APP1, and the id attribute tells them apart.
// FFE2 has no payload and still gets its element, with no failure left pending.
TEST(SegmentWalk, OtherSegmentsBecomeApp1WithTheirMarker) {
  const std::string bytes = JpegBuilder()
                                .segment(0xFFDB, hexBytes("0001"))
                                .segment(0xFFC0, hexBytes("08"))
                                .segment(0xFFE2, "")
                                .segment(0xFFEF, hexBytes("AB"))
                                .segment(0xFFFE, "hi")
                                .finish()
                                .bytes();
  const auto r = readJpeg(bytes);
  EXPECT_EQ(r.text.substr(kStart.size(), r.text.find("<SOS") - kStart.size()),
            "<APP1 id=\"FFDB\" d=\"1\">0001</APP1>\r\n"
            "<APP1 id=\"FFC0\" d=\"1\">08</APP1>\r\n"
            "<APP1 id=\"FFE2\" d=\"1\"></APP1>\r\n"
            "<APP1 id=\"FFEF\" d=\"1\">AB</APP1>\r\n"
            "<APP1 id=\"FFFE\" d=\"1\">6869</APP1>\r\n");
  EXPECT_FALSE(r.failure.isPending());
}

// Only a forward slash separates, so a Windows path goes whole into fileName. The bytes are passed
// in memory, so none of these paths has to exist.
TEST(SegmentWalk, FolderAndNameAreSplitAtTheLastSlashAndEscaped) {
  const std::string bytes = JpegBuilder().finish().bytes();
  struct Case {
    std::string path, start;
  } cases[] = {
      {"a.jpg", "<JPEG d=\"1\" folder=\"\" fileName=\"a.jpg\" text=\"unicode\">\r\n"},
      {"/home/R&D/\xC3\xA9t\xC3\xA9.jpg",
       "<JPEG d=\"1\" folder=\"/home/R&amp;D/\" fileName=\"\xC3\xA9t\xC3\xA9.jpg\" text=\"unicode\">\r\n"},
      {"/x/", "<JPEG d=\"1\" folder=\"/x/\" fileName=\"\" text=\"unicode\">\r\n"},
      {"C:\\pics\\a.jpg", "<JPEG d=\"1\" folder=\"\" fileName=\"C:\\pics\\a.jpg\" text=\"unicode\">\r\n"},
  };
  for (const auto& c : cases) {
    const auto r = readJpeg(bytes, true, true, true, c.path);
    EXPECT_EQ(r.text.substr(0, c.start.size()), c.start) << c.path;
  }
}

// One damaged input and what the reader must leave behind. An empty text marks a failure of the
// check for FFD8, which comes before any output; in the other cases the text holds the segments
// read so far and is still closed with </JPEG>.
struct WalkFailure {
  const char* name;
  std::string bytes;
  std::int32_t number;
  std::string description;  // the path " /pics/a.jpg" follows
  std::string text;         // exact text; "" for the start failures
};

// The next marker is looked for at the position of the length field plus the length. In "segments
// run past the end" the field stands at 5 and holds 16, so the walk goes on at 21, beyond the
// seven bytes, and ends for want of a start of scan. An unknown marker is reported in hex without
// leading zeros, so 0012 reads as 12.
TEST(SegmentWalk, EveryWalkFailureReachesTheCaller) {
  const std::string path = "/pics/a.jpg";
  const WalkFailure cases[] = {
      {"empty file", "", kFailureFormat, "Not a JPEG file - hFFD8 expected at start of file ", ""},
      {"GIF", "GIF89a", kFailureFormat, "Not a JPEG file - hFFD8 expected at start of file ", ""},
      {"one byte", "\xFF", kFailureFormat, "Not a JPEG file - hFFD8 expected at start of file ", ""},
      {"start then end", hexBytes("FFD8 FFD9"), kFailureFormat, "No StartOfStream marker found ",
       kStart + "<APP1 id=\"FFD9\" d=\"1\"></APP1>\r\n</JPEG>"},
      // The length field at the end reads as 0, so the next marker is read at
      // the last byte (0 and a missing byte).
      {"length field at the end", hexBytes("FFD8 FFE0 00"), kFailureFormat,
       "Header seems corrupted - unknown Marker 0 ", kStart + "<APP0 d=\"1\"></APP0>\r\n</JPEG>"},
      {"no marker", hexBytes("FFD8 0012 0004 AABB"), kFailureFormat, "Header seems corrupted - unknown Marker 12 ",
       kStart + "</JPEG>"},
      {"marker FF00", hexBytes("FFD8 FFE0 0004 AABB FF00 0000"), kFailureFormat,
       "Header seems corrupted - unknown Marker FF00 ", kStart + "<APP0 d=\"1\">AABB</APP0>\r\n</JPEG>"},
      {"segments run past the end", hexBytes("FFD8 FFDB 0010 00"), kFailureFormat, "No StartOfStream marker found ",
       kStart + "<APP1 id=\"FFDB\" d=\"1\">00</APP1>\r\n</JPEG>"},
      {"start of scan without payload", JpegBuilder().segment(0xFFDA, "").imageData("ab").eoi().bytes(), kFailureFormat,
       "Nothing to read - length 0 at position 7 ", kStart + "<SOS d=\"1\"></SOS>\r\n</JPEG>"},
      {"start of scan cut short", hexBytes("FFD8 FFDA 0008 0101"), kFailureFormat, "No StartOfStream marker found ",
       kStart + "<SOS d=\"1\">0101</SOS>\r\n</JPEG>"},
      {"start of scan without end marker", hexBytes("FFD8 FFDA 0003 01 12"), kFailureFormat,
       "No StartOfStream marker found ", kStart + "<SOS d=\"1\">01</SOS>\r\n</JPEG>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JpegXml reader;
    // Starting from true shows both outcomes: a failed start check leaves the flag alone, while a
    // walk that begins sets it to false because these inputs cause no changes.
    bool changes = true;  // left as passed after the start failures
    const std::string text = reader.XMLtranslate(path, c.bytes, DecodeOptions{}, changes);
    EXPECT_EQ(text, c.text);
    ASSERT_TRUE(reader.failure().isPending());
    EXPECT_EQ(reader.failure().number(), c.number);
    EXPECT_EQ(reader.failure().description(), c.description + path);
    EXPECT_EQ(changes, !c.text.empty() ? false : true);
  }
}

// Fill bytes before a marker and stray bytes that start no marker are passed
// over, as JPEG decoders do: the document holds the segments found.
TEST(SegmentWalk, PassesOverFillAndStrayBytesBetweenSegments) {
  // In the stray bytes, FF 00 is not a marker, so the search goes on to FFDB. Of several FF bytes
  // in a row, the last one belongs to the marker. The "no marker" case above fails because no
  // marker follows its stray bytes.
  const std::string clean = JpegBuilder().app0().segment(0xFFDB, hexBytes("0001")).finish().bytes();
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"fill bytes", JpegBuilder().app0().raw(hexBytes("FFFF")).segment(0xFFDB, hexBytes("0001")).finish().bytes()},
      {"stray bytes",
       JpegBuilder().app0().raw(hexBytes("00 12 FF 00 34")).segment(0xFFDB, hexBytes("0001")).finish().bytes()},
      {"stray bytes then fill",
       JpegBuilder().app0().raw(hexBytes("77 FF FF")).segment(0xFFDB, hexBytes("0001")).finish().bytes()},
  };
  const std::string expected = readJpeg(clean).text;
  for (const auto& c : cases) {
    const auto r = readJpeg(c.bytes);
    EXPECT_FALSE(r.failure.isPending()) << c.name << ": " << r.failure.description();
    // The image data lies further on by the bytes passed over.
    const std::size_t img = expected.find("<IMG");
    EXPECT_EQ(r.text.substr(0, img), expected.substr(0, img)) << c.name;
  }
}

// A length field counts its own two bytes, so 2 means no payload. In a start of scan that ends the
// walk with "Nothing to read"; in other segments it gives an empty element and the walk continues
// to IMG.
TEST(SegmentWalk, UnreadablePayloadsOutsideTheStartOfScanAreAbsorbed) {
  const std::string bytes =
      JpegBuilder().segmentWithLength(0xFFE0, 2, "").segmentWithLength(0xFFFE, 2, "").finish().bytes();
  const auto r = readJpeg(bytes);
  EXPECT_FALSE(r.failure.isPending()) << r.failure.description();
  EXPECT_NE(r.text.find("<APP0 d=\"1\"></APP0>\r\n<APP1 id=\"FFFE\" d=\"1\"></APP1>\r\n"), std::string::npos);
  EXPECT_NE(r.text.find("<IMG"), std::string::npos);
}

// The start marker and the start of scan take 12 bytes, so offset 13 is already the end marker.
// With the length one less than the byte count, no bytes give -1.
TEST(SegmentWalk, EmptyImageDataGivesLengthMinusOne) {
  const auto r = readJpeg(JpegBuilder().sos().eoi().bytes());
  EXPECT_FALSE(r.failure.isPending());
  EXPECT_NE(r.text.find("<IMG offset=\"13\" length=\"-1\" d=\"1\"></IMG></JPEG>"), std::string::npos);
}

TEST(SegmentWalk, PositionsOfLargeFilesAreExact) {
  // 20,000,001 bytes of image data: positions far beyond what a float holds exactly.
  const std::string head = JpegBuilder().app0().sos().bytes();
  // A float holds whole numbers exactly only up to 16,777,216. The filler 55 contains no FF, so
  // the sole end marker is the one appended here.
  std::string bytes = head + std::string(20000001, '\x55') + "\xFF\xD9";
  const auto r = readJpeg(bytes);
  // Positions count from 1, so the image data starts one past the size of the head.
  const std::string offset = std::to_string(head.size() + 1);
  EXPECT_NE(r.text.find("<IMG offset=\"" + offset + "\" length=\"20000000\" d=\"1\"></IMG>"), std::string::npos)
      << r.text;
}

// A file that cannot be read gives an empty text and leaves the changes flag as passed. The reader
// must not create the missing file either. The second call uses the same reader, so its failure
// has to replace the first.
TEST(SegmentWalk, FileFailures) {
  TempDir dir;
  const std::string missing = (dir / "missing.jpg").string();
  JpegXml reader;
  bool changes = true;
  EXPECT_EQ(reader.XMLtranslate(missing, DecodeOptions{}, changes), "");
  ASSERT_TRUE(reader.failure().isPending());
  EXPECT_EQ(reader.failure().number(), kFailureFile);
  EXPECT_EQ(reader.failure().description(), "No such file or directory  file=" + missing);
  EXPECT_TRUE(changes);
  EXPECT_FALSE(std::filesystem::exists(missing));

  EXPECT_EQ(reader.XMLtranslate(dir.path().string(), DecodeOptions{}, changes), "");
  EXPECT_EQ(reader.failure().number(), kFailureFile);
  EXPECT_EQ(reader.failure().description(), "Is a directory  file=" + dir.path().string());
}

TEST(SegmentWalk, ReadsAFileAsItReadsTheSameBytesInMemory) {
  TempDir dir;
  const std::string path = (dir / "b.jpg").string();
  // Segments that cross the reader's block boundaries.
  JpegBuilder builder;
  builder.app0();
  // Each payload of 60000 bytes is longer than one 32 KB block, so it crosses a boundary wherever
  // it starts.
  for (char c : std::string("xyz")) builder.segment(0xFFEE, std::string(60000, c));
  const std::string bytes = builder.finish().bytes();
  writeFileBytes(path, bytes);
  JpegXml reader;
  bool changes = true;
  const std::string fromFile = reader.XMLtranslate(path, DecodeOptions{}, changes);
  EXPECT_FALSE(reader.failure().isPending());
  EXPECT_FALSE(changes);
  // The path is passed as the name here too, because folder and fileName are part of the text
  // compared.
  EXPECT_EQ(fromFile, readJpeg(bytes, true, true, true, path).text);
}

// The failure of the first read must not survive into the second, nor may anything come before the
// start line of the new text.
TEST(SegmentWalk, EachReadStartsAfresh) {
  JpegXml reader;
  bool changes = false;
  reader.XMLtranslate("/pics/a.jpg", std::string("GIF"), DecodeOptions{}, changes);
  ASSERT_TRUE(reader.failure().isPending());
  const std::string text = reader.XMLtranslate("/pics/a.jpg", JpegBuilder().finish().bytes(), DecodeOptions{}, changes);
  EXPECT_FALSE(reader.failure().isPending());
  EXPECT_EQ(text.substr(0, kStart.size()), kStart);
}

}  // namespace
}  // namespace tessaly
