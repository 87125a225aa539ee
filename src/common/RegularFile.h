#pragma once
// Opening a file that is to be read as a whole: a photo, a document, a
// stylesheet. A FIFO or a device named like a photo would hold open() (or
// the first read) forever, so the file is opened without waiting and
// anything but a regular file is refused.
#include <sys/stat.h>

#include <string>

#include "common/FileDescriptor.h"

namespace tessaly {

struct RegularFile {
  FileDescriptor fd;  // invalid when the file was refused
  struct stat info {};
  std::string error;  // why it was refused: errno's text, or "Not a regular file (a FIFO)" and the like
  int errorNumber = 0;
  bool isOpen() const { return fd.get() >= 0; }
};

RegularFile OpenRegularFile(const std::string& path);

// Whether the file at path (with its status info) is one its user may not
// change: no write permission for anyone, as "chmod a-w" leaves it, or none
// for this user. Saving replaces such a file only after the user made it
// writable again.
bool IsReadOnly(const std::string& path, const struct stat& info);

}  // namespace tessaly
