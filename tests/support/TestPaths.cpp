/*
 * Gives the tests their folders, fixed at build time by macros, along with whole-file reads and
 * writes and a scratch folder. Listings are sorted because directory iteration has no set order,
 * and the file helpers throw when a file does not open.
 */
#include "support/TestPaths.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace tessaly::test {

namespace fs = std::filesystem;

fs::path corpusDir() { return fs::path(TESSALY_CORPUS_DIR); }
fs::path sourceDir() { return fs::path(TESSALY_SOURCE_DIR); }
fs::path binDir() { return fs::path(TESSALY_BIN_DIR); }

std::vector<fs::path> corpusFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(corpusDir())) {
    if (!entry.is_regular_file()) continue;
    std::string ext = entry.path().extension().string();
    // tolower is undefined for negative values, so the lambda takes unsigned char. With this,
    // ".JPG" matches as well.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".jpg" || ext == ".jpeg") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> folderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string readFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeFileBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TempDir::TempDir() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("tessaly-test-" + std::to_string(rd()));
    // create_directory returns false for a folder that already exists, so an existing one is not
    // adopted here and later deleted by the destructor.
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace tessaly::test
