// Every sample file: the text is well-formed, IMG and byteSeq agree with an
// independent walk over the file's segments, and a few values agree with
// exiftool.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "ReaderTestSupport.h"
#include "support/Exiftool.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using namespace test;

// Holds what the reader's text must match, taken from the raw bytes without JpegXml, so a reader
// mistake cannot slip into the expectation as well.
struct Walk {
  std::uint64_t imgOffset = 0;        // 1-based, 0 when no start of scan was found
  std::vector<std::string> byteSeqs;  // of each Exif segment, in file order
};

// The plain JPEG rule: FF D8, then segments of marker + big-endian length up to
// the start of scan.
Walk walkSegments(const std::string& bytes) {
  Walk w;
  // Starts behind the two bytes of FF D8. The loop needs four bytes for marker and length, so a
  // file cut off earlier ends the walk with imgOffset still 0.
  std::size_t at = 2;  // 0-based
  while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
    const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
    // The length counts its own two bytes but not the marker, hence the step of 2 + length below.
    // Without the casts, bytes from 80 up would be negative where char is signed.
    const std::size_t length =
        static_cast<unsigned char>(bytes[at + 2]) * 256u + static_cast<unsigned char>(bytes[at + 3]);
    if (marker == 0xE1 && bytes.compare(at + 4, 6, std::string("Exif\0\0", 6)) == 0) {
      w.byteSeqs.push_back(bytes.substr(at + 10, 2));
    }
    if (marker == 0xDA) {
      // A scan header at 0-based 100 with length 12 ends at 113. The image data starts at 114,
      // which counted from 1 is 100 + 2 + 12 + 1 = 115.
      w.imgOffset = at + 2 + length + 1;
      break;
    }
    at += 2 + length;
  }
  return w;
}

std::vector<std::string> attributeValues(const std::string& text, const std::string& name) {
  std::vector<std::string> values;
  // The leading space keeps a longer name that merely ends in this one from matching.
  const std::string key = " " + name + "=\"";
  for (auto pos = text.find(key); pos != std::string::npos; pos = text.find(key, pos + 1)) {
    const auto start = pos + key.size();
    values.push_back(text.substr(start, text.find('"', start) - start));
  }
  return values;
}

std::string read(const std::filesystem::path& file, PendingFailure* failure = nullptr) {
  JpegXml reader;
  bool changes = false;
  std::string text = reader.XMLtranslate(file.string(), DecodeOptions{}, changes);
  if (failure) *failure = reader.failure();
  return text;
}

TEST(Corpus, EveryFileReadsIntoAWellFormedDocumentThatLocatesItsImage) {
  const auto files = corpusFiles();
  // With an empty corpus the loop below would pass without checking anything.
  ASSERT_GE(files.size(), 30u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = readFileBytes(file);
    PendingFailure failure;
    const std::string text = read(file, &failure);
    EXPECT_FALSE(failure.isPending()) << failure.description();
    EXPECT_EQ(parseError(text), "");

    const Walk walk = walkSegments(bytes);
    ASSERT_GT(walk.imgOffset, 0u);
    const std::string img = "<IMG offset=\"" + std::to_string(walk.imgOffset) + "\" length=\"" +
                            std::to_string(bytes.size() - walk.imgOffset - 2) + "\" d=\"1\"></IMG></JPEG>";
    // The minimum keeps the start from wrapping below zero when the text is shorter than the
    // expected ending; substr would then throw instead of reporting a mismatch.
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), img.size())), img);
    EXPECT_LE(walk.imgOffset + 1, bytes.size());
    EXPECT_EQ(attributeValues(text, "byteSeq"), walk.byteSeqs);
    // The same bytes read from memory give the same text.
    JpegXml reader;
    bool changes = false;
    EXPECT_EQ(reader.XMLtranslate(file.string(), bytes, DecodeOptions{}, changes), text);
  }
}

