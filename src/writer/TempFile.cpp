#include "writer/TempFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tessaly {

namespace {
// Header bytes arrive a few at a time; they reach the disk in blocks of this
// size. The image data, most of a file, goes from file to file directly.
constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

TempFile::~TempFile() {
  if (fd_ >= 0) ::close(fd_);
  // Only a file this object created itself: create() failing leaves path_ alone.
  if (created_ && !committed_) ::unlink(path_.c_str());
}

bool TempFile::failWith(int errorNumber) {
  failed_ = true;
  error_ = Failure{kFailureFile, FileFailureText(std::strerror(errorNumber), path_)};
  return false;
}

bool TempFile::openExclusive(const std::string& path) {
  path_ = path;
  // Only the owner may see the half-written file; finish() gives it the old
  // file's bits once it is complete.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return false;
  created_ = true;
  buffer_.reserve(kBufferSize);
  return true;
}

bool TempFile::create(const std::string& path, PendingFailure& failure) {
  return openExclusive(path) || report(failWith(errno), failure);
}

bool TempFile::createFor(const std::string& target, PendingFailure& failure) {
  RemoveLeftoverTempFiles(target);
  // Two random parts alike in one folder are as good as impossible; a name
  // taken all the same is passed by, never removed.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (openExclusive(TempFileName(target))) return true;
    if (errno != EEXIST) break;
  }
  return report(failWith(errno), failure);
}

bool TempFile::report(bool ok, PendingFailure& failure) const {
  if (!failed_) return ok;
  failure.raise(error_);
  return false;
}

bool TempFile::writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return failWith(errno);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool TempFile::flush() {
  if (buffer_.empty()) return true;
  bool ok = writeAll(buffer_.data(), buffer_.size());
  buffer_.clear();
  return ok;
}

bool TempFile::append(std::string_view bytes, PendingFailure& failure) {
  if (failed_ || fd_ < 0) return report(failed_ ? false : failWith(EBADF), failure);
  if (buffer_.size() + bytes.size() <= kBufferSize) {
    buffer_.append(bytes);
    return true;
  }
  if (!flush()) return report(false, failure);
  if (bytes.size() < kBufferSize) {
    buffer_.append(bytes);
    return true;
  }
  return report(writeAll(bytes.data(), bytes.size()), failure);
}

std::int64_t TempFile::appendFromFile(int fd, std::int64_t offset, std::int64_t count) {
  if (failed_ || fd_ < 0 || !flush()) return 0;
  loff_t from = offset;
  std::int64_t done = 0;
  while (done < count) {
    ssize_t n = ::copy_file_range(fd, &from, fd_, nullptr, static_cast<std::size_t>(count - done), 0);
    if (n < 0 && errno == EINTR) continue;
    // Not supported here, a read or write error, or the end of the source:
    // the caller goes on through memory and meets the cause there.
    if (n <= 0) break;
    done += n;
  }
  return done;
}

bool TempFile::finish(mode_t mode, PendingFailure& failure) {
  if (failed_ || fd_ < 0) return report(failed_ ? false : failWith(EBADF), failure);
  if (!flush()) return report(false, failure);
  // A finished file may wait a while for its rename; its buffer goes now.
  std::string().swap(buffer_);
  if (::fchmod(fd_, mode) != 0) return report(failWith(errno), failure);
  if (::fsync(fd_) != 0) return report(failWith(errno), failure);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return report(failWith(errno), failure);
  return true;
}

bool TempFile::commit(const std::string& target, PendingFailure& failure) {
  if (failed_ || fd_ >= 0) return report(failed_ ? false : failWith(EBADF), failure);
  // The folder is not flushed after the rename: should the rename be lost in a
  // power cut, the name still holds the complete old file.
  if (::rename(path_.c_str(), target.c_str()) != 0) return report(failWith(errno), failure);
  committed_ = true;
  return true;
}

}  // namespace tessaly
