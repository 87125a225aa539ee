// The report's collection keeps only what its stylesheet can reach, and its
// output stays the same byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Report.h"
#include "common/StylesheetReach.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// Prints the length of every thumbnail's hex and of every maker note's, and
// the frame header: values the reader leaves out when it may.
const char* const kBinaryReader = R"xsl(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text"/>
  <xsl:template match="/JPEGs"><xsl:apply-templates select="JPEG"/></xsl:template>
  <xsl:template match="JPEG">
    <xsl:value-of select="concat(@fileName, ' ', string-length(Exif/IFD1/THUM), ' ',
                                 string-length(Exif/IFDE/MAKE), ' ', APP1[@id='FFC0'], '&#10;')"/>
  </xsl:template>
</xsl:stylesheet>)xsl";

struct Outcome {
  std::string output;
  std::size_t collectionSize = 0;
};

Outcome Collected(const XmlDocument& stylesheet, const std::vector<std::string>& files, DocumentProjection projection) {
  XmlCollection collection(false, std::move(projection));
  NullProgress progress;
  EXPECT_TRUE(CollectIntoTree(files, DecodeOptions{}, progress, collection));
  PendingFailure failure;
  Outcome report{collection.transform(stylesheet, failure).text, collection.xml().size()};
  EXPECT_FALSE(failure) << failure.description();
  return report;
}

TEST(ReportProjection, givesTheSameReportFromASmallerCollection) {
  std::vector<std::string> files;
  for (const auto& path : test::corpusFiles()) files.push_back(path.string());
  const std::vector<std::string> stylesheets = {
      (test::sourceDir() / "data/reports/PhotoTable.xsl").string(),
      (test::sourceDir() / "data/reports/PhotoList.xsl").string(),
      "",  // kBinaryReader
  };
  for (const std::string& path : stylesheets) {
    XmlDocument stylesheet;
    if (path.empty()) {
      ASSERT_TRUE(stylesheet.loadXML(kBinaryReader));
    } else {
      RecordingErrorReporter reporter;
      ASSERT_TRUE(LoadStylesheet(stylesheet, path, reporter)) << path;
    }
    const Outcome whole = Collected(stylesheet, files, DocumentProjection::Whole());
    const Outcome projected = Collected(stylesheet, files, StylesheetReach(stylesheet));
    EXPECT_EQ(projected.output, whole.output) << path;
    if (path.empty()) {
      // The lengths are those of the whole hex, which the reader left out at first.
      EXPECT_NE(projected.output.find("Canon_40D.jpg 2756 0 0800"), std::string::npos) << projected.output;
      EXPECT_LT(projected.collectionSize, whole.collectionSize);
    } else {
      EXPECT_LT(projected.collectionSize * 10, whole.collectionSize) << path;
    }
  }
}

}  // namespace
}  // namespace tessaly
