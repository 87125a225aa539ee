// A rewrite killed at any moment leaves under the file's name either the
// complete old content or the complete new one: a child process rewrites a
// large file and is killed at random moments, many times.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "document/JpegXml.h"
#include "support/JpegBuilder.h"
#include "support/TestPaths.h"
#include "writer/WriteJpeg.h"
#include "writer/WriterTestSupport.h"

extern char** environ;

namespace tessaly::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string LargeJpeg() {
  TiffBuilder tiff(true);
  std::size_t ifd0 = tiff.directory();
  std::size_t exif = tiff.directory();
  tiff.at(ifd0).ascii(0x010F, "Camera").ascii(0x010E, "A large picture").pointer(0x8769, exif);
  tiff.at(exif).undefined(0x9000, "0230").rationals(0x829A, {{1, 60}});
  std::string image(12 << 20, '\0');
  std::mt19937 random(7);
  for (char& c : image) c = static_cast<char>(random() & 0x7F);
  // The fill bytes after APP0 are what a rewrite leaves out: the new file differs from the old one.
  return JpegBuilder().app0().raw(hexBytes("FF FF")).exif(tiff).sos().imageData(image).eoi().bytes();
}

// Whether the stopped process pid holds a temporary file in folder open: one
// without a name (shown as "folder/#inode (deleted)") or a hidden temporary name.
bool WritesTemporaryFile(pid_t pid, const fs::path& folder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const std::string target = fs::read_symlink(entry.path(), error).string();
    if (target.rfind(folder.string() + "/", 0) != 0) continue;
    const std::string name = target.substr(folder.string().size() + 1);
    if (name.rfind("#", 0) == 0 || name.find(".tessaly-") != std::string::npos) return true;
  }
  return false;
}

// Returns as soon as the child is started, with its stderr discarded; -1 means it could not be
// spawned. The caller has to wait for the child.
pid_t StartRewrite(const std::string& file) {
  std::string cli = (binDir() / "tessaly-cli").string();
  std::vector<char*> argv = {cli.data(), const_cast<char*>("rewrite"), const_cast<char*>(file.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, cli.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

TEST(AKilledRewrite, leavesTheCompleteOldOrTheCompleteNewFile) {
  TempDir dir;
  std::string file = (dir / "big.jpg").string();
  const std::string oldBytes = LargeJpeg();

  // The new content, made once in this process.
  writeFileBytes(file, oldBytes);
  {
    JpegXml reader;
    bool changes = false;
    XmlDocument doc = LoadXml(reader.XMLtranslate(file, DecodeOptions{}, changes));
    RecordingErrorReporter reporter;
    PendingFailure failure;
    WriteJpeg(doc, file, reporter, failure);
    ASSERT_FALSE(failure.isPending());
  }
  const std::string newBytes = readFileBytes(file);
  ASSERT_NE(newBytes, oldBytes);

  // How long one rewrite by the command line takes here.
  writeFileBytes(file, oldBytes);
  Clock::time_point start = Clock::now();
  pid_t pid = StartRewrite(file);
  ASSERT_GT(pid, 0);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  auto duration = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
  ASSERT_EQ(readFileBytes(file), newBytes);

  std::mt19937 random(42);
  std::uniform_int_distribution<long> moment(0, duration + duration / 4);
  int killed = 0, finished = 0, killedWhileWriting = 0;
  Clock::time_point budget = Clock::now() + std::chrono::seconds(4);
  for (int round = 0; round < 60 && Clock::now() < budget; ++round) {
    writeFileBytes(file, oldBytes);
    pid = StartRewrite(file);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(pid, SIGSTOP);
    if (WritesTemporaryFile(pid, dir.path())) ++killedWhileWriting;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    (WIFSIGNALED(status) ? killed : finished)++;
    std::string now = readFileBytes(file);
    ASSERT_TRUE(now == oldBytes || now == newBytes)
        << "round " << round << ": the file holds " << now.size() << " bytes of neither content";
  }
  // On a slow or busy machine (a sanitizer build, a loaded CI host) few random
  // moments fit in the budget and none may fall while the new file is being
  // written; then rounds that watch the child and stop it as soon as it holds
  // its temporary file make sure that case is tried.
  Clock::time_point watchBudget = Clock::now() + std::chrono::seconds(30);
  for (int round = 0; killedWhileWriting == 0 && round < 20 && Clock::now() < watchBudget; ++round) {
    writeFileBytes(file, oldBytes);
    pid = StartRewrite(file);
    ASSERT_GT(pid, 0);
    bool exited = false;
    while (!WritesTemporaryFile(pid, dir.path())) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        exited = true;
        break;
      }
    }
    if (!exited) {
      ::kill(pid, SIGSTOP);
      if (WritesTemporaryFile(pid, dir.path())) ++killedWhileWriting;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    (!exited && WIFSIGNALED(status) ? killed : finished)++;
    std::string now = readFileBytes(file);
    ASSERT_TRUE(now == oldBytes || now == newBytes)
        << "watched round " << round << ": the file holds " << now.size() << " bytes of neither content";
  }
  RecordProperty("killed", killed);
  RecordProperty("killedWhileWriting", killedWhileWriting);
  // The rounds that matter: the new file was being written when the kill came.
  EXPECT_GE(killedWhileWriting, 1) << killed << " kills, " << finished << " finished";
  RecordProperty("finished", finished);
}

}  // namespace
}  // namespace tessaly::test
