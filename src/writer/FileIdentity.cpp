#include "writer/FileIdentity.h"

#include <sys/stat.h>
#include <cstdlib>
#include <memory>

namespace tessaly {

FileKey FileKeyOf(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0) return FileKey{name};
  return FileKey{name, info.st_dev, info.st_ino, true};
}

std::string RewriteTarget(const std::string& fileName) {
  struct stat info {};
  if (::lstat(fileName.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return fileName;
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(fileName.c_str(), nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : fileName;
}

}  // namespace tessaly
