// The Exif thumbnail read straight from a file gives the same bytes the reader
// puts in the document's THUM element when that is a JPEG, for every camera file of the corpus
// (both byte orders), and nothing for a file without one; any cut-off copy of
// a file gives either the whole thumbnail or none, never bytes from beyond it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/ExifTags.h"
#include "document/ByteSource.h"
#include "document/ExifThumbnail.h"
#include "document/LoadJpeg.h"
#include "support/TestPaths.h"
#include "writer/ValueText.h"

namespace tessaly {
namespace {

// The JPEG thumbnail of the document (a thumbnail of uncompressed strips is no JPEG).
std::string ThumbnailOfDocument(const std::filesystem::path& file) {
  const LoadedJpeg loaded = LoadJpegDocument(file.string());
  const XmlNode thumbnail = loaded.doc.selectSingleNode(ThumbnailPath());
  const std::string bytes = thumbnail ? HexTextBytes(thumbnail.text()) : std::string();
  return bytes.starts_with("\xFF\xD8") ? bytes : std::string();
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ExifThumbnail, givesTheBytesTheReaderShowsForEveryCorpusFile) {
  int withThumbnail = 0, without = 0;
  for (const std::filesystem::path& file : test::corpusFiles()) {
    const std::string expected = ThumbnailOfDocument(file);
    const std::optional<std::string> read = ReadExifThumbnail(file.string());
    if (expected.empty()) {
      EXPECT_FALSE(read) << file;
      ++without;
    } else {
      ASSERT_TRUE(read) << file;
      EXPECT_EQ(*read, expected) << file;
      ++withThumbnail;
    }
  }
  // The corpus has both kinds.
  EXPECT_GT(withThumbnail, 0);
  EXPECT_GT(without, 0);
}

TEST(ExifThumbnail, aCutOffFileGivesTheWholeThumbnailOrNone) {
  const std::filesystem::path file = test::corpusDir() / "Canon_40D.jpg";
  const std::string bytes = Bytes(file);
  const std::optional<std::string> whole = ReadExifThumbnail(file.string());
  ASSERT_TRUE(whole);
  for (std::size_t size = 0; size < bytes.size() && size < 40000; size += 97) {
    MemoryByteSource cut(std::string_view(bytes).substr(0, size));
    const std::optional<std::string> read = ReadExifThumbnail(cut);
    if (read) {
      EXPECT_EQ(*read, *whole) << size;
    }
  }
  MemoryByteSource notJpeg("GIF89a and more bytes than a header");
  EXPECT_FALSE(ReadExifThumbnail(notJpeg));
}

}  // namespace
}  // namespace tessaly
