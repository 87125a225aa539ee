// The file search reads documents without the hex of larger binary values
// when its patterns cannot match that hex; the verdicts must not change.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "actions/ContentFilter.h"
#include "actions/FileSearch.h"
#include "document/JpegXml.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using test::JpegBuilder;
using test::TiffBuilder;

// Checks that leaving long hex values out of a document's text does not change what a search
// finds. The first test reads each file twice, whole and with the hex limit set, and compares the
// short text with one derived from the whole. The next two check which patterns allow the short
// text, and that the filter's verdict on a file equals its verdict on the whole text. The last
// expects a pattern that runs into the match limit to be reported as a failure. Read uses the
// bytes it is given, or the file at the path when they are empty.
std::string Read(const std::string& path, std::string_view bytes, const DecodeOptions& options, bool& changes) {
  JpegXml reader;
  changes = false;
  return bytes.empty() ? reader.XMLtranslate(path, options, changes) : reader.XMLtranslate(path, bytes, options, changes);
}

// The whole text with every hex value of more than 128 bytes between markup
// replaced by the stand-in.
std::string WithLongHexLeftOut(const std::string& text) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t open = text.find('>'); open != std::string::npos; open = text.find('>', open + 1)) {
    // Only upper-case digits count. The test for 0 is needed because strchr also finds the
    // terminator of its own string, so a NUL in the text would pass as a digit.
    std::size_t end = open + 1;
    while (end < text.size() && std::strchr("0123456789ABCDEF", text[end]) != nullptr && text[end] != 0) ++end;
    // Two digits make a byte: with the limit at 128 bytes, a 129-byte value has 258 digits and is
    // replaced, while one of 256 digits stays. The run must also end at '<', so text that merely
    // starts with hex digits is kept.
    if (end - open - 1 > 2 * kReadersHexUpTo && end < text.size() && text[end] == '<') {
      out.append(text, from, open + 1 - from);
      out += kHexLeftOut;
      from = end;
    }
  }
  return out.append(text, from, std::string::npos);
}

TEST(DocumentWithoutHex, isTheWholeDocumentWithEachLongHexValueReplaced) {
  // A damaged directory's 100 bytes follow text, not markup: they keep their hex.
  TiffBuilder damaged(false);
  // 201 is 0x00C9, which reads C900 with the low byte first; the last assertion looks for that hex
  // in the shortened text.
  damaged.at(damaged.directory()).ascii(0x010F, "Canon").countField(201);
  const std::string big(3000, '\x5A');
  const std::vector<std::string> fixtures = {
      JpegBuilder().app0().segment(0xFFE2, big).segment(0xFFDB, std::string(129, '\1')).finish().bytes(),
      JpegBuilder().exif(damaged).finish().bytes(),
  };
  std::vector<std::pair<std::string, std::string>> files;  // path, bytes ("" to read the file)
  for (const auto& bytes : fixtures) files.emplace_back("/pics/built.jpg", bytes);
  for (const auto& path : test::corpusFiles()) files.emplace_back(path.string(), "");
  DecodeOptions leaveOut;
  leaveOut.hexUpTo = kReadersHexUpTo;
  for (const auto& [path, bytes] : files) {
    bool wholeChanges = false, shortChanges = false;
    const std::string whole = Read(path, bytes, DecodeOptions{}, wholeChanges);
    const std::string shortened = Read(path, bytes, leaveOut, shortChanges);
    EXPECT_EQ(shortened, WithLongHexLeftOut(whole)) << path;
    // A text without the values is never one to save.
    if (shortened != whole) {
      EXPECT_TRUE(shortChanges) << path;
    }
  }
  bool changes = false;
  const std::string damagedText = Read("/pics/built.jpg", fixtures[1], leaveOut, changes);
  EXPECT_NE(damagedText.find("200 entries! C900"), std::string::npos) << damagedText;
}

