#include "common/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessaly {
namespace {

const char* kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no ordinary file";
}

}  // namespace

RegularFile OpenRegularFile(const std::string& path) {
  RegularFile file;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  int error = fd.get() < 0 || ::fstat(fd.get(), &file.info) != 0 ? errno : 0;
  if (error != 0) {
    file.errorNumber = error;
    file.error = std::strerror(error);
    return file;
  }
  if (S_ISDIR(file.info.st_mode)) {
    file.errorNumber = EISDIR;
    file.error = std::strerror(EISDIR);
    return file;
  }
  if (!S_ISREG(file.info.st_mode)) {
    file.errorNumber = EINVAL;
    file.error = std::string("Not a regular file (") + kindOf(file.info.st_mode) + ")";
    return file;
  }
  // Reads of a regular file never wait anyway; the flag goes for clarity.
  // Of the flags F_SETFL changes the file was opened with O_NONBLOCK alone,
  // so setting none clears it without asking for them first (one system call
  // less for every photo a search reads).
  ::fcntl(fd.get(), F_SETFL, 0);
  file.fd = std::move(fd);
  return file;
}

bool IsReadOnly(const std::string& path, const struct stat& info) {
  // 0444 & 0222 is 0, so such a file counts as read-only even for root, whom access() would let
  // write. For 0644 the mask leaves 0200 and access() decides.
  return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace tessaly
