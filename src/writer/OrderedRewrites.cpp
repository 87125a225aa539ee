#include "writer/OrderedRewrites.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <exception>

#include "common/WorkerThreads.h"
#include "writer/TempName.h"

namespace tessaly {

namespace {

// The work on a file is mostly the disk's: reading, writing and syncing.
std::size_t ThreadsFor(std::size_t wanted) { return wanted > 0 ? wanted : WorkerThreads(WorkKind::Flushing); }

// The temporary files of the files ahead take this much room on the disk at
// most (apart from the first one ahead, however large): many large photos
// ahead must not fill a disk that one after the other would not.
constexpr std::int64_t kBytesAhead = std::int64_t{256} << 20;

// A sync of the file system is used while the other programs' data it would
// have to write as well stays below this.
constexpr std::int64_t kOthersUnwritten = std::int64_t{256} << 20;

// How long the first group waits for the files after its first one: the
// work on a file takes about a millisecond.
constexpr std::chrono::milliseconds kGroupWait{50};

// Two groups, or two files for each thread when there are more threads. A
// file started holds its photo and its temporary file open: the files
// started stay within an eighth of the files the process may open.
std::size_t WindowFor(std::size_t threads) {
  std::size_t window = std::max(2 * threads, 2 * OrderedRewrites::kGroupFiles);
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    window = std::min<std::size_t>(window, std::max<rlim_t>(2, limit.rlim_cur / 8));
  }
  return window;
}

// The work on a file threw: whatever it prepared goes (its temporary file with
// it), and the reason waits for the file's turn.
void Stop(FileWork& work, const std::string& reason) {
  work.prepared.reset();
  work.failure.raise(kFailureFile, "The work on the file stopped: " + reason);
  work.stopped = true;
}

FileDescriptor OpenFolder(const std::string& folder) {
  return FileDescriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

OrderedRewrites::OrderedRewrites(std::vector<std::string> files, Prepare prepare, std::size_t threads,
                                 std::int64_t bytesAhead, DiskSync& disk)
    : files_(std::move(files)),
      prepare_(std::move(prepare)),
      maxThreads_(ThreadsFor(threads)),
      window_(WindowFor(maxThreads_)),
      groupFiles_(std::clamp<std::size_t>(window_ / 2, 1, kGroupFiles)),
      bytesAhead_(bytesAhead > 0 ? bytesAhead : kBytesAhead),
      disk_(disk) {}

OrderedRewrites::~OrderedRewrites() {
  // Names given by a group the caller left before its end.
  syncFolders(nullptr);
  {
    std::unique_lock<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
    wake_.notify_all();
    // The threads go back to waiting for other work; nothing here is touched
    // once each has left work().
    finished_.wait(lock, [this] { return starting_ == 0 && workers_ == 0; });
  }
}

bool OrderedRewrites::wantsWorker(std::size_t taking) const {
  const std::size_t running = workers_ + starting_;
  return !stopping_ && running < maxThreads_ && queue_.size() + syncs_.size() > idle_ + starting_ + taking;
}

void OrderedRewrites::startWorker(std::unique_lock<std::mutex>& lock) {
  ++starting_;
  lock.unlock();
  // Creating a thread maps its stack: done outside the lock, so that the
  // others take their work meanwhile.
  try {
    RunOnWorkerThread([this] { work(); });
  } catch (...) {
    lock.lock();
    --starting_;
    finished_.notify_all();
    throw;
  }
  // The worker counts itself as running once it runs.
  lock.lock();
}

void OrderedRewrites::startAhead() {
  std::int64_t bytesAhead = 0;
  for (const std::unique_ptr<Slot>& slot : slots_) bytesAhead += slot->target.size;
  while (started_ < files_.size() && slots_.size() < window_) {
    auto slot = std::make_unique<Slot>();
    slot->file = files_[started_];
    const std::string target = RewriteTarget(slot->file);
    slot->target = FileKeyOf(target);
    if (!slots_.empty() && bytesAhead + slot->target.size > bytesAhead_) return;
    bytesAhead += slot->target.size;
    // Started now, it could read what an unfinished one is writing, or write
    // what that one reads: it waits, and so do the files after it.
    const bool meets = std::any_of(slots_.begin(), slots_.end(), [&](const std::unique_ptr<Slot>& other) {
      const FileKey& mine = slot->target;
      const FileKey& theirs = other->target;
      return SameFile(mine, theirs) || IsTemporaryOf(mine, theirs) || IsTemporaryOf(theirs, mine);
    });
    if (meets) return;
    // The file system's folder is opened before anything is written there.
    const dev_t device = slot->target.folderFound ? slot->target.folderDevice : slot->target.device;
    if (fileSystems_.count(device) == 0) {
      FileDescriptor folder = OpenFolder(FolderPart(target));
      struct stat info {};
      if (folder.get() >= 0 && ::fstat(folder.get(), &info) == 0 && info.st_dev == device) {
        fileSystems_.emplace(device, std::move(folder));
      }
    }
    Slot* queued = slot.get();
    slots_.push_back(std::move(slot));
    ++started_;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      queue_.push_back(queued);
      // A worker is started here only when none is free or coming: the
      // workers start the others while work waits, so the caller goes on
      // with the files meanwhile.
      if (idle_ == 0 && starting_ == 0 && wantsWorker()) startWorker(lock);
    }
    wake_.notify_one();
  }
}

FileWork* OrderedRewrites::next() {
  if (holding_) {
    // Dropping a rewrite frees the old file's content, the costly part of
    // replacing it: a worker does that.
    {
      std::lock_guard<std::mutex> lock(mutex_);
      retired_.push_back(std::move(slots_.front()));
    }
    wake_.notify_one();
    slots_.pop_front();
    holding_ = false;
  }
  startAhead();
  if (slots_.empty()) {
    syncFolders(nullptr);
    return nullptr;
  }
  Slot& slot = *slots_.front();
  {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return slot.done; });
  }
  if (slot.work.prepared && slot.work.prepared->awaitsSync()) commitGroup();
  holding_ = true;
  return &slot.work;
}

