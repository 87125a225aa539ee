/*
 * Passes sync requests to the kernel, returning errno on failure, and sums the kernel's counters
 * of unwritten memory.
 */
#include "writer/DiskSync.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tessaly {

namespace {

int Synced(int (*call)(int), int fd) {
  for (;;) {
    if (call(fd) == 0) return 0;
    // An interrupting signal is no failure of the disk, so the call is repeated.
    if (errno != EINTR) return errno;
  }
}

}  // namespace

int DiskSync::syncFileSystem(int fd) { return Synced(::syncfs, fd); }

int DiskSync::syncFile(int fd) { return Synced(::fsync, fd); }

int DiskSync::syncFolder(int fd) { return Synced(::fsync, fd); }

std::int64_t DiskSync::unwrittenBytes() {
  std::FILE* file = std::fopen("/proc/meminfo", "re");
  if (file == nullptr) return -1;
  std::int64_t bytes = 0;
  int found = 0;
  char line[256];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    long long kilobytes = 0;
    // The colon right after the name keeps the WritebackTmp line out of the sum.
    if (std::sscanf(line, "Dirty: %lld kB", &kilobytes) == 1 || std::sscanf(line, "Writeback: %lld kB", &kilobytes) == 1) {
      bytes += kilobytes * 1024;
      ++found;
    }
  }
  std::fclose(file);
  // With either line missing the sum would be partial, so it gives -1.
  return found == 2 ? bytes : -1;
}

DiskSync& SystemDiskSync() {
  static DiskSync sync;
  return sync;
}

}  // namespace tessaly
