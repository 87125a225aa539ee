/*
 * Builds hidden temporary names beside a photo and recognises names of the same form, with both
 * sides sharing one set of constants. Leftovers are found by listing a folder once, keeping the
 * matching names in a process-wide cache and erasing each name as it is handed out. No file is
 * created or removed here.
 */
#include "writer/TempName.h"

#include <dirent.h>
#include <map>
#include <mutex>
#include <random>
#include <vector>

namespace tessaly {

namespace {

constexpr std::string_view kMarker = ".tessaly-";
constexpr std::string_view kEnding = ".tmp";
constexpr std::size_t kRandomLength = 8;
constexpr std::string_view kRandomCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";
// A name may have 255 bytes; the photo's name is cut to leave room for the rest.
constexpr std::size_t kNameMax = 255;
// 255 - 1 - 9 - 8 - 4 leaves 233 bytes for the photo's name.
constexpr std::size_t kPhotoPartMax = kNameMax - 1 - kMarker.size() - kRandomLength - kEnding.size();

// Used both to build and to match names, so a photo name longer than the limit still matches its
// own temporary names.
std::string_view PhotoPart(std::string_view photoEntry) { return photoEntry.substr(0, kPhotoPartMax); }

std::string RandomPart() {
  // One generator per thread, seeded once, so no lock is needed around its changing state.
  thread_local std::mt19937_64 generator{std::random_device{}()};
  // Both bounds are inclusive, hence the minus one.
  std::uniform_int_distribution<std::size_t> pick(0, kRandomCharacters.size() - 1);
  std::string part(kRandomLength, '0');
  for (char& c : part) c = kRandomCharacters[pick(generator)];
  return part;
}

// Whether entry has the form of some temporary name (of any photo).
bool LooksTemporary(std::string_view entry) {
  const std::size_t fixed = 1 + kMarker.size() + kRandomLength + kEnding.size();
  // The length test comes first because the offsets below are unsigned subtractions that would
  // wrap on a shorter entry. It also demands at least one byte of photo name beyond the 22 fixed
  // ones.
  if (entry.size() <= fixed || entry.front() != '.' || !entry.ends_with(kEnding)) return false;
  // In ".a.jpg.tessaly-k3v9q0zt.tmp", 27 bytes long, the random part starts at 27 - 4 - 8 = 15 and
  // the marker at 6.
  const std::string_view random = entry.substr(entry.size() - kEnding.size() - kRandomLength, kRandomLength);
  if (random.find_first_not_of(kRandomCharacters) != std::string_view::npos) return false;
  return entry.substr(entry.size() - kEnding.size() - kRandomLength - kMarker.size(), kMarker.size()) == kMarker;
}

// The names that look temporary in each folder listed so far.
struct LeftoverCache {
  std::mutex mutex;
  std::map<std::string, std::vector<std::string>> folders;
};

LeftoverCache& Leftovers() {
  static LeftoverCache cache;
  return cache;
}

std::vector<std::string> ListTemporaryNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  // A folder that cannot be opened gives an empty list, which the caller caches like any other, so
  // it is not tried again.
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    if (LooksTemporary(entry->d_name)) names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

}  // namespace

std::string FolderPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  // The slash is kept so that folder and entry can simply be joined; "/a.jpg" gives "/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string TempFileName(const std::string& path) {
  const std::string folder = FolderPart(path);
  const std::string_view entry = std::string_view(path).substr(folder.size());
  return folder + "." + std::string(PhotoPart(entry)) + std::string(kMarker) + RandomPart() + std::string(kEnding);
}

bool IsTempFileNameOf(std::string_view entry, std::string_view photoEntry) {
  const std::string_view photo = PhotoPart(photoEntry);
  // The exact size ties the entry to this photo: without it, photo "a" would also claim the
  // temporary names of "a.jpg".
  return LooksTemporary(entry) && entry.size() == 1 + photo.size() + kMarker.size() + kRandomLength + kEnding.size() &&
         entry.substr(1, photo.size()) == photo;
}

std::vector<std::string> LeftoverTempFiles(const std::string& path) {
  const std::string folder = FolderPart(path);
  const std::string_view photo = std::string_view(path).substr(folder.size());
  LeftoverCache& cache = Leftovers();
  // Held through listing and erasing, so two threads can neither list a folder twice nor report
  // the same name twice.
  std::lock_guard<std::mutex> lock(cache.mutex);
  auto listed = cache.folders.find(folder);
  if (listed == cache.folders.end()) listed = cache.folders.emplace(folder, ListTemporaryNames(folder)).first;
  std::vector<std::string>& names = listed->second;
  std::vector<std::string> found;
  for (auto name = names.begin(); name != names.end();) {
    if (IsTempFileNameOf(*name, photo)) {
      found.push_back(folder + *name);
      // Erasing invalidates the iterator; the returned one already stands at the next name.
      name = names.erase(name);
    } else {
      ++name;
    }
  }
  return found;
}

std::string LeftoverText(const std::string& leftover, const std::string& photo) {
  return "The file " + leftover + " beside " + photo +
         " is named like the temporary file of an interrupted save; it was left as it is (remove it when it is no "
         "file of yours).";
}

}  // namespace tessaly
