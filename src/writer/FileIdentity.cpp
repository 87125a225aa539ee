#include "writer/FileIdentity.h"

#include <sys/stat.h>
#include <cstdlib>
#include <memory>

#include "common/Failure.h"
#include "writer/TempName.h"

namespace tessaly {

FileKey FileKeyOf(const std::string& name) {
  FileKey key;
  const std::string folder = FolderPart(name);
  struct stat info {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &info) == 0) {
    key.entry = name.substr(folder.size());
    key.folderDevice = info.st_dev;
    key.folderInode = info.st_ino;
    key.folderFound = true;
  } else {
    key.entry = name;
  }
  if (::stat(name.c_str(), &info) == 0) {
    key.device = info.st_dev;
    key.inode = info.st_ino;
    key.found = true;
    key.size = info.st_size;
  }
  return key;
}

FileStamp StampOf(const struct stat& info) {
  FileStamp stamp;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modified = info.st_mtim;
  stamp.changed = info.st_ctim;
  return stamp;
}

std::string ChangedOnDiskText(const std::string& path) {
  return FileFailureText("The photo changed on disk since it was read (another program wrote it); it was left as "
                         "the other program made it",
                         path);
}

bool StampOfName(const std::string& name, FileStamp& stamp) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return false;
  stamp = StampOf(info);
  return true;
}

bool SameFile(const FileKey& a, const FileKey& b) {
  if (a.found && b.found && a.device == b.device && a.inode == b.inode) return true;
  if (a.folderFound != b.folderFound || a.entry != b.entry) return false;
  return !a.folderFound || (a.folderDevice == b.folderDevice && a.folderInode == b.folderInode);
}

bool IsTemporaryOf(const FileKey& a, const FileKey& b) {
  if (a.folderFound != b.folderFound || !IsTempFileNameOf(a.entry, b.entry)) return false;
  return !a.folderFound || (a.folderDevice == b.folderDevice && a.folderInode == b.folderInode);
}

std::string RewriteTarget(const std::string& fileName) {
  struct stat info {};
  if (::lstat(fileName.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return fileName;
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(fileName.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : fileName;
}

}  // namespace tessaly
