// Rewrites of many files worked on at once: results and messages in the order
// of the files however the work finishes, a failing piece of work surfacing
// for its own file only, rewrites never taken leaving nothing behind, and
// the temporary files put on the disk by groups, each before its rename.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/Dom.h"
#include "document/JpegXml.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/DiskSync.h"
#include "writer/OrderedRewrites.h"

namespace tessaly {
namespace {

using test::TempDir;

std::vector<std::string> Names(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("file" + std::to_string(i));
  return names;
}

// The work on a file may wait for others to be done; lets a test fix the
// order in which the work finishes without depending on how long it takes.
class Finished {
 public:
  void mark(int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    done_.insert(index);
    changed_.notify_all();
  }
  void waitFor(int index) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return done_.count(index) > 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<int> done_;
};

// The rewrite of a photo: a second APP0 makes the new file differ from the old one.
void PrepareWithSecondApp0(const std::string& file, FileWork& work) {
  JpegXml reader;
  bool changes = false;
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML(reader.XMLtranslate(file, DecodeOptions{}, changes)));
  doc.documentElement().insertBefore(doc.createElement("APP0"), doc.documentElement().firstChild());
  work.prepared = PrepareRewrite(doc, file, work.messages);
}

TEST(OrderedRewrites, givesTheWorkInFileOrderWhileTheFilesAreWorkedOnAtOnce) {
  const std::vector<std::string> files = Names(12);
  Finished finished;
  OrderedRewrites rewrites(
      files,
      [&](const std::string& file, FileWork& work) {
        // In each group of four files worked on at once, a file is done only
        // after the one behind it: later files finish first.
        const int index = std::stoi(file.substr(4));
        if (index % 4 != 3) finished.waitFor(index + 1);
        work.messages.show("done " + file);
        work.outcome = index;
        finished.mark(index);
      },
      4);

  for (int i = 0; i < 12; ++i) {
    FileWork* work = rewrites.next();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->outcome, i);
    EXPECT_EQ(work->messages.messages, std::vector<std::string>{"done " + files[i]});
  }
  EXPECT_EQ(rewrites.next(), nullptr);
}

// Large files are not worked on ahead beyond the room allowed for their
// temporary files; one file always is. A file may start only once the caller
// is finished with the file that many places before it.
TEST(OrderedRewrites, worksAheadOnlyAsFarAsTheRoomForTemporaryFilesAllows) {
  TempDir dir;
  std::vector<std::string> files;
  for (int i = 0; i < 6; ++i) {
    files.push_back((dir / ("p" + std::to_string(i))).string());
    test::writeFileBytes(files.back(), std::string(1000, 'x'));
  }
  for (const auto& [room, allowed] : {std::pair{2500, 2}, std::pair{10, 1}}) {
    SCOPED_TRACE(room);
    std::atomic<int> released{0};  // files the caller is finished with
    std::atomic<int> tooEarly{0};
    OrderedRewrites rewrites(
        files,
        // Copied by name: clang before 16 cannot capture a structured binding.
        [&, allowed = allowed](const std::string& file, FileWork&) {
          const int index = std::stoi(file.substr(file.size() - 1));
          if (index >= released + allowed) ++tooEarly;
        },
        4, room);
    for (std::size_t i = 0; i < files.size(); ++i) {
      released = static_cast<int>(i);
      ASSERT_NE(rewrites.next(), nullptr);
    }
    EXPECT_EQ(tooEarly.load(), 0);
  }
}

TEST(OrderedRewrites, aFailingPieceOfWorkStopsForItsOwnFileOnly) {
  OrderedRewrites rewrites(Names(3), [](const std::string& file, FileWork& work) {
    if (file == "file1") throw std::runtime_error("broken");
    work.outcome = 7;
  });
  EXPECT_EQ(rewrites.next()->outcome, 7);
  FileWork* broken = rewrites.next();
  EXPECT_TRUE(broken->stopped);
  EXPECT_EQ(broken->failure.description(), "The work on the file stopped: broken");
  EXPECT_EQ(broken->prepared, nullptr);
  FileWork* last = rewrites.next();
  EXPECT_FALSE(last->stopped);
  EXPECT_EQ(last->outcome, 7);
}

