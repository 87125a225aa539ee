// tessaly-cli set, delete and report, run as a user runs them on corpus copies.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Dom.h"
#include "document/JpegXml.h"
#include "support/CliRun.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using namespace test;

// Runs the set, delete and report verbs through the shell and checks the exit status, the messages
// and the bytes left in the files. Copies comes first in a test: it fills paths_ and before_ in
// step and returns the file arguments that Run gets along with the options. Text then reads a
// value back through the engine, and Untouched compares a file with its bytes from before the
// command. Status 0 stands for success, 1 for a file or input that failed, 2 for a command that
// was refused.
constexpr const char* kTitle = "\"/JPEG/Exif/IFD[@id='9C9B']\"";

class CliVerbTest : public ::testing::Test {
 protected:
  CliRun Run(const std::string& arguments) { return RunCli(arguments); }
  // Copies of corpus files (a text file where a name is empty), quoted for the shell.
  std::string Copies(const std::vector<std::string>& names) {
    std::string args;
    int n = 0;
    for (const std::string& name : names) {
      // Numbering restarts at 1.jpg with each call, and copy_file refuses a target that exists, so
      // a test calls this once and passes its names together.
      const auto copy = dir_ / (std::to_string(++n) + ".jpg");
      if (name.empty()) {
        writeFileBytes(copy, "no JPEG");
      } else {
        std::filesystem::copy_file(corpusDir() / name, copy);
      }
      // Both lists grow together, so index i means the same file in each. The index counts from 0
      // but the names from 1: paths_[2] is 3.jpg.
      paths_.push_back(copy);
      before_.push_back(readFileBytes(copy));
      args += " '" + copy.string() + "'";
    }
    return args;
  }
  static std::string Text(const std::filesystem::path& file, const std::string& xpath) {
    JpegXml reader;
    bool changes = false;
    XmlDocument doc;
    // Two different answers keep a file the engine cannot turn into a document apart from one that
    // merely lacks the node.
    if (!doc.loadXML(reader.XMLtranslate(file.string(), DecodeOptions{}, changes))) return "(no document)";
    XmlNode node = doc.selectSingleNode(xpath);
    return node ? node.text() : "(none)";
  }
  bool Untouched(std::size_t i) const { return readFileBytes(paths_[i]) == before_[i]; }

  TempDir dir_;
  std::vector<std::filesystem::path> paths_;
  std::vector<std::string> before_;
};

TEST_F(CliVerbTest, setGivesEveryFileTheValue) {
  const std::string files = Copies({"Canon_40D.jpg", "Nikon_D70.jpg"});
  // kTitle carries its own double quotes, so the shell hands over the brackets and single quotes
  // of the path as one argument.
  const CliRun r = Run(std::string("set --path ") + kTitle + " --value 'Über Land'" + files);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "2 files updated, 0 unchanged\n");
  for (const auto& path : paths_) EXPECT_EQ(Text(path, "/JPEG/Exif/IFD[@id='9C9B']"), "Über Land");
  // The same value again rewrites nothing.
  const std::string once = readFileBytes(paths_[0]);
  EXPECT_EQ(Run(std::string("set --path ") + kTitle + " --value 'Über Land'" + files).status, 0);
  EXPECT_EQ(readFileBytes(paths_[0]), once);
}

TEST_F(CliVerbTest, refusedPathsTouchNoFile) {
  struct Case {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"set --path /JPEG/Nowhere --value x", "has no definition at /JPEG/Nowhere"},
      {"set --path \"/JPEG/Exif[@id='FFE1']/IFDE\" --value x", "holds other nodes"},
      {"set --path \"/JPEG/Exif[@id='FFE1']/IFD[@id='0112']\" --value six",
       "\"six\" is not a value this property can hold; expected a whole number from 0 to 65535"},
      {"delete --path '/JPEG/[' ", "the path /JPEG/["},
      {"set --path /JPEG/Exif/IFD", "no --value given"},
      {"delete --value x --path /JPEG", "unknown option '--value'"},
      {"delete --path /JPEG/SOS", "This node is Required - it can't be deleted."},
      {"delete --path \"/JPEG/APP1[@id='FFDB']\"", "This node is Required - it can't be deleted."},
      {"delete --path /JPEG/Exif", "This node is Required - it can't be deleted."},
      {"set --path /JPEG/SOS --value 00", "This node is Required - its value can't be set."},
  };
  // One copy serves all cases, since none of them may change it; a write by one would also fail
  // the cases after it, as before_ is not taken again.
  const std::string files = Copies({"Canon_40D.jpg"});
  for (const Case& c : cases) {
    const CliRun r = Run(c.arguments + files);
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
    EXPECT_TRUE(Untouched(0)) << c.arguments;
  }
}

