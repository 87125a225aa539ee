// Properties by name on the command line: --tag on set, delete and get does
// what the --path form does, and a name that does not lead to one property
// stops the verb before any file is touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/CliRun.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using namespace test;

// Runs the command-line program on copies of corpus files and checks its exit status, its output
// and the bytes left on disk. Copy puts a file into the test's directory, remembers its path and
// returns it quoted for the command. Bytes reads it back by index, so the order of the Copy calls
// decides which index means which file. The set and delete tests give the path form and the name
// forms a copy each and compare the results byte for byte; the others check refusals, printed
// values and the list of names.
class TagOption : public ::testing::Test {
 protected:
  // A fresh copy of a corpus file, quoted for the shell.
  std::string Copy(const std::string& corpusName) {
    // The number of copies so far names the file, so two copies of the same corpus file become
    // 0.jpg and 1.jpg and do not collide.
    const auto copy = dir_ / (std::to_string(paths_.size()) + ".jpg");
    std::filesystem::copy_file(corpusDir() / corpusName, copy);
    paths_.push_back(copy);
    return "'" + copy.string() + "'";
  }
  std::string Bytes(std::size_t i) const { return readFileBytes(paths_[i]); }

  TempDir dir_;
  std::vector<std::filesystem::path> paths_;
};

TEST_F(TagOption, setByNameOrAliasWritesWhatTheXPathFormWrites) {
  const std::string byPath = Copy("Canon_40D.jpg"), byName = Copy("Canon_40D.jpg"), byAlias = Copy("Canon_40D.jpg");
  const std::string value = " --value 'Harbour at dawn' ";
  EXPECT_EQ(RunCli("set --path \"/JPEG/Exif/IFD[@id='9C9B']\"" + value + byPath).status, 0);
  EXPECT_EQ(RunCli("set --tag XPTitle" + value + byName).status, 0);
  EXPECT_EQ(RunCli("set --tag title" + value + byAlias).status, 0);
  // Without this check, three copies that set had left untouched would also be equal.
  EXPECT_NE(Bytes(0), readFileBytes(corpusDir() / "Canon_40D.jpg"));
  EXPECT_EQ(Bytes(1), Bytes(0));
  EXPECT_EQ(Bytes(2), Bytes(0));
}

TEST_F(TagOption, deleteByQualifiedNameWritesWhatTheXPathFormWrites) {
  const std::string byPath = Copy("Nikon_D70.jpg"), byName = Copy("Nikon_D70.jpg");
  EXPECT_EQ(RunCli("delete --path \"/JPEG/Exif[@id='FFE1']/IFD1/THUM\" " + byPath).status, 0);
  EXPECT_EQ(RunCli("delete --tag ifd1:thumbnailimage " + byName).status, 0);
  EXPECT_NE(Bytes(0), readFileBytes(corpusDir() / "Nikon_D70.jpg"));
  EXPECT_EQ(Bytes(1), Bytes(0));
}

TEST_F(TagOption, refusesAnAmbiguousOrUnknownNameBeforeTouchingAFile) {
  // Two files: set starts reading them while it loads the definitions.
  const std::string file = Copy("Canon_40D.jpg") + " " + Copy("Nikon_D70.jpg");
  // The two Copy calls are operands of one expression, and C++ leaves their order open, so index 0
  // may be either file. That does not matter here, since each index is compared only with its own
  // earlier bytes.
  const std::string before = Bytes(0), second = Bytes(1);
  const struct {
    const char* arguments;
    std::vector<const char*> inMessage;
  } cases[] = {
      {"set --tag Padding --value 00 ", {"several directories", "Exif:Padding", "IFDE:Padding"}},
      {"delete --tag padding ", {"several directories"}},
      {"get --tag Padding ", {"several directories"}},
      {"set Padding=00 ", {"several directories"}},
      {"set Artst=Ann ", {"no property is named 'Artst'", "Exif:Artist"}},
      {"set --tag ExposureTme --value 1/8 ", {"no property is named 'ExposureTme'", "IFDE:ExposureTime"}},
      {"delete --tag Nowhere:Make ", {"no property is named 'Nowhere:Make'"}},
      {"get --tag lattitude ", {"IFDG:GPSLatitude"}},
      {"show --tag qqqqqqqq ", {"no property is named 'qqqqqqqq'", "'tessaly-cli tags' lists every name"}},
      {"set Orientation=Sideways ", {"is not a value this property can hold", "No file was changed."}},
      {"set --definitions /nonexistent/RozeRiri.xml Artist=Ann ", {"The file cannot be opened"}},
  };
  // Each row must end with status 2, nothing on standard output and its reason on the error
  // stream. The arguments end in a blank because the file names are appended directly.
  for (const auto& c : cases) {
    const CliRun r = RunCli(c.arguments + file);
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_EQ(r.out, "") << c.arguments;
    for (const char* part : c.inMessage) EXPECT_NE(r.err.find(part), std::string::npos) << c.arguments << r.err;
    EXPECT_EQ(Bytes(0), before) << c.arguments;
    EXPECT_EQ(Bytes(1), second) << c.arguments;
    // No temporary file left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), std::filesystem::directory_iterator()), 2)
        << c.arguments;
  }
}

TEST_F(TagOption, getPrintsTheReadableOrTheStoredValueOfEachFile) {
  const std::string canon = Copy("Canon_40D.jpg"), paint = Copy("PaintTool_sample.jpg");
  CliRun one = RunCli("get --tag FNumber " + canon);
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out, "f/7.1\n");
  EXPECT_EQ(RunCli("get --raw --tag fnumber " + canon).out, "71/10\n");
  EXPECT_EQ(RunCli("get --raw --path \"/JPEG/Exif/IFDE/IFD[@id='829D']\" " + canon).out, "71/10\n");
  EXPECT_EQ(RunCli("get --tag IFD1:ResolutionUnit " + canon).out, "Inches\n");
  // A plain name means the main image, prefixes as other tools write them work.
  EXPECT_EQ(RunCli("get --raw Orientation IFD1:ResolutionUnit ExifIFD:FNumber ifd0:make " + canon).out,
            "1\n2\n71/10\nCanon\n");
  EXPECT_EQ(RunCli("get --tag=Orientation " + canon).out, "Horizontal (normal)\n");

  // The second file has no F-number: the first still prints, the status tells.
  CliRun two = RunCli("get --tag FNumber " + canon + " " + paint);
  // Status 1 tells of a file without the property, unlike the 2 of a refused command. With two
  // files the printed line begins with the path and a tab.
  EXPECT_EQ(two.status, 1);
  EXPECT_EQ(two.out, paths_[0].string() + "\tf/7.1\n");
  EXPECT_NE(two.err.find(paths_[1].string() + " has no FNumber"), std::string::npos) << two.err;
}

TEST_F(TagOption, tagsListsTheNamesOfOneDirectory) {
  const CliRun r = RunCli("tags --directory GPS");
  EXPECT_EQ(r.status, 0);
  // The blank after the name keeps a longer one, such as IFDG:GPSLatitudeRef, from satisfying the
  // search.
  EXPECT_NE(r.out.find("IFDG:GPSLatitude "), std::string::npos);
  EXPECT_EQ(r.out.find("IFDE:"), std::string::npos);
  EXPECT_EQ(RunCli("tags --directory Nowhere").status, 2);
  const CliRun all = RunCli("tags");
  EXPECT_NE(all.out.find("Exif:XPTitle "), std::string::npos);
  EXPECT_NE(all.out.find("(also Title)"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
