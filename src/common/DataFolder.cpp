#include "common/DataFolder.h"

#include <filesystem>

namespace tessaly {

namespace {
// The build defines TESSALY_INSTALLED_DATA: the installed data folder relative
// to the installed programs' folder, "../share/tessaly" for the usual layout.
bool HoldsDefinitions(const std::filesystem::path& folder) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(folder / "RozeRiri.xml", ignored);
}
}  // namespace

std::string ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return self.parent_path().string();
}

std::string DataFolder(const std::string& executableFolder) {
  if (executableFolder.empty()) return {};
  const std::filesystem::path beside(executableFolder);
  if (HoldsDefinitions(beside)) return executableFolder;
  const std::filesystem::path installed = (beside / TESSALY_INSTALLED_DATA).lexically_normal();
  if (HoldsDefinitions(installed)) return installed.string();
  return executableFolder;
}

}  // namespace tessaly
