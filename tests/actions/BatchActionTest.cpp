// The batch action over lists of built files: setting and deleting one
// property, files left alone when nothing changes, the paired deletions, the
// stop at the first failed file, cancel, and the definitions it offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "actions/BatchAction.h"
#include "actions/PairedDeletion.h"
#include "common/NodeAccess.h"
#include "document/JpegXml.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/WriteJpeg.h"

namespace tessaly {
namespace {

// The same path text picks a definition out of definitions_ and the property out of a photo's
// document, so a test can set through def(path) and check the result with
// Read(file).selectSingleNode(path).
constexpr const char* kDescription = "/JPEG/Exif[@id='FFE1']/IFD[@id='010E']";
constexpr const char* kDateTaken = "/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='9003']";
constexpr const char* kThumbnail = "/JPEG/Exif[@id='FFE1']/IFD1/THUM";

// A file whose IFD0 holds an image description (none for an empty text).
std::string FileWithDescription(const std::string& description) {
  test::TiffBuilder tiff(true);
  auto ifd0 = tiff.directory();
  // Written with or without a description, so the directory has an entry even for an empty text
  // and the file still carries Exif data that lacks just this one property.
  tiff.at(ifd0).ascii(0x010F, "Canon");
  if (!description.empty()) tiff.at(ifd0).ascii(0x010E, description);
  return test::JpegBuilder().app0().exif(tiff).finish().bytes();
}

std::string FileWithThumbnail() {
  test::TiffBuilder tiff(false);
  auto ifd0 = tiff.directory();
  auto ifd1 = tiff.directory();
  auto thumb = tiff.block(test::hexBytes("FFD8 FFDB 0004 0102 FFD9"));
  // next(ifd1) links the second directory behind the first, and the 0x0201 entry takes the
  // position of the thumb block. Without that link the reader would have no way to IFD1, and the
  // thumbnail tests would have nothing to delete.
  tiff.at(ifd0).ascii(0x010F, "Nikon").next(ifd1);
  tiff.at(ifd1).shorts(0x0103, {6}).blockOffset(0x0201, thumb).longs(0x0202, {8});
  return test::JpegBuilder().app0().exif(tiff).finish().bytes();
}

// Counts the passes of the loop and asks to stop at the given one.
class RecordingProgress final : public Progress {
 public:
  // Passes are counted from 1 up, so the default of -1 is never reached and such a progress
  // records without cancelling.
  explicit RecordingProgress(int cancelAtPass = -1) : cancelAtPass_(cancelAtPass) {}
  void setLabel(const std::string& text) override { labels.push_back(text); }
  void setRange(std::int64_t minimum, std::int64_t maximum) override { range = {minimum, maximum}; }
  void setValue(std::int64_t value) override { values.push_back(value); }
  void processEvents() override {
    // Counts first and compares afterwards: with cancelAtPass 3 the first two calls leave cancel
    // false and the third sets it. Nothing resets the flag, so cancelled() stays true from then
    // on.
    if (++passes == cancelAtPass_) cancel = true;
  }
  bool cancelled() const override { return cancel; }

  std::vector<std::string> labels;
  std::vector<std::int64_t> values;
  // A start value that no test expects, so a check of the range also shows that setRange was
  // called, even for the empty list with its range of 0 to -1.
  std::pair<std::int64_t, std::int64_t> range{99, 99};
  int passes = 0;
  bool cancel = false;

 private:
  int cancelAtPass_;
};

class BatchActionTest : public ::testing::Test {
 protected:
  // Runs before each test body. A failed ASSERT here makes GoogleTest skip the body, so no test
  // goes on with empty definitions.
  void SetUp() override {
    PendingFailure failure;
    LoadDocument(definitions_, (test::binDir() / "RozeRiri.xml").string(), failure);
    ASSERT_FALSE(failure) << failure.description();
  }

  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A path without a
  // definition is therefore reported by name, but the null node is still handed to the caller.
  XmlNode def(const std::string& path) {
    XmlNode node = definitions_.selectSingleNode(path);
    EXPECT_TRUE(node) << path;
    return node;
  }

  // Returns the full path in the spelling given to the batch. Tests compare labels, failure
  // entries and messages with this exact string, so it must not be normalized on the way.
  std::string file(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    test::writeFileBytes(path, bytes);
    return path;
  }

