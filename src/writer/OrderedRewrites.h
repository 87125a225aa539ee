#pragma once
// Rewrites of many files, worked on several at a time and put in place one
// after the other in the order of the files. The work on a file (read it,
// change its document, write and finish its temporary file) runs on worker
// threads, a few files ahead of the caller. The caller takes the results in
// order, shows their messages and renames each over its file; so what ends up
// in place, and what was said about it, is what doing one file after the
// other gives. A file whose rewrite would meet one taken but not yet finished
// (the same file under any name, or one named like the other's temporary
// files) is started only once that one is done.
//
// The temporary files are made durable by groups (group commit). When the
// caller comes to a file whose temporary file is not on the disk yet, that
// file and every later one whose work is done and waits form a group, up to
// kGroupFiles of them: their temporary files are put on the disk together
// (one sync of their file system when they all lie on one, else each file's
// own sync, all at once on the worker threads; also when the system holds
// much more data not yet written than the group, which a sync of the file
// system would wait for as well), and only then is the first
// given to be renamed. Only the first group waits for files still being
// worked on, and for a few tens of milliseconds at most, so that two batches
// over the same photos, each holding the locks of files the other's group
// waits for, only make each other's groups smaller. After the last rename before the next group each folder renamed in
// is synced once, so the new names are on the disk too. When the sync of the
// file system fails, each file is synced on its own, which tells which one
// failed: a file that could not be put on the disk fails alone and is never
// renamed. The files started and not taken (two groups, or two for each
// thread) stay within an eighth of the files the process may open, since
// each holds its photo and its temporary file open; the room their
// temporary files take on the disk is bounded as well (bytesAhead).
//
// The work on a file takes the file's PhotoLock before it reads the file
// (PrepareRewrite is then given the lock), so the file stays as it was read
// until its turn comes. When another program changed it all the same,
// commit() reads it again and redoes the work, a few times at most.
#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/ErrorReporter.h"
#include "common/Failure.h"
#include "common/FileDescriptor.h"
#include "writer/DiskSync.h"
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
  // The rewrite to put in place, finished and (once next() gave the work) on
  // the disk; none when the file is not to be written. Its reporter is
  // messages.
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
  // work.prepared; finishing it and putting it on the disk follow by
  // themselves. An exception it throws stops the work on that file only:
  // work.stopped, with the reason in work.failure.
  using Prepare = std::function<void(const std::string& file, FileWork& work)>;

  // threads 0: as many as suit this machine. bytesAhead bounds the size of
  // the files started and not finished (their temporary files take as much
  // room on the disk); at least one is always started. 0: 256 MiB. disk
  // puts the files on the disk; a test gives its own.
  OrderedRewrites(std::vector<std::string> files, Prepare prepare, std::size_t threads = 0,
                  std::int64_t bytesAhead = 0, DiskSync& disk = SystemDiskSync());
  // Work not started is dropped, running work is waited for; every rewrite
  // not taken is removed unseen with its temporary file.
  ~OrderedRewrites();
  OrderedRewrites(const OrderedRewrites&) = delete;
  OrderedRewrites& operator=(const OrderedRewrites&) = delete;

  // The work of the next file in order, once it is done and its rewrite is
  // on the disk (or failed to get there, which its failure says); nullptr
  // when every file was taken. Calling it again says the caller is finished
  // with the file before (put in place or not): that file's work is gone
  // then, and files meeting it may start.
  FileWork* next();

  // Starts the work on the first files before the caller asks for one with
  // next() (which also does it).
  void start() { startAhead(); }

  // The most files put on the disk together (fewer when the process may
  // open only few files).
  static constexpr std::size_t kGroupFiles = 64;

  // How many times the work on a file another program changed under its
  // save is done again.
  static constexpr int kRetries = 3;
  using Commit = std::function<void(PreparedRewrite&, PendingFailure&)>;
  // Puts the rewrite of work (the one next() gave, for file) in place, through
  // commit when one is given, leaving its failure pending. When the file
  // changed on disk since it was read, the work is done again on this thread
  // (read, change, write, flush) and put in place, up to kRetries times; the
  // messages of an attempt given up are dropped. The last attempt's failure
  // stays pending. Work that no longer needs a rewrite ends with none. When
  // it is the last file renamed before the next group is synced, the folders
  // renamed in are synced, and a folder that could not be fails this file.
  void commit(const std::string& file, FileWork& work, const Commit& commit = {});

 private:
  struct Slot {
    std::string file;
    FileKey target;  // the file the rewrite replaces
    FileWork work;
    bool done = false;
    int syncError = 0;        // what its own sync gave
  };
  // A folder renamed in since it was last synced.
  struct Folder {
    dev_t device;
    ino_t inode;
    std::string path;
  };

  void startAhead();
  void work();
  // Whether work waits that no worker is free or starting for, besides the
  // taking pieces the asking worker takes itself, with room for another
  // thread (mutex_ held).
  bool wantsWorker(std::size_t taking = 0) const;
  // Starts one more worker; the lock is let go meanwhile.
  void startWorker(std::unique_lock<std::mutex>& lock);
  // Puts the front slot's temporary file on the disk, with those of every
  // later slot done and waiting.
  void commitGroup();
  // Syncs each file of group, on the worker threads and on this one; each
  // slot's syncError tells how it went.
  void syncEach(const std::vector<Slot*>& group);
  // Takes the first queued sync and runs it outside the lock (held on entry and on return).
  void runQueuedSync(std::unique_lock<std::mutex>& lock);
  // Whether a slot after the front one is on the disk and to be renamed
  // before another group is synced.
  bool renamesBeforeNextSync();
  // Syncs the folders renamed in; a failure goes to failure when one is given.
  void syncFolders(PendingFailure* failure);

  std::vector<std::string> files_;
  Prepare prepare_;
  std::size_t maxThreads_;
  std::size_t window_;      // files started and not yet taken, at most
  std::size_t groupFiles_;  // files in a group, at most: half the window
  std::int64_t bytesAhead_;
  DiskSync& disk_;
  // The files started and not finished, in order: the one the caller holds
  // (when holding_), then those not taken yet.
  std::deque<std::unique_ptr<Slot>> slots_;
  bool holding_ = false;
  std::size_t started_ = 0;  // files started so far
  bool synced_ = false;      // a group was formed
  // A folder of each file system the files lie on, opened before any of
  // them was written, so that a sync through it reports any failure to write
  // them back.
  std::map<dev_t, FileDescriptor> fileSystems_;
  std::vector<Folder> renamedIn_;

  std::mutex mutex_;
  std::condition_variable wake_;      // work or syncs queued, or stop
  std::condition_variable finished_;  // a slot is done, or a sync returned
  std::deque<Slot*> queue_;
  std::deque<Slot*> syncs_;  // files to sync, taken before any other work
  std::size_t syncing_ = 0;  // files whose sync has not returned yet
  std::deque<std::unique_ptr<Slot>> retired_;  // finished by the caller, to be dropped
  std::size_t workers_ = 0;  // work() running on a worker thread
  std::size_t idle_ = 0;
  std::size_t starting_ = 0;  // threads being started
  bool stopping_ = false;
};

}  // namespace tessaly
