// The verbs that read many files (get, copies) read them on worker
// threads; what they print must be what reading one file after the other
// prints.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/CliRun.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

using namespace test;

TEST(ReadingVerbs, ManyFilesGiveWhatReadingThemOneAfterTheOtherGives) {
  TempDir dir;
  const auto fifo = dir.path() / "fifo.jpg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto notJpeg = dir.path() / "notes.jpg";
  writeFileBytes(notJpeg, "not a photo\n");
  // More files than the readers hold at once, the faulty ones among them.
  std::vector<std::filesystem::path> files;
  const std::vector<std::filesystem::path> corpus = corpusFiles();
  for (std::size_t i = 0; files.size() < 60; ++i) files.push_back(corpus[i % corpus.size()]);
  files.insert(files.begin() + 25, dir.path() / "missing.jpg");
  files.insert(files.begin() + 33, fifo);
  files.insert(files.begin() + 40, notJpeg);
  std::string operands;
  for (const auto& file : files) operands += " '" + file.string() + "'";

  const char* const commands[] = {
      "get Make Model",
      "get --json --stop-on-error Make",
      "copies",
      "copies --stop-on-error",
  };
  for (const std::string command : commands) {
    SCOPED_TRACE(command);
    const CliRun one = RunCli(command + operands, {}, std::string(kEnglishEnvironment) + " TESSALY_THREADS=1");
    const CliRun four = RunCli(command + operands, {}, std::string(kEnglishEnvironment) + " TESSALY_THREADS=4");
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.err, "");
    EXPECT_EQ(four.status, one.status);
    EXPECT_TRUE(four.out == one.out);  // not EXPECT_EQ: a long listing
    EXPECT_EQ(four.err, one.err);
  }
}

}  // namespace
}  // namespace tessaly
