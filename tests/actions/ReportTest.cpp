// The report: the collection file, the report file and its name, the loop's
// progress and cancel, and the failures on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actions/Report.h"
#include "common/Cp1252.h"
#include "support/Exiftool.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// Runs MakeReport over small JPEG files it builds itself and reads back what is left in the output
// folder: the collection Report.xml and the report a stylesheet makes from it. The fixture keeps
// inputs and stylesheets in one temporary folder and the output in another, so the output folder
// alone tells which files were written. Failures arrive in a recording reporter, and a counting
// Progress can cancel the loop at a chosen pass. Separate tests cover the report's name, its
// folder and the encoded text file, and the last one compares a report on the corpus with
// exiftool.
std::string FileWithDescription(const std::string& description) {
  test::TiffBuilder tiff(false);
  auto ifd0 = tiff.directory();
  tiff.at(ifd0).ascii(0x010E, description);
  return test::JpegBuilder().app0().exif(tiff).finish().bytes();
}

// The text of a UTF-16 little-endian file with byte-order mark, as UTF-8;
// "(no BOM)" when the mark is missing.
std::string ReadUtf16(const std::filesystem::path& path) {
  const std::string bytes = test::readFileBytes(path);
  if (bytes.rfind("\xFF\xFE", 0) != 0) return "(no BOM)";
  std::string out;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // Without the casts a byte above 7F would be negative where char is signed, and its sign bits
    // would spoil the unit.
    char32_t unit = static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8;
    // A high surrogate joins with the unit after it: D83D DE00 gives, in hex, 10000 + 3D * 400 +
    // 200 = 1F600. One without two more bytes behind it is passed on as it is.
    if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
      char32_t low = static_cast<unsigned char>(bytes[i + 2]) | static_cast<unsigned char>(bytes[i + 3]) << 8;
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
      // Steps over one half of the pair; the loop itself steps over the other.
      i += 2;
    }
    cp1252::appendUtf8(out, unit);
  }
  return out;
}

// The text of a UTF-8 file with byte-order mark; "(no BOM)" when the mark is missing.
std::string ReadUtf8(const std::filesystem::path& path) {
  const std::string bytes = test::readFileBytes(path);
  if (bytes.rfind("\xEF\xBB\xBF", 0) != 0) return "(no BOM)";
  return bytes.substr(3);
}

// Counts matches that do not overlap, since each search starts behind the last match. The part
// must not be empty, or the search would never move on.
std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Records what the loop tells its progress display. processEvents counts the passes and cancels at
// the given one, as a click on Cancel would while events are handled.
class CancellingProgress final : public Progress {
 public:
  // Passes count from 1, so -1 is never reached and the loop runs to its end.
  explicit CancellingProgress(int cancelAtPass) : cancelAtPass_(cancelAtPass) {}
  void setLabel(const std::string& text) override { labels.push_back(text); }
  void setRange(std::int64_t, std::int64_t maximum) override { this->maximum = maximum; }
  void setValue(std::int64_t) override {}
  // The count goes up on every call, and the old value of cancel is kept, so a cancel once set
  // stays set.
  void processEvents() override { cancel = ++passes == cancelAtPass_ || cancel; }
  bool cancelled() const override { return cancel; }
  std::vector<std::string> labels;
  std::int64_t maximum = 99;
  int passes = 0;
  bool cancel = false;

 private:
  int cancelAtPass_;
};

class ReportTest : public ::testing::Test {
 protected:
  std::vector<std::string> Files(int count) {
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) {
      files.push_back((dir_ / ("f" + std::to_string(i) + ".jpg")).string());
      test::writeFileBytes(files.back(), FileWithDescription("Picture " + std::to_string(i)));
    }
    return files;
  }
  ReportJob Job(const std::string& stylesheet, std::vector<std::string> files) {
    return ReportJob{stylesheet, std::move(files), out_.path().string(), DecodeOptions{}};
  }
  static std::string Example(const std::string& name) { return (test::binDir() / "reports" / name).string(); }
  // Puts the body into the one template as it stands, so it has to be well-formed. The file is
  // sheet.xsl each time; a second call in one test would replace the first.
  std::string Stylesheet(const std::string& body, const std::string& method = "text") {
    const std::string path = (dir_ / "sheet.xsl").string();
    test::writeFileBytes(path,
                         "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                         "<xsl:output method='" +
                             method + "'/><xsl:template match='/'>" + body + "</xsl:template></xsl:stylesheet>");
    return path;
  }

  test::TempDir dir_;
  // Nothing but MakeReport writes here; the test that counts the entries depends on it.
  test::TempDir out_;
  NullProgress progress_;
  RecordingErrorReporter reporter_;
};

