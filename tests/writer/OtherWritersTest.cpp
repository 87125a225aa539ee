// Saves among other writers: two of our processes saving the same files take
// turns through the photo's lock and keep both changes; a change by another
// program between the read and the replace is never undone (a batch reads
// the file again and makes its change there, a single save is refused).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "actions/BatchAction.h"
#include "common/NodeAccess.h"
#include "document/LoadJpeg.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/OrderedRewrites.h"
#include "writer/PhotoLock.h"
#include "writer/WriteJpeg.h"
#include "writer/WriterTestSupport.h"

extern char** environ;

namespace tessaly::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMake = "/JPEG/Exif[@id='FFE1']/IFD[@id='010F']";
constexpr const char* kDescription = "/JPEG/Exif[@id='FFE1']/IFD[@id='010E']";
constexpr const char* kArtist = "/JPEG/Exif[@id='FFE1']/IFD[@id='013B']";
constexpr const char* kTitle = "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9B']";

std::string Photo(const std::string& make) {
  TiffBuilder tiff(true);
  auto ifd0 = tiff.directory();
  tiff.at(ifd0).ascii(0x010F, make);
  return JpegBuilder().app0().exif(tiff).finish().bytes();
}

std::string ValueAt(const std::string& file, const char* path) {
  LoadedJpeg loaded = LoadJpegDocument(file);
  XmlNode node = loaded.doc.selectSingleNode(path);
  return node ? node.text() : "(none)";
}

// How another program writes a photo: a new file put under its name (as
// exiftool does), or the old one written over in place.
enum class OutsideWrite { Replaced, InPlace };

void WriteFromOutside(const std::string& file, const std::string& make, OutsideWrite how) {
  if (how == OutsideWrite::Replaced) {
    writeFileBytes(file + ".other", Photo(make));
    fs::rename(file + ".other", file);
  } else {
    writeFileBytes(file, Photo(make));
  }
}

pid_t StartCli(const std::vector<std::string>& arguments, const std::string& errors) {
  std::string cli = (binDir() / "tessaly-cli").string();
  std::vector<std::string> words{cli};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two command-line runs over the same files at once, one setting the title
// and the other the artist: every file ends with both.
TEST(TwoSavingProcesses, keepBothChangesInEveryFile) {
  TempDir dir;
  std::vector<std::string> files;
  for (int i = 0; i < 16; ++i) {
    files.push_back((dir / ("p" + std::to_string(i) + ".jpg")).string());
    writeFileBytes(files.back(), Photo("Canon"));
  }
  const Clock::time_point budget = Clock::now() + std::chrono::seconds(10);
  int rounds = 0;
  for (int round = 0; round < 6 && Clock::now() < budget; ++round, ++rounds) {
    const std::string title = "Title " + std::to_string(round), artist = "Artist " + std::to_string(round);
    std::vector<std::string> setTitle{"set", "--tag", "XPTitle", "--value", title, "--"};
    std::vector<std::string> setArtist{"set", "--tag", "Exif:Artist", "--value", artist, "--"};
    setTitle.insert(setTitle.end(), files.begin(), files.end());
    setArtist.insert(setArtist.end(), files.begin(), files.end());
    const pid_t first = StartCli(setTitle, (dir / "title.err").string());
    const pid_t second = StartCli(setArtist, (dir / "artist.err").string());
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(ExitStatus(first), 0) << readFileBytes(dir / "title.err");
    EXPECT_EQ(ExitStatus(second), 0) << readFileBytes(dir / "artist.err");
    for (const std::string& file : files) {
      EXPECT_EQ(ValueAt(file, kTitle), title) << file << " in round " << round;
      EXPECT_EQ(ValueAt(file, kArtist), artist) << file << " in round " << round;
    }
    if (HasFailure()) break;
  }
  EXPECT_GE(rounds, 2);
  for (const std::string& name : folderEntries(dir.path())) EXPECT_NE(name[0], '.') << name;
}

TEST(APhotoLock, makesASecondSaveWaitAndThenGivesItTheFileTheFirstWrote) {
  TempDir dir;
  const std::string file = (dir / "a.jpg").string();
  writeFileBytes(file, Photo("Canon"));
  PhotoLock first;
  PendingFailure failure;
  ASSERT_TRUE(first.take(file, failure));
  ASSERT_TRUE(first.isOpen());

  PhotoLock second;
  EXPECT_FALSE(second.take(file, failure, std::chrono::milliseconds(100)));
  EXPECT_NE(failure.description().find("The photo is busy"), std::string::npos) << failure.description();
  EXPECT_FALSE(second.isOpen());

  // The first save puts its file in place and goes; the waiting one then
  // holds the new file, not the old one its wait began on.
  std::thread save([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    XmlDocument doc = LoadJpegDocument(file).doc;
    doc.selectSingleNode(kMake).setText("Nikon", failure);
    RecordingErrorReporter reporter;
    PendingFailure written;
    WriteJpeg(doc, std::move(first), reporter, written);
    EXPECT_FALSE(written) << written.description();
  });
  PendingFailure waited;
  EXPECT_TRUE(second.take(file, waited, std::chrono::seconds(10))) << waited.description();
  save.join();
  EXPECT_TRUE(second.unchanged());
  FileStamp now;
  ASSERT_TRUE(StampOfName(file, now));
  EXPECT_EQ(second.stamp(), now);
  EXPECT_EQ(ValueAt(file, kMake), "Nikon");
}

// Another program writes the photo after its document was read and before
// the new file takes its place: the save fails, and the photo is what the
// other program made of it.
TEST(ASave, neverUndoesAChangeMadeAfterItsRead) {
  for (OutsideWrite how : {OutsideWrite::Replaced, OutsideWrite::InPlace}) {
    SCOPED_TRACE(how == OutsideWrite::Replaced ? "replaced" : "in place");
    TempDir dir;
    const std::string file = (dir / "a.jpg").string();
    writeFileBytes(file, Photo("Canon"));
    PhotoLock lock;
    PendingFailure failure;
    ASSERT_TRUE(lock.take(file, failure));
    XmlDocument doc = LoadJpegDocument(file).doc;
    doc.selectSingleNode(kMake).setText("Ours", failure);
    RecordingErrorReporter reporter;
    std::unique_ptr<PreparedRewrite> rewrite = PrepareRewrite(doc, std::move(lock), reporter);
    ASSERT_TRUE(rewrite->flush());

    WriteFromOutside(file, "Theirs", how);
    rewrite->commit(failure);

    ASSERT_TRUE(failure.isPending());
    EXPECT_TRUE(rewrite->changedOnDisk());
    EXPECT_EQ(failure.description(), ChangedOnDiskText(file));
    EXPECT_EQ(Contexts(reporter), std::vector<std::string>{file});
    rewrite.reset();
    EXPECT_EQ(readFileBytes(file), Photo("Theirs"));
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"a.jpg"});
  }
}

