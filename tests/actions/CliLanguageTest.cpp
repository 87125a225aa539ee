// tessaly-cli in the user's language: under LANG=de_DE.UTF-8 its messages,
// summaries and --help texts are German (likewise French and Spanish), while
// what scripts read (JSON, values, property names, exit statuses) stays as it
// is in English. The locales are generated with localedef into a folder of the
// test's own, which the program is pointed at with LOCPATH.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/CliRun.h"
#include "support/GeneratedLocales.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using namespace test;

class CliLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!generatedLocales().reason.empty()) GTEST_SKIP() << generatedLocales().reason;
  }

  // A run under LANG=<locale> with LANGUAGE and the LC_ variables unset, as a
  // desktop session sets it up.
  static CliRun Run(const std::string& locale, const std::string& arguments) {
    return RunCli(
        arguments, corpusDir(),
        "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH='" + generatedLocales().folder.string() + "' LANG=" + locale);
  }
};

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(CliLanguage, speaksGermanInItsMessagesItsHelpAndItsSummary) {
  const CliRun unknown = Run("de_DE.UTF-8", "show --tag qqqqqqqq Canon_40D.jpg");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(Holds(unknown.err, "tessaly-cli show: keine Eigenschaft heißt 'qqqqqqqq'")) << unknown.err;
  EXPECT_TRUE(Holds(unknown.err, "'tessaly-cli tags' listet alle Namen auf.")) << unknown.err;

  const CliRun help = Run("de_DE.UTF-8", "show --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Aufruf: tessaly-cli show")) << help.out;
  EXPECT_TRUE(Holds(help.out, "Rückgabewert")) << help.out;
  const CliRun overview = Run("de_DE.UTF-8", "--help");
  EXPECT_TRUE(Holds(overview.out, "\nVerben:\n")) << overview.out;

  // A failure of the engine keeps its number and the file's name inside the German sentence.
  TempDir dir;
  writeFileBytes(dir / "not.jpg", "no JPEG");
  const CliRun notJpeg = Run("de_DE.UTF-8", "show '" + (dir / "not.jpg").string() + "'");
  EXPECT_EQ(notJpeg.status, 1);
  EXPECT_TRUE(Holds(notJpeg.err,
                    " : Keine JPEG-Datei – hFFD8 am Anfang der Datei " + (dir / "not.jpg").string() + " erwartet\n"))
      << notJpeg.err;

  // So does the engine's form of a value a property cannot hold.
  const CliRun refused = Run("de_DE.UTF-8", "set -n FNumber=abc Canon_40D.jpg");
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(Holds(refused.err,
                    ": „abc“ ist kein Wert, den diese Eigenschaft aufnehmen kann; erwartet wird ein "
                    "Bruch n/d aus zwei ganzen Zahlen"))
      << refused.err;

  // A wrong command line, told by CLI11 and by the verb, in German.
  const CliRun missing = Run("de_DE.UTF-8", "show --tag");
  EXPECT_EQ(missing.status, 2);
  EXPECT_TRUE(missing.err.starts_with("tessaly-cli show: '--tag' braucht einen Wert\n")) << missing.err;

  // The summary counts in German, in the singular and the plural.
  const CliRun dry = Run("de_DE.UTF-8", "set -n Artist=Someone Canon_40D.jpg Nikon_D70.jpg");
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_TRUE(Holds(dry.err, "2 Dateien würden geändert, 0 unverändert")) << dry.err;
  const CliRun one = Run("de_DE.UTF-8", "set -n Artist=Someone Canon_40D.jpg");
  EXPECT_TRUE(Holds(one.err, "1 Datei würde geändert, 0 unverändert")) << one.err;
}

TEST_F(CliLanguage, givesScriptsTheSameOutputAndStatusInEveryLanguage) {
  // JSON keys, property names, values with a decimal point ("f/7.1"), labels
  // and exit statuses are the same whatever the language.
  for (const std::string arguments :
       {"show --json Canon_40D.jpg gps/DSCN0010.jpg", "show Canon_40D.jpg",
        "get --json FNumber GPSLatitude gps/DSCN0010.jpg", "tags --json",
        "find --json --where 'FNumber>5' --print FNumber .", "xml Nikon_D70.jpg", "set -n FNumber=2.8 Canon_40D.jpg"}) {
    const CliRun english = Run("C.UTF-8", arguments);
    ASSERT_EQ(english.status, 0) << arguments << "\n" << english.err;
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
      const CliRun other = Run(locale, arguments);
      EXPECT_EQ(other.status, english.status) << locale << " " << arguments;
      EXPECT_TRUE(other.out == english.out) << locale << " " << arguments << " prints another standard output";
    }
  }
}