  // The file's document as the batch reads it.
  static XmlDocument Read(const std::string& path) {
    // Reads from the disk with a new reader on each call, so a check sees what was really saved
    // and nothing the batch still holds in memory.
    JpegXml reader;
    bool changes = false;
    XmlDocument doc;
    EXPECT_TRUE(doc.loadXML(reader.XMLtranslate(path, DecodeOptions{}, changes))) << path;
    return doc;
  }

  // All runs of one test report into the same reporter_. A test that runs several batches and
  // checks the messages has to clear them before each run.
  BatchResult Run(const std::vector<std::string>& files, BatchAction action, Progress* progress = nullptr,
                  const BatchCommit& commit = {}) {
    NullProgress none;
    return RunBatch(files, action, progress ? *progress : none, reporter_, commit);
  }

  test::TempDir dir_;
  XmlDocument definitions_;
  RecordingErrorReporter reporter_;
};

TEST_F(BatchActionTest, setRewritesTheFilesWhoseTextDiffersAndCreatesTheMissingProperty) {
  const std::string old = file("old.jpg", FileWithDescription("old"));
  const std::string same = file("same.jpg", FileWithDescription("new"));
  const std::string without = file("without.jpg", FileWithDescription(""));
  // Kept from before the run because a needless rewrite would leave the text at "new" as well; a
  // comparison of the bytes is what shows that the file was left alone.
  const std::string sameBytes = test::readFileBytes(same);

  BatchResult result = Run({old, same, without}, {BatchKind::Set, def(kDescription), "new"});

  EXPECT_EQ(result.outcome, BatchOutcome::Completed);
  EXPECT_EQ(result.filesVisited, 3u);
  // "old" is replaced, the file without a description gains one, and the file that already says
  // "new" counts as untouched: 2 rewritten and 1 untouched make the 3 visited.
  EXPECT_EQ(result.filesRewritten, 2u);
  EXPECT_EQ(result.filesUntouched, 1u);
  EXPECT_TRUE(result.failures.empty());
  EXPECT_TRUE(reporter_.messages.empty());
  EXPECT_EQ(Read(old).selectSingleNode(kDescription).text(), "new");
  EXPECT_EQ(Read(without).selectSingleNode(kDescription).text(), "new");
  EXPECT_EQ(test::readFileBytes(same), sameBytes);
}

TEST_F(BatchActionTest, setCreatesAMissingDirectoryWithItsPointerEntry) {
  const std::string path = file("a.jpg", FileWithDescription("x"));
  // Makes sure the directory is absent at the start, so that finding the date in it afterwards
  // proves the batch created it.
  ASSERT_FALSE(Read(path).selectSingleNode("/JPEG/Exif/IFDE"));

  BatchResult result = Run({path}, {BatchKind::Set, def(kDateTaken), "2024:07:31 18:05:00"});

  EXPECT_EQ(result.filesRewritten, 1u);
  XmlDocument doc = Read(path);
  EXPECT_EQ(doc.selectSingleNode(kDateTaken).text(), "2024:07:31 18:05:00");
  // The Exif directory is reached through entry 8769 of the first directory. Creating IFDE without
  // this entry would write data that a reader cannot find.
  EXPECT_TRUE(doc.selectSingleNode("/JPEG/Exif/IFD[@id='8769']"));
  EXPECT_EQ(doc.selectSingleNode(kDescription).text(), "x");
}

TEST_F(BatchActionTest, setWithAnEmptyValueOnAFileWithoutThePropertyRewritesNothing) {
  const std::string path = file("a.jpg", FileWithDescription(""));
  const std::string before = test::readFileBytes(path);

  // An absent property and an empty value count as equal, so nothing is created: neither an empty
  // entry nor a new file.
  BatchResult result = Run({path}, {BatchKind::Set, def(kDescription), ""});

  EXPECT_EQ(result.outcome, BatchOutcome::Completed);
  EXPECT_EQ(result.filesRewritten, 0u);
  EXPECT_EQ(test::readFileBytes(path), before);
}

TEST_F(BatchActionTest, deletingTheThumbnailTakesItsDirectoryAndLeavesOtherFilesAlone) {
  const std::string with = file("with.jpg", FileWithThumbnail());
  const std::string without = file("without.jpg", FileWithDescription("x"));
  const std::string withoutBytes = test::readFileBytes(without);
  // Without this check the test could pass on a file that had no thumbnail to begin with.
  ASSERT_TRUE(Read(with).selectSingleNode(kThumbnail));

  BatchResult result = Run({with, without}, {BatchKind::Delete, def(kThumbnail), ""});

  EXPECT_EQ(result.filesRewritten, 1u);
  XmlDocument doc = Read(with);
  // The action names just the thumbnail; its directory goes as the partner, since its entries
  // would otherwise describe a thumbnail that is gone. The first directory keeps its entries, as
  // the next check shows.
  EXPECT_FALSE(doc.selectSingleNode("/JPEG/Exif/IFD1"));
  EXPECT_EQ(doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").text(), "Nikon");
  EXPECT_EQ(test::readFileBytes(without), withoutBytes);
}

TEST_F(BatchActionTest, deletingTheExifDirectoryOfAFileWithAnInteroperabilityDirectoryStillSaves) {
  const std::string path = (dir_ / "DSCN0010.jpg").string();
  // The batch rewrites photos in place, so it works on a copy and the corpus file stays as it is
  // for other tests.
  std::filesystem::copy_file(test::corpusDir() / "gps" / "DSCN0010.jpg", path);
  ASSERT_TRUE(Read(path).selectSingleNode("/JPEG/Exif/IFDI"));

  BatchResult result = Run({path}, {BatchKind::Delete, def("/JPEG/Exif[@id='FFE1']/IFDE"), ""});

  EXPECT_EQ(result.filesRewritten, 1u);
  EXPECT_TRUE(reporter_.messages.empty());
  XmlDocument doc = Read(path);
  EXPECT_FALSE(doc.selectSingleNode("/JPEG/Exif/IFDE"));
  // The way to IFDI leads through an entry inside IFDE, so deleting IFDE alone would leave a
  // directory nothing points to. IFDG hangs on an entry of the first directory and has to survive.
  EXPECT_FALSE(doc.selectSingleNode("/JPEG/Exif/IFDI"));
  EXPECT_TRUE(doc.selectSingleNode("/JPEG/Exif/IFDG"));
}

// A third file the batch cannot use is named once and passed; the files
// after it are changed as if it were not there.
TEST_F(BatchActionTest, aThirdOfFiveFilesThatCannotBeUsedIsSkippedAndTheRestAreDone) {
  struct Case {
    const char* name;
    std::string bytes;
    bool readOnly;
    const char* reason;  // how the description starts, after the file's path for read-only
  };
  const Case cases[] = {
      {"not a JPEG", "\x89PNG\r\n\x1a\n", false, "Not a JPEG file"},
      {"read-only", FileWithDescription("old"), true, " is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, which takes the place of the fixture's dir_ here, so the
    // read-only file of one case cannot get in the way of the next.
    test::TempDir dir;
    reporter_.messages.clear();
    std::vector<std::string> files;
    for (int i = 1; i <= 5; ++i) {
      files.push_back((dir / (std::to_string(i) + ".jpg")).string());
      test::writeFileBytes(files.back(), i == 3 ? c.bytes : FileWithDescription("old"));
    }
    // Done after the file is written, since this replaces all permission bits by the owner's read
    // bit. Reading still works, so the bytes can be taken for the later comparison.
    if (c.readOnly) std::filesystem::permissions(files[2], std::filesystem::perms::owner_read);
    const std::string third = test::readFileBytes(files[2]);

    BatchResult result = Run(files, {BatchKind::Set, def(kDescription), "new"});

    EXPECT_EQ(result.outcome, BatchOutcome::Completed);
    // The skipped file counts as visited too: 5 visited are 4 rewritten and 1 skipped, and the
    // outcome is still Completed.
    EXPECT_EQ(result.filesVisited, 5u);
    EXPECT_EQ(result.filesRewritten, 4u);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].file, files[2]);
    // Searched for anywhere in the description, because the read-only reason follows the file's
    // path while the other one stands at the start.
    EXPECT_NE(result.failures[0].description.find(c.reason), std::string::npos) << result.failures[0].description;
    EXPECT_TRUE(result.failures[0].skipped);
    EXPECT_EQ(result.filesSkipped(), 1u);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(Read(files[i]).selectSingleNode(kDescription).text(), "new") << files[i];
    EXPECT_EQ(test::readFileBytes(files[2]), third);
    // Named once, by its name.
    ASSERT_EQ(reporter_.messages.size(), 1u);
    // rfind with position 0 matches at the very start or not at all, so this checks that the
    // message opens with the path on a line of its own.
    EXPECT_EQ(reporter_.messages[0].rfind(files[2] + "\r\n", 0), 0u) << reporter_.messages[0];
    EXPECT_NE(reporter_.messages[0].find(c.reason), std::string::npos) << reporter_.messages[0];
  }
}

// The third file holds the property as a directory, which the value would
// replace: the change fails there before anything is written, and the batch
// still reaches the fourth and fifth file.
TEST_F(BatchActionTest, aThirdOfFiveFilesHoldingThePropertyAsADirectoryFailsAloneBeforeAnythingIsWritten) {
  // A definition of IFD1 without inner definitions and with a data type. The real one would be
  // refused before the first file; this one passes that check, so the conflict shows up where the
  // third file holds IFD1 as a directory.
  XmlDocument leaf;
  ASSERT_TRUE(leaf.loadXML("<JPEG><Exif id=\"FFE1\"><IFD1 d=\"2\" label=\"Thumbnail text\"/></Exif></JPEG>"));
  std::vector<std::string> files;
  std::vector<std::string> before;
  for (int i = 1; i <= 5; ++i) {
    files.push_back(file(std::to_string(i) + ".jpg", i == 3 ? FileWithThumbnail() : FileWithDescription("old")));
    before.push_back(test::readFileBytes(files.back()));
  }
  RecordingProgress progress;

  BatchResult result = Run(files, {BatchKind::Set, leaf.selectSingleNode("/JPEG/Exif/IFD1"), ""}, &progress);

  EXPECT_EQ(result.outcome, BatchOutcome::Completed);
  EXPECT_EQ(result.filesVisited, 5u);
  // Five labels in list order show that the loop went on past the failing third file and came to
  // each file once.
  EXPECT_EQ(progress.labels, files);
  // The others get an empty directory text they already had: nothing to write.
  EXPECT_EQ(result.filesUntouched, 4u);
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0].file, files[2]);
  EXPECT_EQ(result.failures[0].description, kContainerValueMessage);
  // Tells the two kinds of failure apart: this file could be read and its change failed, whereas a
  // file that cannot be used at all is marked as skipped.
  EXPECT_FALSE(result.failures[0].skipped);
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(test::readFileBytes(files[i]), before[i]) << files[i];
  ASSERT_EQ(reporter_.messages.size(), 1u);
  EXPECT_EQ(reporter_.messages[0].rfind(files[2] + "\r\n", 0), 0u) << reporter_.messages[0];
}