// The batch makes its change again on what the other program wrote; when
// the file changes under every attempt, it gives up and names the file.
TEST(ABatch, readsAFileChangedUnderItsSaveAgainAndGivesUpWhenItKeepsChanging) {
  XmlDocument definitions;
  PendingFailure loaded;
  LoadDocument(definitions, (binDir() / "RozeRiri.xml").string(), loaded);
  ASSERT_FALSE(loaded) << loaded.description();
  const BatchAction action{BatchKind::Set, definitions.selectSingleNode(kDescription), "ours"};
  ASSERT_TRUE(action.definition);
  for (int outsideWrites : {1, 100}) {
    SCOPED_TRACE(outsideWrites);
    TempDir dir;
    const std::string file = (dir / "a.jpg").string(), next = (dir / "b.jpg").string();
    writeFileBytes(file, Photo("Canon"));
    writeFileBytes(next, Photo("Canon"));
    int commits = 0;
    BatchCommit outsideFirst = [&](PreparedRewrite& rewrite, PendingFailure& failure) {
      if (rewrite.target() == file && commits++ < outsideWrites) {
        WriteFromOutside(file, "Theirs " + std::to_string(commits), OutsideWrite::Replaced);
      }
      rewrite.commit(failure);
    };
    NullProgress progress;
    RecordingErrorReporter reporter;
    BatchResult result = RunBatch({file, next}, action, progress, reporter, outsideFirst);

    if (outsideWrites == 1) {
      EXPECT_EQ(result.outcome, BatchOutcome::Completed);
      EXPECT_TRUE(reporter.messages.empty());
      EXPECT_EQ(ValueAt(file, kMake), "Theirs 1");
      EXPECT_EQ(ValueAt(file, kDescription), "ours");
      EXPECT_EQ(ValueAt(next, kDescription), "ours");
    } else {
      const int attempts = OrderedRewrites::kRetries + 1;
      EXPECT_EQ(result.outcome, BatchOutcome::Failed);
      EXPECT_EQ(result.failedFile, file);
      EXPECT_EQ(commits, attempts);
      EXPECT_EQ(ValueAt(file, kMake), "Theirs " + std::to_string(attempts));
      EXPECT_EQ(ValueAt(file, kDescription), "(none)");
      EXPECT_EQ(ValueAt(next, kDescription), "(none)");
      // Said for the last attempt only, then by name where the batch stopped.
      EXPECT_EQ(Contexts(reporter), (std::vector<std::string>{file, file}));
      EXPECT_NE(reporter.messages.back().find("changed on disk"), std::string::npos) << reporter.messages.back();
    }
    EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"a.jpg", "b.jpg"}));
  }
}

}  // namespace
}  // namespace tessaly::test
