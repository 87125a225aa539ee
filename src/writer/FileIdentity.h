#pragma once
// Which file a rewrite really replaces, and when two names are one file.
#include <sys/types.h>
#include <string>

namespace tessaly {

// What a name stands for: its directory entry (the folder, by device and
// inode, and the name's last part) and, when the name exists, the file it
// leads to. A name that does not exist yet is still known by its entry.
struct FileKey {
  std::string entry;  // the last part of the name; the whole name when its folder cannot be found
  dev_t folderDevice = 0;
  ino_t folderInode = 0;
  bool folderFound = false;
  dev_t device = 0;
  ino_t inode = 0;
  bool found = false;
  off_t size = 0;  // the file's size when found; no part of its identity
};

FileKey FileKeyOf(const std::string& name);

// Whether two names lead to one file: the same directory entry, or the same
// existing file (hard links, names through "." or other folders).
bool SameFile(const FileKey& a, const FileKey& b);

// Whether a is named like a temporary file of b, in b's folder: a rewrite of b
// removes such a file when it is a leftover, so the two are never worked on
// at the same time.
bool IsTemporaryOf(const FileKey& a, const FileKey& b);

// The file a rewrite replaces. For a symbolic link that is the file it points
// to: renaming the new file over the link itself would turn the link into a
// copy and leave the photo it points to unchanged.
std::string RewriteTarget(const std::string& fileName);

}  // namespace tessaly