// Too few files the process may open bound the files worked on ahead: each
// holds its photo and its temporary file open.
TEST(OrderedRewrites, worksAheadOnlyAsFarAsTheFilesTheProcessMayOpenAllow) {
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
  struct rlimit few = before;
  few.rlim_cur = 80;  // an eighth: 10 files
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
  std::atomic<int> released{0};
  std::atomic<int> tooEarly{0};
  {
    OrderedRewrites rewrites(Names(30), [&](const std::string& file, FileWork&) {
      if (std::stoi(file.substr(4)) >= released + 10) ++tooEarly;
    });
    ::setrlimit(RLIMIT_NOFILE, &before);
    for (int i = 0; i < 30; ++i) {
      released = i;
      ASSERT_NE(rewrites.next(), nullptr);
    }
  }
  ::setrlimit(RLIMIT_NOFILE, &before);
  EXPECT_EQ(tooEarly.load(), 0);
}

// Rewrites prepared ahead and never taken, as after a failure or a cancel,
// are removed with their temporary files; the photos stay as they were.
TEST(OrderedRewrites, rewritesNotTakenLeaveNothingBehind) {
  TempDir dir;
  const std::string photo = test::JpegBuilder().app0().finish().bytes();
  std::vector<std::string> files;
  for (int i = 0; i < 6; ++i) {
    files.push_back((dir / ("p" + std::to_string(i) + ".jpg")).string());
    test::writeFileBytes(files.back(), photo);
  }
  std::mutex mutex;
  std::condition_variable changed;
  int prepared = 0;
  {
    OrderedRewrites rewrites(files, [&](const std::string& file, FileWork& work) {
      PrepareWithSecondApp0(file, work);
      std::lock_guard<std::mutex> lock(mutex);
      ++prepared;
      changed.notify_all();
    });
    FileWork& first = *rewrites.next();
    first.prepared->commit(first.failure);
    ASSERT_FALSE(first.failure) << first.failure.description();
    // The others are all prepared ahead before the rewrites go.
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return prepared == 6; });
  }
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.insert(entry.path().string());
  EXPECT_EQ(left, std::set<std::string>(files.begin(), files.end()));
  EXPECT_NE(test::readFileBytes(files[0]), photo);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(test::readFileBytes(files[i]), photo) << files[i];
}

// Stands for the disk: records in order each sync and, told by the caller,
// each rename, a temporary file known by the photo it replaces ("a/p0"), and
// fails the syncs it is told to. A sync of the file system lists the
// temporary files complete at that moment (given the photo's permission
// bits, which they get once all their content is written).
class RecordingDisk final : public DiskSync {
 public:
  bool fileSystemFails = false;
  std::set<std::string> failing;  // photos whose own sync fails
  std::int64_t unwritten = 0;     // what the system has yet to write

  ~RecordingDisk() override { clear(); }

  // The disk keeps a descriptor of its own for each temporary file: the
  // writer's may be closed and its number reused by another thread at once.
  void prepared(int fd, const std::string& photo) {
    std::lock_guard<std::mutex> lock(mutex_);
    const int own = ::dup(fd);
    Temp& temp = temps_[InodeOf(own)];
    if (temp.own >= 0) ::close(temp.own);
    temp = {own, photo};
  }
  void renamed(const std::string& photo) { record("rename " + photo); }
  std::vector<std::string> events() {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [inode, temp] : temps_) ::close(temp.own);
    temps_.clear();
    events_.clear();
  }

  int syncFileSystem(int) override {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> complete;
    for (const auto& [inode, temp] : temps_) {
      struct stat info {};
      if (::fstat(temp.own, &info) == 0 && (info.st_mode & 07777) == 0644) {
        complete.push_back(temp.photo);
      }
    }
    std::sort(complete.begin(), complete.end());
    std::string event = "file system:";
    for (const std::string& photo : complete) event += " " + photo;
    events_.push_back(event);
    return fileSystemFails ? EIO : 0;
  }
  int syncFile(int fd) override {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = temps_.find(InodeOf(fd));
    const std::string photo = found == temps_.end() ? "?" : found->second.photo;
    events_.push_back("sync " + photo);
    return failing.count(photo) > 0 ? EIO : 0;
  }
  std::int64_t unwrittenBytes() override { return unwritten; }
  int syncFolder(int fd) override {
    record("folder " + std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd)).filename().string());
    return 0;
  }

 private:
  struct Temp {
    int own = -1;  // the disk's own descriptor of the file
    std::string photo;
  };
  static ino_t InodeOf(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? info.st_ino : 0;
  }
  void record(const std::string& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(event);
  }

  std::mutex mutex_;
  std::map<ino_t, Temp> temps_;  // by inode, which the own descriptor keeps taken
  std::vector<std::string> events_;
};

