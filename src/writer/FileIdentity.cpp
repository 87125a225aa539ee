/*
 * Tells files apart by the device and inode that stat reports rather than by spelling, and marks a
 * photo's state in two ways. One stamp holds identity, size and times from stat; the other is a
 * text made from the file size and a hash of the bytes before the image data, so it can travel
 * inside a document. Comparing two keys touches no disk, so the answer describes the moment the
 * keys were taken.
 */
#include "writer/FileIdentity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "common/ContentHash.h"
#include "common/Failure.h"
#include "common/RegularFile.h"
#include "writer/TempName.h"

namespace tessaly {

// Knowing the folder by inode lets a name that does not exist yet be matched: "a.jpg" and
// "./a.jpg" both give entry "a.jpg" in the folder ".".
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

std::string ContentStampOf(int fd, std::int64_t imageOffset) {
  struct stat info {};
  if (fd < 0 || imageOffset < 1 || ::fstat(fd, &info) != 0) return "";
  constexpr std::size_t kBlock = 64 * 1024;
  // Read into as it is: every byte hashed is one pread wrote.
  const std::unique_ptr<unsigned char[]> block(new unsigned char[kBlock]);
  ContentHash hash;
  // The offset is 1-based, so 101 hashes the 100 bytes before it and 1 hashes none.
  std::int64_t left = imageOffset - 1;
  off_t at = 0;
  while (left > 0) {
    const ssize_t got = ::pread(fd, block.get(), static_cast<std::size_t>(std::min<std::int64_t>(left, kBlock)), at);
    if (got < 0 && errno == EINTR) continue;
    // A file that ends early gives no stamp, since a hash of fewer bytes would pass for another
    // state.
    if (got <= 0) return "";
    hash.add(block.get(), static_cast<std::size_t>(got));
    left -= got;
    at += got;
  }
  return ContentStampText(static_cast<std::uint64_t>(info.st_size), hash);
}

std::string ContentStampOf(const std::string& path, std::int64_t imageOffset) {
  const RegularFile file = OpenRegularFile(path);
  return file.isOpen() ? ContentStampOf(file.fd.get(), imageOffset) : "";
}

void AddContentStamp(std::string& documentText, const std::string& stamp) {
  if (stamp.empty() || documentText.rfind("<JPEG ", 0) != 0) return;
  // Position 5 is just after "<JPEG", so the new attribute goes in ahead of the space and the
  // existing attributes.
  documentText.insert(5, std::string(" ") + kFileStampAttribute + "=\"" + stamp + "\"");
}

std::string ChangedOnDiskText(const std::string& path) {
  return FileFailureText(
      "The photo changed on disk since it was read (another program wrote it); it was left as "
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
  // Hard links share an inode under different entries; a name with no file yet can only match by
  // folder and entry below.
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
  // realpath fails for a link whose target is missing, and the link's own name is then returned.
  return resolved ? std::string(resolved.get()) : fileName;
}

}  // namespace tessaly