TEST_F(ReportTest, anHtmlStylesheetGivesReportHtmInTheEncodingItDeclaresBesideTheUtf16Collection) {
  const std::vector<std::string> files = {Files(1)[0], (dir_ / "caf\xC3\xA9.jpg").string()};
  // The description holds é as the single byte E9; the page must have it as C3 A9, its UTF-8 form.
  test::writeFileBytes(files[1], FileWithDescription("Caf\xE9"));
  const std::string report = MakeReport(Job(Example("PhotoTable.xsl"), files), progress_, reporter_);

  EXPECT_EQ(report, (out_ / "Report.htm").string());
  EXPECT_TRUE(reporter_.messages.empty());
  const std::string collection = ReadUtf16(out_ / "Report.xml");
  EXPECT_EQ(collection.rfind("<JPEGs><JPEG d=\"1\"", 0), 0u) << collection.substr(0, 40);
  EXPECT_EQ(collection.substr(collection.size() - 15), "</JPEG></JPEGs>");
  // The space keeps the root element, whose name begins the same way, out of the count.
  EXPECT_EQ(Occurrences(collection, "<JPEG "), 2u);
  // The page says UTF-8 and is stored so, non-ASCII letters and all.
  const std::string html = ReadUtf8(report);
  EXPECT_EQ(html.rfind("<html>", 0), 0u) << html.substr(0, 40);
  EXPECT_NE(html.find("charset=UTF-8"), std::string::npos);
  EXPECT_NE(html.find("<td>Caf\xC3\xA9</td>"), std::string::npos);
  EXPECT_NE(html.find(">caf\xC3\xA9.jpg</a>"), std::string::npos);
}

TEST_F(ReportTest, aTextStylesheetGivesReportTxt) {
  const std::string report = MakeReport(Job(Example("PhotoList.xsl"), Files(1)), progress_, reporter_);
  EXPECT_EQ(report, (out_ / "Report.txt").string());
  EXPECT_EQ(ReadUtf16(report).rfind("Tessaly Report: 1 files\n", 0), 0u);
}

// The usual way to end a line of text output; the indentation around it is
// the stylesheet's own white space, which XSLT strips.
TEST_F(ReportTest, aTextStylesheetKeepsTheLineBreaksOfXslText) {
  const std::string sheet = Stylesheet(
      "\n  <xsl:for-each select='//JPEG'>\n    <xsl:value-of select='@fileName'/>\n"
      "    <xsl:text>&#10;</xsl:text>\n  </xsl:for-each>\n  <xsl:text> end</xsl:text>\n");
  const std::string report = MakeReport(Job(sheet, Files(2)), progress_, reporter_);
  EXPECT_EQ(ReadUtf16(report), "f1.jpg\nf2.jpg\n end");
}

TEST_F(ReportTest, anEmptyListGivesAnEmptyCollectionAndItsReport) {
  const std::string report = MakeReport(Job(Example("PhotoList.xsl"), {}), progress_, reporter_);
  // Compared byte for byte, so a second mark, a line break or a self-closed root element would
  // show.
  EXPECT_EQ(test::readFileBytes(out_ / "Report.xml"),
            std::string("\xFF\xFE", 2) + test::utf16(u"<JPEGs></JPEGs>", false));
  EXPECT_EQ(ReadUtf16(report), "Tessaly Report: 0 files\n\n");
}

// The label is set before events are handled, and the cancel takes effect after that: at pass 3
// the third file is already labelled but stays out of the report, which holds two.
TEST_F(ReportTest, cancelAfterTwoOfFiveReportsOnTheFirstTwo) {
  const std::vector<std::string> files = Files(5);
  CancellingProgress progress(3);
  std::vector<std::string> calls;
  ReportHooks hooks{[&] { calls.push_back("start"); },
                    [&] { calls.push_back("end:" + std::to_string(progress.passes)); }};

  const std::string report = MakeReport(Job(Example("PhotoList.xsl"), files), progress, reporter_, hooks);

  // The range ends at the index of the last file: 5 - 1 = 4.
  EXPECT_EQ(progress.maximum, 4);
  EXPECT_EQ(progress.labels, (std::vector<std::string>{files[0], files[1], files[2]}));
  // The end hook runs after a cancel too, once, when the three passes are done.
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "end:3"}));
  const std::string text = ReadUtf16(report);
  EXPECT_EQ(text.rfind("Tessaly Report: 2 files\n", 0), 0u) << text;
  EXPECT_NE(text.find("f2.jpg"), std::string::npos);
  EXPECT_EQ(text.find("f3.jpg"), std::string::npos);
}