// Photos in the folders a and b by turns: a/p0, b/p1, a/p2, ...
class GroupCommit : public ::testing::Test {
 protected:
  GroupCommit() {
    std::filesystem::create_directory(dir_ / "a");
    std::filesystem::create_directory(dir_ / "b");
  }

  void makePhotos(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = std::string(i % 2 == 0 ? "a" : "b") + "/p" + std::to_string(i);
      files_.push_back((dir_ / (name + ".jpg")).string());
      names_[files_.back()] = name;
      test::writeFileBytes(files_.back(), photo_);
      ::chmod(files_.back().c_str(), 0644);
    }
  }

  OrderedRewrites::Prepare prepare() {
    return [this](const std::string& file, FileWork& work) {
      PrepareWithSecondApp0(file, work);
      if (work.prepared) disk_.prepared(work.prepared->syncFd(), names_.at(file));
      if (file == files_.front() && firstWaits_) {
        // The first is done after all the others (their last steps take far
        // less than this wait).
        while (prepared_ < static_cast<int>(files_.size()) - 1) {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
      }
      ++prepared_;
    };
  }

  // Takes every file in turn and renames it as a batch does; the renames go
  // to the disk's record. Gives the failure of each file not renamed.
  std::map<std::string, std::string> renameAll(OrderedRewrites& rewrites) {
    std::map<std::string, std::string> failed;
    for (const std::string& file : files_) {
      FileWork* work = rewrites.next();
      EXPECT_NE(work, nullptr);
      if (work == nullptr) break;
      rewrites.commit(file, *work, [&](PreparedRewrite& rewrite, PendingFailure& failure) {
        rewrite.commit(failure);
        if (!failure) disk_.renamed(names_.at(file));
      });
      if (work->failure) failed[names_.at(file)] = work->failure.description();
    }
    EXPECT_EQ(rewrites.next(), nullptr);
    return failed;
  }

  bool rewritten(const std::string& name) const {
    return test::readFileBytes(dir_ / (name + ".jpg")) != photo_;
  }

  test::TempDir dir_;
  const std::string photo_ = test::JpegBuilder().app0().finish().bytes();
  std::vector<std::string> files_;
  std::map<std::string, std::string> names_;
  RecordingDisk disk_;
  std::atomic<int> prepared_{0};
  bool firstWaits_ = false;
};

// The syncs of single files, made at once on several threads, in the order
// of the photos.
std::vector<std::string> InPhotoOrder(std::vector<std::string> events) {
  auto first = std::find_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("sync ", 0) == 0; });
  auto last = std::find_if(first, events.end(), [](const std::string& e) { return e.rfind("sync ", 0) != 0; });
  std::sort(first, last);
  return events;
}

