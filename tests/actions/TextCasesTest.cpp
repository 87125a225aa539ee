// Text as people wrote it: files holding UTF-16 values with typographic
// characters, Windows-1252 bytes 80 to 9F (and the five it leaves undefined),
// UTF-8 in ASCII values and the Exif 3.0 UTF-8 type are read as their
// characters, found by the search, reported as them and written back as the
// same bytes; text typed into them is written as UTF-8 and a document of an
// earlier version still writes what it wrote before.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "actions/BatchAction.h"
#include "actions/ContentFilter.h"
#include "actions/Report.h"
#include "common/NodeAccess.h"
#include "document/LoadJpeg.h"
#include "support/Exiftool.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/ValueText.h"
#include "writer/WriteJpeg.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using namespace test;

struct TextCase {
  const char* name;
  std::uint16_t tag;
  std::uint16_t type;
  std::string bytes;     // the value as the file holds it
  std::string text;      // the characters the document holds
  std::string searched;  // a word of it the content search finds
};

std::string Utf16z(const std::u16string& text) { return utf16(text + u'\0', false); }
std::string Z(const std::string& bytes) { return bytes + '\0'; }

const TextCase kCases[] = {
    {"UTF-16 typography and a character beyond the BMP", 0x9C9B, kByte,
     Utf16z(u"It\u2019s \u201Cgreat\u201D \u2013 5 \u20AC\u2026 \U0001F600"),
     "It\u2019s \u201Cgreat\u201D \u2013 5 \u20AC\u2026 \U0001F600", "\u2013"},
    {"Windows-1252 80 to 9F", 0x010E, kAscii, Z("Caf\xE9 \x93Zur Post\x94 \x96 K\xF6ln \x80\x85\x8A\x99\x9F"),
     "Caf\u00E9 \u201CZur Post\u201D \u2013 K\u00F6ln \u20AC\u2026\u0160\u2122\u0178", "\u201CZur"},
    {"the five bytes Windows-1252 leaves undefined", 0x013B, kAscii, Z("a\x81\x8D\x8F\x90\x9D"),
     "a\u0081\u008D\u008F\u0090\u009D", "a\u0081"},
    {"UTF-8 in an ASCII value", 0x010E, kAscii,
     Z("Caf\xC3\xA9 \xE2\x80\x9CZur Post\xE2\x80\x9D \xE2\x80\x93 K\xC3\xB6ln"),
     "Caf\u00E9 \u201CZur Post\u201D \u2013 K\u00F6ln", "K\u00F6ln"},
    {"the UTF-8 type", 0x013B, 129, Z("Jos\xC3\xA9 M\xC3\xBCller"), "Jos\u00E9 M\u00FCller", "M\u00FCller"},
    // No document holds U+FFFE or U+FFFF; such a value is read as its bytes.
    {"UTF-8 holding U+FFFE and U+FFFF, through Windows-1252", 0x010E, kAscii,
     Z("Caf\xC3\xA9 \xEF\xBF\xBE\xEF\xBF\xBF"), "Caf\u00C3\u00A9 \u00EF\u00BF\u00BE\u00EF\u00BF\u00BF", "Caf\u00C3"},
};

std::string EntryPath(std::uint16_t tag) {
  static const char* digits = "0123456789ABCDEF";
  std::string id;
  for (int shift : {12, 8, 4, 0}) id += digits[(tag >> shift) & 15];
  return "/JPEG/Exif/IFD[@id='" + id + "']";
}

fs::path CaseFile(const fs::path& path, const TextCase& c) {
  TiffBuilder tiff(false);
  tiff.at(tiff.directory())
      .ascii(0x010F, "Canon")
      .entry(c.tag, c.type, static_cast<std::uint32_t>(c.bytes.size()), c.bytes);
  writeFileBytes(path, JpegBuilder().app0().exif(tiff).finish().bytes());
  return path;
}

XmlDocument Read(const fs::path& file) {
  LoadedJpeg loaded = LoadJpegDocument(file.string());
  EXPECT_TRUE(loaded.loaded()) << loaded.parseError;
  return std::move(loaded.doc);
}

class TextCases : public ::testing::Test {
 protected:
  TempDir dir_;
  RecordingErrorReporter reporter_;
};

TEST_F(TextCases, areReadSearchedReportedAndSavedAsTheCharactersTheFileMeant) {
  // The report lists every value of every file.
  const fs::path stylesheet = dir_ / "values.xsl";
  writeFileBytes(stylesheet,
                 "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                 "<xsl:output method='text' encoding='UTF-8'/><xsl:template match='/'>"
                 "<xsl:for-each select='//IFD'><xsl:value-of select='.'/>|</xsl:for-each>"
                 "</xsl:template></xsl:stylesheet>");
  int n = 0;
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path file = CaseFile(dir_ / (std::to_string(++n) + ".jpg"), c);
    const std::string before = readFileBytes(file);
    XmlDocument doc = Read(file);
    EXPECT_EQ(AttributeText(doc.selectSingleNode(EntryPath(c.tag)), "d"),
              c.tag == 0x9C9B ? "11" : std::to_string(c.type));
    EXPECT_EQ(doc.selectSingleNode(EntryPath(c.tag)).text(), c.text);

    SearchFields fields;
    fields.SearchWords = c.searched;
    EXPECT_TRUE(ContentFilter(fields).check(file.string()).passes);

    ReportJob job{stylesheet.string(), {file.string()}, dir_.path().string(), {}};
    NullProgress progress;
    const std::string report = MakeReport(job, progress, reporter_);
    ASSERT_FALSE(report.empty()) << (reporter_.messages.empty() ? "" : reporter_.messages.back());
    const std::string reportBytes = readFileBytes(report);
    EXPECT_NE(reportBytes.find(utf16(u"Canon|", false)), std::string::npos);
    EXPECT_NE(reportBytes.find(utf16(Utf16Units(c.text), false)), std::string::npos);

    // A save with nothing changed writes the value's bytes again.
    PendingFailure failure;
    doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").setText("Nikon");
    WriteJpeg(doc, file.string(), reporter_, failure);
    ASSERT_FALSE(failure) << failure.description();
    EXPECT_NE(readFileBytes(file).find(c.bytes), std::string::npos);
    EXPECT_NE(before, readFileBytes(file));
  }
}

