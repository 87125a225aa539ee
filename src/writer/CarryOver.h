#pragma once
// What the new file of a save takes over from the photo it replaces, beyond
// the permission bits: its owner and group, and its extended attributes,
// POSIX access lists among them (system.posix_acl_access and the folder's
// default list are extended attributes too). What cannot be taken over (a
// file of another user saved by one who may not give files away, an
// attribute the file system refuses) does not stop the save: it is told, one
// text per thing lost.
#include <sys/stat.h>

#include <string>
#include <vector>

namespace tessaly {

// Gives the open file to (not yet given its permission bits, which a change
// of owner may clear) the owner, group and extended attributes of the open
// file from, whose status is info. name names the photo in the texts.
std::vector<std::string> CarryOverOwnership(int from, const struct stat& info, int to, const std::string& name);

}  // namespace tessaly
