#include "actions/FolderWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "common/Cp1252.h"

namespace tessaly {

namespace {

// Letter case folded for the name comparison: ASCII and the Latin-1 letters,
// which covers the names cameras and most people give their files.
char32_t foldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

std::u32string foldedCodePoints(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) out.push_back(foldCase(cp1252::nextCodePoint(text, pos)));
  return out;
}

// The sort key of a name: its characters with their letter case folded, as
// UTF-8, whose byte order is the order of the characters. A name of ASCII
// only (most are) is folded byte by byte; ascii tells whether it was one.
std::string foldedKey(std::string_view name, bool& ascii) {
  ascii = cp1252::asciiRun(name, 0) == name.size();
  std::string key;
  if (ascii) {
    key = name;
    for (char& c : key) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return key;
  }
  key.reserve(name.size());
  for (std::size_t pos = 0; pos < name.size();) cp1252::appendUtf8(key, foldCase(cp1252::nextCodePoint(name, pos)));
  return key;
}

// A character of a folded name as a number: a char of an ASCII name or a code point.
char32_t codeOf(char c) { return static_cast<unsigned char>(c); }
char32_t codeOf(char32_t c) { return c; }

// "*" any run, "?" one character; both texts already folded. Greedy with one
// remembered star, so it never backtracks further than the last "*".
template <typename Name>
bool wildcardMatch(const Name& name, const std::u32string& pattern) {
  std::size_t n = 0, p = 0;
  std::size_t starP = std::u32string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == U'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == codeOf(name[n]))) {
      ++n;
      ++p;
    } else if (starP != std::u32string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

// A name with its letter case folded, the key it is sorted by.
using KeyedName = std::pair<std::string, std::string>;

// Full paths of the names in the order a person reads a sorted folder: letter
// case ignored, byte order only to break ties, so the order never depends on
// the disk.
std::vector<std::string> sortedPaths(const std::string& folder, std::vector<KeyedName>& names) {
  std::sort(names.begin(), names.end());
  std::vector<std::string> paths;
  paths.reserve(names.size());
  for (const auto& [key, name] : names) paths.push_back(JoinPath(folder, name));
  return paths;
}

bool isHidden(std::string_view name) { return !name.empty() && name.front() == '.'; }

// What an entry of a listed folder is, a link followed: a folder, a regular
// file, or something else (a device, a dangling link), which the walk leaves out.
enum class EntryKind { Folder, File, Other };

EntryKind kindOf(DIR* dir, const dirent& entry) {
  if (entry.d_type == DT_DIR) return EntryKind::Folder;
  if (entry.d_type == DT_REG) return EntryKind::File;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return EntryKind::Other;
  struct stat info {};
  if (::fstatat(::dirfd(dir), entry.d_name, &info, 0) != 0) return EntryKind::Other;
  if (S_ISDIR(info.st_mode)) return EntryKind::Folder;
  return S_ISREG(info.st_mode) ? EntryKind::File : EntryKind::Other;
}

}  // namespace

FileNamePattern::FileNamePattern(const std::string& patterns) {
  std::size_t start = 0;
  while (start <= patterns.size()) {
    std::size_t semi = patterns.find(';', start);
    if (semi == std::string::npos) semi = patterns.size();
    std::string one = TrimBlanks(std::string_view(patterns).substr(start, semi - start));
    if (!one.empty()) patterns_.push_back(foldedCodePoints(one));
    start = semi + 1;
  }
}

bool FileNamePattern::matches(const std::string& name) const { return matchesFolded(foldedCodePoints(name)); }

bool FileNamePattern::matchesFolded(const std::u32string& folded) const {
  return std::any_of(patterns_.begin(), patterns_.end(),
                     [&](const std::u32string& pattern) { return wildcardMatch(folded, pattern); });
}

bool FileNamePattern::matchesFolded(std::string_view foldedAscii) const {
  return std::any_of(patterns_.begin(), patterns_.end(),
                     [&](const std::u32string& pattern) { return wildcardMatch(foldedAscii, pattern); });
}

FolderWalk::FolderWalk(const SearchFields& fields) : pattern_(fields.FilePattern), subFolders_(fields.SubFolderScan) {
  pending_.push_back(fields.FolderNameSelected);
}

std::optional<FolderListing> FolderWalk::next() {
  while (!pending_.empty()) {
    std::string folder = std::move(pending_.back());
    pending_.pop_back();
    // A folder met a second time (through a link) is not listed again, so a
    // link to an ancestor cannot make the walk endless.
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 &&
        !visited_.emplace(static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)).second) {
      continue;
    }
    FolderListing listing = list(folder);
    if (!listing.failure && subFolders_) {
      for (auto it = listing.subfolders.rbegin(); it != listing.subfolders.rend(); ++it) pending_.push_back(*it);
    }
    return listing;
  }
  return std::nullopt;
}

FolderListing FolderWalk::list(const std::string& folder) const {
  FolderListing listing;
  listing.folder = folder;
  std::vector<KeyedName> files, folders;
  // The entries as the system lists them, with the kind it tells, so that
  // only links and file systems that tell nothing cost a stat.
  int error = 0;
  if (DIR* dir = ::opendir(folder.c_str()); dir == nullptr) {
    error = errno;
  } else {
    while (true) {
      errno = 0;
      const dirent* entry = ::readdir(dir);
      if (entry == nullptr) {
        error = errno;
        break;
      }
      const std::string_view name(entry->d_name);
      if (isHidden(name)) continue;  // "." and ".." among them
      const EntryKind kind = kindOf(dir, *entry);
      if (kind == EntryKind::Other) continue;
      bool ascii = false;
      std::string key = foldedKey(name, ascii);
      if (kind == EntryKind::Folder) {
        folders.emplace_back(std::move(key), name);
      } else if (ascii ? pattern_.matchesFolded(std::string_view(key)) : pattern_.matchesFolded(foldedCodePoints(name))) {
        // Only plain files: a pipe or a device of a matching name would block the reader.
        files.emplace_back(std::move(key), name);
      }
    }
    ::closedir(dir);
  }
  if (error != 0) listing.failure.raise(kFailureFile, std::generic_category().message(error) + "  folder=" + folder);
  listing.files = sortedPaths(folder, files);
  listing.subfolders = sortedPaths(folder, folders);
  return listing;
}

}  // namespace tessaly
