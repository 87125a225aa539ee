// The help book beside the program: Help Contents opens help/index.html (or
// help/<language>/index.html), so the contents page must reach every page and
// no page may link into nowhere; each language has the whole book.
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

// The words a reader sees: the page without its tags.
std::string visibleText(const std::string& html) {
  std::string text;
  bool inTag = false;
  for (const char c : html) {
    if (c == '<') inTag = true;
    if (!inTag) text += c;
    if (c == '>') inTag = false;
  }
  return text;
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

class TranslatedHelpBook : public testing::TestWithParam<const char*> {};

TEST_P(TranslatedHelpBook, hasEveryPageOfTheEnglishBookInItsOwnWordsWithLinksThatResolve) {
  const fs::path english = test::binDir() / "help";
  const fs::path book = english / GetParam();
  ASSERT_TRUE(fs::exists(book / "index.html")) << book;
  const std::string lang = std::string("<html lang=\"") + GetParam() + "\"";
  for (const auto& entry : fs::directory_iterator(english)) {
    if (entry.path().extension() != ".html") continue;
    const fs::path page = book / entry.path().filename();
    ASSERT_TRUE(fs::exists(page)) << page;
    const std::string original = test::readFileBytes(entry.path());
    const std::string html = test::readFileBytes(page);
    EXPECT_NE(html.find(lang), std::string::npos) << page;
    EXPECT_NE(visibleText(html), visibleText(original)) << page << " is not translated";
    // The same pages link to each other in every language.
    EXPECT_EQ(localLinks(html).size(), localLinks(original).size()) << page;
    for (const std::string& link : localLinks(html)) EXPECT_TRUE(fs::exists(book / link)) << page << " -> " << link;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedHelpBook, testing::Values("de", "fr", "es"));

TEST(HelpBook, namesTheExampleStylesheetsThatShipWithTheProgram) {
  const std::string reports = test::readFileBytes(test::binDir() / "help" / "reports.html");
  for (const char* stylesheet : {"PhotoTable.xsl", "PhotoList.xsl"}) {
    EXPECT_NE(reports.find(stylesheet), std::string::npos) << stylesheet;
    EXPECT_TRUE(fs::exists(test::binDir() / "reports" / stylesheet)) << stylesheet;
  }
}

}  // namespace
}  // namespace tessaly
