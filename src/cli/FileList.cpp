/*
 * Gathers the paths a verb works on, from a list or from a walk through a folder tree. Both
 * functions append, so files keeps what it held before.
 */
#include "cli/FileList.h"

#include <fstream>
#include <iostream>

#include "actions/FileSearch.h"
#include "actions/FolderWalk.h"
#include "cli/CliReporter.h"
#include "common/ErrorReporter.h"

namespace tessaly::cli {

bool ReadFileList(const std::string& list, bool nul, std::vector<std::string>& files) {
  std::ifstream file;
  if (list != "-") {
    file.open(list, std::ios::binary);
    if (!file) return false;
  }
  std::istream& in = list == "-" ? std::cin : file;
  for (std::string item; std::getline(in, item, nul ? '\0' : '\n');) {
    // In a list with CRLF line ends each name would otherwise end in a carriage return and match
    // no file.
    if (!nul && !item.empty() && item.back() == '\r') item.pop_back();
    if (!item.empty()) files.push_back(item);
  }
  // Running into the end sets eof and fail but not bad, so only a true read error gives false;
  // items read before it stay in files.
  return !in.bad();
}

bool IsFolder(const std::string& path) { return FolderExists(path); }

void AddFolderFiles(const std::string& folder, std::vector<std::string>& files) {
  SearchFields fields;
  fields.FolderNameSelected = folder;
  fields.SubFolderScan = true;
  FolderWalk walk(fields);
  while (std::optional<FolderListing> listing = walk.next()) {
    if (listing->failure) CliReporter().ReportError(listing->folder, listing->failure);
    files.insert(files.end(), listing->files.begin(), listing->files.end());
  }
}

}  // namespace tessaly::cli
