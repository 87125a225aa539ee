#include "writer/PhotoLock.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace tessaly {

namespace {

constexpr std::chrono::milliseconds kPoll{10};

}  // namespace

bool PhotoLock::take(const std::string& path, PendingFailure& failure, std::chrono::milliseconds wait) {
  target_ = RewriteTarget(path);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    file_ = OpenRegularFile(target_);
    if (!file_.isOpen()) return true;
    int fd = file_.fd.get();
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The save that held the lock may have put a new file under the name
      // meanwhile: the lock is then on the old one, and the new one is taken.
      FileStamp named;
      struct stat info {};
      if (::fstat(fd, &info) == 0 && StampOfName(target_, named) && named.sameFile(StampOf(info))) {
        file_.info = info;
        stamp_ = StampOf(info);
        return true;
      }
      continue;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      // A file system without locks (some network ones): the identity check
      // before the replace still sees every other writer.
      stamp_ = StampOf(file_.info);
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      file_ = RegularFile{};
      const long long seconds = std::max<long long>(1, (wait.count() + 500) / 1000);
      failure.raise(kFailureFile, FileFailureText("The photo is busy: another save of it has not finished after " +
                                                      std::to_string(seconds) + (seconds == 1 ? " second" : " seconds"),
                                                  target_));
      return false;
    }
    std::this_thread::sleep_for(kPoll);
  }
}

bool PhotoLock::unchanged() const {
  if (!isOpen()) return false;
  struct stat info {};
  FileStamp named;
  return ::fstat(file_.fd.get(), &info) == 0 && StampOf(info) == stamp_ && StampOfName(target_, named) &&
         named.sameFile(stamp_);
}

}  // namespace tessaly
