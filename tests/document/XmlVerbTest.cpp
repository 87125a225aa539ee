// tessaly-cli xml, run as a user runs it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <vector>

#include "document/JpegXml.h"
#include "support/CliRun.h"
#include "support/TestPaths.h"
#include "writer/FileIdentity.h"

namespace tessaly {
namespace {

using namespace test;

// Callers give only what follows the verb, with paths already wrapped by quoted().
CliRun runXml(const std::string& arguments) { return RunCli("xml " + arguments); }

// Single quotes keep spaces and other shell characters in a path literal, since runInterleaved
// passes the operands to a shell. The path must not hold a single quote itself.
std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The reader's text, its root marked with the file's stamp as the verb marks it.
std::string translate(const std::filesystem::path& p, bool maker = true, bool thumb = true, bool exif1 = true) {
  JpegXml reader;
  bool changes = false;
  std::string text = reader.XMLtranslate(p.string(), DecodeOptions{maker, thumb, exif1}, changes);
  // The stamp depends on where the image data starts, so a text whose reader found no such offset
  // stays unstamped.
  if (reader.imageData().offset > 0) AddContentStamp(text, ContentStampOf(p.string(), reader.imageData().offset));
  return text;
}

const std::filesystem::path kCanon = corpusDir() / "Canon_40D.jpg";
const std::filesystem::path kGps = corpusDir() / "gps" / "DSCN0010.jpg";

TEST(XmlVerb, WritesTheReadersTextUnchanged) {
  const CliRun r = runXml(quoted(kCanon));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, translate(kCanon));
  EXPECT_EQ(r.err, "");
}

TEST(XmlVerb, FlagsTurnOptionsOffAndChangesAreReported) {
  const CliRun r = runXml("--no-maker-notes --no-thumbnails --no-exif1 --changes " + quoted(kGps));
  EXPECT_EQ(r.status, 0);
  // The three false values stand for the three flags in the same order: maker notes, thumbnails,
  // Exif IFD1.
  EXPECT_EQ(r.out, translate(kGps, false, false, false));
  EXPECT_EQ(r.err, "ChangesMade\n");
  EXPECT_EQ(runXml("--changes " + quoted(kCanon)).err, "");
  // One flag alone shows that it switches off its own option and leaves the other two on.
  EXPECT_EQ(runXml("--no-thumbnails " + quoted(kCanon)).out, translate(kCanon, true, false, true));
}

TEST(XmlVerb, SeveralFilesMakeOneCollectionAndFailuresAreReportedAfterAll) {
  TempDir dir;
  const auto missing = dir / "missing.jpg";
  // The missing file sits between two good ones, so the run has to go on past a failure to reach
  // the last.
  const CliRun r = runXml(quoted(kCanon) + " " + quoted(missing) + " " + quoted(kGps));
  EXPECT_EQ(r.status, 1);
  // The JPEGs root appears because several files are named; the single-file tests expect the bare
  // text. The missing file adds nothing between its neighbours.
  EXPECT_EQ(r.out, "<JPEGs>" + translate(kCanon) + translate(kGps) + "</JPEGs>");
  EXPECT_EQ(r.err, missing.string() + "\n-2147221504 : No such file or directory  file=" + missing.string() + "\n");
}

TEST(XmlVerb, AFileCutShortPrintsItsFailure) {
  TempDir dir;
  const auto cut = dir / "cut.jpg";
  // The first 2000 bytes end before the start of the scan, so the reader returns both a partial
  // text and a failure.
  writeFileBytes(cut, readFileBytes(kCanon).substr(0, 2000));
  const CliRun r = runXml(quoted(cut));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, translate(cut));
  EXPECT_EQ(r.err, cut.string() + "\n-2147221503 : No StartOfStream marker found " + cut.string() + "\n");
}

// A run with standard output and standard error into one pipe, as a
// terminal shows them: each failure must follow the text of its file.
std::string runInterleaved(const std::string& arguments, const std::string& threads) {
  TempDir dir;
  const auto both = dir / "both";
  const std::string command = "env " + std::string(kEnglishEnvironment) + " TESSALY_THREADS=" + threads +
                              " timeout 60 '" + (binDir() / "tessaly-cli").string() + "' xml " + arguments +
                              " 2>&1 | cat > '" + both.string() + "'";
  // Only a shell that could not be started counts here. The pipeline's status is that of cat, and
  // a run that hangs is ended by timeout and then shows up as a wrong text.
  EXPECT_NE(std::system(command.c_str()), -1);
  return readFileBytes(both);
}

