// Collections written elsewhere (the window's UTF-16 Report.xml, a UTF-8
// copy) merge into one report that equals the report over all their files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/Report.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// The template matches the document root and copies the whole tree, so a transform with this
// stylesheet gives the collection itself, ready to be read back as a collection file.
const char* const kCopy = R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8"/>
  <xsl:template match="/"><xsl:copy-of select="."/></xsl:template>
</xsl:stylesheet>)";

// Gathers the collection files and the photos into one tree and gives back its transform. When the
// gathering fails, loaded is false and the text is empty.
std::string Transformed(const std::vector<std::string>& collections, const std::vector<std::string>& files,
                        const XmlDocument& stylesheet, bool& loaded, PendingFailure& failure) {
  XmlCollection collection(false, ReportProjection(stylesheet));
  NullProgress progress;
  loaded = CollectIntoTree(collections, files, DecodeOptions{}, progress, collection, failure);
  // The caller's failure tells of the gathering; one from the transform is dropped here.
  PendingFailure ignored;
  return loaded ? collection.transform(stylesheet, ignored).text : "";
}

TEST(CollectionFiles, mergeIntoTheReportOfAllTheirFiles) {
  std::vector<std::string> all;
  for (const auto& path : test::corpusFiles()) all.push_back(path.string());
  // Three parts in the order of the whole list: of 40 files, 0 to 9, 10 to 34 and 35 to 39. The
  // ranges are valid from 15 files on.
  const std::vector<std::string> first(all.begin(), all.begin() + 10), second(all.begin() + 10, all.end() - 5),
      last(all.end() - 5, all.end());
  test::TempDir dir;
  // The window's report leaves a UTF-16 Report.xml; a copying stylesheet gives UTF-8.
  NullProgress progress;
  RecordingErrorReporter reporter;
  const std::string copyPath = (dir / "copy.xsl").string();
  test::writeFileBytes(copyPath, kCopy);
  ASSERT_NE(MakeReport(ReportJob{copyPath, first, dir.path().string(), DecodeOptions{}}, progress, reporter), "");
  XmlDocument copy;
  ASSERT_TRUE(copy.loadXML(kCopy));
  bool loaded = false;
  PendingFailure failure;
  test::writeFileBytes(dir / "second.xml", Transformed({}, second, copy, loaded, failure));
  ASSERT_TRUE(loaded);
  // The collections come first and the last photos after them, as in the whole list, because the
  // texts are compared for equality.
  const std::vector<std::string> collections = {(dir / "Report.xml").string(), (dir / "second.xml").string()};
  for (const char* name : {"PhotoTable.xsl", "PhotoList.xsl"}) {
    XmlDocument stylesheet;
    ASSERT_TRUE(LoadStylesheet(stylesheet, (test::sourceDir() / "data/reports" / name).string(), reporter));
    const std::string whole = Transformed({}, all, stylesheet, loaded, failure);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Transformed(collections, last, stylesheet, loaded, failure), whole) << name;
    EXPECT_FALSE(failure) << failure.description();
  }
  // A collection file that cannot be read is a failure, not an empty part.
  XmlDocument list;
  ASSERT_TRUE(LoadStylesheet(list, (test::sourceDir() / "data/reports/PhotoList.xsl").string(), reporter));
  Transformed({(dir / "missing.xml").string()}, last, list, loaded, failure);
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(failure.isPending());
  // MakeReport and LoadStylesheet were given this reporter, the gathering was not, so the missing
  // file shows up in failure and not here.
  EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
}  // namespace tessaly
