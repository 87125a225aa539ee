/*
 * Checks how folders are scanned for pictures by file name and by words in their content, mostly
 * on a small tree of JPEG files built anew for each fixture test. The fixture's scan() runs
 * ScanFolders, gathers the paths in the order they are handed over and leaves reported errors in
 * the fixture's reporter. Many expectations compare exact lists, so the order of the walk is part
 * of what is tested, with and without reading threads. Other tests drive the name patterns, the
 * content filter, the walk and the read-ahead directly, and hold the read-ahead to the results of
 * the plain walk.
 */
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <filesystem>
#include <string>
#include <vector>

#include "actions/ContentFilter.h"
#include "actions/FileSearch.h"
#include "actions/FolderWalk.h"
#include "actions/ReadAhead.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using test::JpegBuilder;
using test::TempDir;
using test::TiffBuilder;

// A JPEG file whose IFD0 holds a description and a maker's name.
std::string jpegWith(const std::string& description, const std::string& make) {
  TiffBuilder tiff(false);
  auto ifd0 = tiff.directory();
  // These two texts are what most search words below are matched against; the second entry's
  // number returns as an id in one of the regular expressions.
  tiff.at(ifd0).ascii(0x010E, description).ascii(0x010F, make);
  return JpegBuilder().app0().exif(tiff).finish().bytes();
}

// Records every call the scan makes, and asks to stop at the given file.
class RecordingProgress final : public Progress {
 public:
  // files_ counts from 1 when it is compared, so the default of -1 does not stop a scan.
  explicit RecordingProgress(int cancelAtFile = -1) : cancelAtFile_(cancelAtFile) {}
  // Calls of every kind go into one list as text, so a test can compare their order across kinds
  // as well.
  void setLabel(const std::string& text) override { calls.push_back("label " + text); }
  void setRange(std::int64_t minimum, std::int64_t maximum) override {
    calls.push_back("range " + std::to_string(minimum) + " " + std::to_string(maximum));
  }
  void setValue(std::int64_t value) override { calls.push_back("value " + std::to_string(value)); }
  void processEvents() override {
    calls.push_back("events");
    // The scan calls processEvents once for each file shown, which makes this a file count: with
    // cancelAtFile 5 the fifth call sets the flag, and it stays set.
    if (++files_ == cancelAtFile_) cancel_ = true;
  }
  bool cancelled() const override { return cancel_; }
  std::vector<std::string> calls;

 private:
  int cancelAtFile_;
  int files_ = 0;
  bool cancel_ = false;
};

// root/                 IMG_0001.JPG  b.jpeg  broken.jpg  notes.txt  photo.jpg.bak  .hidden.jpg  x.jpg/
//   Holiday2019/        e.jpg
//     deep/             f.jpg
//   zeta/               G.JPG
class FileSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = tmp.path() / "root";
    fs::create_directories(root / "Holiday2019" / "deep");
    fs::create_directories(root / "zeta");
    // A folder whose name fits the file pattern; it must not be listed as a file.
    fs::create_directories(root / "x.jpg");
    write("IMG_0001.JPG", jpegWith("Sunsets at the beach", "Canon"));
    write("b.jpeg", jpegWith("a red car", "NIKON"));
    // Fits the name pattern but cannot be read as a JPEG, so it appears in plain listings and
    // drops out as soon as words are searched for.
    write("broken.jpg", "this is no JPEG file");
    // This file and the next two hold the word "red", so a search for it would show them if the
    // choice by name let them through. The hidden one fits "*.jpg" and is left out all the same.
    write("notes.txt", jpegWith("red", "Canon"));
    write("photo.jpg.bak", jpegWith("red", "Canon"));
    write(".hidden.jpg", jpegWith("red", "Canon"));
    write("Holiday2019/e.jpg", jpegWith("blue and red", "Canon"));
    write("Holiday2019/deep/f.jpg", jpegWith("nothing here", "Olympus"));
    write("zeta/G.JPG", jpegWith("sunset", "Pentax"));
  }
  void write(const std::string& name, const std::string& bytes) { test::writeFileBytes(root / name, bytes); }

  std::string p(const std::string& name) const { return (root / name).string(); }

  // The file pattern keeps its default, which the report of an unlistable folder below shows to be
  // "*.jpg;*.jpeg".
  SearchFields fields(bool subfolders = true) const {
    SearchFields f;
    f.FolderNameSelected = root.string();
    f.SubFolderScan = subfolders;
    return f;
  }

  // Without a progress object the scan gets one that does nothing. The outcome is copied out when
  // asked for. Messages pile up in the fixture's reporter from one scan to the next, so a test
  // that counts them per scan has to clear them itself.
  std::vector<std::string> scan(const SearchFields& f, unsigned threads = 0, Progress* progress = nullptr,
                                ScanOutcome* outcome = nullptr) {
    NullProgress none;
    std::vector<std::string> found;
    ScanOutcome result = ScanFolders(
        f, progress ? *progress : none, reporter, [&](const std::string& path) { found.push_back(path); }, threads);
    if (outcome) *outcome = result;
    return found;
  }

  TempDir tmp;
  fs::path root;
  RecordingErrorReporter reporter;
};

