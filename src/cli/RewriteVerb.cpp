// tessaly-cli rewrite: reads each file into its document and writes it back,
// as a save in the main window does.
#include <algorithm>
#include <deque>
#include <filesystem>
#include <future>
#include <iostream>
#include <memory>

#include "cli/CliVerb.h"
#include "cli/FileDocument.h"
#include "common/ErrorReporter.h"
#include "writer/WriteJpeg.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "Usage: tessaly-cli rewrite FILE...\n"
    "\n"
    "Reads each JPEG file with all decode options on and writes it back from its\n"
    "document: the segments from the document, the Exif block rebuilt in\n"
    "little-endian order, the image data copied unchanged. The new file is written\n"
    "beside the old one as \"~\" + name and replaces it in one step only when it is\n"
    "complete; after a failure the old file stays as it was.\n"
    "\n"
    "  --help  show this text\n"
    "\n"
    "Failures are printed to standard error; the exit status is then 1 (after all\n"
    "files were tried), otherwise 0.\n";

// Rewrites whose flush to disk may be under way at the same time.
constexpr std::size_t kInFlight = 4;

struct Rewrite {
  std::string key;
  std::unique_ptr<RecordingErrorReporter> messages;
  std::unique_ptr<PreparedRewrite> prepared;
  std::future<bool> committed;  // true when the rewrite failed
  bool failed = false;
};

// The file's full path, so that two names of one file meet.
std::string Key(const std::string& file) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
  return ec ? file : full.string();
}

int runRewrite(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const auto& arg : args) {
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--help" || arg == "-h") {
        std::cout << kUsage;
        return 0;
      }
      if (arg != "--") {
        std::cerr << "tessaly-cli rewrite: unknown option '" << arg << "'\n\n" << kUsage;
        return 2;
      }
      optionsEnded = true;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::cerr << "tessaly-cli rewrite: no file given\n\n" << kUsage;
    return 2;
  }

  // While a file is flushed to disk and renamed on a thread of its own, the
  // next one is read and written; the messages of each file are printed in
  // the order of the files, once its rewrite is done.
  StderrErrorReporter stderrReporter;
  std::deque<Rewrite> inFlight;
  bool anyFailed = false;
  auto finishOldest = [&] {
    Rewrite& oldest = inFlight.front();
    bool failed = oldest.failed || (oldest.committed.valid() && oldest.committed.get());
    for (const std::string& message : oldest.messages->messages) stderrReporter.show(message);
    anyFailed = anyFailed || failed;
    inFlight.pop_front();
  };
  for (const auto& file : files) {
    // The same file named twice waits for its first rewrite to be in place.
    std::string key = Key(file);
    while (std::any_of(inFlight.begin(), inFlight.end(), [&](const Rewrite& r) { return r.key == key; })) {
      finishOldest();
    }
    Rewrite rewrite;
    rewrite.key = key;
    rewrite.messages = std::make_unique<RecordingErrorReporter>();
    XmlDocument doc;
    if (ReadFileDocument(file, doc, *rewrite.messages)) {
      rewrite.prepared = PrepareRewrite(doc, file, *rewrite.messages);
      rewrite.committed = std::async(std::launch::async, [prepared = rewrite.prepared.get()] {
        PendingFailure failure;
        prepared->commit(failure);
        return failure.isPending();
      });
    } else {
      rewrite.failed = true;
    }
    inFlight.push_back(std::move(rewrite));
    while (inFlight.size() > kInFlight) finishOldest();
  }
  while (!inFlight.empty()) finishOldest();
  return anyFailed ? 1 : 0;
}

const CliVerbRegistration registration{
    CliVerb{"rewrite", "read JPEG files and write them back from their documents", runRewrite}};

}  // namespace

}  // namespace tessaly::cli
