#pragma once
// The temporary file of a rewrite. Where the file system offers it, the file
// is made without a name in the photo's folder (O_TMPFILE) and gets one only
// once it is complete, just before it takes the photo's place: a save killed
// before that leaves nothing behind. Elsewhere it is created exclusively under
// a hidden temporary name (TempName.h); an existing file or link of that name
// is never written through. It receives the new content through a buffer,
// is completed by finish(), put on the disk by sync() (or together with other
// files, which markDurable() then records) and takes the photo's name only
// through commit(), in one step, never before its content is on the disk: at
// no moment does the photo's name hold anything but the complete old or the
// complete new content. A temporary file that never
// took the photo's name is removed again when the object goes (only the one
// this object made, checked by its inode), so a failed save leaves nothing
// beside the photo.
#include <sys/types.h>
#include <string>
#include <string_view>

#include "writer/DiskSync.h"
#include "writer/FileIdentity.h"
#include "writer/TempName.h"
#include "writer/WriteOutput.h"

namespace tessaly {

class TempFile final : public WriteOutput {
 public:
  TempFile() = default;
  ~TempFile() override;
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  // Each step gives false when it failed, with the reason raised into failure;
  // after a failed step every later one fails with the same reason.

  // Creates path exclusively; whatever is there already stays untouched and
  // the creation fails.
  bool create(const std::string& path, PendingFailure& failure);
  // Creates a temporary file for a rewrite of target in its folder: without a
  // name where the file system allows it, else under a fresh temporary name
  // (TempFileName). path() is the name it has or will have.
  bool createFor(const std::string& target, PendingFailure& failure);
  bool append(std::string_view bytes, PendingFailure& failure) override;
  // The kernel copies the bytes from file to file.
  std::int64_t appendFromFile(int fd, std::int64_t offset, std::int64_t count) override;

  // Writes what is buffered and gives the file the permission bits mode. The
  // file stays open until commit.
  bool finish(mode_t mode, PendingFailure& failure);
  // Puts the finished file, content and metadata, on the disk; done once.
  bool sync(PendingFailure& failure, DiskSync& disk = SystemDiskSync());
  // The finished file was put on the disk with others (a sync of its file
  // system); errorNumber 0 says it was, another the reason it was not.
  bool markDurable(int errorNumber, PendingFailure& failure);
  bool durable() const { return durable_; }
  // Puts the finished file in place of target in one step, syncing it first
  // when that was not done yet; when that failed,
  // target is as it was. With expected, only while target still is the file
  // expected stamps (with its size and modification time): the names are
  // swapped in one step and what was swapped out is checked; when it was
  // another file, the swap is undone and changedOnDisk() says so. Where the
  // file system cannot swap names, target is checked just before the rename.
  bool commit(const std::string& target, const FileStamp* expected, PendingFailure& failure);
  bool commit(const std::string& target, PendingFailure& failure) { return commit(target, nullptr, failure); }
  bool changedOnDisk() const { return changedOnDisk_; }

  // The name the file has or will have, for messages.
  const std::string& path() const { return path_; }
  // A name under which the file's content can be read while it is open.
  std::string readablePath() const;
  // The open file (-1 before create and after commit).
  int fd() const { return fd_; }
  bool hasName() const { return named_; }

 private:
  // Opens path as a new file; false with errno set when it cannot.
  bool openExclusive(const std::string& path);
  // Opens a file without a name in folder; false with errno set when it cannot.
  bool openUnnamed(const std::string& folder, const std::string& target);
  // Gives the unnamed file a fresh temporary name of target.
  bool giveName(const std::string& target);
  bool flush();
  bool writeAll(const char* data, std::size_t size);
  bool failWith(int errorNumber);
  bool failChanged(const std::string& target);
  // Removes the name path_ when it still leads to this object's file.
  void removeOwnName();
  // The failure met so far, raised into failure; false when one was met.
  bool report(bool ok, PendingFailure& failure) const;

  std::string path_;
  std::string buffer_;
  int fd_ = -1;
  FileStamp self_;  // which file this is, once created
  bool failed_ = false;
  bool named_ = false;  // path_ names this object's file
  bool committed_ = false;
  bool finished_ = false;
  bool durable_ = false;
  bool changedOnDisk_ = false;
  Failure error_;
};

}  // namespace tessaly
