#pragma once
// The names of temporary files. A rewrite writes its new file beside the photo
// (so the final rename stays within one folder and is atomic) under a name no
// user file has and no scan lists: a dot (hidden), the photo's own name, a
// marker, eight random characters and ".tmp", for a.jpg for instance
// ".a.jpg.tessaly-k3v9q0zt.tmp". The file is created exclusively, so an
// existing file of that name is never touched; and only files of exactly
// this form are ever removed as leftovers.
#include <string>
#include <string_view>

namespace tessaly {

// The folder of path with its "/", or "" when it holds none.
std::string FolderPart(const std::string& path);

// A fresh temporary name for a rewrite of path, in its folder; each call
// gives another random part.
std::string TempFileName(const std::string& path);

// Whether entry (a name without folder) has the form of a temporary name of
// the file named photoEntry in the same folder.
bool IsTempFileNameOf(std::string_view entry, std::string_view photoEntry);

// Removes what killed rewrites of path left in its folder: the files whose
// names have the form of its temporary names, provided each is a regular file
// of this user with no other name and unchanged for ten minutes (a younger
// one may be the temporary file of a save still running in another program).
// The folder is listed once per process; the leftovers found there wait
// until a rewrite of their photo removes them.
void RemoveLeftoverTempFiles(const std::string& path);

}  // namespace tessaly
