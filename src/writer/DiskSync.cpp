#include "writer/DiskSync.h"

#include <unistd.h>

#include <cerrno>

namespace tessaly {

namespace {

int Synced(int (*call)(int), int fd) {
  for (;;) {
    if (call(fd) == 0) return 0;
    if (errno != EINTR) return errno;
  }
}

}  // namespace

int DiskSync::syncFileSystem(int fd) { return Synced(::syncfs, fd); }

int DiskSync::syncFile(int fd) { return Synced(::fsync, fd); }

int DiskSync::syncFolder(int fd) { return Synced(::fsync, fd); }

DiskSync& SystemDiskSync() {
  static DiskSync sync;
  return sync;
}

}  // namespace tessaly
