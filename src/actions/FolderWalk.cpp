#include "actions/FolderWalk.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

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

// "*" any run, "?" one character; both texts already folded. Greedy with one
// remembered star, so it never backtracks further than the last "*".
bool wildcardMatch(const std::u32string& name, const std::u32string& pattern) {
  std::size_t n = 0, p = 0;
  std::size_t starP = std::u32string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == U'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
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

// Names in the order a person reads a sorted folder: letter case ignored,
// byte order only to break ties, so the order never depends on the disk.
void sortNames(std::vector<std::string>& names) {
  std::vector<std::pair<std::u32string, std::string>> keyed;
  keyed.reserve(names.size());
  for (auto& name : names) keyed.emplace_back(foldedCodePoints(name), std::move(name));
  std::sort(keyed.begin(), keyed.end());
  names.clear();
  for (auto& [key, name] : keyed) names.push_back(std::move(name));
}

bool isHidden(const std::string& name) { return !name.empty() && name.front() == '.'; }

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

bool FileNamePattern::matches(const std::string& name) const {
  std::u32string folded = foldedCodePoints(name);
  return std::any_of(patterns_.begin(), patterns_.end(),
                     [&](const std::u32string& pattern) { return wildcardMatch(folded, pattern); });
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
  namespace fs = std::filesystem;
  FolderListing listing;
  listing.folder = folder;
  std::vector<std::string> files, folders;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (isHidden(name)) continue;
    std::error_code statError;
    if (it->is_directory(statError)) {
      folders.push_back(std::move(name));
    } else if (pattern_.matches(name) && it->is_regular_file(statError)) {
      // Only plain files: a pipe or a device of a matching name would block the reader.
      files.push_back(std::move(name));
    }
  }
  if (ec) listing.failure.raise(kFailureFile, ec.message() + "  folder=" + folder);
  sortNames(files);
  sortNames(folders);
  for (const auto& name : files) listing.files.push_back(JoinPath(folder, name));
  for (const auto& name : folders) listing.subfolders.push_back(JoinPath(folder, name));
  return listing;
}

}  // namespace tessaly
