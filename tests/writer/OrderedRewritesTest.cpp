// Rewrites of many files worked on at once: results and messages in the order
// of the files however the work finishes, a failing piece of work surfacing
// for its own file only, and rewrites never taken leaving nothing behind.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Dom.h"
#include "document/JpegXml.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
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
      JpegXml reader;
      bool changes = false;
      XmlDocument doc;
      ASSERT_TRUE(doc.loadXML(reader.XMLtranslate(file, DecodeOptions{}, changes)));
      // A second APP0 makes the new file differ from the old one.
      doc.documentElement().insertBefore(doc.createElement("APP0"), doc.documentElement().firstChild());
      work.prepared = PrepareRewrite(doc, file, work.messages);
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

}  // namespace
}  // namespace tessaly