void OrderedRewrites::commitGroup() {
  // Names given since the last group are put on the disk before this one
  // (the last rename did that, unless the caller stopped renaming).
  syncFolders(nullptr);
  // The group: the front file and every later one whose work is done. Later
  // groups gather the files done while the one before was synced; the first
  // waits a little for the files started with it, so that it is not a few
  // files for want of patience, but not for long: one of them may wait for
  // the lock of a photo that another batch holds until it renames its own
  // group.
  std::vector<Slot*> group;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!synced_) {
      const auto end = slots_.begin() + static_cast<std::ptrdiff_t>(std::min(slots_.size(), groupFiles_));
      finished_.wait_for(lock, kGroupWait, [&] {
        return std::all_of(slots_.begin(), end, [](const std::unique_ptr<Slot>& slot) { return slot->done; });
      });
      synced_ = true;
    }
    for (const std::unique_ptr<Slot>& slot : slots_) {
      if (group.size() == groupFiles_) break;
      if (slot->done && slot->work.prepared && slot->work.prepared->awaitsSync()) group.push_back(slot.get());
    }
  }
  // One sync of the file system when every file lies on it; a single file
  // gains nothing from that. That sync also writes what other programs left
  // unwritten: when that is far more than the group (a large copy under way,
  // say), each file's own sync is quicker.
  int fileSystem = -1;
  std::int64_t bytes = 0;
  for (const Slot* slot : group) bytes += slot->target.size;
  if (group.size() > 1 && disk_.unwrittenBytes() - bytes <= kOthersUnwritten) {
    dev_t device = 0;
    for (Slot* slot : group) {
      struct stat info {};
      if (::fstat(slot->work.prepared->syncFd(), &info) != 0 || (slot != group.front() && info.st_dev != device)) {
        fileSystem = -1;
        break;
      }
      device = info.st_dev;
      const auto found = fileSystems_.find(device);
      fileSystem = found == fileSystems_.end() ? -1 : found->second.get();
      if (fileSystem < 0) break;
    }
  }
  if (fileSystem >= 0 && disk_.syncFileSystem(fileSystem) == 0) {
    for (Slot* slot : group) slot->work.prepared->markDurable(0);
    return;
  }
  // Several file systems, or the sync failed (perhaps for another program's
  // file): each file's own sync tells whether it is on the disk.
  syncEach(group);
  for (Slot* slot : group) slot->work.prepared->markDurable(slot->syncError);
}

void OrderedRewrites::syncEach(const std::vector<Slot*>& group) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (Slot* slot : group) syncs_.push_back(slot);
  syncing_ += group.size();
  try {
    if (idle_ == 0 && starting_ == 0 && wantsWorker()) startWorker(lock);
  } catch (...) {
    // No thread to be had: this one syncs them all.
  }
  wake_.notify_all();
  // This thread takes its share.
  while (!syncs_.empty()) runQueuedSync(lock);
  finished_.wait(lock, [&] { return syncing_ == 0; });
}

