/*
 * Opens paths through OpenRegularFile and checks both outcomes: a regular file yields a descriptor
 * with its stat data, anything else a closed result with an error number.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "common/RegularFile.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

TEST(RegularFile, aPhotoIsOpenedForBlockingReadsThatEndWithTheProgram) {
  test::TempDir dir;
  const std::string path = dir / "a.jpg";
  test::writeFileBytes(path, "bytes");
  RegularFile file = OpenRegularFile(path);
  ASSERT_TRUE(file.isOpen()) << file.error;
  EXPECT_EQ(file.info.st_size, 5);
  const int status = ::fcntl(file.fd.get(), F_GETFL);
  EXPECT_EQ(status & O_ACCMODE, O_RDONLY);
  // Reads on the descriptor must be able to block, so the non-blocking flag may not remain set.
  EXPECT_EQ(status & (O_NONBLOCK | O_APPEND), 0);
  EXPECT_NE(::fcntl(file.fd.get(), F_GETFD) & FD_CLOEXEC, 0);
}

TEST(RegularFile, whatIsNoRegularFileIsRefusedWithoutWaiting) {
  test::TempDir dir;
  const std::string fifo = dir / "fifo.jpg";
  // Nobody writes to this FIFO, so a plain blocking open for reading would wait forever and hang
  // the test instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    int errorNumber;
    const char* error;
  } cases[] = {
      {fifo, EINVAL, "Not a regular file (a FIFO)"},
      {dir.path(), EISDIR, nullptr},
      {dir / "missing.jpg", ENOENT, nullptr},
  };
  for (const auto& c : cases) {
    RegularFile file = OpenRegularFile(c.path);
    EXPECT_FALSE(file.isOpen()) << c.path;
    EXPECT_EQ(file.errorNumber, c.errorNumber) << c.path;
    // A null error means that only the number is compared.
    if (c.error != nullptr) {
      EXPECT_EQ(file.error, c.error);
    }
  }
}

}  // namespace
}  // namespace tessaly