TEST_F(CliVerbTest, setGoesOnAfterAFailedFileUnlessToldToStop) {
  const std::string files = Copies({"Canon_40D.jpg", "Nikon_D70.jpg", "", "Kodak_CX7530.jpg", "PaintTool_sample.jpg"});
  // The third file is the text file, so five files give 4 updated and 1 failed, and status 1
  // although the last two were still written.
  const CliRun on = Run(std::string("set --path ") + kTitle + " --value Stop" + files);
  EXPECT_EQ(on.status, 1);
  EXPECT_NE(on.err.find(paths_[2].string() + "\n"), std::string::npos) << on.err;
  EXPECT_NE(on.err.find("4 files updated, 0 unchanged, 1 failed\n"), std::string::npos) << on.err;
  for (std::size_t i : {0u, 1u, 3u, 4u}) EXPECT_FALSE(Untouched(i)) << i;
}

TEST_F(CliVerbTest, setStopsAtTheFirstFailedFileWhenToldTo) {
  const std::string again = Copies({"Canon_40D.jpg", "", "Nikon_D70.jpg"});
  const CliRun stop = Run(std::string("set --stop-on-error --path ") + kTitle + " --value Stop" + again);
  EXPECT_EQ(stop.status, 1);
  EXPECT_NE(stop.err.find("1 file updated, 0 unchanged, 1 failed, 1 not reached\n"), std::string::npos) << stop.err;
  // Stopping undoes nothing: the file done before the failure keeps its new value, and the three
  // files count as 1 updated, 1 failed and 1 not reached.
  EXPECT_FALSE(Untouched(0));
  EXPECT_TRUE(Untouched(2));
}

TEST_F(CliVerbTest, deletingTheThumbnailTakesItsDirectory) {
  const std::string files = Copies({"Canon_40D.jpg"});
  // Without a thumbnail to begin with, the check for "(none)" after the delete would pass with
  // nothing deleted.
  ASSERT_NE(Text(paths_[0], "/JPEG/Exif/IFD1/THUM"), "(none)");
  const CliRun r = Run("delete --path \"/JPEG/Exif[@id='FFE1']/IFD1/THUM\"" + files);
  EXPECT_EQ(r.status, 0) << r.err;
  // Only THUM is named in the command, yet the whole of IFD1 must go, while entry 010F of the main
  // directory stays.
  EXPECT_EQ(Text(paths_[0], "/JPEG/Exif/IFD1"), "(none)");
  EXPECT_NE(Text(paths_[0], "/JPEG/Exif/IFD[@id='010F']"), "(none)");
}

TEST_F(CliVerbTest, reportWritesTheOutputToStandardOutputOrAFile) {
  const std::string files = Copies({"Canon_40D.jpg", "Nikon_D70.jpg"});
  const std::string sheet = "'" + (binDir() / "reports" / "PhotoList.xsl").string() + "'";
  const CliRun toStdout = Run("report --xsl " + sheet + files);
  EXPECT_EQ(toStdout.status, 0) << toStdout.err;
  EXPECT_EQ(toStdout.out.rfind("Tessaly Report: 2 files\n", 0), 0u) << toStdout.out;
  EXPECT_NE(toStdout.out.find("Canon EOS 40D"), std::string::npos);

  const auto out = dir_ / "report.txt";
  const CliRun toFile = Run("report --xsl " + sheet + " --out '" + out.string() + "'" + files);
  EXPECT_EQ(toFile.status, 0);
  EXPECT_EQ(toFile.out, "");
  EXPECT_EQ(readFileBytes(out), toStdout.out);

  const CliRun missing = Run("report --xsl '" + (dir_ / "none.xsl").string() + "'" + files);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err.rfind((dir_ / "none.xsl").string() + "\n", 0), 0u) << missing.err;
}

TEST_F(CliVerbTest, reportKeepsTheLineBreaksOfXslTextAndReadsFileListsAfterItsArguments) {
  Copies({"Canon_40D.jpg", "Nikon_D70.jpg", "Kodak_CX7530.jpg"});
  const auto list = dir_ / "list.txt";
  // The list mixes a CRLF ending, an empty line and a plain LF: the reader has to drop the
  // carriage return and skip the empty line to find two names.
  writeFileBytes(list, paths_[1].string() + "\r\n\n" + paths_[2].string() + "\n");
  const auto sheet = dir_ / "lines.xsl";
  // The xsl:text element holds nothing but a line break, which a parser that drops white space
  // would lose, running the three models together on one line.
  writeFileBytes(sheet,
                 "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>\n"
                 "  <xsl:output method='text'/>\n"
                 "  <xsl:template match='/'>\n"
                 "    <xsl:for-each select='//JPEG'>\n"
                 "      <xsl:value-of select=\"Exif/IFD[@id='0110']\"/>\n"
                 "      <xsl:text>&#10;</xsl:text>\n"
                 "    </xsl:for-each>\n"
                 "  </xsl:template>\n"
                 "</xsl:stylesheet>\n");
  const CliRun r =
      Run("report --xsl '" + sheet.string() + "' --files-from '" + list.string() + "' '" + paths_[0].string() + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  // The Canon is an argument and stands last on the command line, after --files-from, but its line
  // comes first: arguments go before listed files.
  EXPECT_EQ(r.out, "Canon EOS 40D\nNIKON D70\nKODAK CX7530 ZOOM DIGITAL CAMERA\n");

  const CliRun missing = Run("report --xsl '" + sheet.string() + "' --files-from '" + (dir_ / "none").string() + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("file list"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace tessaly