// The flush and rename of one file overlap with the work on the next, but a
// failed rename still stops the batch there: the next file, already read and
// written to its temporary file, stays as it was and says nothing.
TEST_F(BatchActionTest, aFileWhoseRenameFailsStopsTheBatchBeforeTheNextOneShowsAnything) {
  const std::string first = file("1.jpg", FileWithDescription("old"));
  const std::string second = file("2.jpg", FileWithDescription("old"));
  // The third does not load, so it would report as soon as it is read.
  const std::string third = file("3.jpg", "no JPEG");
  const std::string fourth = file("4.jpg", FileWithDescription("old"));
  const std::vector<std::string> files{first, second, third, fourth};
  std::vector<std::string> before;
  for (const std::string& f : files) before.push_back(test::readFileBytes(f));
  int commits = 0;
  // Stands in for the commit step. The first call passes through to the real commit, the second
  // raises a failure without renaming, so the second photo keeps its content although its new file
  // was prepared.
  BatchCommit failSecond = [&commits](PreparedRewrite& rewrite, PendingFailure& failure) {
    if (++commits == 2) {
      failure.raise(kFailureFile, "Permission denied");
      return;
    }
    rewrite.commit(failure);
  };

  BatchResult result = Run(files, {BatchKind::Set, def(kDescription), "new"}, nullptr, failSecond);

  EXPECT_EQ(result.outcome, BatchOutcome::Failed);
  EXPECT_EQ(result.failedFile, second);
  // Work on the third file may have begun by now, but it is not counted: visited files are the one
  // that was saved and the one that failed.
  EXPECT_EQ(result.filesVisited, 2u);
  EXPECT_EQ(result.filesRewritten, 1u);
  EXPECT_EQ(commits, 2);
  EXPECT_EQ(Read(first).selectSingleNode(kDescription).text(), "new");
  // Indexes 1 to 3 are the second to fourth file: the failed one, the one read ahead and the one
  // never reached.
  for (int i : {1, 2, 3}) EXPECT_EQ(test::readFileBytes(files[i]), before[i]) << files[i];
  // Raises the same failure again to build the expected text. Comparing the whole list then also
  // shows that the third file's loading error was not reported.
  PendingFailure injected;
  injected.raise(kFailureFile, "Permission denied");
  EXPECT_EQ(reporter_.messages, (std::vector<std::string>{ErrorMessage(second, injected)}));
  // No temporary file is left behind.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) left.push_back(entry.path().string());
  // A directory is listed in no fixed order. The paths in files are already sorted by their names
  // 1 to 4, so after sorting both lists can be compared directly.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, files);
}

