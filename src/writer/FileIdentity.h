#pragma once
// Which file a rewrite really replaces, and when two names are one file.
#include <sys/stat.h>
#include <sys/types.h>
#include <cstdint>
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

// What a file was when it was read: which file (device and inode) and its
// state (size, modification and change times to the nanosecond). Any write
// to the file, in place or by putting another file under its name, gives
// another stamp.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  struct timespec modified {};
  struct timespec changed {};

  bool sameFile(const FileStamp& other) const { return device == other.device && inode == other.inode; }
  // The same file with the same size and modification time; its change time
  // may differ (renaming a file changes it).
  bool sameContent(const FileStamp& other) const {
    return sameFile(other) && size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
  }
  bool operator==(const FileStamp& other) const {
    return sameContent(other) && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

FileStamp StampOf(const struct stat& info);
// A document made from a file (exported by Save XML or tessaly-cli xml)
// records on its root which state of the file it describes: the file's size
// and a hash of every byte before its image data, that is of all its metadata
// segments, as "48213:9f3ac1d2e4b5a6c7". Writing the document into the file
// later checks that the file still is in that state.
inline constexpr const char* kFileStampAttribute = "fileStamp";
// That stamp of the open file fd whose image data start at the 1-based
// position imageOffset; "" when its bytes cannot be read.
std::string ContentStampOf(int fd, std::int64_t imageOffset);
std::string ContentStampOf(const std::string& path, std::int64_t imageOffset);
// Puts the stamp on the root of a document text as the reader gives it
// ("<JPEG ..."); any other text stays as it is.
void AddContentStamp(std::string& documentText, const std::string& stamp);

// The description of the failure of a save that found its photo changed by
// another program since it was read; the photo is left as that program made it.
std::string ChangedOnDiskText(const std::string& path);

// The stamp of what name leads to now (through links); none found gives false.
bool StampOfName(const std::string& name, FileStamp& stamp);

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
