// Every sample file read, rewritten and read again, on copies: a rewrite
// without edits gives every byte back, the document reads the same, and
// exiftool finds every tag and nothing new to complain of; a set of Artist
// changes no byte of the Exif block outside IFD0, the header's offset of
// IFD0 and the old Artist value.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "document/JpegXml.h"
#include "support/CliRun.h"
#include "support/TestPaths.h"
#include "writer/OldExifBlock.h"
#include "writer/WriteJpeg.h"
#include "writer/WriterTestSupport.h"

namespace tessaly::test {
namespace {

namespace fs = std::filesystem;

XmlDocument ReadDocument(const fs::path& file) {
  JpegXml reader;
  bool changes = false;
  std::string text = reader.XMLtranslate(file.string(), DecodeOptions{}, changes);
  EXPECT_FALSE(reader.failure().isPending()) << file << ": " << reader.failure().description();
  return LoadXml(text);
}

struct Image {
  std::int64_t offset = 0;
  std::int64_t length = 0;
};

Image ImageOf(const XmlDocument& doc) {
  XmlNode img = doc.selectSingleNode("/JPEG/IMG");
  return Image{std::stoll(img.getAttribute("offset")), std::stoll(img.getAttribute("length"))};
}

// Offsets the layout sets afresh on every save.
const std::set<std::string> kPointerTags = {"8769", "A005", "8825", "927C", "0201", "0111"};

bool Undecoded(const std::string& id, const std::string& d) {
  int type = std::stoi(d);
  bool unicode = type == 11 && id >= "9C9B" && id <= "9C9F";
  return type < 1 || type > 11 || (type == 11 && !unicode);
}

// "IFDE/9003#0" -> d and text of every entry.
std::map<std::string, std::pair<std::string, std::string>> Entries(const XmlDocument& doc) {
  std::map<std::string, std::pair<std::string, std::string>> entries;
  std::map<std::string, int> seen;
  int exifIndex = 0;
  for (XmlNode exif : doc.selectNodes("/JPEG/Exif")) {
    for (XmlNode entry : exif.selectNodes(".//IFD")) {
      std::string key =
          std::to_string(exifIndex) + "/" + entry.parentNode().nodeName() + "/" + entry.getAttribute("id");
      key += "#" + std::to_string(seen[key]++);
      entries[key] = {entry.getAttribute("d"), entry.text()};
    }
    ++exifIndex;
  }
  return entries;
}

// Texts of everything that is not an entry: segments, maker note, thumbnail.
std::vector<std::string> Segments(const XmlDocument& doc) {
  std::vector<std::string> segments;
  for (XmlNode element : doc.selectNodes("/JPEG/* | /JPEG/Exif/IFDE/MAKE | /JPEG/Exif/IFD1/THUM")) {
    std::string name = element.nodeName();
    if (name == "Exif" || name == "IMG") {
      segments.push_back(name);
    } else if (name == "Exif1") {
      segments.push_back(name + " " + element.getAttribute("ns") + " " + Exif1Text(element));
    } else {
      segments.push_back(name + " " + element.getAttribute("id") + " " + element.text());
    }
  }
  return segments;
}

std::string Run(const std::string& command) {
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    ::pclose(pipe);
  }
  return output;
}

bool HaveExiftool() {
  static const bool have = std::system("exiftool -ver > /dev/null 2>&1") == 0;
  return have;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// exiftool's output for two files at once (one run costs more than the reading):
// the lines of each, split at its "======== FILE" headers.
std::pair<std::string, std::string> ExiftoolPair(const std::string& options, const fs::path& a, const fs::path& b) {
  std::string output = Run("exiftool " + options + " " + Quoted(a) + " " + Quoted(b) + " 2>/dev/null");
  std::size_t second = output.find("======== " + b.string());
  std::string first = output.substr(0, second);
  return {first, second == std::string::npos ? std::string() : output.substr(second)};
}

// exiftool's -args lines as tag -> value, without the groups that describe the
// file rather than its metadata and the offset tags. The maker notes' tags are
// in: a kept maker note decodes as before.
std::map<std::string, std::string> Tags(const std::string& output) {
  std::map<std::string, std::string> tags;
  std::istringstream lines(output);
  std::string line, last;
  while (std::getline(lines, line)) {
    if (line.rfind("========", 0) == 0 || line.find("image files read") != std::string::npos) continue;
    if (line.empty() || line[0] != '-') {
      if (!last.empty()) tags[last] += "\n" + line;  // a value over several lines
      continue;
    }
    std::size_t eq = line.find('=');
    std::string tag = line.substr(1, eq - 1);
    last.clear();
    if (tag.rfind("File:", 0) == 0 || tag.rfind("ExifTool:", 0) == 0 || tag.find("Offset") != std::string::npos) {
      continue;
    }
    tags[tag] = eq == std::string::npos ? "" : line.substr(eq + 1);
    last = tag;
  }
  return tags;
}

// The validation complaints, minor ones included.
// A complaint about an entry of a directory the original already had as bad
// ("Bad PreviewIFD directory": it points at bytes that belong to another part
// of the block, which the rewrite lays out anew) is no new one.
bool AlreadyBad(const std::string& complaint, const std::string& oldValidation) {
  const std::size_t forAt = complaint.find(" for ");
  const std::size_t entryAt = complaint.find(" entry ", forAt);
  if (forAt == std::string::npos || entryAt == std::string::npos) return false;
  const std::string directory = complaint.substr(forAt + 5, entryAt - (forAt + 5));
  return oldValidation.find("Bad " + directory + " directory") != std::string::npos;
}

std::set<std::string> Complaints(const std::string& output) {
  std::set<std::string> complaints;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("-Warning=", 0) != 0 && line.rfind("-Error=", 0) != 0) continue;
    complaints.insert(line);
  }
  return complaints;
}