TEST(FileNameMatches, WildcardsAndLetterCase) {
  // patterns is a list parted by semicolons; blanks around a part are dropped and an empty part
  // matches nothing. A star may stand for no character at all: ".jpg" fits "*.jpg", while "jpg"
  // lacks the dot. In "m*ss*pi" the first star takes "i" and the second "issip".
  struct Case {
    const char* name;
    const char* patterns;
    bool matches;
  } cases[] = {
      {"IMG_0001.JPG", "*.jpg;*.jpeg", true},
      {"b.Jpeg", "*.jpg;*.jpeg", true},
      {"photo.jpg.bak", "*.jpg;*.jpeg", false},
      {"jpg", "*.jpg", false},
      {".jpg", "*.jpg", true},
      {"abc.jpg", "a?c.jpg", true},
      {"ac.jpg", "a?c.jpg", false},
      {"aXXc.jpg", "a?c.jpg", false},
      {"äbc.jpg", "?bc.jpg", true},  // "?" is one character, not one byte
      {"ÄRA.JPG", "ära*", true},
      {"x.png", " *.jpg ; *.png ", true},
      {"x.jpg", "", false},
      {"x.jpg", ";", false},
      {"anything", "*", true},
      {"aaa.b", "*a*a*a*.b", true},
      {"mississippi", "m*ss*pi", true},
      {"mississippi", "m*ss*pix", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileNameMatches(c.name, c.patterns), c.matches) << c.name << " / " << c.patterns;
  }
}