// The stylesheet has to load before the start hook runs and the collection is created, so neither
// has happened when it is broken.
TEST_F(ReportTest, anUnloadableStylesheetIsReportedByPathAndNothingIsWritten) {
  const std::string path = (dir_ / "broken.xsl").string();
  test::writeFileBytes(path, "<xsl:stylesheet");
  bool started = false;
  EXPECT_EQ(MakeReport(Job(path, Files(1)), progress_, reporter_, {[&] { started = true; }, {}}), "");
  ASSERT_EQ(reporter_.messages.size(), 1u);
  EXPECT_EQ(reporter_.messages[0].rfind(path + "\r\n", 0), 0u);
  EXPECT_NE(reporter_.messages[0].find("File " + path), std::string::npos);
  EXPECT_FALSE(started);
  EXPECT_FALSE(std::filesystem::exists(out_ / "Report.xml"));
}

TEST_F(ReportTest, aFailedTransformationIsReportedOnceAndWritesNoReport) {
  // The stylesheet itself loads; terminate='yes' makes the processor stop with an error while it
  // transforms.
  const std::string sheet = Stylesheet("<xsl:message terminate='yes'>stop</xsl:message>");
  EXPECT_EQ(MakeReport(Job(sheet, Files(1)), progress_, reporter_), "");
  ASSERT_EQ(reporter_.messages.size(), 1u);
  EXPECT_EQ(reporter_.messages[0].rfind("Transform XML\r\n", 0), 0u);
  // The collection is written before the transformation and stays. The count of 1 below shows that
  // no report file was left beside it.
  EXPECT_TRUE(std::filesystem::exists(out_ / "Report.xml"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out_.path()), {}), 1);
}

// The passes go on although there is no file to write to, and the failure to create it is reported
// once, not again for each picture.
TEST_F(ReportTest, anUnwritableFolderIsReportedAndTheLoopStillReadsEveryFile) {
  const std::vector<std::string> files = Files(3);
  ReportJob job = Job(Example("PhotoList.xsl"), files);
  job.folder = (dir_ / "missing" / "folder").string();
  CancellingProgress progress(-1);
  EXPECT_EQ(MakeReport(job, progress, reporter_), "");
  EXPECT_EQ(progress.passes, 3);
  ASSERT_EQ(reporter_.messages.size(), 1u);
  EXPECT_EQ(reporter_.messages[0].rfind(job.folder + "/Report.xml\r\n", 0), 0u);
}

// The root element begins with "xml", which as an extension would give Report.xml, the
// collection's own name; the added .out keeps the two apart.
TEST_F(ReportTest, outputAsXmlNeverOverwritesTheCollection) {
  const std::string sheet = Stylesheet("<xml-list><xsl:copy-of select='count(//JPEG)'/></xml-list>", "xml");
  const std::string report = MakeReport(Job(sheet, Files(2)), progress_, reporter_);
  EXPECT_EQ(report, (out_ / "Report.out.xml").string());
  const std::string text = ReadUtf8(report);
  EXPECT_NE(text.find("<xml-list>2</xml-list>"), std::string::npos);
  // The declaration names the encoding the file is in.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;
  EXPECT_EQ(ReadUtf16(out_ / "Report.xml").rfind("<JPEGs>", 0), 0u);
}

// The extension is the first three characters behind the opening bracket of the root element,
// after any declaration, comment or DOCTYPE is passed over. Characters count, not bytes, so é is
// one of the three, and a slash becomes an underscore: a/> gives a_>. The letters keep their case,
// yet xml gets .out in either case. Output with no element at its start, even if just a space
// comes first, is txt.
TEST(ReportFileName, comesFromTheStartOfTheOutput) {
  const std::pair<const char*, const char*> cases[] = {
      {"<html><body/></html>", "Report.htm"},
      {"<HTML>", "Report.HTM"},
      {"Plain text", "Report.txt"},
      {"", "Report.txt"},
      {" <html>", "Report.txt"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">", "Report.htm"},
      {"<?xml version=\"1.0\"?><!-- made by Tessaly --><!DOCTYPE rss [<!ENTITY a \"b\">]>\n<rss/>", "Report.rss"},
      {"<!DOCTYPE html><html>", "Report.htm"},
      {"<?xml version=\"1.0\"?>only text", "Report.txt"},
      {"<a/>", "Report.a_>"},
      {"<é>x</é>", "Report.é>x"},
      {"<xmlList/>", "Report.out.xml"},
      {"<XMLx>", "Report.out.XML"},
  };
  for (const auto& [output, name] : cases) EXPECT_EQ(ReportFileName(output), name) << output;
}

