// Files a user's folder may hold besides photos: a FIFO named like a photo, a
// photo made read-only, names with control characters. Each is refused or
// handled cleanly by the command line and the engine the windows share.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "actions/BatchAction.h"
#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "document/JpegXml.h"
#include "support/CliRun.h"
#include "support/TestPaths.h"
#include "writer/TempName.h"
#include "writer/WriteJpeg.h"

namespace tessaly {
namespace {

using namespace test;
namespace fs = std::filesystem;

constexpr const char* kTitle = "\"/JPEG/Exif/IFD[@id='9C9B']\"";

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class OddFiles : public ::testing::Test {
 protected:
  fs::path Photo(const std::string& name) {
    const fs::path path = dir_ / name;
    fs::copy_file(corpusDir() / "Canon_40D.jpg", path);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    return path;
  }
  TempDir dir_;
};

TEST_F(OddFiles, aFifoNamedLikeAPhotoIsRefusedWithoutWaiting) {
  const fs::path fifo = dir_ / "pipe.jpg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string stylesheet = (binDir() / "reports" / "PhotoList.xsl").string();
  for (const std::string& verb :
       {std::string("xml"), std::string("rewrite"), std::string("set --path ") + kTitle + " --value x"}) {
    const CliRun r = RunCli(verb + " " + Quoted(fifo));
    EXPECT_EQ(r.status, 1) << verb << (r.status == 124 ? " waited on the FIFO" : "");
    EXPECT_NE(r.err.find("Not a regular file (a FIFO)  file=" + fifo.string()), std::string::npos)
        << verb << ": " << r.err;
  }
  // The report passes over a file it cannot read.
  const CliRun report = RunCli("report --xsl '" + stylesheet + "' " + Quoted(fifo));
  EXPECT_EQ(report.status, 0) << (report.status == 124 ? "waited on the FIFO" : report.err);
  // The writer and the DOM refuse it too.
  XmlDocument doc;
  EXPECT_FALSE(doc.load(fifo.string()));
  EXPECT_NE(doc.parseError().reason.find("Not a regular file"), std::string::npos) << doc.parseError().reason;
  RecordingErrorReporter reporter;
  PendingFailure failure;
  WriteJpeg(doc, fifo.string(), reporter, failure);
  EXPECT_NE(failure.description().find("Not a regular file (a FIFO)"), std::string::npos) << failure.description();
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST_F(OddFiles, aReadOnlyPhotoIsNeverReplaced) {
  const fs::path photo = Photo("locked.jpg");
  fs::permissions(photo, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = readFileBytes(photo);

  const CliRun set = RunCli(std::string("set --path ") + kTitle + " --value x " + Quoted(photo));
  EXPECT_EQ(set.status, 1);
  EXPECT_NE(set.err.find(photo.string() + " is read-only"), std::string::npos) << set.err;
  const CliRun rewrite = RunCli("rewrite " + Quoted(photo));
  EXPECT_EQ(rewrite.status, 1);
  EXPECT_NE(rewrite.err.find(photo.string() + " is read-only"), std::string::npos) << rewrite.err;

  // The save of the window goes through the same rewrite.
  JpegXml reader;
  bool changes = false;
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(reader.XMLtranslate(photo.string(), DecodeOptions{}, changes)));
  RecordingErrorReporter reporter;
  PendingFailure failure;
  WriteJpeg(doc, photo.string(), reporter, failure);
  EXPECT_EQ(failure.description(), photo.string() + " is read-only");
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], photo.string() + "\r\n-2147221504 : " + photo.string() + " is read-only");

  EXPECT_EQ(readFileBytes(photo), before);
  EXPECT_EQ(fs::status(photo).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Nothing of the refused saves stays beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

// A name with control characters still gives a document that loads, so the
// file is read, edited and reported; messages show the characters as escapes.
TEST_F(OddFiles, aNameWithControlCharactersIsReadEditedAndReported) {
  const fs::path odd = Photo("ctl\x01\x1b[31m.jpg");
  const fs::path plain = Photo("plain.jpg");

  const CliRun xml = RunCli("xml " + Quoted(odd));
  ASSERT_EQ(xml.status, 0) << xml.err;
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(xml.out)) << doc.parseError().reason;
  EXPECT_EQ(doc.documentElement().getAttribute("fileName"), "ctl\xEF\xBF\xBD\xEF\xBF\xBD[31m.jpg");

  const CliRun set = RunCli(std::string("set --path ") + kTitle + " --value Harbour " + Quoted(odd));
  EXPECT_EQ(set.status, 0) << set.err;
  ASSERT_TRUE(doc.loadXML(RunCli("xml " + Quoted(odd)).out));
  EXPECT_EQ(doc.selectSingleNode("/JPEG/Exif/IFD[@id='9C9B']").text(), "Harbour");

  const std::string stylesheet = (binDir() / "reports" / "PhotoList.xsl").string();
  const CliRun report = RunCli("report --xsl '" + stylesheet + "' " + Quoted(odd) + " " + Quoted(plain));
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(report.err, "");
  EXPECT_NE(report.out.find("plain.jpg"), std::string::npos) << report.out;

  // A failure names the file with its characters escaped, never raw.
  const fs::path broken = dir_ / "bad\x1b[2J.jpg";
  writeFileBytes(broken, "no JPEG");
  const CliRun rewrite = RunCli("rewrite " + Quoted(broken));
  EXPECT_EQ(rewrite.status, 1);
  EXPECT_EQ(rewrite.err.find('\x1b'), std::string::npos) << rewrite.err;
  EXPECT_NE(rewrite.err.find("bad\\x1b[2J.jpg"), std::string::npos) << rewrite.err;
}

// What a killed save leaves is hidden: neither find nor the scan lists it.
TEST_F(OddFiles, aLeftoverOfAKilledSaveIsNeverListedAsAPhoto) {
  Photo("a.jpg");
  const fs::path leftover = TempFileName((dir_ / "a.jpg").string());
  fs::copy_file(dir_ / "a.jpg", leftover);
  const CliRun find = RunCli("find " + Quoted(dir_.path()));
  EXPECT_EQ(find.status, 0) << find.err;
  EXPECT_EQ(find.out, (dir_ / "a.jpg").string() + "\n");
}

}  // namespace
}  // namespace tessaly