// The same file under a second name is read only after the rewrite through
// the first is in place, so it finds the change made, as when the files are
// done one after the other. (A photo with two hard links is refused before
// any save, see the writer's tests.)
TEST_F(BatchActionTest, aFileNamedTwiceIsReadAfterItsFirstRewrite) {
  struct Case {
    const char* what;
    // Makes the second name for the photo and may touch the disk to do so, as the symbolic link
    // case does. The lambdas capture nothing, which is what lets them convert to a plain function
    // pointer.
    std::string (*second)(const std::filesystem::path& original);
    std::size_t rewrites;
  };
  const Case cases[] = {
      {"the same name", [](const std::filesystem::path& p) { return p.string(); }, 1},
      {"a name through ./",
       [](const std::filesystem::path& p) { return (p.parent_path() / "." / p.filename()).string(); }, 1},
      {"a symbolic link",
       [](const std::filesystem::path& p) {
         std::filesystem::path link = p.parent_path() / "soft.jpg";
         std::filesystem::create_symlink(p, link);
         return link.string();
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    const std::filesystem::path path = dir.path() / "a.jpg";
    test::writeFileBytes(path.string(), FileWithThumbnail());
    const std::string second = c.second(path);
    reporter_.messages.clear();

    BatchResult result = Run({path.string(), second}, {BatchKind::Delete, def(kThumbnail), ""});

    EXPECT_EQ(result.outcome, BatchOutcome::Completed);
    // If the second name were read before the first rewrite was in place, it would still find the
    // thumbnail and the count would be 2.
    EXPECT_EQ(result.filesRewritten, c.rewrites);
    EXPECT_TRUE(reporter_.messages.empty());
    EXPECT_FALSE(Read(path.string()).selectSingleNode("/JPEG/Exif/IFD1"));
    // The second name must lead to the new content too; for the symbolic link this holds because
    // it refers to the photo by name and the rewrite keeps that name.
    EXPECT_FALSE(Read(second).selectSingleNode("/JPEG/Exif/IFD1"));
  }
}

// A user's "~a.jpg" is a photo like any other, whichever comes first: no
// rewrite takes it for its temporary file.
TEST_F(BatchActionTest, aFileNamedWithATildeIsAPhotoLikeAnyOther) {
  for (bool tildeFirst : {false, true}) {
    SCOPED_TRACE(tildeFirst ? "~a.jpg first" : "a.jpg first");
    test::TempDir dir;
    const std::string plain = (dir / "a.jpg").string();
    const std::string tilde = (dir / "~a.jpg").string();
    test::writeFileBytes(plain, FileWithDescription("plain"));
    test::writeFileBytes(tilde, FileWithDescription("tilde"));
    std::vector<std::string> files{plain, tilde};
    // Runs the same pair in both orders, since a clash over the name could show in just one of
    // them.
    if (tildeFirst) std::swap(files[0], files[1]);

    BatchResult result = Run(files, {BatchKind::Set, def(kDescription), "new"});

    EXPECT_EQ(result.outcome, BatchOutcome::Completed);
    EXPECT_EQ(result.filesRewritten, 2u);
    EXPECT_EQ(Read(plain).selectSingleNode(kDescription).text(), "new");
    EXPECT_EQ(Read(tilde).selectSingleNode(kDescription).text(), "new");
    // Exactly the two photos remain, so neither was used up as a temporary file and no temporary
    // file was left over.
    EXPECT_EQ(test::folderEntries(dir.path()), (std::vector<std::string>{"a.jpg", "~a.jpg"}));
  }
}

TEST_F(BatchActionTest, deletingFromAFileThatDoesNotLoadReportsItAndGoesOn) {
  // Starts as a JPEG file and ends inside its first segment.
  const std::string broken = file("broken.jpg", FileWithThumbnail().substr(0, 12));
  const std::string good = file("good.jpg", FileWithThumbnail());

  const std::string plain = file("plain.jpg", FileWithDescription("x"));
  BatchResult result = Run({broken, good, plain}, {BatchKind::Delete, def(kThumbnail), ""});

  EXPECT_EQ(result.outcome, BatchOutcome::Completed);
  // Just good.jpg has a thumbnail to lose. plain.jpg loads but holds none, so it is the one
  // untouched file.
  EXPECT_EQ(result.filesRewritten, 1u);
  // The file that did not load counts as skipped, not as one left as it was.
  EXPECT_EQ(result.filesUntouched, 1u);
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0].file, broken);
  EXPECT_TRUE(result.failures[0].skipped);
  EXPECT_FALSE(result.failures[0].description.empty());
  // What the reading said, then the file by name.
  ASSERT_FALSE(reporter_.messages.empty());
  // Looks at the last message because the reader may have reported its own before it; the batch
  // adds the one that names the file after those.
  EXPECT_EQ(reporter_.messages.back().rfind(broken + "\r\n", 0), 0u) << reporter_.messages.back();
  EXPECT_EQ(test::readFileBytes(broken), FileWithThumbnail().substr(0, 12));
}