TEST(ReportFolder, isTheProgramFolderWhileItIsWritable) {
  test::TempDir program;
  test::TempDir user;
  const std::string userData = (user.path() / "Korvane" / "Tessaly").string();
  EXPECT_EQ(ReportFolder(program.path().string(), userData), program.path().string());
  const std::string missing = (program.path() / "gone").string();
  // A folder that does not exist counts as not writable. Both levels below the user's folder are
  // missing at first, so the fallback has to create the whole path.
  EXPECT_EQ(ReportFolder(missing, userData), userData);
  EXPECT_TRUE(std::filesystem::is_directory(userData));
}

TEST(TextFile, writesItsByteOrderMarkAndEveryCharacterInItsEncoding) {
  test::TempDir dir;
  const std::pair<TextEncoding, std::string> cases[] = {
      {TextEncoding::Utf16, "FFFE 6100 E900 3DD8 00DE"},  // beyond the basic plane as a surrogate pair
      {TextEncoding::Utf8, "EFBBBF 61 C3A9 F09F9880"},
  };
  for (const auto& [encoding, expected] : cases) {
    TextFile file;
    ASSERT_TRUE(file.create((dir / "t.txt").string(), encoding));
    EXPECT_TRUE(file.write("a\xC3\xA9\xF0\x9F\x98\x80"));  // a, é, U+1F600
    // Closed before the read, so that buffered text has reached the file.
    EXPECT_TRUE(file.close());
    EXPECT_EQ(test::readFileBytes(dir / "t.txt"), test::hexBytes(expected)) << expected;
  }
}

// The example HTML stylesheet over the whole corpus: one row per file, and the
// cells agree with exiftool.
TEST(ReportOverTheCorpus, hasOneRowPerFileWithTheValuesExiftoolReads) {
  std::vector<std::string> files;
  for (const auto& path : test::corpusFiles()) files.push_back(path.string());
  ASSERT_GE(files.size(), 5u);
  test::TempDir out;
  NullProgress progress;
  RecordingErrorReporter reporter;
  const std::string report = MakeReport(
      ReportJob{(test::binDir() / "reports" / "PhotoTable.xsl").string(), files, out.path().string(), DecodeOptions{}},
      progress, reporter);
  ASSERT_EQ(report, (out.path() / "Report.htm").string());
  const std::string html = ReadUtf8(report);
  // One more than the files, for the heading row.
  EXPECT_EQ(Occurrences(html, "<tr>"), files.size() + 1);
  EXPECT_NE(html.find("<p>" + std::to_string(files.size()) + " files</p>"), std::string::npos);

  // A few files' date taken and model, as exiftool reads them.
  ASSERT_TRUE(test::HaveExiftool()) << "exiftool does not run";
  int checked = 0;
  for (const std::string& file : files) {
    if (checked == 4) break;
    // -s3 prints bare values, one to a line, and leaves out a tag the file lacks. With fewer than
    // two lines it is not clear which one is missing, so the file is passed over.
    const std::string answer = test::Exiftool("-s3 -n -DateTimeOriginal -Model", file);
    const std::size_t lineEnd = answer.find('\n');
    if (lineEnd == std::string::npos || answer.find('\n', lineEnd + 1) == std::string::npos) continue;
    const std::string taken = answer.substr(0, lineEnd);
    const std::string model = answer.substr(lineEnd + 1, answer.find('\n', lineEnd + 1) - lineEnd - 1);
    const std::string name = std::filesystem::path(file).filename().string();
    // The bracket in front and the closing tag behind make the whole name match, so b.jpg is not
    // found inside ab.jpg.
    const std::size_t row = html.find(">" + name + "</a>");
    ASSERT_NE(row, std::string::npos) << name;
    const std::string rowText = html.substr(row, html.find("</tr>", row) - row);
    EXPECT_NE(rowText.find(taken), std::string::npos) << name << ": " << taken;
    EXPECT_NE(rowText.find(model), std::string::npos) << name << ": " << model;
    ++checked;
  }
  // Fails when so many files were passed over that fewer than four were compared.
  EXPECT_EQ(checked, 4);
}

}  // namespace
}  // namespace tessaly
