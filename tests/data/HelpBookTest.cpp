// The help book beside the program: Help Contents opens help/index.html, so
// the contents page must reach every page and no page may link into nowhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/TestPaths.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// The targets of href="..." and src="..." that name a file of the book (no
// scheme such as http:, no fragment).
std::set<std::string> localLinks(const std::string& html) {
  std::set<std::string> links;
  for (const std::string attribute : {"href=\"", "src=\""}) {
    for (std::size_t at = html.find(attribute); at != std::string::npos; at = html.find(attribute, at + 1)) {
      const std::size_t start = at + attribute.size();
      const std::size_t end = html.find('"', start);
      if (end == std::string::npos) break;
      std::string target = html.substr(start, end - start);
      target = target.substr(0, target.find('#'));
      if (!target.empty() && target.find(':') == std::string::npos) links.insert(target);
    }
  }
  return links;
}

TEST(HelpBook, reachesEveryPageFromItsContentsAndLinksOnlyToWhatExists) {
  const fs::path book = test::binDir() / "help";
  ASSERT_TRUE(fs::exists(book / "index.html"));
  const std::set<std::string> fromContents = localLinks(test::readFileBytes(book / "index.html"));
  for (const auto& entry : fs::directory_iterator(book)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".html") continue;
    if (name != "index.html") {
      EXPECT_EQ(fromContents.count(name), 1u) << name << " is not in the contents";
    }
    const std::string html = test::readFileBytes(entry.path());
    EXPECT_NE(html.find("<title>Tessaly Help"), std::string::npos) << name;
    for (const std::string& link : localLinks(html)) EXPECT_TRUE(fs::exists(book / link)) << name << " -> " << link;
  }
}

TEST(HelpBook, namesTheExampleStylesheetsThatShipWithTheProgram) {
  const std::string reports = test::readFileBytes(test::binDir() / "help" / "reports.html");
  for (const char* stylesheet : {"PhotoTable.xsl", "PhotoList.xsl"}) {
    EXPECT_NE(reports.find(stylesheet), std::string::npos) << stylesheet;
    EXPECT_TRUE(fs::exists(test::binDir() / "reports" / stylesheet)) << stylesheet;
  }
}

}  // namespace
}  // namespace tessaly
