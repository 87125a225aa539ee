#pragma once
// The files a verb works on, beyond those on its command line: lists of paths
// (one a line, or NUL-separated as find -print0 writes them) and the JPEG
// files of folders.
#include <string>
#include <vector>

namespace tessaly::cli {

// Adds the paths of list ("-": standard input) to files: with nul, the
// NUL-separated items (a path may then hold a line break), else the non-empty
// lines (a carriage return before the line feed dropped). False when the list
// cannot be read.
bool ReadFileList(const std::string& list, bool nul, std::vector<std::string>& files);

bool IsFolder(const std::string& path);

// Adds the JPEG files of folder and of all its subfolders, in the order of the
// file search (hidden entries left out).
void AddFolderFiles(const std::string& folder, std::vector<std::string>& files);

}  // namespace tessaly::cli
