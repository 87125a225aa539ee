// tessaly-cli xml, run as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include "document/JpegXml.h"
#include "support/CliRun.h"
#include "support/TestPaths.h"
#include "writer/FileIdentity.h"

namespace tessaly {
namespace {

using namespace test;

CliRun runXml(const std::string& arguments) { return RunCli("xml " + arguments); }

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The reader's text, its root marked with the file's stamp as the verb marks it.
std::string translate(const std::filesystem::path& p, bool maker = true, bool thumb = true, bool exif1 = true) {
  JpegXml reader;
  bool changes = false;
  std::string text = reader.XMLtranslate(p.string(), DecodeOptions{maker, thumb, exif1}, changes);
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
  EXPECT_EQ(r.out, translate(kGps, false, false, false));
  EXPECT_EQ(r.err, "ChangesMade\n");
  EXPECT_EQ(runXml("--changes " + quoted(kCanon)).err, "");
  EXPECT_EQ(runXml("--no-thumbnails " + quoted(kCanon)).out, translate(kCanon, true, false, true));
}

TEST(XmlVerb, SeveralFilesMakeOneCollectionAndFailuresAreReportedAfterAll) {
  TempDir dir;
  const auto missing = dir / "missing.jpg";
  const CliRun r = runXml(quoted(kCanon) + " " + quoted(missing) + " " + quoted(kGps));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "<JPEGs>" + translate(kCanon) + translate(kGps) + "</JPEGs>");
  EXPECT_EQ(r.err, missing.string() + "\n-2147221504 : No such file or directory  file=" + missing.string() + "\n");
}

TEST(XmlVerb, AFileCutShortPrintsItsFailure) {
  TempDir dir;
  const auto cut = dir / "cut.jpg";
  writeFileBytes(cut, readFileBytes(kCanon).substr(0, 2000));
  const CliRun r = runXml(quoted(cut));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, translate(cut));
  EXPECT_EQ(r.err, cut.string() + "\n-2147221503 : No StartOfStream marker found " + cut.string() + "\n");
}

TEST(XmlVerb, HelpAndUsageErrors) {
  const CliRun help = runXml("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: tessaly-cli xml"), std::string::npos);
  EXPECT_EQ(runXml("").status, 2);
  EXPECT_EQ(runXml("--bogus " + quoted(kCanon)).status, 2);
}

}  // namespace
}  // namespace tessaly
