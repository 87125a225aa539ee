#pragma once
// The folder walk of the file search: one folder's files that match the
// patterns, then its subfolders, depth first. It lists; it reads no file.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actions/FileSearch.h"
#include "common/Failure.h"

namespace tessaly {

// File-name patterns separated by ";": "*" stands for any run of characters,
// "?" for one character, letter case ignored. Blanks around a pattern do not
// count; an empty pattern matches nothing.
class FileNamePattern {
 public:
  explicit FileNamePattern(const std::string& patterns);
  bool matches(const std::string& name) const;
  // The same for a name whose letter case the walk has already folded: its
  // characters, or for a name of ASCII only, its bytes.
  bool matchesFolded(const std::u32string& folded) const;
  bool matchesFolded(std::string_view foldedAscii) const;

 private:
  std::vector<std::u32string> patterns_;
};

// One folder as the walk met it: full paths of its matching files and of its
// subfolders, both sorted by name, and the failure of listing it, if any.
struct FolderListing {
  std::string folder;
  std::vector<std::string> files;
  std::vector<std::string> subfolders;
  PendingFailure failure;
};

// Hands out the folders of a scan one by one in scan order: the starting
// folder, then (when subfolders are wanted) each subfolder with all of its own
// before the next. A folder that could not be listed completely is handed out
// with its failure, and the walk does not go into its subfolders. Hidden
// entries (names starting with ".") are left out, and a folder reached a
// second time through a link is skipped.
class FolderWalk {
 public:
  explicit FolderWalk(const SearchFields& fields);
  std::optional<FolderListing> next();

 private:
  FolderListing list(const std::string& folder) const;

  FileNamePattern pattern_;
  bool subFolders_;
  std::vector<std::string> pending_;                           // a stack: the next folder is at the back
  std::set<std::pair<std::uint64_t, std::uint64_t>> visited_;  // device and inode
};

}  // namespace tessaly