TEST(Corpus, BigEndianWindowsTitleReadsAsWritten) {
  const std::string text = read(corpusDir() / "written" / "xp_tags_be.jpg");
  // The literal is split because a hex escape swallows every hex digit after it, and the b and e
  // of "ber" are hex digits.
  EXPECT_EQ(xpathText(text, "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9B']"),
            "Sonnenuntergang \xC3\xBC"
            "ber dem Meer");
  // Without this check the title could come from a little-endian file and say nothing about the MM
  // case.
  EXPECT_EQ(xpathText(text, "/JPEG/Exif/@byteSeq"), "MM");
}

TEST(Corpus, ValuesAgreeWithExiftool) {
  if (!HaveExiftool()) GTEST_SKIP() << "exiftool is not installed";
  // With -T exiftool prints one tab-separated row per file and "-" for a missing tag; the columns
  // f[0] to f[8] follow the order of the options here.
  const std::string table = Exiftool(
      "-T -n -r -q -q -ext jpg -ext jpeg -Directory -FileName -IFD0:Make -IFD0:Model -ExifIFD:ISO "
      "-ExifIFD:DateTimeOriginal -IFD1:ThumbnailLength -GPS:GPSLatitudeRef -GPS:GPSVersionID",
      corpusDir());
  std::istringstream lines(table);
  int files = 0, gpsFiles = 0;
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> f;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) f.push_back(cell);
    ASSERT_EQ(f.size(), 9u) << line;
    const std::filesystem::path file = std::filesystem::path(f[0]) / f[1];
    SCOPED_TRACE(file.string());
    const std::string text = read(file);
    ++files;
    // Brings the reader's value to the table's form: a missing or blank value becomes "-", and
    // trailing spaces are dropped.
    const auto value = [&](const std::string& xpath) {
      auto v = xpathText(text, xpath);
      if (!v) return std::string("-");
      while (!v->empty() && v->back() == ' ') v->pop_back();
      return v->empty() ? std::string("-") : *v;
    };
    EXPECT_EQ(value("/JPEG/Exif/IFD[@id='010F']"), f[2]);
    EXPECT_EQ(value("/JPEG/Exif/IFD[@id='0110']"), f[3]);
    EXPECT_EQ(value("/JPEG/Exif/IFDE/IFD[@id='8827']"), f[4]);
    EXPECT_EQ(value("/JPEG/Exif/IFDE/IFD[@id='9003']"), f[5]);
    EXPECT_EQ(value("/JPEG/Exif/IFD1/IFD[@id='0202']"), f[6]);
    if (f[6] != "-") {
      const auto thumb = xpathText(text, "/JPEG/Exif/IFD1/THUM");
      ASSERT_TRUE(thumb);
      // The thumbnail is hex, two digits per byte, so half its length is the byte count.
      EXPECT_EQ(std::to_string(thumb->size() / 2), f[6]);
      EXPECT_EQ(thumb->substr(0, 4), "FFD8");
    }
    // Files with a GPS directory keep it.
    const bool hasGps = f[7] != "-" || f[8] != "-";
    gpsFiles += hasGps;
    EXPECT_EQ(text.find("<IFDG d=\"2\">") != std::string::npos, hasGps);
    if (hasGps) {
      EXPECT_EQ(value("/JPEG/Exif/IFDG/IFD[@id='0001']"), f[7]);
      if (f[8] != "-") {
        ASSERT_TRUE(xpathText(text, "/JPEG/Exif/IFDG/IFD[@id='0000']"));
        const std::string version = xpathText(text, "/JPEG/Exif/IFDG/IFD[@id='0000']").value_or("");
        EXPECT_EQ(version.size(), 8u);
        std::string bytes;  // exiftool -n writes the four bytes as "2 2 0 0"
        for (std::size_t k = 0; k + 1 < version.size(); k += 2) {
          bytes += (k ? " " : "") + std::to_string(std::stoi(version.substr(k, 2), nullptr, 16));
        }
        EXPECT_EQ(bytes, f[8]);
      }
    }
  }
  // Equal counts show that the table and corpusFiles() cover the same number of files; the minimum
  // below keeps the GPS checks from passing unused.
  EXPECT_EQ(files, static_cast<int>(corpusFiles().size()));
  EXPECT_GE(gpsFiles, 5);
}

}  // namespace
}  // namespace tessaly
