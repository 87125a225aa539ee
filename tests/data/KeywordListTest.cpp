// The starter keyword list beside the program. The keyword list splits the file
// at every line break (CR LF or a lone LF) and keeps every piece, an empty one
// included, so the file must hold no break after its last keyword.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace tessaly {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
    const bool crlf = at > start && text[at - 1] == '\r';
    pieces.push_back(text.substr(start, at - start - (crlf ? 1 : 0)));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

void ExpectKeywordList(const std::vector<std::string>& keywords, bool ascii) {
  ASSERT_GT(keywords.size(), 20u);
  std::set<std::string> seen;
  for (const std::string& keyword : keywords) {
    // Windows separates the keywords of a file with semicolons.
    ASSERT_GT(keyword.size(), 1u) << "an empty entry";
    EXPECT_EQ(keyword.back(), ';') << keyword;
    for (unsigned char c : keyword) {
      // Plain ASCII reads the same whether the list is taken as UTF-8 or as
      // Windows-1252; the translated lists are UTF-8 (no control characters, no spaces).
      if (ascii)
        EXPECT_TRUE(c > 32 && c < 127) << "byte " << int(c) << " in " << keyword;
      else
        EXPECT_TRUE(c > 32 && c != 127) << "byte " << int(c) << " in " << keyword;
    }
    EXPECT_TRUE(seen.insert(keyword).second) << keyword << " twice";
  }
}

TEST(KeywordList, holdsDistinctPrintableKeywordsEndedBySemicolons) {
  const std::vector<std::string> english = splitLines(test::readFileBytes(test::binDir() / "keywords.txt"));
  ExpectKeywordList(english, true);
  // The lists in the windows' languages translate the English one word for word.
  for (const char* language : {"de", "fr", "es"}) {
    SCOPED_TRACE(language);
    const std::vector<std::string> translated =
        splitLines(test::readFileBytes(test::binDir() / (std::string("keywords.") + language + ".txt")));
    ExpectKeywordList(translated, false);
    EXPECT_EQ(translated.size(), english.size());
  }
}

}  // namespace
}  // namespace tessaly
