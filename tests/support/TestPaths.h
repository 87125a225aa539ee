#pragma once
// Where the tests find the sample files and the built programs, and a
// temporary folder that cleans up after itself.
#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::test {

std::filesystem::path corpusDir();
std::filesystem::path sourceDir();
std::filesystem::path binDir();

// Every JPEG file of the sample corpus, sorted, recursively.
std::vector<std::filesystem::path> corpusFiles();

std::string readFileBytes(const std::filesystem::path& path);
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);
// The names in a folder (hidden ones too), sorted: what a save left beside a photo.
std::vector<std::string> folderEntries(const std::filesystem::path& folder);

// A fresh folder below the system's temporary folder, removed with its content
// when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tessaly::test