TEST_F(BatchActionTest, cancelAfterTwoOfFiveFinishesThoseAndLeavesTheRest) {
  std::vector<std::string> files;
  for (int i = 1; i <= 5; ++i) files.push_back(file(std::to_string(i) + ".jpg", FileWithDescription("old")));
  const std::string untouched = test::readFileBytes(files[4]);
  // The stop is asked for during the third pass, before that file is changed, so the first two
  // files are finished and the third to fifth keep "old".
  RecordingProgress progress(3);

  BatchResult result = Run(files, {BatchKind::Set, def(kDescription), "new"}, &progress);

  EXPECT_EQ(result.outcome, BatchOutcome::Cancelled);
  EXPECT_EQ(result.filesRewritten, 2u);
  // The range runs over list indexes, so five files give 0 to 4.
  EXPECT_EQ(progress.range, (std::pair<std::int64_t, std::int64_t>{0, 4}));
  // The third file is already named when the cancel takes effect, hence three labels for two
  // rewritten files.
  EXPECT_EQ(progress.labels, (std::vector<std::string>{files[0], files[1], files[2]}));
  // One 0 comes ahead of the passes, which then report their indexes 0, 1 and 2.
  EXPECT_EQ(progress.values, (std::vector<std::int64_t>{0, 0, 1, 2}));
  for (int i : {0, 1}) EXPECT_EQ(Read(files[i]).selectSingleNode(kDescription).text(), "new");
  for (int i : {2, 3, 4}) EXPECT_EQ(Read(files[i]).selectSingleNode(kDescription).text(), "old");
  EXPECT_EQ(test::readFileBytes(files[4]), untouched);
}

