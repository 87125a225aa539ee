#include "writer/TempFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace tessaly {

namespace {
// Header bytes arrive a few at a time; they reach the disk in blocks of this
// size. The image data, most of a file, goes from file to file directly.
constexpr std::size_t kBufferSize = 64 * 1024;

std::string FdPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// Whether the file system cannot do what was asked (make a file without a
// name, swap two names), as opposed to a failure of the call.
bool Unsupported(int errorNumber) {
  return errorNumber == EINVAL || errorNumber == EOPNOTSUPP || errorNumber == ENOTSUP || errorNumber == ENOSYS ||
         errorNumber == EISDIR;
}

}  // namespace

TempFile::~TempFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) removeOwnName();
}

void TempFile::removeOwnName() {
  if (!named_) return;
  // Only the file this object made: whatever else is found under the name stays.
  struct stat info {};
  if (::lstat(path_.c_str(), &info) == 0 && StampOf(info).sameFile(self_)) ::unlink(path_.c_str());
  named_ = false;
}

bool TempFile::failWith(int errorNumber) {
  failed_ = true;
  error_ = Failure{kFailureFile, FileFailureText(std::strerror(errorNumber), path_)};
  return false;
}

bool TempFile::failChanged(const std::string& target) {
  failed_ = true;
  changedOnDisk_ = true;
  error_ = Failure{kFailureFile, ChangedOnDiskText(target)};
  return false;
}

bool TempFile::openExclusive(const std::string& path) {
  path_ = path;
  // Only the owner may see the half-written file; finish() gives it the old
  // file's bits once it is complete.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) return false;
  named_ = true;
  struct stat info {};
  if (::fstat(fd_, &info) == 0) self_ = StampOf(info);
  buffer_.reserve(kBufferSize);
  return true;
}

bool TempFile::openUnnamed(const std::string& folder, const std::string& target) {
  path_ = TempFileName(target);
  // Not O_EXCL: that would keep the file from ever getting a name.
  fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd_ < 0) return false;
  // The name is given through the process's view of its open files; without
  // it (no /proc) the file could never be named.
  if (::access(FdPath(fd_).c_str(), F_OK) != 0) {
    ::close(fd_);
    fd_ = -1;
    errno = EOPNOTSUPP;
    return false;
  }
  struct stat info {};
  if (::fstat(fd_, &info) == 0) self_ = StampOf(info);
  buffer_.reserve(kBufferSize);
  return true;
}

bool TempFile::giveName(const std::string& target) {
  // Two random parts alike in one folder are as good as impossible; a name
  // taken all the same is passed by.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::string name = TempFileName(target);
    if (::linkat(AT_FDCWD, FdPath(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      path_ = name;
      named_ = true;
      return true;
    }
    if (errno != EEXIST) return failWith(errno);
  }
  return failWith(EEXIST);
}

bool TempFile::create(const std::string& path, PendingFailure& failure) {
  return openExclusive(path) || report(failWith(errno), failure);
}

bool TempFile::createFor(const std::string& target, PendingFailure& failure) {
  const std::string folder = FolderPart(target);
  if (openUnnamed(folder, target)) return true;
  if (!Unsupported(errno)) return report(failWith(errno), failure);
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (openExclusive(TempFileName(target))) return true;
    if (errno != EEXIST) break;
  }
  return report(failWith(errno), failure);
}

std::string TempFile::readablePath() const { return named_ || fd_ < 0 ? path_ : FdPath(fd_); }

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
  // The disk may start writing the content now: the sync that must come
  // before the rename then mostly waits for what is under way. A failure
  // here shows again in that sync.
  ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
  finished_ = true;
  return true;
}

bool TempFile::sync(PendingFailure& failure, DiskSync& disk) {
  if (failed_ || !finished_) return report(failed_ ? false : failWith(EBADF), failure);
  if (durable_) return true;
  return markDurable(disk.syncFile(fd_), failure);
}

bool TempFile::markDurable(int errorNumber, PendingFailure& failure) {
  if (failed_ || !finished_) return report(failed_ ? false : failWith(EBADF), failure);
  if (errorNumber != 0) return report(failWith(errorNumber), failure);
  durable_ = true;
  return true;
}

bool TempFile::commit(const std::string& target, const FileStamp* expected, PendingFailure& failure) {
  if (failed_ || fd_ < 0) return report(failed_ ? false : failWith(EBADF), failure);
  // The name leads to the new content only once that content is on the disk.
  if (!durable_ && !sync(failure)) return false;
  if (!named_ && !giveName(target)) return report(false, failure);
  // The folder is not flushed after the rename: should the rename be lost in a
  // power cut, the name still holds the complete old file.
  bool swapped = false;
  if (expected != nullptr) {
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
      swapped = true;
      struct stat info {};
      if (::lstat(path_.c_str(), &info) != 0 || !StampOf(info).sameContent(*expected)) {
        // Another program put its file under the photo's name meanwhile: it
        // goes back there, and the new file goes.
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
          failWith(errno);
          error_.description = FileFailureText(
              "The photo changed on disk while it was saved, and the other program's file could not be put back: "
              "it is now named " + path_,
              target);
          committed_ = true;  // the name now holds the other program's file
          return report(false, failure);
        }
        removeOwnName();
        return report(failChanged(target), failure);
      }
      // The name now holds the old content, which goes.
      ::unlink(path_.c_str());
    } else if (errno == ENOENT) {
      return report(failChanged(target), failure);
    } else if (!Unsupported(errno)) {
      return report(failWith(errno), failure);
    } else {
      FileStamp now;
      if (!StampOfName(target, now) || !now.sameContent(*expected)) return report(failChanged(target), failure);
    }
  }
  if (!swapped && ::rename(path_.c_str(), target.c_str()) != 0) return report(failWith(errno), failure);
  committed_ = true;
  named_ = false;
  ::close(fd_);
  fd_ = -1;
  return true;
}

}  // namespace tessaly
