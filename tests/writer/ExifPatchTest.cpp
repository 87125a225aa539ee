// The plan of a patched Exif block, and saves that patch: what stays, what is
// written in place, what moves to the end, what is zeroed, and when the block
// is laid out compactly instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "WriterTestSupport.h"
#include "common/ErrorReporter.h"
#include "document/LoadJpeg.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/ExifPatch.h"
#include "writer/OldExifBlock.h"
#include "writer/WriteJpeg.h"

namespace tessaly::test {
namespace {

std::string Zeros(std::size_t n) { return std::string(n, '\0'); }

// A little-endian block with IFD0, the Exif and the GPS directory:
//
//   0 header | 8 IFD0: 010F "Canon" -> 50, 8769 -> 56, 8825 -> 74 | 50 "Canon" 00 |
//   56 IFDE: 9000 "0230" | 74 IFDG: 0000 02020000, 0002 -> 104 | 104 three rationals | 128
std::string ThreeDirectoryBlock() {
  std::string t = "II*" + Zeros(1) + le32(8);
  t += le16(3) + le16(0x010F) + le16(kAscii) + le32(6) + le32(50);
  t += le16(0x8769) + le16(kLong) + le32(1) + le32(56);
  t += le16(0x8825) + le16(kLong) + le32(1) + le32(74) + le32(0);
  t += std::string("Canon\0", 6);
  t += le16(1) + le16(0x9000) + le16(kUndefined) + le32(4) + "0230" + le32(0);
  t += le16(2) + le16(0x0000) + le16(kByte) + le32(4) + hexBytes("02020000");
  t += le16(0x0002) + le16(kRational) + le32(3) + le32(104) + le32(0);
  for (std::uint32_t v : {52u, 1u, 30u, 1u, 1234u, 100u}) t += le32(v);
  return t;
}

// The document of a file holding the block, edited.
struct Patched {
  OldExifBlock old;
  std::optional<ExifPatchPlan> plan;
  std::vector<std::string> messages;
};

Patched PlanFor(const std::string& tiff, const std::function<void(XmlDocument&)>& edit) {
  TempDir dir;
  const std::string file = (dir / "a.jpg").string();
  writeFileBytes(file, JpegBuilder().exifBytes(tiff).finish().bytes());
  LoadedJpeg loaded = LoadJpegDocument(file);
  EXPECT_TRUE(loaded.loaded());
  if (edit) edit(loaded.doc);
  Patched patched{WalkOldBlock(tiff), std::nullopt, {}};
  MemoryOutput output;
  RecordingErrorReporter reporter;
  JpegWriter writer(output, reporter);
  patched.plan = PlanExifPatch(writer, loaded.doc.selectSingleNode("/JPEG/Exif"), patched.old);
  patched.messages = reporter.messages;
  return patched;
}

void SetText(XmlDocument& doc, const std::string& xpath, const std::string& text) {
  XmlNode node = doc.selectSingleNode(xpath);
  ASSERT_TRUE(node) << xpath;
  node.setText(text);
}

void Remove(XmlDocument& doc, const std::string& xpath) {
  XmlNode node = doc.selectSingleNode(xpath);
  ASSERT_TRUE(node) << xpath;
  node.parentNode().removeChild(node);
}

// old with bytes put at offsets (the block grown with zeros where needed).
std::string With(std::string old, std::initializer_list<std::pair<std::size_t, std::string>> changes) {
  for (const auto& [at, bytes] : changes) {
    if (old.size() < at + bytes.size()) old.resize(at + bytes.size(), '\0');
    old.replace(at, bytes.size(), bytes);
  }
  return old;
}

TEST(AnExifPatchPlan, keepsEveryPartOfAnUnchangedDocument) {
  const std::string tiff = ThreeDirectoryBlock();
  const Patched patched = PlanFor(tiff, {});
  ASSERT_TRUE(patched.plan);
  EXPECT_EQ(Hex(patched.plan->tiff), Hex(tiff));
  for (const PlannedPart& part : patched.plan->parts) {
    EXPECT_EQ(part.fate, PartFate::Kept) << part.name;
    EXPECT_EQ(part.from, part.to) << part.name;
  }
}

TEST(AnExifPatchPlan, writesAChangedValueInItsPlaceInlineOrAtTheEnd) {
  const std::string tiff = ThreeDirectoryBlock();
  const std::string make = "IFD0 010F";
  const struct {
    const char* text;
    PartFate fate;
    std::int64_t to;
    std::string expected;
  } cases[] = {
      {"Nikon", PartFate::InPlace, 50, With(tiff, {{50, std::string("Nikon\0", 6)}})},
      // The rest of the old place is zeroed.
      {"Sony", PartFate::InPlace, 50, With(tiff, {{14, le32(5)}, {50, std::string("Sony\0\0", 6)}})},
      // Four bytes fit the value field; the old place is zeroed.
      {"Fuj", PartFate::Removed, -1, With(tiff, {{14, le32(4)}, {18, std::string("Fuj\0", 4)}, {50, Zeros(6)}})},
      {"A longer camera name", PartFate::Moved, 128,
       With(tiff, {{14, le32(21)}, {18, le32(128)}, {50, Zeros(6)}, {128, std::string("A longer camera name\0", 21)}})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Patched patched = PlanFor(tiff, [&](XmlDocument& doc) { SetText(doc, "/JPEG/Exif/IFD[@id='010F']", c.text); });
    ASSERT_TRUE(patched.plan);
    ASSERT_TRUE(patched.plan->part(make));
    EXPECT_EQ(patched.plan->part(make)->fate, c.fate);
    EXPECT_EQ(patched.plan->part(make)->to, c.to);
    EXPECT_EQ(patched.plan->part("IFD0")->fate, PartFate::Kept);
    EXPECT_EQ(Hex(patched.plan->tiff), Hex(c.expected));
  }
}

TEST(AnExifPatchPlan, movesADirectoryThatGainedEntriesAndRewritesOneThatLostSomeInPlace) {
  const std::string tiff = ThreeDirectoryBlock();
  // Orientation added: IFD0 goes to the end, entries in their old order with
  // the new one where its tag sorts, and only the header's offset points there.
  const Patched grown = PlanFor(tiff, [](XmlDocument& doc) {
    XmlNode exif = doc.selectSingleNode("/JPEG/Exif");
    XmlNode entry = doc.createElement("IFD");
    entry.setAttribute("id", "0112");
    entry.setAttribute("d", "3");
    entry.setText("6");
    exif.insertBefore(entry, doc.selectSingleNode("/JPEG/Exif/IFDE"));
  });
  ASSERT_TRUE(grown.plan);
  EXPECT_EQ(grown.plan->part("IFD0")->fate, PartFate::Moved);
  EXPECT_EQ(grown.plan->part("IFD0")->to, 128);
  const std::string ifd0 = le16(4) + tiff.substr(10, 12) + le16(0x0112) + le16(kShort) + le32(1) + le32(6) +
                           tiff.substr(22, 24) + le32(0);
  EXPECT_EQ(Hex(grown.plan->tiff), Hex(With(tiff, {{4, le32(128)}, {8, Zeros(42)}, {128, ifd0}})));

  // The GPS directory deleted with its pointer: IFD0 shrinks in place, and
  // the directory and its values are zeros.
  const Patched shrunk = PlanFor(tiff, [](XmlDocument& doc) {
    Remove(doc, "/JPEG/Exif/IFDG");
    Remove(doc, "/JPEG/Exif/IFD[@id='8825']");
  });
  ASSERT_TRUE(shrunk.plan);
  EXPECT_EQ(shrunk.plan->part("IFD0")->fate, PartFate::InPlace);
  EXPECT_EQ(shrunk.plan->part("IFDG")->fate, PartFate::Removed);
  EXPECT_EQ(Hex(shrunk.plan->tiff), Hex(With(tiff, {{8, le16(2)}, {34, le32(0) + Zeros(12)}, {74, Zeros(54)}})));
}

// Some writers let XResolution and YResolution share their bytes: a change of
// one goes elsewhere, and the other keeps its value.
TEST(AnExifPatchPlan, neverWritesOverAValueAnotherEntryShares) {
  std::string t = "II*" + Zeros(1) + le32(8);
  t += le16(2) + le16(0x011A) + le16(kRational) + le32(1) + le32(38);
  t += le16(0x011B) + le16(kRational) + le32(1) + le32(38) + le32(0);
  t += le32(72) + le32(1);
  const Patched patched = PlanFor(t, [](XmlDocument& doc) { SetText(doc, "/JPEG/Exif/IFD[@id='011A']", "300/1"); });
  ASSERT_TRUE(patched.plan);
  EXPECT_EQ(patched.plan->part("IFD0 011A")->fate, PartFate::Moved);
  EXPECT_EQ(Hex(patched.plan->tiff), Hex(With(t, {{18, le32(46)}, {46, le32(300) + le32(1)}})));
}

TEST(AnExifPatchPlan, reportsAValueItCannotWrite) {
  const Patched patched = PlanFor(ThreeDirectoryBlock(), [](XmlDocument& doc) {
    SetText(doc, "/JPEG/Exif/IFDG/IFD[@id='0002']", "52/1,30");
  });
  EXPECT_FALSE(patched.plan);
  ASSERT_FALSE(patched.messages.empty());
  EXPECT_NE(patched.messages.back().find("Data format 5 error:52/1,30"), std::string::npos) << patched.messages.back();
}

// A save that patches: the old file on disk, the document edited, the file saved.
struct Saved {
  std::string before, after;
  XmlDocument reread;
  std::vector<std::string> messages;
  std::vector<std::string> texts;  // the saved document's entry texts, as the save left them
};

std::vector<std::string> EntryTexts(const XmlDocument& doc) {
  std::vector<std::string> texts;
  for (XmlNode entry : doc.selectNodes("/JPEG/Exif//IFD")) texts.push_back(entry.getAttribute("id") + "=" + entry.text());
  return texts;
}

Saved SaveFile(const std::string& bytes, const std::function<void(XmlDocument&)>& edit) {
  TempDir dir;
  const std::string file = (dir / "a.jpg").string();
  writeFileBytes(file, bytes);
  LoadedJpeg loaded = LoadJpegDocument(file);
  EXPECT_TRUE(loaded.loaded());
  if (edit) edit(loaded.doc);
  RecordingErrorReporter reporter;
  PendingFailure failure;
  WriteJpeg(loaded.doc, file, reporter, failure);
  EXPECT_FALSE(failure) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  return Saved{bytes, readFileBytes(file), LoadJpegDocument(file).doc, reporter.messages, EntryTexts(loaded.doc)};
}

std::string TiffOf(const std::string& file) {
  const std::size_t at = file.find(std::string("Exif\0\0", 6));
  if (at == std::string::npos) return {};
  const std::size_t length = static_cast<unsigned char>(file[at - 2]) << 8 | static_cast<unsigned char>(file[at - 1]);
  return file.substr(at + 6, length - 8);
}

// Bytes no part of the block explains, and values other writers would
// normalise, all through an edit elsewhere:
//
//   0 header | 8 IFD0, unsorted: 0131 -> 68, 0112 = 1, 010F -> 62, C612 -> 74 (a private directory) |
//   62 "ab" 01 "cde" (no terminator) | 68 "Soft" 00, then a pad byte AA | 74 the private directory |
//   92 "TRAILING"
std::string OddBlock() {
  std::string t = "II*" + Zeros(1) + le32(8);
  t += le16(4) + le16(0x0131) + le16(kAscii) + le32(5) + le32(68);
  t += le16(0x0112) + le16(kShort) + le32(1) + le32(1);
  t += le16(0x010F) + le16(kAscii) + le32(6) + le32(62);
  t += le16(0xC612) + le16(kLong) + le32(1) + le32(74) + le32(0);
  t += std::string("ab\x01" "cde", 6);
  t += std::string("Soft\0\xAA", 6);
  t += le16(1) + le16(0x0001) + le16(kShort) + le32(1) + le32(7) + le32(0);
  t += "TRAILING";
  return t;
}

TEST(APatchingSave, changesOnlyWhatTheEditChanged) {
  const std::string tiff = OddBlock();
  const std::string file = JpegBuilder().exifBytes(tiff).finish().bytes();
  const Saved inPlace = SaveFile(file, [](XmlDocument& doc) { SetText(doc, "/JPEG/Exif/IFD[@id='0112']", "6"); });
  EXPECT_EQ(Hex(TiffOf(inPlace.after)), Hex(With(tiff, {{30, le16(6)}})));
  EXPECT_EQ(inPlace.reread.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").text(), "abcde");

  // Artist added: IFD0 moves to the end, nothing else moves.
  const Saved grown = SaveFile(file, [](XmlDocument& doc) {
    XmlNode entry = doc.createElement("IFD");
    entry.setAttribute("id", "013B");
    entry.setAttribute("d", "2");
    entry.setText("Ann");
    doc.selectSingleNode("/JPEG/Exif").appendChild(entry);
  });
  const std::string ifd0 = le16(5) + tiff.substr(10, 36) + le16(0x013B) + le16(kAscii) + le32(4) + "Ann" + Zeros(1) +
                           tiff.substr(46, 12) + le32(0);
  EXPECT_EQ(Hex(TiffOf(grown.after)), Hex(With(tiff, {{4, le32(100)}, {8, Zeros(54)}, {100, ifd0}})));
  EXPECT_EQ(grown.reread.selectSingleNode("/JPEG/Exif/IFD[@id='013B']").text(), "Ann");
  EXPECT_EQ(grown.reread.selectSingleNode("/JPEG/Exif/IFD[@id='C612']").text(), "74");
  EXPECT_TRUE(grown.messages.empty());
}

// After a save the document tells the truth: its pointer texts are those of
// the file on disk, whether a part moved or not.
TEST(APatchingSave, leavesTheDocumentDescribingTheFileOnDisk) {
  const std::string file = JpegBuilder().exifBytes(ThreeDirectoryBlock()).finish().bytes();
  const Saved saved = SaveFile(file, [](XmlDocument& doc) {
    SetText(doc, "/JPEG/Exif/IFD[@id='8825']", "9999");
    XmlNode entry = doc.createElement("IFD");
    entry.setAttribute("id", "9003");
    entry.setAttribute("d", "2");
    entry.setText("2026:12:31 08:00:00");
    doc.selectSingleNode("/JPEG/Exif/IFDE").appendChild(entry);
  });
  EXPECT_EQ(saved.texts, EntryTexts(saved.reread));
  EXPECT_EQ(saved.reread.selectSingleNode("/JPEG/Exif/IFD[@id='8769']").text(), "128");
  EXPECT_EQ(saved.reread.selectSingleNode("/JPEG/Exif/IFD[@id='8825']").text(), "74");
}

// A patch that would outgrow the segment: the block is laid out compactly, and
// the save says so.
TEST(APatchingSave, laysTheBlockOutCompactlyWhenThePatchWouldNotFit) {
  std::string t = "II*" + Zeros(1) + le32(8);
  t += le16(2) + le16(0x010F) + le16(kAscii) + le32(6) + le32(38);
  t += le16(0xEA1C) + le16(kUndefined) + le32(64800) + le32(44) + le32(0);
  t += std::string("Canon\0", 6) + std::string(64800, 'P') + std::string(200, 'J');
  const std::string model(679, 'M');
  const Saved saved = SaveFile(JpegBuilder().exifBytes(t).finish().bytes(),
                               [&](XmlDocument& doc) { SetText(doc, "/JPEG/Exif/IFD[@id='010F']", model); });
  EXPECT_EQ(saved.reread.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").text(), model);
  EXPECT_EQ(TiffOf(saved.after).size(), 8u + 30 + 680 + 64800);
  ASSERT_EQ(saved.messages.size(), 1u);
  EXPECT_NE(saved.messages[0].find("laid out afresh"), std::string::npos) << saved.messages[0];
}

// A file without an Exif block that gets one: the block carries what the
// standard requires, and exiftool finds nothing missing.
TEST(ANewExifBlock, carriesWhatTheStandardRequires) {
  if (std::system("exiftool -ver > /dev/null 2>&1") != 0) GTEST_SKIP() << "exiftool is not installed";
  TempDir dir;
  const std::string file = (dir / "a.jpg").string();
  // The frame header: 8 bits, 68 lines of 100 samples, three components.
  writeFileBytes(file, JpegBuilder().app0().segment(0xFFC0, hexBytes("08 0044 0064 03 012200 021101 031101")).finish().bytes());
  LoadedJpeg loaded = LoadJpegDocument(file);
  XmlNode exif = loaded.doc.createElement("Exif");
  exif.setAttribute("id", "FFE1");
  exif.setAttribute("byteSeq", "II");
  exif.setAttribute("d", "7");
  XmlNode artist = loaded.doc.createElement("IFD");
  artist.setAttribute("id", "013B");
  artist.setAttribute("d", "2");
  artist.setText("Ann Lee");
  exif.appendChild(artist);
  XmlNode root = loaded.doc.documentElement();
  root.insertBefore(exif, root.firstChild().nextSibling());
  RecordingErrorReporter reporter;
  PendingFailure failure;
  WriteJpeg(loaded.doc, file, reporter, failure);
  ASSERT_FALSE(failure) << (reporter.messages.empty() ? "" : reporter.messages[0]);

  std::string output;
  if (FILE* pipe = ::popen(("exiftool -validate -warning -a -s '" + file + "' 2>&1").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    ::pclose(pipe);
  }
  EXPECT_NE(output.find("Validate                        : OK"), std::string::npos) << output;
  const XmlDocument reread = LoadJpegDocument(file).doc;
  EXPECT_EQ(reread.selectSingleNode("/JPEG/Exif/IFD[@id='013B']").text(), "Ann Lee");
  EXPECT_EQ(reread.selectSingleNode("/JPEG/Exif/IFDE/IFD[@id='A002']").text(), "100");
}

}  // namespace
}  // namespace tessaly::test