TEST_F(BatchActionTest, anEmptyListRunsNoPass) {
  RecordingProgress progress;
  BatchResult result = Run({}, {BatchKind::Delete, def(kThumbnail), ""}, &progress);
  EXPECT_EQ(result.outcome, BatchOutcome::Completed);
  // The upper end is the number of files minus one, which gives -1 for an empty list. The count
  // must be signed for this: an unsigned one would wrap to a huge value.
  EXPECT_EQ(progress.range, (std::pair<std::int64_t, std::int64_t>{0, -1}));
  EXPECT_EQ(progress.passes, 0);
}

TEST_F(BatchActionTest, definitionsWithoutDataTypeOrWithInnerDefinitionsCannotBeSet) {
  XmlDocument defs;
  // Covers a usable data type, a missing one and an empty one, the last two refused alike. Exif
  // has a data type itself but holds inner definitions, so it shows that these alone rule out a
  // value.
  ASSERT_TRUE(
      defs.loadXML("<JPEG d='1'><Exif id='FFE1' d='7'><IFD id='010E' d='2'/><IFD id='0001'/>"
                   "<IFD id='0002' d=''/></Exif></JPEG>"));
  EXPECT_EQ(SetRefusal(defs.selectSingleNode("//IFD[@id='010E']")), "");
  EXPECT_EQ(SetRefusal(defs.selectSingleNode("//IFD[@id='0001']")), kNoDataTypeMessage);
  EXPECT_EQ(SetRefusal(defs.selectSingleNode("//IFD[@id='0002']")), kNoDataTypeMessage);
  EXPECT_EQ(SetRefusal(defs.selectSingleNode("/JPEG/Exif")), kContainerValueMessage);

  // The loop refuses them too, before a file is read.
  const std::string path = file("a.jpg", FileWithDescription("x"));
  const std::string before = test::readFileBytes(path);
  BatchResult result = Run({path}, {BatchKind::Set, def("/JPEG/Exif[@id='FFE1']/IFDE"), "x"});
  // A refused definition ends the whole batch as Failed, unlike a single bad file, which is
  // recorded while the batch still completes.
  EXPECT_EQ(result.outcome, BatchOutcome::Failed);
  EXPECT_EQ(test::readFileBytes(path), before);
}