TEST_F(CliLanguage, everyVerbsHelpIsTranslatedAndKeepsEveryOption) {
  // The manual page and the bash completion are checked against the options
  // the help names, so no translation may lose one.
  const CliRun overview = Run("C.UTF-8", "--help");
  std::vector<std::string> verbs;
  const std::regex verbLine("\n  ([a-z-]+)( +)[a-z]");
  std::set<std::size_t> summaryColumns;  // the longest name's summary lines up with the others
  for (auto m = std::sregex_iterator(overview.out.begin(), overview.out.end(), verbLine); m != std::sregex_iterator();
       ++m) {
    verbs.push_back((*m)[1]);
    summaryColumns.insert(static_cast<std::size_t>((*m)[1].length() + (*m)[2].length()));
  }
  ASSERT_GE(verbs.size(), 10u) << overview.out;
  EXPECT_EQ(summaryColumns.size(), 1u) << overview.out;
  const std::regex option("--[a-z][a-z0-9-]*");
  const auto options = [&option](const std::string& text) {
    std::set<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), option); m != std::sregex_iterator(); ++m) {
      found.insert(m->str());
    }
    return found;
  };
  const std::map<std::string, std::string> usageWord = {
      {"de_DE.UTF-8", "Aufruf: "}, {"fr_FR.UTF-8", "Usage : "}, {"es_ES.UTF-8", "Uso: "}};
  for (const std::string& verb : verbs) {
    const CliRun english = Run("C.UTF-8", verb + " --help");
    ASSERT_EQ(english.status, 0) << verb;
    for (const auto& [locale, usage] : usageWord) {
      const CliRun other = Run(locale, verb + " --help");
      EXPECT_EQ(other.status, 0) << locale << " " << verb;
      EXPECT_TRUE(other.out.starts_with(usage + "tessaly-cli " + verb)) << locale << "\n" << other.out;
      EXPECT_EQ(options(other.out), options(english.out)) << locale << " " << verb;
    }
  }
}

// The string literals of a C++ source, one a line, adjacent literals joined
// ("ab" "cd" reads abcd) and \" read as ", so that a sentence written over
// several source lines is found whole.
std::string LiteralText(const std::string& source) {
  static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  static const std::regex space(R"(\s*)");
  std::string text;
  std::size_t previousEnd = std::string::npos;
  for (auto m = std::sregex_iterator(source.begin(), source.end(), literal); m != std::sregex_iterator(); ++m) {
    const std::size_t start = static_cast<std::size_t>(m->position());
    const bool adjacent =
        previousEnd != std::string::npos && std::regex_match(source.substr(previousEnd, start - previousEnd), space);
    if (!adjacent && !text.empty()) text += '\n';
    text += std::regex_replace((*m)[1].str(), std::regex(R"(\\")"), "\"");
    previousEnd = start + static_cast<std::size_t>(m->length());
  }
  return text;
}

TEST(CliEngineSentences, areStillWrittenSoByTheEngine) {
  // The command line translates the engine's sentences by their English
  // words; a sentence the engine no longer writes would silently stay English.
  std::string engine;
  for (const char* area : {"actions", "common", "document", "properties", "writer"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceDir() / "src" / area)) {
      if (entry.is_regular_file() && entry.path().string().find("/desktop/") == std::string::npos) {
        engine += LiteralText(readFileBytes(entry.path())) + "\n";
      }
    }
  }
  const std::string table = readFileBytes(sourceDir() / "src" / "cli" / "CliReporter.cpp");
  static const std::regex marked(R"re(NN?_\(((?:\s*"(?:[^"\\]|\\.)*")+))re");
  std::size_t sentences = 0;
  for (auto m = std::sregex_iterator(table.begin(), table.end(), marked); m != std::sregex_iterator(); ++m) {
    // The words between the variable parts (%1, %2) stand in the engine's literals.
    const std::string words = std::regex_replace(LiteralText((*m)[1].str()), std::regex("%[0-9]"), "\n");
    std::size_t start = 0;
    for (std::size_t end = 0; start < words.size(); start = end + 1) {
      end = std::min(words.find('\n', start), words.size());
      const std::string piece = words.substr(start, end - start);
      if (piece.size() > 3) {
        EXPECT_TRUE(Holds(engine, piece)) << "the engine no longer writes \"" << piece << "\"";
      }
    }
    ++sentences;
  }
  EXPECT_GE(sentences, 20u);
}

}  // namespace
}  // namespace tessaly
