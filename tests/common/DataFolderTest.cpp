/*
 * Checks which folder the program takes its definitions from: its own if RozeRiri.xml lies there,
 * else share/tessaly beside its parent's bin, else its own again. The cases build small trees in a
 * temporary folder and run the lookup from a working folder holding a decoy file. The working
 * folder belongs to the whole process, so the helper restores it before returning.
 */
#include "common/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestPaths.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  test::writeFileBytes(file, "<RozeRiri/>");
}

// Runs the lookup from inside `current`, which holds a definitions file of its
// own: the current folder must never be chosen.
std::string DataFolderFrom(const fs::path& executableFolder, const fs::path& current) {
  touch(current / "RozeRiri.xml");
  const fs::path before = fs::current_path();
  fs::current_path(current);
  std::string found = DataFolder(executableFolder.string());
  fs::current_path(before);
  return found;
}

TEST(DataFolder, besideTheProgramInABuildFolder) {
  TempDir dir;
  touch(dir / "build/bin/RozeRiri.xml");
  touch(dir / "build/share/tessaly/RozeRiri.xml");
  EXPECT_EQ(DataFolderFrom(dir / "build/bin", dir / "elsewhere"), (dir / "build/bin").string());
}

TEST(DataFolder, inShareTessalyOfAnInstalledTree) {
  TempDir dir;
  fs::create_directories(dir / "prefix/bin");
  touch(dir / "prefix/share/tessaly/RozeRiri.xml");
  EXPECT_EQ(DataFolderFrom(dir / "prefix/bin", dir / "elsewhere"), (dir / "prefix/share/tessaly").string());
}

TEST(DataFolder, theProgramsFolderWhenNeitherHoldsTheDefinitions) {
  TempDir dir;
  fs::create_directories(dir / "prefix/bin");
  fs::create_directories(dir / "prefix/share/tessaly");
  // The working folder resolves to prefix, the parent of the program's folder, so the decoy lies
  // one step up and must still be passed over.
  EXPECT_EQ(DataFolderFrom(dir / "prefix/bin", dir / "prefix/bin/.."), (dir / "prefix/bin").string());
  EXPECT_EQ(DataFolder(""), "");
}

TEST(DataFolder, theRunningTestIsBesideTheBuildsData) {
  EXPECT_EQ(fs::path(DataFolder(ExecutableFolder())), test::binDir());
}

}  // namespace
}  // namespace tessaly
