// Rewrites of many files worked on at once: results and messages in the order
// of the files however the work finishes, a failing piece of work surfacing
// for its own file only, and rewrites never taken leaving nothing behind.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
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

TEST(OrderedRewrites, givesTheWorkInFileOrderWhileTheFilesAreWorkedOnAtOnce) {
  const std::vector<std::string> files = Names(12);
  std::atomic<int> running{0};
  std::atomic<int> mostAtOnce{0};
  OrderedRewrites rewrites(
      files,
      [&](const std::string& file, FileWork& work) {
        int now = ++running;
        for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) {
        }
        // The first files take longest, so later ones finish first.
        const int index = std::stoi(file.substr(4));
        std::this_thread::sleep_for(std::chrono::milliseconds(12 - index));
        work.messages.show("done " + file);
        work.outcome = index;
        --running;
      },
      4);

  for (int i = 0; i < 12; ++i) {
    FileWork& work = rewrites.next();
    EXPECT_EQ(work.outcome, i);
    EXPECT_EQ(work.messages.messages, std::vector<std::string>{"done " + files[i]});
  }
  EXPECT_GT(mostAtOnce.load(), 1);
  EXPECT_THROW(rewrites.next(), std::logic_error);
}

// Large files are not worked on ahead beyond the room allowed for their
// temporary files; one file always is.
TEST(OrderedRewrites, worksAheadOnlyAsFarAsTheRoomForTemporaryFilesAllows) {
  TempDir dir;
  std::vector<std::string> files;
  for (int i = 0; i < 6; ++i) {
    files.push_back((dir / ("p" + std::to_string(i))).string());
    test::writeFileBytes(files.back(), std::string(1000, 'x'));
  }
  for (const auto& [room, allowed] : {std::pair{2500, 2}, std::pair{10, 1}}) {
    SCOPED_TRACE(room);
    std::atomic<int> running{0};
    std::atomic<int> mostAtOnce{0};
    OrderedRewrites rewrites(
        files,
        [&](const std::string&, FileWork&) {
          int now = ++running;
          for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) {
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(3));
          --running;
        },
        4, room);
    for (std::size_t i = 0; i < files.size(); ++i) rewrites.next();
    EXPECT_LE(mostAtOnce.load(), allowed);
  }
}

TEST(OrderedRewrites, aFailingPieceOfWorkSurfacesForItsOwnFile) {
  OrderedRewrites rewrites(Names(3), [](const std::string& file, FileWork& work) {
    if (file == "file1") throw std::runtime_error("broken");
    work.outcome = 7;
  });
  EXPECT_EQ(rewrites.next().outcome, 7);
  EXPECT_THROW(rewrites.next(), std::runtime_error);
  EXPECT_EQ(rewrites.next().outcome, 7);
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
  std::atomic<int> prepared{0};
  {
    OrderedRewrites rewrites(files, [&](const std::string& file, FileWork& work) {
      JpegXml reader;
      bool changes = false;
      XmlDocument doc;
      ASSERT_TRUE(doc.loadXML(reader.XMLtranslate(file, DecodeOptions{}, changes)));
      // A second APP0 makes the new file differ from the old one.
      doc.documentElement().appendChild(doc.createElement("APP0"));
      work.prepared = PrepareRewrite(doc, file, work.messages);
      ++prepared;
    });
    FileWork& first = rewrites.next();
    first.prepared->commit(first.failure);
    ASSERT_FALSE(first.failure) << first.failure.description();
    // Let the others get ahead before the rewrites go.
    for (int tries = 0; prepared < 6 && tries < 500; ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.insert(entry.path().string());
  EXPECT_EQ(left, std::set<std::string>(files.begin(), files.end()));
  EXPECT_NE(test::readFileBytes(files[0]), photo);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(test::readFileBytes(files[i]), photo) << files[i];
}

}  // namespace
}  // namespace tessaly
