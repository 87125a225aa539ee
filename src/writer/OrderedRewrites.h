#pragma once
// Rewrites of many files, worked on several at a time and put in place one
// after the other in the order of the files. The work on a file (read it,
// change its document, write its temporary file) and the flush of that file
// to disk run on worker threads, a few files ahead of the caller, so that the
// disk waits of several files overlap with each other and with the work on
// the next ones. The caller takes the results in order, shows their messages
// and renames each over its file; so what ends up in place, and what was said
// about it, is what doing one file after the other gives. A file whose rewrite
// would meet one taken but not yet finished (the same file under any name, or
// one named like the other's temporary files) is started only once that one
// is done.
//
// The work on a file takes the file's PhotoLock before it reads the file
// (PrepareRewrite is then given the lock), so the file stays as it was read
// until its turn comes. When another program changed it all the same,
// commit() reads it again and redoes the work, a few times at most.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/ErrorReporter.h"
#include "common/Failure.h"
#include "writer/FileIdentity.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

// What the work on one file left.
//
// The member order matters: prepared reports to messages, so messages is
// declared first and outlives it (members are destroyed in reverse order).
struct FileWork {
  // What the work reported, for the caller to show when the file's turn comes.
  RecordingErrorReporter messages;
  // The rewrite to put in place, already flushed to disk; none when the file
  // is not to be written. Its reporter is messages.
  std::unique_ptr<PreparedRewrite> prepared;
  PendingFailure failure;
  int outcome = 0;  // what the work says of the file, in the caller's terms
  // The work stopped on an error it did not expect (an exception, out of
  // memory, say): nothing is prepared and failure says why.
  bool stopped = false;
};

class OrderedRewrites {
 public:
  // Runs on the worker threads, for several files at once, so it must share
  // nothing writable with other calls. It reports to work.messages and
  // leaves the rewrite, made with PrepareRewrite and work.messages, in
  // work.prepared; the flush to disk follows by itself. An exception it
  // throws stops the work on that file only: work.stopped, with the reason
  // in work.failure.
  using Prepare = std::function<void(const std::string& file, FileWork& work)>;

  // threads 0: as many as suit this machine. bytesAhead bounds the size of
  // the files started and not finished (their temporary files take as much
  // room on the disk); at least one is always started. 0: 256 MiB.
  OrderedRewrites(std::vector<std::string> files, Prepare prepare, std::size_t threads = 0,
                  std::int64_t bytesAhead = 0);
  // Work not started is dropped, running work is waited for; every rewrite
  // not taken is removed unseen with its temporary file.
  ~OrderedRewrites();
  OrderedRewrites(const OrderedRewrites&) = delete;
  OrderedRewrites& operator=(const OrderedRewrites&) = delete;

  // The work of the next file in order, once it is done; nullptr when every
  // file was taken. Calling it again says the caller is finished with the
  // file before (put in place or not): that file's work is gone then, and
  // files meeting it may start.
  FileWork* next();

  // How many times the work on a file another program changed under its
  // save is done again.
  static constexpr int kRetries = 3;
  using Commit = std::function<void(PreparedRewrite&, PendingFailure&)>;
  // Puts the rewrite of work (the one next() gave, for file) in place, through
  // commit when one is given, leaving its failure pending. When the file
  // changed on disk since it was read, the work is done again on this thread
  // (read, change, write, flush) and put in place, up to kRetries times; the
  // messages of an attempt given up are dropped. The last attempt's failure
  // stays pending. Work that no longer needs a rewrite ends with none.
  void commit(const std::string& file, FileWork& work, const Commit& commit = {});

 private:
  struct Slot {
    std::string file;
    FileKey target;  // the file the rewrite replaces
    FileWork work;
    bool done = false;
  };

  void startAhead();
  void work();

  std::vector<std::string> files_;
  Prepare prepare_;
  std::size_t maxThreads_;
  std::size_t window_;  // files started and not yet taken, at most
  std::int64_t bytesAhead_;
  // The files started and not finished, in order: the one the caller holds
  // (when holding_), then those not taken yet.
  std::deque<std::unique_ptr<Slot>> slots_;
  bool holding_ = false;
  std::size_t started_ = 0;  // files started so far

  std::mutex mutex_;
  std::condition_variable wake_;      // work queued, or stop
  std::condition_variable finished_;  // a slot is done
  std::deque<Slot*> queue_;
  std::deque<std::unique_ptr<Slot>> retired_;  // finished by the caller, to be dropped
  std::vector<std::thread> threads_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace tessaly