TEST(DocumentWithoutHex, whichPatternsCannotMatchTheHex) {
  struct Case {
    const char* pattern;
    bool skipsHex;
  };
  // False is the cautious answer. One alternative that could match hex, or an empty one as in
  // "Canon|", decides for the whole pattern, and the letters A to F count in either case, so
  // "cafe" is false. "Can.n" is false too, although no hex digit matches its n.
  const std::vector<Case> cases = {
      {"Canon", true},       {"\\bCanon\\b|\\bNikon\\b", true}, {"^Canon EOS 40D$", true},
      {"Canon\\.", true},    {"f/7\\.1", true},                 {"2008:05:30", true},
      {"Über", true},        {"FFD8", false},                   {"ffd8ffdb", false},
      {"cafe", false},       {"Canon|", false},                 {"Canon|FFD8", false},
      {"Can.n", false},      {"[0-9A-F]{40}", false},           {"Canon\\d", false},
      {"d=\"1\"><", false},  {"</APP1>", false},                {"!--", false},
      {"(Canon)", false},    {"Canon*", false},                 {"", false},
      {"\\", false},         {"\\bFF\\b", false},               {"x\\u0041", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PatternSkipsHex(c.pattern), c.skipsHex) << c.pattern;
}

TEST(DocumentWithoutHex, aSearchFindsTheSameFilesWithAndWithoutTheHex) {
  struct Case {
    const char* words;
    bool allWords, whole, regExp;
    bool skipsHex;
  };
  const std::vector<Case> cases = {
      {"canon", false, false, false, true},
      {"canon, nikon", false, true, false, true},
      {"canon,EOS", true, false, false, true},
      {"THUM", false, false, false, true},  // the thumbnail's element
      {"IFD1", false, true, false, true},
      {"FFD8FFDB", false, false, false, false},  // only in thumbnails' hex
      {"FFD8FFE0,canon", true, false, false, false},
      {"[0-9A-F]{400}", false, false, true, false},
      {"FinePix|Nikon", false, false, true, true},
      {"^<IFD id=\"010F\"", false, false, true, false},
  };
  for (const Case& c : cases) {
    SearchFields fields;
    fields.SearchWords = c.words;
    fields.SearchAllWords = c.allWords;
    fields.SearchWordsWhole = c.whole;
    fields.SearchRegExp = c.regExp;
    const ContentFilter filter(fields);
    // A limit of 0 stands for reading all the hex. In the row "FFD8FFE0,canon" the one word made
    // of hex digits is enough to require it.
    EXPECT_EQ(filter.readOptions().hexUpTo != 0, c.skipsHex) << c.words;
    std::size_t found = 0;
    for (const auto& path : test::corpusFiles()) {
      JpegXml reader;
      bool changes = false;
      const std::string whole = reader.XMLtranslate(path.string(), DecodeOptions{}, changes);
      const bool expected = !reader.failure().isPending() && filter.checkText(whole).passes;
      EXPECT_EQ(filter.check(path.string()).passes, expected) << c.words << " " << path;
      found += expected ? 1 : 0;
    }
    // Without a match somewhere, two searches that both find nothing would agree and prove
    // nothing.
    EXPECT_GT(found, 0u) << c.words;
  }
}

// A pattern the engine gives up on is a failure to report, never "no match".
TEST(ContentFilter, aPatternThatHitsTheMatchLimitIsAFailure) {
  const std::string text = std::string(5000, 'x');
  for (bool regExp : {true, false}) {
    SearchFields fields;
    // The nested repeats can split a run of x in a vast number of ways, and the text has no y or z
    // to end on, so backtracking runs into the limit. Both settings of SearchRegExp must report
    // it.
    fields.SearchWords = "(x+x+)+[yz]";
    fields.SearchRegExp = regExp;
    const ContentFilter::Verdict verdict = ContentFilter(fields).checkText(text);
    EXPECT_FALSE(verdict.passes);
    ASSERT_TRUE(verdict.failure.isPending()) << regExp;
    EXPECT_NE(verdict.failure.failure().description.find("limit"), std::string::npos)
        << verdict.failure.failure().description;
  }
}

}  // namespace
}  // namespace tessaly
