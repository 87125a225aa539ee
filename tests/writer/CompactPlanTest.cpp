// The compact layout as a plan: where every part goes, the block's bytes, and
// a document that learns the layout only from the plan.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "WriterTestSupport.h"
#include "common/ErrorReporter.h"
#include "document/LoadJpeg.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/CompactPlan.h"
#include "writer/OldExifBlock.h"
#include "writer/WriteJpeg.h"

namespace tessaly::test {
namespace {

std::string Zeros(std::size_t n) { return std::string(n, '\0'); }

// IFD0 at 8 links IFDE at 26, whose maker note lies at 100 behind 56 bytes no
// part claims.
std::string MakerNoteBlock() {
  std::string t = "II*" + Zeros(1) + le32(8);
  t += le16(1) + le16(0x8769) + le16(kLong) + le32(1) + le32(26) + le32(0);
  t += le16(1) + le16(0x927C) + le16(kUndefined) + le32(8) + le32(100) + le32(0);
  t += Zeros(56) + "MAKERNOT";
  return t;
}

// IFD0 at 8 links IFD1 at 26, whose JPEG thumbnail lies at 56.
std::string ThumbnailBlock() {
  std::string t = "II*" + Zeros(1) + le32(8);
  t += le16(1) + le16(0x0112) + le16(kShort) + le32(1) + le32(1) + le32(26);
  t += le16(2) + le16(0x0201) + le16(kLong) + le32(1) + le32(56);
  t += le16(0x0202) + le16(kLong) + le32(1) + le32(4) + le32(0);
  t += hexBytes("FFD8FFD9");
  return t;
}

struct Part {
  std::string name;
  PartFate fate;
  std::int64_t from, to;
  bool operator==(const Part&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Part& p) {
  return out << p.name << " " << static_cast<int>(p.fate) << " " << p.from << "->" << p.to;
}

struct PlanCase {
  const char* name;
  std::string file;  // a JPEG whose Exif block is the old block; "" for none
  std::string exif;  // without a file: the document's Exif element
  std::vector<Part> parts;
  std::string tiff;     // the block planned
  const char* pointer;  // an entry whose text the layout sets, and that text
  const char* pointerText;
};

TEST(ACompactPlan, placesEveryPartAndLeavesTheDocumentUntilItIsStored) {
  std::string fresh = "II*" + Zeros(1) + le32(8);
  fresh += le16(2) + le16(0x010F) + le16(kAscii) + le32(6) + le32(38);
  fresh += le16(0x8769) + le16(kLong) + le32(1) + le32(44) + le32(0) + std::string("Canon\0", 6);
  fresh += le16(1) + le16(0x829A) + le16(kRational) + le32(1) + le32(62) + le32(0) + le32(1) + le32(60);
  const PlanCase cases[] = {
      {"no old block",
       "",
       "<Exif byteSeq=\"II\"><IFD id=\"010F\" d=\"2\">Canon</IFD><IFD id=\"8769\" d=\"4\">0</IFD>"
       "<IFDE><IFD id=\"829A\" d=\"5\">1/60</IFD></IFDE></Exif>",
       {{"IFD0", PartFate::Added, -1, 8},
        {"IFD0 010F", PartFate::Added, -1, 38},
        {"IFDE", PartFate::Added, -1, 44},
        {"IFDE 829A", PartFate::Added, -1, 62}},
       fresh,
       "/Exif/IFD[@id='8769']",
       "44"},
      // The maker note and the bytes around it stay; the directories before
      // it are laid out where they were, so the block comes back unchanged.
      {"maker note kept in place",
       JpegBuilder().exifBytes(MakerNoteBlock()).finish().bytes(),
       "",
       {{"IFD0", PartFate::InPlace, 8, 8}, {"IFDE", PartFate::InPlace, 26, 26}, {"MAKE", PartFate::Kept, 100, 100}},
       MakerNoteBlock(),
       "/JPEG/Exif/IFD[@id='8769']",
       "26"},
      {"thumbnail",
       JpegBuilder().exifBytes(ThumbnailBlock()).finish().bytes(),
       "",
       {{"IFD0", PartFate::InPlace, 8, 8}, {"IFD1", PartFate::InPlace, 26, 26}, {"THUM", PartFate::Kept, 56, 56}},
       ThumbnailBlock(),
       "/JPEG/Exif/IFD1/IFD[@id='0201']",
       "56"},
  };
  for (const PlanCase& c : cases) {
    XmlDocument doc;
    std::optional<OldExifBlock> old;
    TempDir dir;
    if (c.file.empty()) {
      doc = LoadXml(c.exif);
    } else {
      const std::string file = (dir / "a.jpg").string();
      writeFileBytes(file, c.file);
      doc = LoadJpegDocument(file).doc;
      const std::size_t at = c.file.find(std::string("Exif\0\0", 6));
      const std::size_t length =
          static_cast<unsigned char>(c.file[at - 2]) << 8 | static_cast<unsigned char>(c.file[at - 1]);
      old = WalkOldBlock(c.file.substr(at + 6, length - 8));
    }
    XmlNode exif = doc.selectSingleNode(c.file.empty() ? "/Exif" : "/JPEG/Exif");
    ASSERT_TRUE(exif) << c.name;
    XmlNode pointer = doc.selectSingleNode(c.pointer);
    ASSERT_TRUE(pointer) << c.name;
    pointer.setText("7");  // a text the layout must replace
    exif.removeAttribute("o");

    std::optional<ExifPatchPlan> plan;
    const Written written = WriteWith([&](JpegWriter& w) { plan = PlanCompactExif(w, exif, old ? &*old : nullptr); });
    ASSERT_TRUE(plan) << c.name;
    EXPECT_FALSE(written.failed) << c.name;
    EXPECT_TRUE(written.bytes.empty()) << c.name << ": planning writes nothing";
    std::vector<Part> parts;
    for (const PlannedPart& p : plan->parts) parts.push_back({p.name, p.fate, p.from, p.to});
    EXPECT_EQ(parts, c.parts) << c.name;
    EXPECT_EQ(Hex(plan->tiff), Hex(c.tiff)) << c.name;

    EXPECT_EQ(pointer.text(), "7") << c.name << ": the document waits for the save";
    EXPECT_EQ(exif.getAttribute("o"), "") << c.name;
    StoreLayout(*plan);
    EXPECT_EQ(pointer.text(), c.pointerText) << c.name;
    EXPECT_EQ(exif.getAttribute("o"), "8") << c.name;
  }
}

// A save laid out compactly (the byte order turned) leaves the document
// describing the file on disk; one that fails leaves it as it was.
TEST(ACompactSave, storesItsLayoutOnlyOnceTheFileIsWritten) {
  TempDir dir;
  const std::string file = (dir / "a.jpg").string();
  writeFileBytes(file, JpegBuilder().exifBytes(MakerNoteBlock()).finish().bytes());
  LoadedJpeg loaded = LoadJpegDocument(file);
  ASSERT_TRUE(loaded.loaded());
  XmlNode exif = loaded.doc.selectSingleNode("/JPEG/Exif");
  exif.setAttribute("byteSeq", "MM");
  XmlNode pointer = loaded.doc.selectSingleNode("/JPEG/Exif/IFD[@id='8769']");
  pointer.setText("9999");

  // A value that cannot be written fails the save after the layout is done.
  XmlNode bad = loaded.doc.createElement("IFD");
  bad.setAttribute("id", "011A");
  bad.setAttribute("d", "5");
  bad.setText("72");
  exif.appendChild(bad);
  RecordingErrorReporter reporter;
  PendingFailure failed;
  WriteJpeg(loaded.doc, file, reporter, failed);
  ASSERT_TRUE(failed);
  EXPECT_EQ(pointer.text(), "9999");

  exif.removeChild(bad);
  PendingFailure failure;
  WriteJpeg(loaded.doc, file, reporter, failure);
  ASSERT_FALSE(failure) << reporter.messages.back();
  const XmlDocument reread = LoadJpegDocument(file).doc;
  EXPECT_EQ(reread.selectSingleNode("/JPEG/Exif").getAttribute("byteSeq"), "MM");
  for (const char* path : {"/JPEG/Exif/IFD[@id='8769']", "/JPEG/Exif/IFDE/IFD[@id='927C']"}) {
    EXPECT_EQ(loaded.doc.selectSingleNode(path).text(), reread.selectSingleNode(path).text()) << path;
  }
  EXPECT_EQ(pointer.text(), "26");
}

}  // namespace
}  // namespace tessaly::test