// What a decoder needs is never deleted or overwritten by the batch, and the
// refusal comes before any file is read.
TEST_F(BatchActionTest, requiredDefinitionsAreNeitherDeletedNorSet) {
  const struct {
    BatchKind kind;
    const char* path;
    const char* message;
  } cases[] = {
      {BatchKind::Delete, "/JPEG/SOS", kRequiredDeleteMessage},
      {BatchKind::Delete, "/JPEG/APP1[@id='FFDB']", kRequiredDeleteMessage},
      {BatchKind::Delete, "/JPEG/Exif[@id='FFE1']", kRequiredDeleteMessage},
      {BatchKind::Set, "/JPEG/SOS", kRequiredSetMessage},
      {BatchKind::Set, "/JPEG/Exif[@id='FFE1']/IFD[@id='8769']", kRequiredSetMessage},
  };
  // One file serves all cases, because a refusal must leave it unchanged; a case that did write
  // would show in the comparison with before.
  const std::string path = file("a.jpg", FileWithDescription("x"));
  const std::string before = test::readFileBytes(path);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Checks the refusal by itself first and then through the loop, so a batch that forgot to ask
    // would be noticed even though the message is right.
    EXPECT_EQ(BatchRefusal(c.kind, def(c.path)), c.message);
    BatchResult result = Run({path}, {c.kind, def(c.path), "00"});
    EXPECT_EQ(result.outcome, BatchOutcome::Failed);
    EXPECT_EQ(test::readFileBytes(path), before);
  }
  // The counterpart: ordinary properties get an empty refusal, and a directory that is not
  // required still gets the container message when it is to be set.
  EXPECT_EQ(BatchRefusal(BatchKind::Delete, def(kThumbnail)), "");
  EXPECT_EQ(BatchRefusal(BatchKind::Set, def(kDescription)), "");
  EXPECT_EQ(BatchRefusal(BatchKind::Set, def("/JPEG/Exif[@id='FFE1']/IFDE")), kContainerValueMessage);
}

TEST(BatchDefinitions, technicalDataDecidesWhichDefinitionsAreOffered) {
  XmlDocument defs;
  ASSERT_TRUE(defs.loadXML("<JPEG><a/><b vis='0'/><c vis='1'/><d vis='2'/><e vis='3'/><f vis=''/></JPEG>"));
  // Joins the one-letter names into one string, so a single comparison checks both which
  // definitions are offered and their document order.
  auto names = [&](bool technical) {
    std::string out;
    for (XmlNode node : BatchDefinitions(defs, technical)) out += node.nodeName();
    return out;
  };
  // With technical data everything but vis 2 is offered. Without it the values 1 and 3 drop out as
  // well, while a missing, empty or 0 value stays.
  EXPECT_EQ(names(true), "JPEGabcef");
  EXPECT_EQ(names(false), "JPEGabf");
}

struct PairedCase {
  // Used twice: as the XPath that finds the element and as the path text given to PlanDeletion,
  // which chooses the partners by it.
  const char* deleted;
  std::vector<std::string> alsoGone;  // XPaths of what goes with it, in table order
  // Runs parallel to alsoGone: entry i is the alsoFromTree expected of partner i, so both lists
  // need the same length.
  std::vector<bool> fromTree;
  std::size_t entries;  // of the deleted element, the maker note and the thumbnail apart
  bool makerNote;       // the plan names the maker note
};

