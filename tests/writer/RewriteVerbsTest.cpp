// The command-line verbs rewrite and apply, run as the user runs them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

#include "document/JpegXml.h"
#include "support/CliRun.h"
#include "support/Exiftool.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/WriterTestSupport.h"

namespace tessaly::test {
namespace {

namespace fs = std::filesystem;

// Gives 0 when the file cannot be examined.
ino_t InodeOf(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Each test gets its own temporary directory, runs the verbs on copies in it, and reads the
// results back through the library rather than through another verb.
class TheRewriteVerbs : public testing::Test {
 protected:
  CliRun cli(const std::string& arguments) { return RunCli(arguments); }
  // Only the last part of the sample's path is kept, so gps/DSCN0010.jpg becomes DSCN0010.jpg, and
  // two samples of one name would replace each other. Copying a sample again restores its original
  // state, which tests that loop over cases rely on.
  std::string copy(const std::string& sample) {
    fs::path target = dir_ / fs::path(sample).filename();
    fs::copy_file(corpusDir() / sample, target, fs::copy_options::overwrite_existing);
    // The copy takes over the sample's permissions, so a read-only sample would otherwise give a
    // copy that cannot be overwritten by the next call.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    return target.string();
  }
  // Keeps a path with spaces together as one argument; the path must not contain a single quote
  // itself.
  static std::string quoted(const std::string& path) { return "'" + path + "'"; }
  static std::string documentText(const std::string& file) {
    JpegXml reader;
    bool changes = false;
    return reader.XMLtranslate(file, DecodeOptions{}, changes);
  }

  TempDir dir_;
};

TEST_F(TheRewriteVerbs, rewriteWritesEveryFileBackAndASecondRunChangesNothing) {
  std::string a = copy("Canon_40D.jpg");
  std::string b = copy("gps/DSCN0010.jpg");
  std::string bBefore = readFileBytes(b);
  CliRun run = cli("rewrite " + quoted(a) + " " + quoted(b));
  EXPECT_EQ(run.status, 0) << run.err;
  // A file counts as updated when it is written back, even if its bytes come out the same, as they
  // do for b.
  EXPECT_EQ(run.err, "2 files updated, 0 unchanged\n");
  std::string bAfter = readFileBytes(b);
  EXPECT_EQ(bAfter, bBefore);  // a rewrite without edits gives every byte back
  EXPECT_NE(documentText(b).find("byteSeq=\"II\""), std::string::npos);
  EXPECT_EQ(cli("rewrite " + quoted(b)).status, 0);
  EXPECT_EQ(readFileBytes(b), bAfter);
}

TEST_F(TheRewriteVerbs, rewriteReportsAFileThatFailsAndGoesOnWithTheOthers) {
  std::string good = copy("Nikon_D70.jpg");
  std::string notJpeg = (dir_ / "notes.jpg").string();
  writeFileBytes(notJpeg, "plain text");
  // A rewrite without edits leaves the same bytes, so the contents cannot show whether the good
  // file was written; its inode can.
  const ino_t inodeBefore = InodeOf(good);
  CliRun run = cli("rewrite " + quoted(notJpeg) + " " + quoted(good));
  // One failed file is enough for status 1, although the other file is still written.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, notJpeg + "\n-2147221503 : Not a JPEG file - hFFD8 expected at start of file " + notJpeg +
                         "\n1 file updated, 0 unchanged, 1 failed\n");
  EXPECT_NE(InodeOf(good), inodeBefore);  // a new file took the name: the good one was rewritten
  EXPECT_EQ(readFileBytes(notJpeg), "plain text");
}

TEST_F(TheRewriteVerbs, rewriteGivesTheMessagesInTheOrderOfTheFilesAndTakesAFileNamedTwice) {
  std::string a = copy("Canon_40D.jpg");
  std::string missing1 = (dir_ / "missing1.jpg").string();
  std::string missing2 = (dir_ / "missing2.jpg").string();
  // Joining paths does not drop the dot, so this names the same photo with a different text, and
  // comparing the arguments as strings would not find the duplicate.
  fs::path sameViaDot = fs::path(dir_.path()) / "." / "Canon_40D.jpg";
  // Three of the five arguments are the same photo, with a missing file between them and another
  // at the end.
  CliRun run = cli("rewrite " + quoted(a) + " " + quoted(missing1) + " " + quoted(sameViaDot.string()) + " " +
                   quoted(a) + " " + quoted(missing2));
  EXPECT_EQ(run.status, 1);
  std::size_t first = run.err.find("file=" + missing1);
  std::size_t second = run.err.find("file=" + missing2);
  EXPECT_NE(first, std::string::npos) << run.err;
  EXPECT_NE(second, std::string::npos) << run.err;
  EXPECT_LT(first, second);
  EXPECT_EQ(run.err.find("Rename"), std::string::npos) << run.err;
  std::string text = documentText(a);
  EXPECT_NE(text.find("<IMG"), std::string::npos);
  // No temporary file stays beside the photos.
  for (const std::string& name : folderEntries(dir_.path())) EXPECT_NE(name[0], '.') << name;
}

TEST_F(TheRewriteVerbs, applyWritesAnEditedDocumentIntoItsFile) {
  std::string file = copy("Canon_40D.jpg");
  XmlDocument doc = LoadXml(documentText(file));
  // The path takes the entry directly under Exif, not one of the same id in a nested directory.
  doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").setText("Edited Maker");
  std::string docPath = (dir_ / "Canon_40D.jpg.XML").string();
  PendingFailure failure;
  ASSERT_TRUE(doc.save(docPath, failure));
  CliRun run = cli("apply " + quoted(docPath) + " " + quoted(file));
  EXPECT_EQ(run.status, 0) << run.err;
  // Matching the whole element shows that the text landed in this entry and that its d attribute
  // is still 2.
  EXPECT_NE(documentText(file).find("<IFD id=\"010F\" d=\"2\">Edited Maker</IFD>"), std::string::npos);
}

// A document made by the xml verb records the state of its file: written
// into the file as it was, refused once another program changed the file
// (unless forced), and a document without the record is written with a warning.
TEST_F(TheRewriteVerbs, applyWritesADocumentOnlyIntoTheFileAsItWasMade) {
  const struct {
    const char* what;
    bool changedSince;
    bool stamped;
    // Options are joined directly to the quoted document path, so one that is not empty must end
    // in a space.
    const char* options;
    int status;
    // An empty text demands that nothing at all is written to stderr, not that anything is
    // accepted there.
    const char* says;
  } cases[] = {
      {"the file as it was", false, true, "", 0, ""},
      {"a file changed since", true, true, "", 1, "has changed since"},
      {"a file changed since, forced", true, true, "--force ", 0, ""},
      {"a document without the record", false, false, "", 0, "does not record the state of the file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh copy, since the case before may have edited the photo.
    const std::string file = copy("Canon_40D.jpg");
    const std::string docPath = (dir_ / "Canon_40D.xml").string();
    CliRun made = cli("xml " + quoted(file));
    ASSERT_EQ(made.status, 0) << made.err;
    XmlDocument doc = LoadXml(made.out);
    // Without this check, a verb that stopped recording the stamp would make the stamped cases
    // test something else.
    EXPECT_FALSE(doc.documentElement().getAttribute("fileStamp").empty());
    if (!c.stamped) doc.documentElement().removeAttribute("fileStamp");
    doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").setText("Edited Maker");
    PendingFailure failure;
    ASSERT_TRUE(doc.save(docPath, failure));
    // The change has to come after the document was made and before the bytes are noted below.
    if (c.changedSince) {
      // Another program's change of the same size: the image data stay where they were.
      ASSERT_EQ(cli("set --tag DateTimeOriginal --value '2001:02:03 04:05:06' " + quoted(file)).status, 0);
    }
    // Taken after the other program's change, so a refused apply must leave that change in place
    // too.
    const std::string before = readFileBytes(file);

    CliRun run = cli("apply " + std::string(c.options) + quoted(docPath) + " " + quoted(file));

    EXPECT_EQ(run.status, c.status) << run.err;
    if (*c.says == '\0') {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    const std::string text = documentText(file);
    // The edit must be in the file exactly when the verb reports success, so this covers the
    // written and the refused cases alike.
    EXPECT_EQ(text.find("Edited Maker") != std::string::npos, c.status == 0);
    if (c.status != 0) {
      EXPECT_EQ(readFileBytes(file), before);
    }
  }
}

// The document's changed file property goes into the XMP packet and the IPTC
// record too, as exiftool reads them back.
TEST_F(TheRewriteVerbs, applyKeepsTheXmpAndIptcCopiesInStep) {
  if (!HaveExiftool()) GTEST_SKIP() << "exiftool is not installed";
  const std::string file = (dir_ / "tagged.jpg").string();
  TiffBuilder tiff(false);
  tiff.at(tiff.directory()).ascii(0x010F, "Canon").ascii(0x013B, "Old artist");
  writeFileBytes(file, JpegBuilder().app0().exif(tiff).finish().bytes());
  // The copies are added before the document is made; added later, they would change the file
  // after its stamp was recorded.
  Exiftool("-q -overwrite_original -XMP:Creator='Old artist' -IPTC:By-line='Old artist'", file);
  CliRun made = cli("xml " + quoted(file));
  ASSERT_EQ(made.status, 0) << made.err;
  XmlDocument doc = LoadXml(made.out);
  // Only the Exif entry is edited here, so a new value in the other two places can only come from
  // apply.
  doc.selectSingleNode("/JPEG/Exif/IFD[@id='013B']").setText("New artist");
  const std::string docPath = (dir_ / "tagged.xml").string();
  PendingFailure failure;
  ASSERT_TRUE(doc.save(docPath, failure));

  CliRun run = cli("apply " + quoted(docPath) + " " + quoted(file));

  EXPECT_EQ(run.status, 0) << run.err;
  // exiftool prints one bare value per line, so three equal lines mean that all three places were
  // updated.
  EXPECT_EQ(Exiftool("-s3 -EXIF:Artist -XMP:Creator -IPTC:By-line", file), "New artist\nNew artist\nNew artist\n");
}

TEST_F(TheRewriteVerbs, applyRefusesADocumentOfAnotherFile) {
  std::string file = copy("Canon_40D.jpg");
  std::string other = copy("Nikon_D70.jpg");
  std::string docPath = (dir_ / "other.xml").string();
  PendingFailure failure;
  // The document itself is sound and belongs to the Nikon photo; only the pairing with the Canon
  // file is wrong.
  ASSERT_TRUE(LoadXml(documentText(other)).save(docPath, failure));
  std::string before = readFileBytes(file);
  CliRun run = cli("apply " + quoted(docPath) + " " + quoted(file));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("nothing was written"), std::string::npos) << run.err;
  EXPECT_EQ(readFileBytes(file), before);
}

TEST_F(TheRewriteVerbs, applyReportsADocumentThatDoesNotLoad) {
  std::string file = copy("Canon_40D.jpg");
  std::string docPath = (dir_ / "broken.xml").string();
  writeFileBytes(docPath, "<JPEG>\n<IMG>\n</JPEG>\n");
  std::string before = readFileBytes(file);
  CliRun run = cli("apply " + quoted(docPath) + " " + quoted(file));
  EXPECT_EQ(run.status, 1);
  // Searching backwards from position 0 tests for a prefix. The message has to begin with the
  // document's path, not the photo's, and the column is left open.
  EXPECT_EQ(run.err.rfind(docPath + "\n-2147221504 : File " + docPath + "\nLine 3 pos ", 0), 0u) << run.err;
  EXPECT_EQ(readFileBytes(file), before);
}

// What can never be stored or read is refused before any file is touched:
// a value longer than an Exif segment holds, a stylesheet or document that is
// a FIFO (which would hold the program forever).
TEST_F(TheRewriteVerbs, refuseWhatCannotBeStoredOrReadBeforeTouchingAFile) {
  const std::string first = copy("Canon_40D.jpg"), second = copy("Nikon_D70.jpg");
  const std::string before = readFileBytes(first), beforeSecond = readFileBytes(second);
  const std::string fifo = (dir_ / "pipe.xsl").string();
  // Nobody writes to this pipe, so a verb that opened it for plain reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // XPTitle is stored as two bytes per character plus a two-byte terminator: 32749 characters take
  // 65500 bytes and fit into 65501, one more would need 65502. The 40,000 characters given are
  // well over that. This is refused with status 2, the FIFOs with status 1.
  const struct {
    const char* what;
    std::string arguments;
    int status;
    std::string says;
  } cases[] = {
      {"a title of 40,000 characters",
       "set --tag XPTitle --value " + std::string(40000, 'x') + " " + quoted(first) + " " + quoted(second), 2,
       "holds at most 65501 bytes of one value, that is 32749 characters"},
      {"a FIFO stylesheet", "report --xsl " + quoted(fifo) + " " + quoted(first), 1, "Not a regular file (a FIFO)"},
      {"a FIFO document", "apply " + quoted(fifo) + " " + quoted(first), 1, "Not a regular file (a FIFO)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CliRun run = cli(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    // One message, without the value itself.
    EXPECT_LT(run.err.size(), 400u) << run.err;
    EXPECT_EQ(readFileBytes(first), before);
    // The title case names both photos, so a refusal that came only after the first was written,
    // or that skipped just one of them, would show here.
    EXPECT_EQ(readFileBytes(second), beforeSecond);
  }
}

}  // namespace
}  // namespace tessaly::test
