// The example report stylesheets beside the program, applied to collections
// of corpus files built the way the report builds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "document/JpegXml.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// "<JPEGs>", each file's document text as the reader returns it, "</JPEGs>".
std::string collection(const std::vector<std::string>& corpusNames) {
  std::string text = "<JPEGs>";
  for (const std::string& name : corpusNames) {
    JpegXml reader;
    bool changes = false;
    text += reader.XMLtranslate((test::corpusDir() / name).string(), DecodeOptions{}, changes);
  }
  return text + "</JPEGs>";
}

std::string report(const std::string& stylesheet, const std::vector<std::string>& corpusNames) {
  PendingFailure failure;
  XmlDocument xsl;
  LoadDocument(xsl, (test::binDir() / "reports" / stylesheet).string(), failure);
  EXPECT_FALSE(failure.isPending()) << failure.description();
  XmlDocument input;
  EXPECT_TRUE(input.loadXML(collection(corpusNames))) << input.parseError().reason;
  const std::string output = input.transformNode(xsl, failure);
  EXPECT_FALSE(failure.isPending()) << failure.description();
  return output;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

const std::vector<std::string> kFiles = {"written/xp_tags_le.jpg", "written/xp_tags_be.jpg", "gps/DSCN0010.jpg",
                                         "exif-org/kodak-dc210.jpg"};

TEST(PhotoTableReport, writesAnHtmlPageWithOneRowPerFile) {
  const std::string html = report("PhotoTable.xsl", kFiles);
  // The report names its file after the three letters that follow the first "<".
  EXPECT_EQ(html.substr(0, 5), "<html");
  EXPECT_EQ(occurrences(html, "<tr>"), kFiles.size() + 1);
  EXPECT_NE(html.find("<p>4 files</p>"), std::string::npos);
}

TEST(PhotoTableReport, fillsTheColumnsFromTheDocuments) {
  const std::string html = report("PhotoTable.xsl", kFiles);
  const char* cells[] = {
      ">xp_tags_le.jpg</a>",
      "<td>Beach</td>",                          // Windows title
      "<td>Sonnenuntergang über dem Meer</td>",  // Windows title of a big-endian file
      "2008:05:30 15:56:01",                     // date taken
      "<td>Canon EOS 40D</td>",                  // model that already names its make
      "<td>FUJIFILM FinePix E500</td>",          // make put in front of the model
      "1/160 s, f/7.1, ISO 100",
      "1/30 s, f/4</td>",  // no ISO speed in that file
      "100 x 68",          // width x height from the frame header
      "640 x 480",
  };
  for (const char* cell : cells) EXPECT_NE(html.find(cell), std::string::npos) << cell;
}

TEST(PhotoTableReport, fallsBackToTheImageDescriptionForTheTitle) {
  JpegXml reader;
  bool changes = false;
  std::string doc =
      reader.XMLtranslate((test::corpusDir() / "long_description.jpg").string(), DecodeOptions{}, changes);
  XmlDocument parsed;
  ASSERT_TRUE(parsed.loadXML(doc));
  const std::string description = parsed.selectSingleNode("/JPEG/Exif/IFD[@id='010E']").text();
  ASSERT_NE(description, "");
  ASSERT_FALSE(parsed.selectSingleNode("/JPEG/Exif/IFD[@id='9C9B']"));
  const std::string html = report("PhotoTable.xsl", {"long_description.jpg"});
  EXPECT_NE(html.find(description.substr(0, 40)), std::string::npos);
}

TEST(PhotoListReport, writesPlainTextWithOneParagraphPerFile) {
  const std::string text = report("PhotoList.xsl", kFiles);
  EXPECT_NE(text.substr(0, 1), "<");  // saved as Report.txt
  EXPECT_EQ(text.substr(0, text.find('\n')), "Tessaly Report: 4 files");
  EXPECT_EQ(occurrences(text, "\n\n"), kFiles.size() + 1);
  const char* lines[] = {
      "  Title: Beach\n",
      "  Subject: Holiday\n",
      "  Keywords: sun;sea\n",
      "  Title: Sonnenuntergang über dem Meer\n",
      "  Camera: NIKON / COOLPIX P6000\n",
      "  Position: 43.4674 N, 11.8851 E\n",
  };
  for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(ReportStylesheets, handleAnEmptyCollection) {
  const std::string html = report("PhotoTable.xsl", {});
  EXPECT_EQ(occurrences(html, "<tr>"), 1u);
  EXPECT_NE(html.find("<p>0 files</p>"), std::string::npos);
  EXPECT_EQ(report("PhotoList.xsl", {}), "Tessaly Report: 0 files\n\n");
}

}  // namespace
}  // namespace tessaly