class ASampleFile : public testing::TestWithParam<fs::path> {};

TEST_P(ASampleFile, survivesARewriteWithItsImageDataAndMetadata) {
  const fs::path& sample = GetParam();
  TempDir dir;
  fs::path file = dir / sample.filename();
  fs::path original = dir / ("original-" + sample.filename().string());
  fs::copy_file(sample, file);
  fs::copy_file(sample, original);
  std::string before = readFileBytes(file);

  XmlDocument doc = ReadDocument(file);
  ASSERT_TRUE(doc.selectSingleNode("/JPEG/IMG")) << "the reader finds no image data";
  Image oldImage = ImageOf(doc);
  auto oldEntries = Entries(doc);
  auto oldSegments = Segments(doc);
  XmlNode makerNote = doc.selectSingleNode("/JPEG/Exif/IFDE/IFD[@id='927C']");
  const std::string makerNoteAt = makerNote ? makerNote.text() : std::string();

  RecordingErrorReporter reporter;
  PendingFailure failure;
  WriteJpeg(doc, file.string(), reporter, failure);
  ASSERT_FALSE(failure.isPending()) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  EXPECT_TRUE(reporter.messages.empty());
  for (const std::string& name : folderEntries(dir.path())) EXPECT_NE(name[0], '.') << "left beside it: " << name;
  std::string after = readFileBytes(file);
  ASSERT_GE(after.size(), 4u);
  EXPECT_TRUE(after == before) << "a rewrite without edits changed the file";

  // Every byte from the image data to the end of the file, trailers included.
  XmlDocument reread = ReadDocument(file);
  Image newImage = ImageOf(reread);
  EXPECT_EQ(newImage.length, oldImage.length);
  EXPECT_TRUE(after.compare(newImage.offset - 1, std::string::npos, before, oldImage.offset - 1) == 0)
      << "image data or the bytes after it differ";

  EXPECT_EQ(Segments(reread), oldSegments);
  auto newEntries = Entries(reread);
  for (const auto& [key, value] : oldEntries) {
    std::string id = key.substr(key.rfind('/') + 1, 4);
    if (kPointerTags.count(id) || Undecoded(id, value.first)) continue;
    auto found = newEntries.find(key);
    ASSERT_NE(found, newEntries.end()) << key << " is gone";
    EXPECT_EQ(found->second, value) << key;
  }

  // Rewriting the rewritten file changes no byte.
  XmlDocument again = ReadDocument(file);
  WriteJpeg(again, file.string(), reporter, failure);
  ASSERT_FALSE(failure.isPending());
  EXPECT_TRUE(readFileBytes(file) == after) << "a second rewrite changed the file";

  if (!HaveExiftool()) return;
  auto [oldListing, newListing] = ExiftoolPair("-args -a -G0:1 -n -e", original, file);
  auto oldTags = Tags(oldListing);
  auto newTags = Tags(newListing);
  ASSERT_FALSE(oldTags.empty());
  for (const auto& [tag, value] : oldTags) {
    std::string now = newTags.count(tag) ? newTags[tag] : "(missing)";
    // This camera's maker note points its FlashExposureComp at the bytes of a
    // value of the Exif directory, which the rewrite lays out anew.
    if (sample.filename() == "Konica_Minolta_DiMAGE_Z3.jpg" && tag == "MakerNotes:Minolta:FlashExposureComp") continue;
    EXPECT_EQ(now, value) << tag;
  }
  auto [oldValidation, newValidation] = ExiftoolPair("-validate -warning -error -a -args", original, file);
  std::set<std::string> oldComplaints = Complaints(oldValidation);
  for (const std::string& complaint : Complaints(newValidation)) {
    if (oldComplaints.count(complaint) || AlreadyBad(complaint, oldValidation)) continue;
    ADD_FAILURE() << "exiftool -validate: " << complaint;
  }
}