// Four photos whose work is all done when the caller comes to the first form
// one group: put on the disk together before any of them is renamed, then
// each folder synced once. When the sync of the file system fails, each file
// is synced on its own, and one that cannot be is not renamed and fails with
// the reason; the others are renamed. While the system holds much unwritten
// data of other programs, each file is synced on its own straight away.
TEST_F(GroupCommit, putsAGroupOnTheDiskBeforeRenamingAnyOfItAndSyncsEachFolderOnce) {
  makePhotos(4);
  firstWaits_ = true;
  const std::string synced = "file system: a/p0 a/p2 b/p1 b/p3";
  const std::vector<std::string> each{"sync a/p0", "sync a/p2", "sync b/p1", "sync b/p3"};
  struct Case {
    bool fileSystemFails;
    std::set<std::string> failing;
    std::vector<std::string> renamed;
    std::int64_t unwritten = 0;
  };
  const std::vector<std::string> all{"a/p0", "b/p1", "a/p2", "b/p3"};
  const std::int64_t aLargeCopy = std::int64_t{2} << 30;
  for (const Case& c : {Case{false, {}, all}, Case{true, {}, all}, Case{true, {"b/p1"}, {"a/p0", "a/p2", "b/p3"}},
                        Case{true, {"a/p0", "b/p1", "a/p2", "b/p3"}, {}}, Case{false, {}, all, aLargeCopy}}) {
    SCOPED_TRACE(testing::Message() << c.fileSystemFails << " " << c.failing.size() << " " << c.unwritten);
    for (const std::string& file : files_) test::writeFileBytes(file, photo_);
    disk_.clear();
    disk_.fileSystemFails = c.fileSystemFails;
    disk_.failing = c.failing;
    disk_.unwritten = c.unwritten;
    prepared_ = 0;
    std::map<std::string, std::string> failed;
    {
      OrderedRewrites rewrites(files_, prepare(), 4, 0, disk_);
      failed = renameAll(rewrites);
    }
    std::vector<std::string> expected;
    if (c.unwritten == 0) expected.push_back(synced);
    if (c.fileSystemFails || c.unwritten > 0) expected.insert(expected.end(), each.begin(), each.end());
    for (const std::string& name : c.renamed) expected.push_back("rename " + name);
    for (const char* folder : {"a", "b"}) {
      if (std::any_of(c.renamed.begin(), c.renamed.end(), [&](const std::string& n) { return n[0] == folder[0]; })) {
        expected.push_back(std::string("folder ") + folder);
      }
    }
    EXPECT_EQ(InPhotoOrder(disk_.events()), expected);
    for (const std::string& name : all) {
      const bool renamed = std::count(c.renamed.begin(), c.renamed.end(), name) > 0;
      EXPECT_EQ(rewritten(name), renamed) << name;
      if (!renamed) {
        EXPECT_NE(failed[name].find(std::strerror(EIO)), std::string::npos) << name << ": " << failed[name];
      }
    }
    EXPECT_EQ(failed.size(), all.size() - c.renamed.size());
    for (const char* folder : {"a", "b"}) {
      for (const std::string& entry : test::folderEntries(dir_ / folder)) EXPECT_NE(entry[0], '.') << entry;
    }
  }
}

// However the work on many files finishes, no file is renamed before a sync
// that had its temporary file complete (its own, or one of the file system),
// and between two syncs each folder is synced at most once, the last time
// after its last rename.
TEST_F(GroupCommit, neverRenamesAFileBeforeItIsOnTheDisk) {
  makePhotos(24);
  {
    OrderedRewrites rewrites(files_, prepare(), 4, 0, disk_);
    EXPECT_TRUE(renameAll(rewrites).empty());
  }
  std::set<std::string> durable;
  std::set<std::string> foldersThisRound;
  std::map<std::string, bool> folderSynced;  // since its last rename
  for (const std::string& event : disk_.events()) {
    SCOPED_TRACE(event);
    if (event.rfind("file system:", 0) == 0 || event.rfind("sync ", 0) == 0) {
      const std::string names = event.substr(event[0] == 'f' ? 12 : 5);
      for (std::size_t at = 0; (at = names.find_first_not_of(' ', at)) != std::string::npos;) {
        const std::size_t end = names.find(' ', at);
        durable.insert(names.substr(at, end - at));
        at = end;
      }
      foldersThisRound.clear();
    } else if (event.rfind("rename ", 0) == 0) {
      const std::string name = event.substr(7);
      EXPECT_TRUE(durable.count(name)) << name << " renamed before it was on the disk";
      folderSynced[name.substr(0, 1)] = false;
    } else {
      const std::string folder = event.substr(7);
      EXPECT_TRUE(foldersThisRound.insert(folder).second) << folder << " synced twice in a round";
      folderSynced[folder] = true;
    }
  }
  EXPECT_EQ(folderSynced, (std::map<std::string, bool>{{"a", true}, {"b", true}}));
  for (int i = 0; i < 24; ++i) EXPECT_TRUE(rewritten(names_.at(files_[i]))) << files_[i];
}

}  // namespace
}  // namespace tessaly
