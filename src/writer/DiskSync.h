#pragma once
// The calls that put written bytes on the disk, behind one interface so that
// a test can see when each file was made durable, in which order with the
// renames, and make one of them fail. Each gives 0, or the error number of
// the failed call.
#include <cstdint>

namespace tessaly {

class DiskSync {
 public:
  virtual ~DiskSync() = default;
  // Everything written to the file system fd lies on (syncfs): one call for
  // a whole group of files. A failure to write back any file of that file
  // system since fd was opened fails it, without saying which file it was.
  virtual int syncFileSystem(int fd);
  // The one open file fd, its content and its metadata (fsync).
  virtual int syncFile(int fd);
  // The open folder fd, so that the names given in it are on the disk (fsync).
  virtual int syncFolder(int fd);
  // How many bytes the system holds written and not yet on the disk, on
  // every file system (Dirty and Writeback of /proc/meminfo); -1 when it
  // cannot tell.
  virtual std::int64_t unwrittenBytes();
};

// The system's own calls.
DiskSync& SystemDiskSync();

}  // namespace tessaly
