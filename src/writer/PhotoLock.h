#pragma once
// The hold a save keeps on its photo from the read its edit is based on until
// the new file has taken the photo's place. It is an exclusive flock on the
// photo (the file a symbolic link leads to), so two saves by our programs (the
// window, a batch, the command line, in one process or several) never work on
// one file at the same time: the second waits until the first has replaced
// the file, then reads what the first wrote. A save that has waited a few
// seconds gives up and reports the photo as busy.
//
// The lock also remembers what the photo was when it was taken (its
// FileStamp): the rewrite puts its new file in place only while the name
// still leads to that unchanged file, which catches every other program that
// wrote the photo meanwhile (those do not ask for the lock).
#include <chrono>
#include <string>

#include "common/Failure.h"
#include "common/RegularFile.h"
#include "writer/FileIdentity.h"

namespace tessaly {

// How long a save waits for another save of the same photo.
inline constexpr std::chrono::milliseconds kPhotoBusyWait{5000};

class PhotoLock {
 public:
  PhotoLock() = default;
  PhotoLock(PhotoLock&&) = default;
  PhotoLock& operator=(PhotoLock&&) = default;

  // Opens the photo that a save of path replaces and waits up to wait for its
  // lock. False only when another save held it all that time: the failure
  // then says the photo is busy. A photo that cannot be opened (missing, a
  // FIFO, unreadable) is no failure here: the lock holds nothing, and the
  // read and the rewrite report why.
  bool take(const std::string& path, PendingFailure& failure, std::chrono::milliseconds wait = kPhotoBusyWait);

  bool isOpen() const { return file_.isOpen(); }
  // The open photo (only read from), its status when the lock was taken and
  // why it could not be opened.
  const RegularFile& file() const { return file_; }
  const FileStamp& stamp() const { return stamp_; }
  // The file a save replaces: the given name, or the file its link leads to.
  const std::string& target() const { return target_; }
  // Whether the photo is still what it was when the lock was taken, and its
  // name still leads to it.
  bool unchanged() const;

 private:
  RegularFile file_;
  FileStamp stamp_;
  std::string target_;
};

}  // namespace tessaly
