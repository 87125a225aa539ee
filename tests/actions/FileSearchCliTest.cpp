// tessaly-cli find, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/JpegBuilder.h"
#include "support/CliRun.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using namespace test;

// Runs "tessaly-cli find" + arguments in folder, standard error not a terminal.
CliRun runFind(const std::filesystem::path& folder, const std::string& arguments) {
  return RunCli("find " + arguments, folder);
}

std::string jpegWith(const std::string& description) {
  TiffBuilder tiff(false);
  // The directory is kept as a handle, and at() reaches it again to add the description, the only
  // text that differs between the files built here.
  auto ifd0 = tiff.directory();
  tiff.at(ifd0).ascii(0x010E, description);
  return JpegBuilder().app0().exif(tiff).finish().bytes();
}

class FindVerb : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program prints full paths, so links in the temporary folder's own path are resolved
    // first, or the expected text could differ in spelling. canonical needs an existing path,
    // hence "photos" is added afterwards.
    root = std::filesystem::canonical(tmp.path()) / "photos";
    std::filesystem::create_directories(root / "sub");
    // In byte order "B.JPG" would come before "a.jpeg"; the tests expect it after, so they pin an
    // order that ignores letter case.
    writeFileBytes(root / "B.JPG", jpegWith("sunsets"));
    writeFileBytes(root / "a.jpeg", jpegWith("beach"));
    writeFileBytes(root / "c.png", jpegWith("beach"));
    writeFileBytes(root / "sub" / "d.jpg", jpegWith("sunset"));
  }
  // One line of output with its line break, so sums of calls spell out the complete expected
  // output.
  std::string p(const std::string& name) const { return (root / name).string() + "\n"; }
  TempDir tmp;
  std::filesystem::path root;
};

TEST_F(FindVerb, PrintsFullPathsInScanOrder) {
  // The folder is given relative to the working directory and with a trailing slash, yet the lines
  // hold full paths without a doubled slash.
  CliRun r = runFind(root.parent_path(), "photos/ --subfolders");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, p("a.jpeg") + p("B.JPG") + p("sub/d.jpg"));
  EXPECT_EQ(r.err, "") << "no progress bar when standard error is no terminal";

  EXPECT_EQ(runFind(root, ".").out, p("a.jpeg") + p("B.JPG"));
  // A given pattern replaces the default one: c.png comes in and B.JPG drops out.
  EXPECT_EQ(runFind(root, ". --pattern '*.png;*.jpeg'").out, p("a.jpeg") + p("c.png"));
}

TEST_F(FindVerb, FiltersByContent) {
  // Words match as fragments, so "sunset" finds "sunsets" in B.JPG; --whole-words leaves only
  // d.jpg.
  EXPECT_EQ(runFind(root, ". --subfolders --words sunset").out, p("B.JPG") + p("sub/d.jpg"));
  EXPECT_EQ(runFind(root, ". --subfolders --words sunset --whole-words").out, p("sub/d.jpg"));
  EXPECT_EQ(runFind(root, ". --subfolders --words 'sunset,beach' --all-words").out, "");
  EXPECT_EQ(runFind(root, ". --subfolders --words 'sunsets|beach' --regexp").out, p("a.jpeg") + p("B.JPG"));
}

TEST_F(FindVerb, ReportsFailuresOnStandardError) {
  // A pattern that does not compile is reported while files are checked and does not fail the run:
  // status 0, no paths.
  CliRun bad = runFind(root, ". --words '(' --regexp");
  EXPECT_EQ(bad.status, 0);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err.rfind("Checking file contents\n5017 : ", 0), 0u) << bad.err;

  CliRun missing = runFind(root, "nowhere");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Folder not found\n");

  // Wrong command lines end with 2: an unknown option, no folder, and --words without its value.
  EXPECT_EQ(runFind(root, ". --colour").status, 2);
  EXPECT_EQ(runFind(root, "").status, 2);
  EXPECT_EQ(runFind(root, ". --words").status, 2);
}

}  // namespace
}  // namespace tessaly
