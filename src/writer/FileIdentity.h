#pragma once
// Which file a rewrite really replaces, and when two names are one file.
#include <sys/types.h>
#include <string>

namespace tessaly {

// What makes two names of one file meet: device and inode, one stat call. A
// name that does not stat (a missing file) is its own key.
struct FileKey {
  std::string name;
  dev_t device = 0;
  ino_t inode = 0;
  bool found = false;
  bool operator==(const FileKey& other) const {
    if (found != other.found) return false;
    return found ? device == other.device && inode == other.inode : name == other.name;
  }
};

FileKey FileKeyOf(const std::string& name);

// The file a rewrite replaces. For a symbolic link that is the file it points
// to: renaming the new file over the link itself would turn the link into a
// copy and leave the photo it points to unchanged.
std::string RewriteTarget(const std::string& fileName);

}  // namespace tessaly