void OrderedRewrites::runQueuedSync(std::unique_lock<std::mutex>& lock) {
  Slot* slot = syncs_.front();
  syncs_.pop_front();
  lock.unlock();
  slot->syncError = disk_.syncFile(slot->work.prepared->syncFd());
  lock.lock();
  --syncing_;
  finished_.notify_all();
}

bool OrderedRewrites::renamesBeforeNextSync() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (std::size_t i = 1; i < slots_.size(); ++i) {
    const Slot& slot = *slots_[i];
    if (!slot.done) return false;
    const std::unique_ptr<PreparedRewrite>& prepared = slot.work.prepared;
    if (prepared && prepared->durable()) return true;
    if (prepared && prepared->awaitsSync()) return false;
    // Nothing to rename for this one (or it failed): the next file decides.
  }
  return false;
}

void OrderedRewrites::syncFolders(PendingFailure* failure) {
  std::vector<Folder> folders;
  folders.swap(renamedIn_);
  for (const Folder& folder : folders) {
    const FileDescriptor fd = OpenFolder(folder.path);
    const int error = fd.get() < 0 ? errno : disk_.syncFolder(fd.get());
    if (error != 0 && failure != nullptr && !*failure) {
      failure->raise(kFailureFile,
                     FileFailureText("The new names in the folder could not be put on the disk (" +
                                         std::string(std::strerror(error)) +
                                         "); after a power cut they may lead to the old photos",
                                     folder.path.empty() ? "." : folder.path));
    }
  }
}

void OrderedRewrites::commit(const std::string& file, FileWork& work, const Commit& commit) {
  for (int round = 0; work.prepared; ++round) {
    const std::size_t before = work.messages.messages.size();
    if (commit) {
      commit(*work.prepared, work.failure);
    } else {
      work.prepared->commit(work.failure);
    }
    if (!work.failure) {
      const FileKey& target = slots_.front()->target;
      const Folder folder{target.folderFound ? target.folderDevice : 0, target.folderFound ? target.folderInode : 0,
                          FolderPart(work.prepared->target())};
      const bool known = std::any_of(renamedIn_.begin(), renamedIn_.end(), [&](const Folder& other) {
        return folder.device != 0 ? other.device == folder.device && other.inode == folder.inode
                                  : other.path == folder.path;
      });
      if (!known) renamedIn_.push_back(folder);
      if (!renamesBeforeNextSync()) syncFolders(&work.failure);
      return;
    }
    if (!work.prepared->changedOnDisk() || round == kRetries) return;
    work.messages.messages.resize(before);
    work.prepared.reset();
    work.failure.clear();
    work.outcome = 0;
    try {
      prepare_(file, work);
      if (work.prepared && !work.failure) work.prepared->flush(disk_);
    } catch (const std::exception& e) {
      Stop(work, e.what());
    } catch (...) {
      Stop(work, "unknown error");
    }
  }
}

void OrderedRewrites::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  --starting_;
  ++workers_;
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !syncs_.empty() || !queue_.empty() || !retired_.empty(); });
    --idle_;
    if (wantsWorker(1)) {
      // More work waits than this worker and those free take: two more start, each
      // starting two in turn, so the threads are there after a few rounds.
      // That is done before the work, while few threads fault pages in: a
      // thread's stack is mapped under the lock those faults take. A thread
      // that cannot be had leaves the work to the others.
      try {
        for (int started = 0; started < 2 && wantsWorker(1); ++started) startWorker(lock);
      } catch (...) {
      }
      // The lock was let go meanwhile: what waits is looked at again.
      if (!stopping_ && syncs_.empty() && queue_.empty() && retired_.empty()) continue;
    }
    if (!syncs_.empty()) {
      runQueuedSync(lock);  // the caller waits for these
      continue;
    }
    if (stopping_) {
      --workers_;
      finished_.notify_all();
      return;
    }
    if (!retired_.empty()) {
      std::unique_ptr<Slot> done = std::move(retired_.front());
      retired_.pop_front();
      lock.unlock();
      done.reset();
      lock.lock();
      continue;
    }
    Slot& slot = *queue_.front();
    queue_.pop_front();
    lock.unlock();
    try {
      prepare_(slot.file, slot.work);
      if (slot.work.prepared && !slot.work.failure) slot.work.prepared->finish();
    } catch (const std::exception& e) {
      Stop(slot.work, e.what());
    } catch (...) {
      Stop(slot.work, "unknown error");
    }
    lock.lock();
    slot.done = true;
    finished_.notify_all();
  }
}

}  // namespace tessaly