// The Exif segment of a file: where its TIFF block starts and how long it is; none without one.
std::optional<std::pair<std::size_t, std::size_t>> TiffBlockOf(const std::string& file) {
  const std::string identifier("Exif\0\0", 6);
  for (std::size_t at = 0; (at = file.find(identifier, at)) != std::string::npos; ++at) {
    if (at < 4 || file.compare(at - 4, 2, "\xFF\xE1") != 0) continue;
    const std::size_t length = static_cast<unsigned char>(file[at - 2]) << 8 | static_cast<unsigned char>(file[at - 1]);
    return std::make_pair(at + 6, length - 8);
  }
  return std::nullopt;
}

TEST_P(ASampleFile, keepsEveryByteOutsideIfd0AndTheValueWhenArtistIsSet) {
  const fs::path& sample = GetParam();
  TempDir dir;
  fs::path file = dir / sample.filename();
  fs::copy_file(sample, file);
  const std::string before = readFileBytes(file);
  const auto oldBlock = TiffBlockOf(before);
  CliRun run = RunCli("set --tag Exif:Artist --value 'Ann Lee' " + Quoted(file));
  if (run.status != 0) GTEST_SKIP() << "no Artist to set here: " << run.err;
  const std::string after = readFileBytes(file);
  EXPECT_EQ(ReadDocument(file).selectSingleNode("/JPEG/Exif/IFD[@id='013B']").text(), "Ann Lee");
  const auto newBlock = TiffBlockOf(after);
  ASSERT_TRUE(newBlock);
  if (!oldBlock) return;
  const std::string oldTiff = before.substr(oldBlock->first, oldBlock->second);
  const std::string newTiff = after.substr(newBlock->first, newBlock->second);
  ASSERT_GE(newTiff.size(), oldTiff.size());
  // The values that may change: Artist's, and those of the copies the save
  // keeps in step with it (XPAuthor).
  const OldExifBlock old = WalkOldBlock(oldTiff);
  const OldExifBlock now = WalkOldBlock(newTiff);
  auto changedText = [&](const OldEntry& entry) {
    const OldDirectory* ifd0 = now.directory(ExifDirectory::Ifd0);
    for (const OldEntry& e : ifd0 ? ifd0->entries : std::vector<OldEntry>()) {
      if (e.where.tag == entry.where.tag) return e.text.text != entry.text.text;
    }
    return true;
  };
  std::vector<ByteRange> free = {{4, 8}};
  if (const OldDirectory* ifd0 = old.directory(ExifDirectory::Ifd0)) {
    free.push_back(ifd0->range());
    for (const OldEntry& entry : ifd0->entries) {
      if (changedText(entry) && !entry.where.inlined()) {
        free.push_back({static_cast<std::int64_t>(entry.where.valueAt),
                        static_cast<std::int64_t>(entry.where.valueAt + entry.where.valueSize)});
      }
    }
  }
  for (std::size_t at = 0; at < oldTiff.size(); ++at) {
    const bool mayChange = std::any_of(free.begin(), free.end(), [&](const ByteRange& r) {
      return static_cast<std::int64_t>(at) >= r.start && static_cast<std::int64_t>(at) < r.end;
    });
    if (!mayChange && oldTiff[at] != newTiff[at]) {
      ADD_FAILURE() << "byte " << at << " of the Exif block changed";
      break;
    }
  }
  if (!HaveExiftool()) return;
  auto [oldValidation, newValidation] = ExiftoolPair("-validate -warning -error -a -args", sample, file);
  std::set<std::string> oldComplaints = Complaints(oldValidation);
  for (const std::string& complaint : Complaints(newValidation)) {
    if (!oldComplaints.count(complaint)) ADD_FAILURE() << "exiftool -validate: " << complaint;
  }
}

std::string TestName(const testing::TestParamInfo<fs::path>& info) {
  std::string name = fs::relative(info.param, corpusDir()).string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, ASampleFile, testing::ValuesIn(corpusFiles()), TestName);

}  // namespace
}  // namespace tessaly::test