TEST(XmlVerb, ManyFilesGiveWhatReadingThemOneAfterTheOtherGives) {
  TempDir dir;
  const auto missing = dir / "missing.jpg";
  const auto fifo = dir / "fifo.jpg";
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here. The verb
  // must report it like the other faulty files instead of waiting.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto notJpeg = dir / "notes.jpg";
  writeFileBytes(notJpeg, "not a photo\n");
  const auto cut = dir / "cut.jpg";
  writeFileBytes(cut, readFileBytes(kCanon).substr(0, 2000));
  // More files than the readers hold at once, the faulty ones among them.
  std::vector<std::filesystem::path> files;
  const std::vector<std::filesystem::path> corpus = corpusFiles();
  // A corpus of fewer than 90 files is repeated from its start, so one path may be listed more
  // than once.
  for (std::size_t i = 0; files.size() < 90; ++i) files.push_back(corpus[i % corpus.size()]);
  // Inserting in rising order keeps the earlier positions, so the faulty files end up at indexes
  // 5, 17, 40 and 41 of 94. The last two are neighbours, which tests one failure right after
  // another.
  files.insert(files.begin() + 5, missing);
  files.insert(files.begin() + 17, fifo);
  files.insert(files.begin() + 40, notJpeg);
  files.insert(files.begin() + 41, cut);
  std::string operands;
  // The leading space also parts the first operand from the options, which may be empty.
  for (const auto& file : files) operands += " " + quoted(file);

  struct Case {
    std::string options;
    bool stopOnError;
    bool changes;
    DecodeOptions decode;
  };
  // With --stop-on-error the expected text ends at the missing file, index 5, at the latest. The
  // decode options repeat in code what the option text asks for.
  const Case cases[] = {
      {"", false, false, {}},
      {"--stop-on-error", true, false, {}},
      {"--changes --no-thumbnails", false, true, DecodeOptions{true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    // What the verb writes, made here one file after the other.
    std::string out = "<JPEGs>", err, both = "<JPEGs>";
    bool failed = false;
    for (const auto& file : files) {
      JpegXml reader;
      bool changes = false;
      std::string text = reader.XMLtranslate(file.string(), c.decode, changes);
      if (reader.imageData().offset > 0)
        AddContentStamp(text, ContentStampOf(file.string(), reader.imageData().offset));
      // The text is added before the failure is looked at, because a file cut short still
      // contributes what could be read.
      out += text;
      both += text;
      if (reader.failure()) {
        const std::string message = file.string() + "\n" + std::to_string(reader.failure().number()) + " : " +
                                    reader.failure().description() + "\n";
        err += message;
        both += message;
        failed = true;
        // The break leaves only the file loop, so the closing tag is still expected after an early
        // stop.
        if (c.stopOnError) break;
      }
      // This line goes into err but not into both, which is why the interleaved comparison below
      // is left out when changes are reported.
      if (c.changes && changes) err += "ChangesMade\n";
    }
    out += "</JPEGs>";
    both += "</JPEGs>";
    ASSERT_TRUE(failed);
    // One expected result serves both thread counts: reading in parallel must not alter the order
    // of texts or messages.
    for (const std::string threads : {"1", "4"}) {
      SCOPED_TRACE("threads " + threads);
      const CliRun r =
          RunCli("xml " + c.options + operands, {}, std::string(kEnglishEnvironment) + " TESSALY_THREADS=" + threads);
      EXPECT_EQ(r.status, 1);
      EXPECT_TRUE(r.out == out);  // not EXPECT_EQ: megabytes of text
      EXPECT_EQ(r.err, err);
      if (!c.changes) {
        EXPECT_TRUE(runInterleaved(c.options + operands, threads) == both);
      }
    }
  }
}

TEST(XmlVerb, HelpAndUsageErrors) {
  const CliRun help = runXml("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: tessaly-cli xml"), std::string::npos);
  // Status 2 marks a wrong command line, apart from the 1 given when a file fails.
  EXPECT_EQ(runXml("").status, 2);
  EXPECT_EQ(runXml("--bogus " + quoted(kCanon)).status, 2);
}

}  // namespace
}  // namespace tessaly
