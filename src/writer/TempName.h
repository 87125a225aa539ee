#pragma once
// The names of temporary files. A rewrite writes its new file beside the photo
// (so the final rename stays within one folder and is atomic) under a name no
// user file has and no scan lists: a dot (hidden), the photo's own name, a
// marker, eight random characters and ".tmp", for a.jpg for instance
// ".a.jpg.tessaly-k3v9q0zt.tmp". The file is created exclusively, so an
// existing file of that name is never touched. Nothing is ever removed by its
// name: a file of this form that a killed save may have left is reported, and
// left to its owner.
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The folder of path with its "/", or "" when it holds none.
std::string FolderPart(const std::string& path);

// A fresh temporary name for a rewrite of path, in its folder; each call
// gives another random part.
std::string TempFileName(const std::string& path);

// Whether entry (a name without folder) has the form of a temporary name of
// the file named photoEntry in the same folder.
bool IsTempFileNameOf(std::string_view entry, std::string_view photoEntry);

// The names, in path's folder, of the files that have the form of path's
// temporary names: what a killed save may have left, or a user's file that
// happens to be named so. Each is told once per process (the folder is
// listed once); later calls for the same photo give nothing.
std::vector<std::string> LeftoverTempFiles(const std::string& path);

// What a save says about such a file beside photo.
std::string LeftoverText(const std::string& leftover, const std::string& photo);

}  // namespace tessaly
