#pragma once
// The temporary file of a rewrite. It is created exclusively (an existing file
// or link of that name is never written through), receives the new content
// through a buffer, and takes the old file's name only through commit(): flush,
// the old file's permission bits, fsync, close, then one rename over the old
// file. At no moment does the old name hold anything but the complete old or the
// complete new content. A temporary file that never took the old file's name
// is removed again when the object goes, so a failed save leaves nothing
// beside the photo. Its name comes from TempName.h.
#include <sys/types.h>
#include <string>
#include <string_view>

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
  // Creates a temporary file for a rewrite of target in its folder under a
  // fresh temporary name (TempFileName), after removing the leftovers of
  // killed rewrites of target (RemoveLeftoverTempFiles). path() is the name.
  bool createFor(const std::string& target, PendingFailure& failure);
  bool append(std::string_view bytes, PendingFailure& failure) override;
  // The kernel copies the bytes from file to file.
  std::int64_t appendFromFile(int fd, std::int64_t offset, std::int64_t count) override;

  // Writes what is buffered, gives the file the permission bits mode, flushes it
  // to disk and closes it.
  bool finish(mode_t mode, PendingFailure& failure);
  // Renames the finished file over target in one step; when the rename failed,
  // target is as it was.
  bool commit(const std::string& target, PendingFailure& failure);

  const std::string& path() const { return path_; }

 private:
  // Opens path as a new file; false with errno set when it cannot.
  bool openExclusive(const std::string& path);
  bool flush();
  bool writeAll(const char* data, std::size_t size);
  bool failWith(int errorNumber);
  // The failure met so far, raised into failure; false when one was met.
  bool report(bool ok, PendingFailure& failure) const;

  std::string path_;
  std::string buffer_;
  int fd_ = -1;
  bool failed_ = false;
  bool created_ = false;
  bool committed_ = false;
  Failure error_;
};

}  // namespace tessaly
