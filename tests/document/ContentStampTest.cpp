// The content stamp the reader computes from the bytes it read, against the
// stamp of the file opened again (what apply and the window check).
#include <gtest/gtest.h>

#include <string>

#include "common/ContentHash.h"
#include "document/JpegXml.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/FileIdentity.h"

namespace tessaly {
namespace {

using namespace test;

std::string ReaderStamp(const std::filesystem::path& file, std::int64_t* imageOffset = nullptr) {
  JpegXml reader;
  reader.stampContent(true);
  bool changes = false;
  reader.XMLtranslate(file.string(), DecodeOptions{}, changes);
  if (imageOffset != nullptr) *imageOffset = reader.imageData().offset;
  return reader.contentStamp();
}

TEST(ContentStamp, TheReadersStampIsTheStampOfTheFileOpenedAgain) {
  for (const auto& file : corpusFiles()) {
    SCOPED_TRACE(file.string());
    std::int64_t offset = -1;
    const std::string stamp = ReaderStamp(file, &offset);
    if (offset <= 0) {
      EXPECT_EQ(stamp, "");
      continue;
    }
    EXPECT_NE(stamp, "");
    EXPECT_EQ(stamp, ContentStampOf(file.string(), offset));
  }
}

TEST(ContentStamp, KeepsTheValuesDocumentsAlreadyRecord) {
  // Written by the xml verb before the reader stamped files itself.
  EXPECT_EQ(ReaderStamp(corpusDir() / "Canon_40D.jpg"), "7958:1fb5608238ba3149");
  EXPECT_EQ(ReaderStamp(corpusDir() / "gps" / "DSCN0010.jpg"), "161713:00b17be1c4a7c0c9");
}

TEST(ContentStamp, AHeaderLargerThanTheReadersBlocksIsHashedWhole) {
  // Six segments of 64 KB: more than the reader keeps of a file at once.
  JpegBuilder jpeg;
  jpeg.app0();
  for (int s = 0; s < 6; ++s) jpeg.segment(0xFFE2, std::string(65000, static_cast<char>('a' + s)));
  const std::string bytes = jpeg.sos().imageData(std::string(3000, '\x55')).eoi().bytes();
  TempDir dir;
  const auto file = dir.path() / "big.jpg";
  writeFileBytes(file, bytes);
  std::int64_t offset = -1;
  const std::string stamp = ReaderStamp(file, &offset);
  ASSERT_GT(offset, 6 * 65000);
  EXPECT_EQ(stamp, ContentStampOf(file.string(), offset));
  // The same bytes read from memory.
  JpegXml reader;
  reader.stampContent(true);
  bool changes = false;
  reader.XMLtranslate(file.string(), bytes, DecodeOptions{}, changes);
  EXPECT_EQ(reader.contentStamp(), stamp);
}

TEST(ContentStamp, NoStampUnlessAskedOrWithoutImageData) {
  const auto canon = corpusDir() / "Canon_40D.jpg";
  JpegXml reader;
  bool changes = false;
  reader.XMLtranslate(canon.string(), DecodeOptions{}, changes);
  EXPECT_EQ(reader.contentStamp(), "");
  // Cut before the start of scan: no image data, no stamp.
  TempDir dir;
  const auto cut = dir.path() / "cut.jpg";
  writeFileBytes(cut, readFileBytes(canon).substr(0, 2000));
  EXPECT_EQ(ReaderStamp(cut), "");
}

TEST(ContentHash, RunsOfAnyLengthHashAsTheBytesRunTogether) {
  std::string bytes;
  for (int i = 0; i < 203; ++i) bytes += static_cast<char>(i * 37);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  ContentHash whole;
  whole.add(data, bytes.size());
  for (std::size_t run : {1u, 3u, 7u, 8u, 13u, 64u}) {
    SCOPED_TRACE(run);
    ContentHash pieces;
    for (std::size_t at = 0; at < bytes.size(); at += run) pieces.add(data + at, std::min(run, bytes.size() - at));
    EXPECT_EQ(pieces.value(), whole.value());
  }
}

}  // namespace
}  // namespace tessaly