// Letter case is ignored in the order, so "IMG_0001.JPG" follows "broken.jpg", although its
// capital has the smaller byte. A folder's subtree is finished before its next sibling: "deep"
// comes before "zeta".
TEST_F(FileSearchTest, ListsTheFolderFilesFirstThenSubfoldersDepthFirst) {
  EXPECT_EQ(scan(fields(true)),
            (std::vector<std::string>{p("b.jpeg"), p("broken.jpg"), p("IMG_0001.JPG"), p("Holiday2019/e.jpg"),
                                      p("Holiday2019/deep/f.jpg"), p("zeta/G.JPG")}));
  EXPECT_EQ(scan(fields(false)), (std::vector<std::string>{p("b.jpeg"), p("broken.jpg"), p("IMG_0001.JPG")}));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(FileSearchTest, NamesAreListedByTheirCharactersWithLetterCaseIgnored) {
  // ASCII and other names in one folder: by folded characters ("Ä" as "ä",
  // after "z"), bytes only between names that fold alike, a name that is no
  // UTF-8 as U+FFFD; "?" is one character either way.
  const fs::path folder = tmp.path() / "names";
  fs::create_directories(folder);
  // Written in mixed order, so that neither the order of creation nor that of the bytes gives the
  // expected list.
  const char* names[] = {"\xFF.jpg", "é2.jpg", "b.jpg", "ä2.jpg", "Z.jpg", "Ä.jpg", "a.jpg", "A.jpg"};
  for (const char* name : names) test::writeFileBytes(folder / name, "x");
  SearchFields f;
  f.FolderNameSelected = folder.string();
  f.FilePattern = "?.jpg;?2.jpg";
  std::vector<std::string> expected;
  // "A" and "a" fold alike, so their bytes decide, 41 before 61. "Ä.jpg" precedes "ä2.jpg" because
  // the dot (2E) sorts before the digit (32), and "ä" (U+00E4) precedes "é" (U+00E9).
  for (const char* name : {"A.jpg", "a.jpg", "b.jpg", "Z.jpg", "Ä.jpg", "ä2.jpg", "é2.jpg", "\xFF.jpg"}) {
    expected.push_back((folder / name).string());
  }
  EXPECT_EQ(scan(f), expected);
}

TEST_F(FileSearchTest, AFolderWithATrailingSeparatorGivesPlainPaths) {
  SearchFields f = fields(false);
  // Simply joining folder, separator and name would now give two slashes; the expected path has
  // one.
  f.FolderNameSelected += "/";
  f.FilePattern = "IMG*";
  EXPECT_EQ(scan(f), std::vector<std::string>{p("IMG_0001.JPG")});
}

TEST_F(FileSearchTest, MissingOrEmptyFolderIsNotFound) {
  // An empty name, a folder that does not exist and a path that leads to a file all count as not
  // found.
  for (const std::string& folder : {std::string(), (root / "nowhere").string(), p("b.jpeg")}) {
    SearchFields f = fields();
    f.FolderNameSelected = folder;
    ScanOutcome outcome{};
    RecordingProgress progress;
    EXPECT_TRUE(scan(f, 0, &progress, &outcome).empty());
    EXPECT_EQ(outcome, ScanOutcome::FolderNotFound) << folder;
    // The folder is checked before the progress display is touched, so not even a range is set.
    EXPECT_TRUE(progress.calls.empty());
  }
}

TEST_F(FileSearchTest, ShowsEachFileBeforeItsResultAndRangesPerFolder) {
  SearchFields f = fields(true);
  f.FilePattern = "*.jpeg;IMG*";
  f.SubFolderScan = false;
  RecordingProgress progress;
  scan(f, 0, &progress);
  // Two files fit, so the range runs from 0 to 1, the last index. After the opening value each
  // file gives its label, its index and one round of events, in that order.
  EXPECT_EQ(progress.calls, (std::vector<std::string>{"range 0 1", "value 0", "label " + p("b.jpeg"), "value 0",
                                                      "events", "label " + p("IMG_0001.JPG"), "value 1", "events"}));
}

TEST_F(FileSearchTest, CancelKeepsWhatWasFoundAndVisitsNothingMore) {
  // Threads may have read files beyond the cancelled one; their results must not reach the caller.
  for (unsigned threads : {0u, 3u}) {
    SearchFields f = fields(true);
    f.SearchWords = "canon";        // IMG_0001.JPG and Holiday2019/e.jpg
    RecordingProgress progress(5);  // the fifth file shown is Holiday2019/deep/f.jpg
    ScanOutcome outcome{};
    EXPECT_EQ(scan(f, threads, &progress, &outcome),
              (std::vector<std::string>{p("IMG_0001.JPG"), p("Holiday2019/e.jpg")}));
    EXPECT_EQ(outcome, ScanOutcome::Cancelled);
    EXPECT_EQ(progress.calls.back(), "events") << "nothing is shown after the cancel";
    // The files shown are b.jpeg, broken.jpg, IMG_0001.JPG, e.jpg and f.jpg; zeta/G.JPG, the
    // sixth, is not reached.
    EXPECT_EQ(std::count(progress.calls.begin(), progress.calls.end(), "events"), 5);
  }
}

// Removes a folder tree through folder handles, so paths of any length go.
void removeAt(int parent, const std::string& name) {
  // Names are opened relative to the parent's handle, so the full path is not passed to the
  // system. O_NOFOLLOW keeps a link from being entered: the open fails, and the link itself is
  // removed like a file.
  int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
  if (fd < 0) {
    ::unlinkat(parent, name.c_str(), 0);
    return;
  }
  // The stream takes over fd, so closing the stream closes the handle too. It must stay open until
  // the children are gone, since they are removed relative to it.
  DIR* dir = ::fdopendir(fd);
  // The names are gathered first, because removing entries while reading the folder leaves it open
  // which ones readdir still returns.
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(dir)) {
    std::string child = entry->d_name;
    if (child != "." && child != "..") names.push_back(child);
  }
  for (const auto& child : names) removeAt(::dirfd(dir), child);
  ::closedir(dir);
  ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

// A chain of folders whose deeper paths are too long to open, even for root:
// listing those fails, whatever the rights of the user.
TEST_F(FileSearchTest, AFolderThatCannotBeListedIsReportedAndItsSubfoldersSkipped) {
  // Long names reach the limit with few folders: each level adds 256 bytes with its separator, so
  // 20 levels add 5120, more than Linux's PATH_MAX of 4096.
  const std::string level(255, 'n');
  int fd = ::open((root / "Holiday2019").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  std::string path = p("Holiday2019");
  std::string failing;
  for (int depth = 0; depth < 20; ++depth) {
    ASSERT_EQ(::mkdirat(fd, level.c_str(), 0755), 0);
    // Each level is made and opened from the handle of the one above, which works even where the
    // full path would be refused.
    int next = ::openat(fd, level.c_str(), O_RDONLY | O_DIRECTORY);
    ::close(fd);
    fd = next;
    path += "/" + level;
    // PATH_MAX counts the closing null byte, so a path of that length is already too long. From a
    // start of 40 bytes, level 15 has 3880 and still opens; level 16 has 4136 and is the first to
    // fail.
    if (failing.empty() && path.size() >= PATH_MAX) failing = path;
  }
  ::close(fd);

  std::vector<std::string> found = scan(fields(true));
  // The chain is removed before the checks, so a failed assertion cannot leave it behind.
  int holiday = ::open((root / "Holiday2019").c_str(), O_RDONLY | O_DIRECTORY);
  removeAt(holiday, level);
  ::close(holiday);

  EXPECT_EQ(found, (std::vector<std::string>{p("b.jpeg"), p("broken.jpg"), p("IMG_0001.JPG"), p("Holiday2019/e.jpg"),
                                             p("Holiday2019/deep/f.jpg"), p("zeta/G.JPG")}));
  ASSERT_EQ(reporter.messages.size(), 1u) << "the folder below it is not visited";
  const std::string& message = reporter.messages[0];
  // The message's first line is the folder that failed, a blank and the file pattern.
  EXPECT_EQ(message.substr(0, message.find('\r')), failing + " *.jpg;*.jpeg");
  EXPECT_NE(message.find("\r\n-2147221504 : "), std::string::npos);
}

TEST_F(FileSearchTest, ALinkBackToAnAncestorDoesNotMakeTheWalkEndless) {
  // "loop" leads back to the root, which is being walked, and "zz-again" to a folder already
  // visited by the time its name comes up. Neither adds a file to the plain listing.
  fs::create_directory_symlink(root, root / "zeta" / "loop");
  fs::create_directory_symlink(root / "Holiday2019", root / "zz-again");
  EXPECT_EQ(scan(fields(true)),
            (std::vector<std::string>{p("b.jpeg"), p("broken.jpg"), p("IMG_0001.JPG"), p("Holiday2019/e.jpg"),
                                      p("Holiday2019/deep/f.jpg"), p("zeta/G.JPG")}));
}

TEST_F(FileSearchTest, LinksAreFollowedAndWhatIsNoFileNorFolderIsLeftOut) {
  // A link to a file is listed under its own name, beside the file it leads to.
  fs::create_symlink(root / "b.jpeg", root / "a-link.jpg");
  fs::create_symlink(root / "gone.jpg", root / "dangling.jpg");
  // "linked-folder" sorts before "zeta", so the folder is first reached through the link: its file
  // appears under the link's path and not a second time under its own.
  fs::create_directory_symlink(root / "zeta", root / "linked-folder");
  // A named pipe fits the pattern by name, and opening one to read would wait for a writer, so it
  // has to be left out by its kind.
  ASSERT_EQ(::mkfifo(p("pipe.jpg").c_str(), 0600), 0);
  EXPECT_EQ(scan(fields(true)),
            (std::vector<std::string>{p("a-link.jpg"), p("b.jpeg"), p("broken.jpg"), p("IMG_0001.JPG"),
                                      p("Holiday2019/e.jpg"), p("Holiday2019/deep/f.jpg"),
                                      p("linked-folder/G.JPG")}));
  EXPECT_TRUE(reporter.messages.empty());
}

// The content filter over the tree: which files pass and how many reports it makes.
TEST_F(FileSearchTest, ContentFilterCases) {
  struct Case {
    const char* words;
    bool allWords, whole, regExp;
    std::vector<std::string> found;  // relative to root
    std::size_t reports;
  };
  // The files that pass when the words match any text, in the order of the walk; broken.jpg is
  // missing because it cannot be read.
  const std::vector<std::string> readable = {"b.jpeg", "IMG_0001.JPG", "Holiday2019/e.jpg", "Holiday2019/deep/f.jpg",
                                             "zeta/G.JPG"};
  // "red,blue" finds two files when one word is enough and e.jpg alone when both are needed.
  // "holiday2019" is in no description, yet finds the files below that folder, so the searched
  // text includes the folder's name. "^" stands for the start of a line, where the tag is, which
  // is why "^pentax" finds nothing.
  const Case cases[] = {
      {"sunset", false, false, false, {"IMG_0001.JPG", "zeta/G.JPG"}, 0},  // "Sunsets" and "sunset"
      {"sunset", false, true, false, {"zeta/G.JPG"}, 0},
      {"red,blue", true, false, false, {"Holiday2019/e.jpg"}, 0},
      {"red,blue", false, false, false, {"b.jpeg", "Holiday2019/e.jpg"}, 0},
      {" red , blue ", true, true, false, {"Holiday2019/e.jpg"}, 0},
      {"beach,", false, false, false, readable, 0},  // the empty last word matches any text
      {"beach,", true, false, false, {"IMG_0001.JPG"}, 0},
      {",beach", false, false, false, {"IMG_0001.JPG"}, 0},  // an empty first word adds nothing
      {"   ", false, false, false, readable, 0},             // blanks: every readable file
      {"JPEG", false, true, false, readable, 0},             // the root element's name
      {"holiday2019", false, true, false, {"Holiday2019/e.jpg", "Holiday2019/deep/f.jpg"}, 0},
      {"can.n", false, false, false, {"IMG_0001.JPG", "Holiday2019/e.jpg"}, 0},  // fragments keep their meaning
      {"canon|nikon", false, false, true, {"b.jpeg", "IMG_0001.JPG", "Holiday2019/e.jpg"}, 0},
      {"^<IFD id=\"010F\" d=\"2\">canon", false, false, true, {"IMG_0001.JPG", "Holiday2019/e.jpg"}, 0},
      {"pentax</IFD>$", false, false, true, {"zeta/G.JPG"}, 0},
      {"^pentax", false, false, true, {}, 0},
      {"(", false, false, true, {}, readable.size()},  // one report per readable file
      {"(", false, false, false, {}, readable.size()},
      {"red,(", true, false, false, {}, 0},  // all words: silently no file
  };
  // The same files and the same number of reports are expected without threads and with four.
  for (unsigned threads : {0u, 4u}) {
    for (const auto& c : cases) {
      SearchFields f = fields(true);
      f.SearchWords = c.words;
      f.SearchAllWords = c.allWords;
      f.SearchWordsWhole = c.whole;
      f.SearchRegExp = c.regExp;
      // The reporter is shared by all scans of this test, and the count below is for one scan.
      reporter.messages.clear();
      std::vector<std::string> expected;
      for (const auto& name : c.found) expected.push_back(p(name));
      EXPECT_EQ(scan(f, threads), expected) << c.words << " threads " << threads;
      ASSERT_EQ(reporter.messages.size(), c.reports) << c.words;
      for (const auto& message : reporter.messages) {
        // Looking backwards from position 0 can match only there, so this tests how the message
        // begins.
        EXPECT_EQ(message.rfind("Checking file contents\r\n5017 : ", 0), 0u) << message;
      }
    }
  }
}

// Reading ahead through the smallest window hands out the same listings and
// verdicts, in the same order, as the walk on one thread.
TEST_F(FileSearchTest, ReadAheadKeepsTheOrderThroughASmallWindow) {
  SearchFields f = fields(true);
  f.SearchWords = "red";
  ContentFilter filter(f);
  FolderWalk walk(f);
  // Three threads with a window of one: the threads keep having to wait for the reader, which is
  // where a mixed-up order would show.
  ReadAhead ahead(FolderWalk(f), filter, 3, 1);
  while (std::optional<FolderListing> expected = walk.next()) {
    std::optional<FolderListing> listing = ahead.nextListing();
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->files, expected->files);
    // Exactly one verdict is taken for each file of the listing before the next listing is asked
    // for; a missed one would shift all that follow.
    for (const auto& path : expected->files) EXPECT_EQ(ahead.nextVerdict().passes, filter.check(path).passes) << path;
  }
  // Both must end together: once the walk has no more folders, the read-ahead has none either.
  EXPECT_FALSE(ahead.nextListing());
}

TEST_F(FileSearchTest, StoppingReadAheadEarlyLeavesNothingRunning) {
  SearchFields f = fields(true);
  f.SearchWords = "red";
  ContentFilter filter(f);
  // A window of 1 can leave threads waiting for room, while 512 is more than the tree has files,
  // so they can run through to the end.
  for (std::size_t window : {1u, 512u}) {
    ReadAhead ahead(FolderWalk(f), filter, 4, window);
    ASSERT_TRUE(ahead.nextListing());
    // One verdict is taken and the rest stay unclaimed when the object goes out of scope.
    ahead.nextVerdict();
  }  // the destructor stops and joins every thread
}

TEST(SearchWords, SplitTrimAndJoin) {
  EXPECT_EQ(SearchWordList(" sunset , beach", true), (std::vector<std::string>{"\\bsunset\\b", "\\bbeach\\b"}));
  EXPECT_EQ(AnyWordPattern(SearchWordList("sunset, beach", true)), "\\bsunset\\b|\\bbeach\\b");
  // The empty first word is dropped, but the later ones stay as empty branches: "a", "", "b" and
  // "" join to "a||b|", which matches any text.
  EXPECT_EQ(AnyWordPattern(SearchWordList(",a,,b,", false)), "a||b|");
  EXPECT_EQ(SearchWordList("a\tb ", false), std::vector<std::string>{"a\tb"});  // only blanks are trimmed
}

TEST(ContentFilter, MatchesWholeWordsWithAccentsAndLineBreaks) {
  SearchFields f;
  f.SearchWords = "über";
  f.SearchWordsWhole = true;
  // The capital "Ü" must fold to "ü" and count as a letter, or neither the word nor its boundary
  // would be found.
  EXPECT_TRUE(ContentFilter(f).checkText("Sonnenuntergang ÜBER dem Meer").passes);
  f.SearchWords = "^b$";
  f.SearchRegExp = true;
  // "^" and "$" match at line breaks, and the carriage return before the line feed does not count
  // as part of the line; "bb" fails because the line must be "b" alone.
  EXPECT_TRUE(ContentFilter(f).checkText("a\r\nb\r\nc").passes);
  EXPECT_FALSE(ContentFilter(f).checkText("a\r\nbb\r\nc").passes);
}

TEST(ContentFilter, WithoutWordsNothingIsRead) {
  SearchFields f;
  ContentFilter filter(f);
  // With no words set the filter passes a file without opening it, so even a path that does not
  // exist is accepted.
  EXPECT_FALSE(filter.readsFiles());
  RecordingErrorReporter reporter;
  EXPECT_TRUE(filter.FolderScanContains("/no/such/file.jpg", reporter));
  // A blank is enough to make the filter read: the missing file now fails, and it does so without
  // a report.
  f.SearchWords = " ";
  EXPECT_FALSE(ContentFilter(f).FolderScanContains("/no/such/file.jpg", reporter));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(ContentFilter, FindsTheMakerInCorpusFiles) {
  SearchFields f;
  f.SearchWords = "canon";
  f.SearchWordsWhole = true;
  ContentFilter filter(f);
  RecordingErrorReporter reporter;
  EXPECT_TRUE(filter.FolderScanContains((test::corpusDir() / "Canon_40D.jpg").string(), reporter));
  // The counterpart from another maker shows that the word is really looked for, and that a
  // readable file does not pass by itself.
  EXPECT_FALSE(filter.FolderScanContains((test::corpusDir() / "Nikon_D70.jpg").string(), reporter));
  EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
}  // namespace tessaly
