// tessaly-cli rewrite: reads each file into its document and writes it back,
// as a save in the main window does.
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliVerb.h"
#include "cli/FileDocument.h"
#include "common/ErrorReporter.h"
#include "writer/FileIdentity.h"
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

// Rewrites whose flush to disk may be under way at the same time; as many
// threads flush them.
constexpr std::size_t kInFlight = 4;

// A few threads, started as work comes, that flush and rename the prepared
// files, so that the disk waits of several files overlap with each other and
// with the reading and writing of the next file.
class CommitPool {
 public:
  explicit CommitPool(std::size_t threads) : maxThreads_(threads) {}
  CommitPool(const CommitPool&) = delete;
  CommitPool& operator=(const CommitPool&) = delete;
  ~CommitPool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

  // The task's result (or its exception) comes through the future.
  std::future<bool> submit(std::function<bool()> task) {
    std::packaged_task<bool()> job(std::move(task));
    std::future<bool> result = job.get_future();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(std::move(job));
      if (queue_.size() > idle_ && workers_.size() < maxThreads_) workers_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
    return result;
  }

 private:
  void work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      ++idle_;
      wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
      --idle_;
      if (queue_.empty()) return;
      std::packaged_task<bool()> job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::size_t maxThreads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<bool()>> queue_;
  std::vector<std::thread> workers_;
  std::size_t idle_ = 0;
  bool closing_ = false;
};

struct Rewrite {
  FileKey key;
  std::unique_ptr<RecordingErrorReporter> messages;
  std::unique_ptr<PreparedRewrite> prepared;
  std::future<bool> committed;  // true when the rewrite failed
  bool failed = false;
};

int runRewrite(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const auto& arg : args) {
    if (!optionsEnded && IsOption(arg)) {
      if (IsHelpOption(arg)) {
        std::cout << kUsage;
        return 0;
      }
      if (arg != "--") return UsageError("rewrite", "unknown option '" + arg + "'", kUsage);
      optionsEnded = true;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) return UsageError("rewrite", "no file given", kUsage);

  // While files are flushed to disk and renamed by the pool, the next one is
  // read and written; the messages of each file are printed in the order of
  // the files, once its rewrite is done. A file's key is that of the file it
  // reads, so a second name of it waits for the rename of the first: the key
  // of the old file matches until the new file has replaced it.
  StderrErrorReporter stderrReporter;
  std::deque<Rewrite> inFlight;
  CommitPool pool(kInFlight);
  bool anyFailed = false;
  auto finishOldest = [&] {
    Rewrite& oldest = inFlight.front();
    bool failed = oldest.failed || (oldest.committed.valid() && oldest.committed.get());
    for (const std::string& message : oldest.messages->messages) stderrReporter.show(message);
    anyFailed = anyFailed || failed;
    inFlight.pop_front();
  };
  for (const auto& file : files) {
    // The same file named twice waits for its first rewrite to be in place;
    // the key is taken again after each wait, since a finished rename gives
    // the name another inode, the one that is read next.
    FileKey key = FileKeyOf(file);
    while (std::any_of(inFlight.begin(), inFlight.end(), [&](const Rewrite& r) { return r.key == key; })) {
      finishOldest();
      key = FileKeyOf(file);
    }
    Rewrite rewrite;
    rewrite.key = key;
    rewrite.messages = std::make_unique<RecordingErrorReporter>();
    XmlDocument doc;
    if (ReadFileDocument(file, doc, *rewrite.messages)) {
      rewrite.prepared = PrepareRewrite(doc, file, *rewrite.messages);
      rewrite.committed = pool.submit([prepared = rewrite.prepared.get()] {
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
