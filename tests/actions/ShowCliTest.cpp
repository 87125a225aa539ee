// tessaly-cli show: the listing a person reads, checked against expected lines
// for two corpus files, and the conventions every verb keeps.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/CliRun.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using namespace test;

// Runs tessaly-cli as a user would and checks its exit status, standard output and standard error.
// RunCli takes an argument line and can take the folder to run in, which lets the tests use
// relative file names. Short listings are compared whole, the long one line by line with a stored
// file. The statuses tested are 0 for success, 1 when a file does not read and 2 for a wrong
// command line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ShowVerb, listsTwoFilesWithTheExpectedLinesInTreeOrder) {
  const CliRun r = RunCli("show Canon_40D.jpg gps/DSCN0010.jpg", corpusDir());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Every expected line appears, in this order; lines of other properties may lie between.
  const std::vector<std::string> expected =
      Lines(readFileBytes(sourceDir() / "tests" / "actions" / "data" / "show-two-files.txt"));
  const std::vector<std::string> actual = Lines(r.out);
  // One position serves all expected lines: each search goes on behind the last match, so a line
  // expected twice has to appear twice.
  std::size_t at = 0;
  for (const std::string& line : expected) {
    while (at < actual.size() && actual[at] != line) ++at;
    ASSERT_LT(at, actual.size()) << "missing or out of order: \"" << line << "\"\n" << r.out;
    ++at;
  }
}

// A tag may be given with its directory in front and in lower case, as ifd1:resolutionunit. Asking
// for MakerNote adds neither a line nor an error here.
TEST(ShowVerb, showsOneFileWithoutAHeaderAndOnlyTheTagsAsked) {
  const CliRun r = RunCli("show --tag FNumber --tag ifd1:resolutionunit --tag MakerNote Canon_40D.jpg", corpusDir());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Exif Block (Exif)\n"
            "  Exif Directory (ExifIFD)\n"
            "    F-Number (FNumber): f/7.1 [71/10]\n"
            "  Thumbnail Directory (IFD1)\n"
            "    Thumbnail Resolution Unit (ResolutionUnit): Inches [2]\n");
  // The listing keeps the order of the tree: Orientation comes first though it is asked for
  // second.
  const CliRun raw = RunCli("show --raw --tag FNumber --tag Orientation -- Canon_40D.jpg", corpusDir());
  EXPECT_EQ(raw.out,
            "Exif Block (Exif)\n"
            "  Orientation (Orientation): 1\n"
            "  Exif Directory (ExifIFD)\n"
            "    F-Number (FNumber): 71/10\n");
}

// IFDI and InteropIFD both name this directory. Where show lists its contents, get refuses it with
// status 2.
TEST(ShowVerb, showsADirectoryAskedForWithEverythingInIt) {
  const CliRun r = RunCli("show --tag IFDI Canon_40D.jpg", corpusDir());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Exif Block (Exif)\n"
            "  Interoperability Directory (InteropIFD)\n"
            "    Interoperability Index (InteroperabilityIndex): R98 - DCF basic file (sRGB) [R98]\n"
            "    Interoperability Version (InteroperabilityVersion): 1.0 [0100]\n");
  const CliRun get = RunCli("get --tag InteropIFD Canon_40D.jpg", corpusDir());
  EXPECT_EQ(get.status, 2);
  EXPECT_NE(get.err.find("is a directory"), std::string::npos) << get.err;
}

TEST(ShowVerb, goesOnAfterAFileThatDoesNotReadAndSaysSoInItsStatus) {
  TempDir dir;
  writeFileBytes(dir / "not.jpg", "no JPEG");
  // The unreadable file comes first, so the Canon lines show that the run went on after it.
  const CliRun r = RunCli("show --tag Make '" + (dir / "not.jpg").string() + "' Canon_40D.jpg", corpusDir());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("Canon_40D.jpg\n"), std::string::npos);
  EXPECT_NE(r.out.find("    Camera Make (Make): Canon\n"), std::string::npos);
  EXPECT_NE(r.err, "");
}

TEST(CliConventions, everyVerbAnswersVersionAndHelpAndRefusesUnknownOptions) {
  for (const char* verb : {"apply", "delete", "find", "get", "report", "rewrite", "set", "show", "tags", "xml"}) {
    const CliRun version = RunCli(std::string(verb) + " --version");
    EXPECT_EQ(version.status, 0) << verb;
    EXPECT_EQ(version.out.rfind("tessaly-cli ", 0), 0u) << verb << ": " << version.out;
    const CliRun help = RunCli(std::string(verb) + " --help");
    EXPECT_EQ(help.status, 0) << verb;
    EXPECT_NE(help.out.find("Exit status"), std::string::npos) << verb;
    // Status 2 with nothing on standard output keeps a wrong call apart from a file that fails,
    // which gives 1.
    const CliRun wrong = RunCli(std::string(verb) + " --no-such-option x.jpg");
    EXPECT_EQ(wrong.status, 2) << verb;
    EXPECT_EQ(wrong.out, "") << verb;
    EXPECT_NE(wrong.err.find("unknown option"), std::string::npos) << verb;
  }
}

TEST(CliConventions, aDoubleDashMakesTheNextArgumentAFile) {
  TempDir dir;
  // A file really named --version; without the double dash the word would be the option that the
  // test above gives to every verb.
  std::filesystem::copy_file(corpusDir() / "Canon_40D.jpg", dir / "--version");
  const CliRun r = RunCli("get --raw --tag IFD0:Make -- --version", dir.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Canon\n");
  // The pattern begins with dashes too, but as the value of --pattern it needs no double dash
  // before it.
  const CliRun find = RunCli("find -r --pattern '--*' -- .", dir.path());
  EXPECT_EQ(find.status, 0) << find.err;
  EXPECT_NE(find.out.find("/--version\n"), std::string::npos) << find.out;
}

}  // namespace
}  // namespace tessaly
