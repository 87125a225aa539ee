// The rewrite of a whole file: the segments in document order, the image data
// copied from the old file, the failures with their messages, and what is left
// on disk after each of them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <regex>

#include "document/JpegXml.h"
#include "support/TestPaths.h"
#include "writer/FileIdentity.h"
#include "writer/TempFile.h"
#include "writer/WriteJpeg.h"
#include "writer/WriterTestSupport.h"

namespace tessaly::test {
namespace {

namespace fs = std::filesystem;

// An old file of a scan header and the image data 11 22 33 at positions 13
// to 15 (1-based), followed by its end-of-image marker; and the document's
// last two elements for it.
const std::string kOldFile = hexBytes("FFD8 FFDA 0008 010100003F00 112233 FFD9");
const char* kScan = "<SOS d=\"1\">010100003F00</SOS>";
const std::string kImg = std::string(kScan) + "<IMG offset=\"13\" length=\"2\" d=\"1\"></IMG>";
// The bytes after the other segments of a rewrite of that file.
const char* kScanAndImage = "FFDA 0008 010100003F00 112233 FFD9";

class ARewrite : public testing::Test {
 protected:
  ARewrite() : file_((dir_ / "a.jpg").string()) { writeFileBytes(file_, kOldFile); }

  // Writes the JPEG element's content into the old file.
  void rewrite(const std::string& content) {
    doc_ = LoadXml("<JPEG d=\"1\" folder=\"\" fileName=\"a.jpg\">\r\n" + content + "</JPEG>");
    WriteJpeg(doc_, file_, reporter_, failure_);
  }
  std::string fileBytes() const { return readFileBytes(file_); }
  // The contexts of the messages, a temporary name of a.jpg in its folder as "~".
  std::vector<std::string> contexts() const {
    const std::regex temporary(
        std::regex_replace(dir_.path().string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
        R"(/\.a\.jpg\.tessaly-[0-9a-z]{8}\.tmp)");
    std::vector<std::string> found;
    for (const std::string& context : Contexts(reporter_)) found.push_back(std::regex_replace(context, temporary, "~"));
    return found;
  }
  // Nothing but the photo stays in its folder.
  bool aloneInItsFolder() const { return folderEntries(dir_.path()) == std::vector<std::string>{"a.jpg"}; }

  TempDir dir_;
  std::string file_;
  XmlDocument doc_;
  RecordingErrorReporter reporter_;
  PendingFailure failure_;
};

TEST_F(ARewrite, writesTheSegmentsInDocumentOrderThenTheImageData) {
  rewrite(
      "<APP0 d=\"1\">4A46494600010100</APP0>\r\n"
      "<APP1 id=\"FFDB\" d=\"1\">0011</APP1>\r\n"
      "<APP1 id=\"FFC0\" d=\"1\">22</APP1>\r\n"
      "<COM d=\"1\">99</COM>\r\n"
      "<APP1 id=\"ffc4\" d=\"1\"></APP1>\r\n" +
      kImg);
  EXPECT_EQ(Hex(fileBytes()), Hex(hexBytes("FFD8 FFE0 000A 4A46494600010100 FFDB 0004 0011 FFC0 0003 22"
                                           "FFC4 0002" +
                                           std::string(kScanAndImage))));
  EXPECT_FALSE(failure_.isPending());
  EXPECT_TRUE(reporter_.messages.empty());
  EXPECT_TRUE(aloneInItsFolder());
}

TEST_F(ARewrite, writesTheExifSegmentWhereItsElementIs) {
  rewrite(
      "<APP0 d=\"1\"></APP0>\r\n<Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\">\r\n<IFD id=\"0112\" d=\"3\">6</IFD>\r\n"
      "</Exif>\r\n" +
      kImg);
  // The new block also gets the entries every Exif block holds (NewExifBlock.h).
  const std::string bytes = fileBytes();
  EXPECT_EQ(Hex(bytes.substr(0, 8)), Hex(hexBytes("FFD8 FFE0 0002 FFE1")));
  const std::size_t exifLength = static_cast<unsigned char>(bytes[8]) << 8 | static_cast<unsigned char>(bytes[9]);
  EXPECT_EQ(Hex(bytes.substr(10, 14)), Hex(hexBytes("457869660000 49492A0008000000")));
  EXPECT_EQ(Hex(bytes.substr(8 + exifLength)), Hex(hexBytes(kScanAndImage)));
  EXPECT_NE(bytes.find(hexBytes("1201 0300 01000000 06000000")), std::string::npos);
  EXPECT_EQ(doc_.selectSingleNode("/JPEG/Exif").getAttribute("byteSeq"), "II");
}

TEST_F(ARewrite, givesAnAppZeroOfThirtyTwoDigitsTheLengthEighteen) {
  rewrite("<APP0 d=\"1\">" + std::string(32, '0') + "</APP0>" + kImg);
  EXPECT_EQ(Hex(fileBytes().substr(2, 4)), "FF E0 00 12");
}

struct Exif1Case {
  const char* element;
  const char* bytes;
};

TEST_F(ARewrite, writesAnExif1SegmentAsIdentifierZeroTextZero) {
  const Exif1Case cases[] = {
      {"<Exif1 id=\"FFE1\" ns=\"abc\" d=\"2\"><![CDATA[xy]]></Exif1>", "FFE1 0009 616263 00 7879 00"},
      // The line break the reader puts before the text is no part of it.
      {"<Exif1 id=\"FFE1\" ns=\"abc\" d=\"2\">\r\n<![CDATA[xy]]></Exif1>", "FFE1 0009 616263 00 7879 00"},
      {"<Exif1 id=\"FFE1\" ns=\"abc\" d=\"2\">\r\n<![CDATA[\nx]]]]><![CDATA[>y]]></Exif1>",
       "FFE1 000D 616263 00 0A785D5D3E79 00"},
      {"<Exif1 id=\"FFE1\" ns=\"\" d=\"2\"><![CDATA[]]></Exif1>", "FFE1 0004 00 00"},
      {"<Exif1 id=\"FFE1\" ns=\"n\" d=\"2\">typed text</Exif1>", "FFE1 000F 6E 00 74797065642074657874 00"},
  };
  for (const Exif1Case& c : cases) {
    writeFileBytes(file_, kOldFile);
    rewrite(std::string(c.element) + kImg);
    EXPECT_EQ(Hex(fileBytes()), Hex(hexBytes(std::string("FFD8") + c.bytes + kScanAndImage))) << c.element;
  }
}

TEST_F(ARewrite, keepsThePermissionBitsOfTheOldFile) {
  ::chmod(file_.c_str(), 0640);
  rewrite(kImg);
  struct stat info {};
  ASSERT_EQ(::stat(file_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Hex(fileBytes()), Hex(kOldFile));
}

// A save removes no file by its name: whatever is found beside the photo
// stays, a user's "~a.jpg" as much as a file named like a leftover of a killed
// save (a user's own notes, say), which is told once.
TEST_F(ARewrite, leavesEveryFileBesideThePhotoAndTellsOfThoseNamedLikeItsLeftovers) {
  const std::string leftover = ".a.jpg.tessaly-k3v9q0zt.tmp";
  const struct {
    const char* what;
    std::string name;
    void (*place)(const fs::path& at, const fs::path& other);
    bool told;
  } cases[] = {
      {"a user's tilde file", "~a.jpg", nullptr, false},
      {"a leftover of a killed save", leftover, nullptr, true},
      {"a user's file named like one", ".a.jpg.tessaly-mynotes1.tmp", nullptr, true},
      {"another photo's leftover", ".b.jpg.tessaly-k3v9q0zt.tmp", nullptr, false},
      {"a name not quite ours", ".a.jpg.tessaly-K3V9Q0ZT.tmp", nullptr, false},
      {"a second name of a file", leftover, [](const fs::path& at, const fs::path& o) { fs::create_hard_link(o, at); },
       true},
      {"a link", leftover, [](const fs::path& at, const fs::path& o) { fs::create_symlink(o, at); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path photo = dir / "a.jpg", at = dir / c.name, other = dir / "other";
    writeFileBytes(photo, kOldFile);
    writeFileBytes(other, "other");
    if (c.place) {
      c.place(at, other);
    } else {
      writeFileBytes(at, "what was there");
    }
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 7200, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, at.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    for (int save = 0; save < 2; ++save) {
      XmlDocument doc = LoadXml(std::string("<JPEG>") + kImg + "</JPEG>");
      PendingFailure failure;
      RecordingErrorReporter reporter;
      WriteJpeg(doc, photo.string(), reporter, failure);
      EXPECT_FALSE(failure.isPending()) << failure.description();
      // Told at the first save only.
      const std::vector<std::string> told{LeftoverText(at.string(), photo.string())};
      EXPECT_EQ(reporter.messages, c.told && save == 0 ? told : std::vector<std::string>{});
    }
    EXPECT_EQ(Hex(readFileBytes(photo)), Hex(kOldFile));
    EXPECT_TRUE(fs::exists(fs::symlink_status(at)));
    EXPECT_EQ(readFileBytes(other), "other");
    std::vector<std::string> expected{"a.jpg", "other", c.name};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(dir.path()), expected);
  }
}

// The new file would take one name only and leave the old photo under the
// others: a photo with several names is refused before anything is written.
TEST_F(ARewrite, refusesAPhotoWithSeveralNames) {
  const fs::path second = dir_ / "b.jpg";
  fs::create_hard_link(file_, second);
  rewrite(std::string("<APP0 d=\"1\">00</APP0>") + kImg);
  ASSERT_TRUE(failure_.isPending());
  EXPECT_NE(failure_.description().find("2 names (hard links)"), std::string::npos) << failure_.description();
  EXPECT_EQ(fileBytes(), kOldFile);
  EXPECT_EQ(readFileBytes(second), kOldFile);
  EXPECT_EQ(folderEntries(dir_.path()), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

// Owner, group, permission bits and extended attributes (an access list
// among them) stay with the photo.
TEST_F(ARewrite, keepsTheOwnerTheGroupAndTheExtendedAttributes) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user takes the administrator";
  ASSERT_EQ(::chown(file_.c_str(), 1234, 5678), 0);
  ASSERT_EQ(::chmod(file_.c_str(), 0640), 0);
  ASSERT_EQ(::setxattr(file_.c_str(), "user.tessaly.note", "kept", 4, 0), 0);
  // An access list giving user 4321 read access: the system.posix_acl_access
  // value of "u::rw-,u:4321:r--,g::r--,m::r--,o::---".
  const std::string acl = hexBytes(
      "02000000 0100 0600 FFFFFFFF 0200 0400 E1100000 0400 0400 FFFFFFFF 1000 0400 FFFFFFFF 2000 0000 FFFFFFFF");
  const bool aclSet = ::setxattr(file_.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
  struct stat before {};
  ASSERT_EQ(::stat(file_.c_str(), &before), 0);

  rewrite(std::string("<APP0 d=\"1\">00</APP0>") + kImg);
  ASSERT_FALSE(failure_.isPending()) << failure_.description();
  EXPECT_TRUE(reporter_.messages.empty());
  struct stat after {};
  ASSERT_EQ(::stat(file_.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, 1234u);
  EXPECT_EQ(after.st_gid, 5678u);
  EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
  char value[16] = {};
  EXPECT_EQ(::getxattr(file_.c_str(), "user.tessaly.note", value, sizeof value), 4);
  EXPECT_STREQ(value, "kept");
  if (aclSet) {
    std::string got(acl.size() + 16, '\0');
    const ssize_t size = ::getxattr(file_.c_str(), "system.posix_acl_access", got.data(), got.size());
    ASSERT_GT(size, 0);
    got.resize(static_cast<std::size_t>(size));
    EXPECT_EQ(Hex(got), Hex(acl));
  }
}

TEST_F(ARewrite, throughALinkRewritesThePhotoItPointsToAndKeepsTheLink) {
  fs::path link = dir_ / "link.jpg";
  fs::create_symlink(file_, link);
  XmlDocument doc = LoadXml(std::string("<JPEG>") + kImg + "</JPEG>");
  WriteJpeg(doc, link.string(), reporter_, failure_);
  EXPECT_FALSE(failure_.isPending());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Hex(fileBytes()), Hex(kOldFile));
  EXPECT_EQ(folderEntries(dir_.path()), (std::vector<std::string>{"a.jpg", "link.jpg"}));
}

// Each failure: its messages in order, and the old file as it was.
struct FailureCase {
  const char* name;
  std::string content;
  std::vector<std::string> contexts;  // "~" stands for the temporary name, hidden beside the photo
};

TEST_F(ARewrite, leavesTheOldFileAsItWasAfterAnyFailure) {
  const FailureCase cases[] = {
      {"IMG offset no number",
       kScan + std::string("<IMG offset=\"x\" length=\"2\" d=\"1\"></IMG>"),
       {"~ transfer of image from existing file failed"}},
      {"image data beyond the end",
       kScan + std::string("<IMG offset=\"13\" length=\"9\" d=\"1\"></IMG>"),
       {"~ transfer of image from existing file failed"}},
      {"segment too long",
       "<APP0 d=\"1\">" + std::string(131070, '0') + "</APP0>" + kImg,
       {"Temp file write integer 65537", "~ write failed"}},
      {"APP1 without a marker", "<APP1 d=\"1\">00</APP1>" + kImg, {"~ write failed"}},
      {"bad Exif value",
       "<Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\"><IFD id=\"011A\" d=\"5\">72</IFD></Exif>" + kImg,
       {"Data format 5 error:72", "Exif write failed", "~ write failed"}},
  };
  for (const FailureCase& c : cases) {
    writeFileBytes(file_, kOldFile);
    reporter_.messages.clear();
    rewrite(c.content);
    EXPECT_EQ(contexts(), c.contexts) << c.name;
    EXPECT_TRUE(failure_.isPending()) << c.name;
    EXPECT_EQ(fileBytes(), kOldFile) << c.name;
    // The half-written file does not stay beside the photo.
    EXPECT_TRUE(aloneInItsFolder()) << c.name;
  }
}

// A document no decoder could read back is refused before anything is
// written, with a message naming the element; one that the reader does not
// read back as planned is never put in place.
TEST_F(ARewrite, refusesADocumentOfAShapeNoDecoderReads) {
  const std::string img13 = "<IMG offset=\"13\" length=\"2\" d=\"1\"></IMG>";
  const struct {
    const char* name;
    std::string oldFile;
    std::string content;
    const char* says;
  } cases[] = {
      {"hex with a blank", kOldFile, "<APP0 d=\"1\">4A464946 0001</APP0>" + kImg, "/JPEG/APP0 holds \"4A464946 0001\""},
      {"hex with a letter", kOldFile, "<APP1 id=\"FFE2\" d=\"1\">0G</APP1>" + kImg, "/JPEG/APP1[@id='FFE2'] holds"},
      {"an odd count of digits", kOldFile, "<APP0 d=\"1\">4A4</APP0>" + kImg, "no even number of hex digits"},
      {"thumbnail bytes that are no hex", kOldFile,
       "<Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\"><IFD1 d=\"2\"><THUM d=\"1\">FFD8 FFD9</THUM></IFD1></Exif>" + kImg,
       "/JPEG/Exif[@id='FFE1']/IFD1/THUM holds"},
      {"no SOS", kOldFile, "<APP0 d=\"1\">00</APP0>" + img13, "/JPEG/IMG comes before the start-of-scan segment"},
      {"an emptied SOS", kOldFile, "<SOS d=\"1\"></SOS>" + img13, "/JPEG/SOS holds no scan header"},
      {"a segment between SOS and IMG", kOldFile, std::string(kScan) + "<APP1 id=\"FFFE\" d=\"1\">00</APP1>" + img13,
       "/JPEG/APP1[@id='FFFE'] comes between SOS and IMG"},
      {"a segment after IMG", kOldFile, kImg + "<APP0 d=\"1\">00</APP0>", "/JPEG/APP0 comes after IMG"},
      {"no IMG", kOldFile, "<APP0 d=\"1\">00</APP0>" + std::string(kScan), "no /JPEG/IMG"},
      {"quantization tables removed", hexBytes("FFD8 FFDB 0003 00 FFC0 0003 00 FFDA 0008 010100003F00 1122 FFD9"),
       "<APP1 id=\"FFC0\" d=\"1\">00</APP1>" + std::string(kScan) + "<IMG offset=\"23\" length=\"1\" d=\"1\"></IMG>",
       "/JPEG/APP1[@id='FFDB'] the picture needs"},
      // Sound in shape, but the IMG does not describe the file: the copy
      // reads back with other image data than planned.
      {"image data other than the document says", kOldFile,
       kScan + std::string("<IMG offset=\"13\" length=\"1\" d=\"1\"></IMG>"),
       "reads back with image data at 13, length 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeFileBytes(file_, c.oldFile);
    reporter_.messages.clear();
    rewrite(c.content);
    EXPECT_TRUE(failure_.isPending());
    EXPECT_NE(failure_.description().find(c.says), std::string::npos) << failure_.description();
    EXPECT_EQ(fileBytes(), c.oldFile);
    EXPECT_TRUE(aloneInItsFolder());
  }
}

TEST_F(ARewrite, reportsAnOldFileThatCannotBeOpenedByItsNameAlone) {
  fs::remove(file_);
  rewrite(kImg);
  EXPECT_EQ(Contexts(reporter_), std::vector<std::string>{file_});
  EXPECT_EQ(failure_.number(), kFailureFile);
  EXPECT_NE(failure_.description().find("  file=" + file_), std::string::npos);
  EXPECT_TRUE(folderEntries(dir_.path()).empty());
}

TEST_F(ARewrite, reportsATemporaryFileThatCannotBeMadeByItsNameAlone) {
  // Room for one more open file: the old file takes it, the temporary file
  // finds none (a root user passes every permission, but not this).
  const int lowestFree = ::dup(0);
  ASSERT_GE(lowestFree, 0);
  ::close(lowestFree);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  rlimit tight = saved;
  tight.rlim_cur = static_cast<rlim_t>(lowestFree) + 1;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
  doc_ = LoadXml(std::string("<JPEG>") + kImg + "</JPEG>");
  WriteJpeg(doc_, file_, reporter_, failure_);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(contexts(), std::vector<std::string>{"~"});
  EXPECT_EQ(fileBytes(), kOldFile);
  EXPECT_TRUE(aloneInItsFolder());
}

TEST_F(ARewrite, copiesNothingForAnEmptyImage) {
  const std::string empty = hexBytes("FFD8 FFDA 0008 010100003F00 FFD9");
  writeFileBytes(file_, empty);
  rewrite(kScan + std::string("<IMG offset=\"13\" length=\"-1\" d=\"1\"></IMG>"));
  EXPECT_FALSE(failure_.isPending()) << failure_.description();
  EXPECT_EQ(Hex(fileBytes()), Hex(empty));
}

// A tree built in memory is not bounded the way a parsed one is; the walks of
// the writer keep no stack of their own.
TEST_F(ARewrite, walksAnExifNestedFarDeeperThanAnyParseAllows) {
  doc_ = LoadXml("<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\"></Exif>" + kImg + "</JPEG>");
  // Built from the bottom up, so that no insertion walks the whole chain.
  XmlNode chain = doc_.createElement("IFDX");
  for (int i = 0; i < 200000; ++i) {
    XmlNode parent = doc_.createElement("IFDX");
    parent.appendChild(chain);
    chain = parent;
  }
  doc_.selectSingleNode("/JPEG/Exif").appendChild(chain);
  WriteJpeg(doc_, file_, reporter_, failure_);
  SUCCEED() << "no stack overflow";
}

// A disk that fills up at a given byte of the new file.
struct FullDiskCase {
  std::size_t limit;
  std::vector<std::string> contexts;
};

TEST(AFullDisk, isReportedByThePrimitiveThenByTheRewritesCheckpoint) {
  TempDir dir;
  std::string old = (dir / "a.jpg").string();
  writeFileBytes(old, kOldFile);
  const FullDiskCase cases[] = {
      {0, {"Temp file write failed", "Write to ~a.jpg"}},
      {3, {"Temp file write failed", "~a.jpg write failed"}},
      {8, {"Temp file write failed", "~a.jpg write failed"}},  // the scan header
      {18, {"~a.jpg transfer of image from existing file failed"}},
      {21, {"~a.jpg transfer of image from existing file failed"}},  // the end-of-image marker
  };
  for (const FullDiskCase& c : cases) {
    XmlDocument doc = LoadXml(std::string("<JPEG><APP0 d=\"1\">00</APP0>") + kImg + "</JPEG>");
    FailingOutput output(c.limit);
    RecordingErrorReporter reporter;
    JpegWriter writer(output, reporter);
    int fd = ::open(old.c_str(), O_RDONLY);
    std::int64_t imageOffset = 0;
    WriteJpegContent(writer, doc, fd, old, "~a.jpg", imageOffset);
    ::close(fd);
    EXPECT_EQ(Contexts(reporter), c.contexts) << c.limit;
    EXPECT_TRUE(writer.failed()) << c.limit;
  }
}

TEST(ATempFile, leavesTheTargetAsItWasWhenTheRenameFails) {
  TempDir dir;
  TempFile temp;
  PendingFailure failure;
  ASSERT_TRUE(temp.create((dir / "~t").string(), failure));
  ASSERT_TRUE(temp.append("new", failure));
  ASSERT_TRUE(temp.finish(0644, failure));
  fs::create_directory(dir / "t");
  writeFileBytes(dir / "t" / "inside", "old");
  EXPECT_FALSE(temp.commit((dir / "t").string(), failure));
  EXPECT_EQ(failure.number(), kFailureFile);
  EXPECT_EQ(readFileBytes(dir / "t" / "inside"), "old");
  EXPECT_EQ(readFileBytes(dir / "~t"), "new");
}

// Whatever is found under the temporary name stays as it is and the file is
// not made: another name of a file, a link, a folder.
TEST(ATempFile, neverWritesThroughOrRemovesWhatIsAlreadyThere) {
  struct Case {
    const char* what;
    void (*place)(const fs::path& temp, const fs::path& other);
  };
  const Case cases[] = {
      {"a second name of a file", [](const fs::path& t, const fs::path& o) { fs::create_hard_link(o, t); }},
      {"a symbolic link", [](const fs::path& t, const fs::path& o) { fs::create_symlink(o, t); }},
      {"a folder", [](const fs::path& t, const fs::path&) { fs::create_directory(t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    writeFileBytes(dir / "other", "there");
    c.place(dir / "~t", dir / "other");
    TempFile temp;
    PendingFailure failure;
    EXPECT_FALSE(temp.create((dir / "~t").string(), failure));
    EXPECT_EQ(failure.number(), kFailureFile);
    EXPECT_NE(failure.description().find("File exists"), std::string::npos) << failure.description();
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "~t")));
    EXPECT_EQ(readFileBytes(dir / "other"), "there");
  }
}

// The image data goes from file to file in the kernel; where that cannot go
// on (here a pipe, which copy_file_range refuses) it stops without harm and
// the rewrite appends the rest through memory.
TEST(ATempFile, copiesFromAFileWhereItCanAndLeavesTheRestToTheCaller) {
  TempDir dir;
  writeFileBytes(dir / "old", "0123456789");
  TempFile temp;
  PendingFailure failure;
  ASSERT_TRUE(temp.create((dir / "~t").string(), failure));
  ASSERT_TRUE(temp.append("ab", failure));
  int old = ::open((dir / "old").c_str(), O_RDONLY);
  ASSERT_GE(old, 0);
  EXPECT_EQ(temp.appendFromFile(old, 3, 4), 4);
  // The end of the source ends the copy early.
  EXPECT_EQ(temp.appendFromFile(old, 8, 5), 2);
  ::close(old);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  ASSERT_EQ(::write(pipeEnds[1], "xyz", 3), 3);
  EXPECT_EQ(temp.appendFromFile(pipeEnds[0], 0, 3), 0);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  ASSERT_TRUE(temp.append("cd", failure));
  ASSERT_TRUE(temp.finish(0644, failure));
  EXPECT_EQ(readFileBytes(dir / "~t"), "ab345689cd");
}

TEST(TempFileName, isHiddenBesideThePhotoWithARandomPart) {
  const std::string first = TempFileName("/pics/a.jpg");
  EXPECT_TRUE(std::regex_match(first, std::regex(R"(/pics/\.a\.jpg\.tessaly-[0-9a-z]{8}\.tmp)"))) << first;
  EXPECT_NE(TempFileName("/pics/a.jpg"), first);
  EXPECT_TRUE(std::regex_match(TempFileName("a.jpg"), std::regex(R"(\.a\.jpg\.tessaly-[0-9a-z]{8}\.tmp)")));
  EXPECT_TRUE(IsTempFileNameOf(first.substr(6), "a.jpg"));
  EXPECT_FALSE(IsTempFileNameOf(first.substr(6), "b.jpg"));
  EXPECT_FALSE(IsTempFileNameOf("~a.jpg", "a.jpg"));
  // The longest name a file may have still leaves room for the rest.
  const std::string longest(255, 'n');
  const std::string name = TempFileName("/pics/" + longest);
  EXPECT_EQ(name.size(), std::string("/pics/").size() + 255);
  EXPECT_TRUE(IsTempFileNameOf(name.substr(6), longest));
}

// A file named like another's temporary files in the same folder meets it:
// the ordered rewrites never work on the two at once.
TEST(TempFileName, makesAFileMeetThePhotoWhoseTemporaryNameItHas) {
  TempDir dir, elsewhere;
  const FileKey photo = FileKeyOf((dir / "a.jpg").string());
  const FileKey named = FileKeyOf((dir / ".a.jpg.tessaly-k3v9q0zt.tmp").string());
  EXPECT_TRUE(IsTemporaryOf(named, photo));
  EXPECT_FALSE(IsTemporaryOf(photo, named));
  EXPECT_FALSE(IsTemporaryOf(FileKeyOf((elsewhere / ".a.jpg.tessaly-k3v9q0zt.tmp").string()), photo));
}

}  // namespace
}  // namespace tessaly::test

namespace tessaly::test {
namespace {

// The main window saves its document again without reading the file anew: the
// document must still say where the image data of the rewritten file lie.
TEST(SavingTwice, copiesTheImageDataFromWhereTheFirstSavePutThem) {
  TempDir dir;
  std::string file = (dir / "a.jpg").string();
  // A big-endian Exif block that the rewrite lays out anew, longer than before.
  TiffBuilder tiff(true);
  tiff.at(tiff.directory()).ascii(0x010F, "ab").shorts(0x0112, {1});
  writeFileBytes(file, JpegBuilder().exif(tiff).sos().imageData(hexBytes("0102030405060708")).eoi().bytes());
  JpegXml reader;
  bool changes = false;
  XmlDocument doc = LoadXml(reader.XMLtranslate(file, DecodeOptions{}, changes));
  doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").setText("a longer maker name");
  RecordingErrorReporter reporter;
  PendingFailure failure;
  WriteJpeg(doc, file, reporter, failure);
  ASSERT_FALSE(failure.isPending());
  std::string once = readFileBytes(file);
  WriteJpeg(doc, file, reporter, failure);
  ASSERT_FALSE(failure.isPending()) << reporter.messages.back();
  EXPECT_EQ(Hex(readFileBytes(file)), Hex(once));
  EXPECT_EQ(Hex(once.substr(once.size() - 10)), "01 02 03 04 05 06 07 08 FF D9");
}

}  // namespace
}  // namespace tessaly::test