TEST_F(TextCases, typedTextIsWrittenAsUtf8AndReadBackByExiftoolAsTyped) {
  if (!HaveExiftool()) GTEST_SKIP() << "exiftool is not installed";
  const std::string typed = "Caf\u00E9 M\u00FCller \u2013 \u0141\u00F3d\u017A";
  int n = 0;
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path file = CaseFile(dir_ / (std::to_string(++n) + ".jpg"), c);
    XmlDocument doc = Read(file);
    doc.selectSingleNode(EntryPath(c.tag)).setText(typed);
    PendingFailure failure;
    WriteJpeg(doc, file.string(), reporter_, failure);
    ASSERT_FALSE(failure) << failure.description();
    const std::string name = c.tag == 0x9C9B ? "XPTitle" : c.tag == 0x010E ? "ImageDescription" : "Artist";
    // exiftool 12.57 (Debian 12) does not know the UTF-8 type yet.
    if (c.type != 129) {
      EXPECT_EQ(Exiftool("-s3 -" + name, file), typed + "\n");
    }
    if (c.tag != 0x9C9B) {
      EXPECT_NE(readFileBytes(file).find(typed + '\0'), std::string::npos);
    }
    EXPECT_EQ(Read(file).selectSingleNode(EntryPath(c.tag)).text(), typed);
  }
}

// An XMP packet is UTF-8: the document holds its characters, the search finds
// them, and a save writes the packet's bytes again.
TEST_F(TextCases, anXmpPacketIsReadAsUtf8AndWrittenBackAsItWas) {
  const std::string packet = "<x:xmpmeta><dc:title>K\xC3\xB6ln \xE2\x80\x93 Dom</dc:title></x:xmpmeta>";
  TiffBuilder tiff(false);
  tiff.at(tiff.directory()).ascii(0x010F, "Canon");
  const fs::path file = dir_ / "xmp.jpg";
  writeFileBytes(file, JpegBuilder().app0().exif(tiff).app1("http://ns.adobe.com/xap/1.0/", packet).finish().bytes());
  XmlDocument doc = Read(file);
  EXPECT_EQ(Exif1Text(doc.selectSingleNode("/JPEG/Exif1")), packet);
  SearchFields fields;
  fields.SearchWords = "K\u00F6ln \u2013";
  EXPECT_TRUE(ContentFilter(fields).check(file.string()).passes);
  doc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").setText("Nikon");
  PendingFailure failure;
  WriteJpeg(doc, file.string(), reporter_, failure);
  ASSERT_FALSE(failure) << failure.description();
  EXPECT_NE(readFileBytes(file).find("http://ns.adobe.com/xap/1.0/" + std::string(1, '\0') + packet),
            std::string::npos);
}

// A document exported before the texts held their characters: stand-ins
// U+0080 ... U+009F for the bytes 80 to 9F, every text through Windows-1252.
TEST_F(TextCases, aDocumentOfAnEarlierVersionWritesTheBytesItWroteBefore) {
  const fs::path file = dir_ / "old.jpg";
  TiffBuilder tiff(false);
  tiff.at(tiff.directory()).ascii(0x010F, "Canon");
  writeFileBytes(file, JpegBuilder().app0().exif(tiff).finish().bytes());
  XmlDocument doc = Read(file);
  doc.documentElement().removeAttribute("text");
  XmlDocument old;
  old.setPreserveWhiteSpace(true);
  std::string text = doc.xml();
  const std::string entries =
      "<IFD id=\"010E\" d=\"2\">Caf&#233; &#150; &#147;x&#148;</IFD>"
      "<IFD id=\"9C9B\" d=\"11\">It&#146;s &#150; 5</IFD>";
  text.insert(text.find("<IFD id=\"010F\""), entries);
  ASSERT_TRUE(old.loadXML(text));
  PendingFailure failure;
  WriteJpeg(old, file.string(), reporter_, failure);
  ASSERT_FALSE(failure) << failure.description();
  const std::string bytes = readFileBytes(file);
  EXPECT_NE(bytes.find("Caf\xE9 \x96 \x93x\x94\0"), std::string::npos);
  EXPECT_NE(bytes.find(utf16(u"It\u2019s \u2013 5", false)), std::string::npos);
}

}  // namespace
}  // namespace tessaly