TEST(PairedDeletions, planNamesWhatWouldPointToNothingAndTheDeletionRemovesExactlyThat) {
  // In the first case IFDE holds 927C, A005 and MAKE. The first two count as entries, giving 2,
  // and MAKE is reported by the maker note flag instead. The last case finds the same element
  // through a path without the id, which matches no table row, so it has no partners.
  const PairedCase cases[] = {
      {"/JPEG/Exif[@id='FFE1']/IFDE", {"/JPEG/Exif/IFD[@id='8769']", "/JPEG/Exif/IFDI"}, {false, true}, 2, true},
      {"/JPEG/Exif[@id='FFE1']/IFDI", {"/JPEG/Exif/IFDE/IFD[@id='A005']"}, {false}, 0, false},
      {"/JPEG/Exif[@id='FFE1']/IFDG", {"/JPEG/Exif/IFD[@id='8825']"}, {false}, 0, false},
      {"/JPEG/Exif[@id='FFE1']/IFDE/MAKE", {"/JPEG/Exif/IFDE/IFD[@id='927C']"}, {false}, 0, true},
      {"/JPEG/Exif[@id='FFE1']/IFD1/THUM", {"/JPEG/Exif/IFD1"}, {true}, 0, false},
      // The thumbnail goes inside its directory, so it is no partner.
      {"/JPEG/Exif[@id='FFE1']/IFD1", {}, {}, 1, false},
      {"/JPEG/Exif[@id='FFE1']/IFD[@id='010E']", {}, {}, 0, false},
      {"/JPEG/Exif/IFDE", {}, {}, 2, true},  // compared exactly
  };
  const std::string text =
      "<JPEG><Exif id='FFE1'><IFD id='010E'/><IFD id='8769'/><IFD id='8825'/><IFDE><IFD id='927C'/>"
      "<IFD id='A005'/><MAKE/></IFDE><IFDI/><IFDG/><IFD1><IFD id='0201'/><THUM/></IFD1></Exif></JPEG>";
  for (const PairedCase& c : cases) {
    SCOPED_TRACE(c.deleted);
    // Parsed anew for each case, since the deletion changes the document.
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXML(text));
    const std::size_t before = doc.selectNodes("//*").length();
    const XmlNode element = doc.selectSingleNode(c.deleted);
    ASSERT_TRUE(element);
    const DeletionPlan plan = PlanDeletion(doc, element, c.deleted);
    // An ASSERT because the loop below reads removed[i + 1]. Position 0 is the element itself and
    // the partners follow in table order.
    ASSERT_EQ(plan.removed.size(), 1 + c.alsoGone.size());
    EXPECT_EQ(plan.removed[0].element, element);
    EXPECT_EQ(plan.removed[0].entries, c.entries);
    EXPECT_EQ(plan.removesMakerNote(), c.makerNote);
    EXPECT_EQ(plan.needsQuestion(), c.entries > 0 || c.makerNote || !c.alsoGone.empty());
    std::size_t gone = 0;
    // Counts each planned element with all its descendants, before the deletion and while they are
    // still in place. For IFDE that is 4, plus 1 each for entry 8769 and IFDI, so 6 of the 14
    // elements go and 8 remain.
    for (const RemovedElement& r : plan.removed) gone += 1 + r.element.selectNodes(".//*").length();
    // A partner holding the element counts it once.
    if (std::string(c.deleted).ends_with("/THUM")) gone -= 1;

    PendingFailure failure;
    ASSERT_TRUE(ApplyDeletion(plan, failure));
    EXPECT_FALSE(doc.selectSingleNode(c.deleted));
    for (std::size_t i = 0; i < c.alsoGone.size(); ++i) {
      EXPECT_TRUE(plan.removed[i + 1].partner);
      EXPECT_EQ(plan.removed[i + 1].alsoFromTree, c.fromTree[i]);
      EXPECT_FALSE(doc.selectSingleNode(c.alsoGone[i]));
    }
    // What the plan names goes, and nothing else.
    EXPECT_EQ(doc.selectNodes("//*").length(), before - gone);
  }
}

TEST(PairedDeletions, aDocumentWithoutThePartnersLosesNothingElse) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<JPEG><Exif id='FFE1'><IFD id='010E'/><IFDE><IFD id='829A'/></IFDE></Exif></JPEG>"));
  // The path matches the table, but this document has neither entry 8769 nor IFDI. Partners that
  // are not there are left out of the plan, which then holds IFDE alone.
  const DeletionPlan plan = PlanDeletion(doc, doc.selectSingleNode("/JPEG/Exif/IFDE"), "/JPEG/Exif[@id='FFE1']/IFDE");
  EXPECT_EQ(plan.removed.size(), 1u);
  PendingFailure failure;
  EXPECT_TRUE(ApplyDeletion(plan, failure));
  EXPECT_TRUE(doc.selectSingleNode("/JPEG/Exif/IFD[@id='010E']"));
}

}  // namespace
}  // namespace tessaly
