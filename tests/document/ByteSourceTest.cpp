// The file reader's block cache: small reads served from the block the last
// read lay in must never give bytes of a block that was read over since.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "document/ByteSource.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

TEST(FileByteSource, readsGiveTheFilesBytesWhereverTheBlocksWereReusedInBetween) {
  // 20 blocks of 32 KB, more than the cache keeps, each byte telling its place.
  std::string bytes(20 * 32768 + 100, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 13 + i / 4096) & 0xFF);
  test::TempDir dir;
  test::writeFileBytes(dir / "big.jpg", bytes);
  FileByteSource file;
  ASSERT_TRUE(file.open((dir / "big.jpg").string()));

  auto readsRight = [&](std::uint64_t pos, std::size_t n) {
    std::string got(n, '\x55');
    const std::size_t count = file.read(pos, n, reinterpret_cast<std::uint8_t*>(got.data()));
    const std::string expected = pos < bytes.size() ? bytes.substr(pos, n) : "";
    EXPECT_EQ(count, expected.size()) << "at " << pos << ", " << n << " bytes";
    EXPECT_EQ(got.substr(0, count), expected) << "at " << pos << ", " << n << " bytes";
  };
  // A block read twice, then one byte of each of the next nine blocks, which
  // puts the cache's blocks to other uses, then the first block again.
  readsRight(10, 4);
  readsRight(20, 4);
  for (std::uint64_t block = 1; block <= 9; ++block) readsRight(block * 32768 + 3, 1);
  readsRight(30, 4);
  // Positions that leap between blocks, come back to evicted ones, straddle a
  // block's end, and run past the end of the file.
  const std::size_t sizes[] = {1, 2, 4, 12, 40000};
  std::uint64_t pos = 5;
  for (int step = 0; step < 2000; ++step) {
    pos = (pos * 7919 + 104729) % (bytes.size() + 10);
    readsRight(pos, sizes[step % 5]);
  }

  // Reopened on another file, nothing of the first is left to read.
  test::writeFileBytes(dir / "small.jpg", "tiny");
  ASSERT_TRUE(file.open((dir / "small.jpg").string()));
  std::string got(4, '\0');
  EXPECT_EQ(file.read(100, 4, reinterpret_cast<std::uint8_t*>(got.data())), 0u);
  EXPECT_EQ(file.read(0, 4, reinterpret_cast<std::uint8_t*>(got.data())), 4u);
  EXPECT_EQ(got, "tiny");
}

}  // namespace
}  // namespace tessaly
