#include "writer/CarryOver.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tessaly {

namespace {

// The names of the extended attributes of fd, empty when it has none or the
// file system keeps none.
std::vector<std::string> AttributeNames(int fd) {
  std::vector<std::string> names;
  for (int attempt = 0; attempt < 4; ++attempt) {
    ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size <= 0) return names;
    std::string list(static_cast<std::size_t>(size), '\0');
    size = ::flistxattr(fd, list.data(), list.size());
    if (size < 0 && errno == ERANGE) continue;  // one was added meanwhile
    if (size < 0) return names;
    list.resize(static_cast<std::size_t>(size));
    for (std::size_t at = 0; at < list.size();) {
      std::size_t end = list.find('\0', at);
      if (end == std::string::npos) end = list.size();
      if (end > at) names.emplace_back(list, at, end - at);
      at = end + 1;
    }
    return names;
  }
  return names;
}

// The value of the attribute; false when it went or cannot be read.
bool AttributeValue(int fd, const std::string& name, std::string& value) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.assign(static_cast<std::size_t>(size), '\0');
    size = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (size < 0 && errno == ERANGE) continue;
    if (size < 0) return false;
    value.resize(static_cast<std::size_t>(size));
    return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> CarryOverOwnership(int from, const struct stat& info, int to, const std::string& name) {
  std::vector<std::string> lost;
  struct stat now {};
  if (::fstat(to, &now) == 0 && (now.st_uid != info.st_uid || now.st_gid != info.st_gid) &&
      ::fchown(to, info.st_uid, info.st_gid) != 0) {
    const int error = errno;
    // One who may not give files away may still keep the group, when a member of it.
    const bool groupKept = now.st_gid == info.st_gid || ::fchown(to, static_cast<uid_t>(-1), info.st_gid) == 0;
    const std::string what = now.st_uid != info.st_uid ? (groupKept ? "owner" : "owner and group") : "group";
    lost.push_back(name + ": the saved file could not keep its " + what + " (user " + std::to_string(info.st_uid) +
                   ", group " + std::to_string(info.st_gid) + "): " + std::strerror(error) +
                   "; it now belongs to the user who saved it.");
  }
  for (const std::string& attribute : AttributeNames(from)) {
    std::string value;
    if (!AttributeValue(from, attribute, value)) continue;
    if (::fsetxattr(to, attribute.c_str(), value.data(), value.size(), 0) != 0) {
      lost.push_back(name + ": the saved file could not keep its extended attribute " + attribute + ": " +
                     std::strerror(errno) + ".");
    }
  }
  return lost;
}

}  // namespace tessaly
