#include "writer/OrderedRewrites.h"

#include <algorithm>
#include <exception>

#include "common/WorkerThreads.h"
#include "writer/TempName.h"

namespace tessaly {

namespace {

// Most of a file's time goes to waiting for its flush to disk.
std::size_t ThreadsFor(std::size_t wanted) { return wanted > 0 ? wanted : WorkerThreads(WorkKind::Flushing); }

// The temporary files of the files ahead take this much room on the disk at
// most (apart from the first one ahead, however large): many large photos
// ahead must not fill a disk that one after the other would not.
constexpr std::int64_t kBytesAhead = std::int64_t{256} << 20;

// The work on a file threw: whatever it prepared goes (its temporary file with
// it), and the reason waits for the file's turn.
void Stop(FileWork& work, const std::string& reason) {
  work.prepared.reset();
  work.failure.raise(kFailureFile, "The work on the file stopped: " + reason);
  work.stopped = true;
}

}  // namespace

OrderedRewrites::OrderedRewrites(std::vector<std::string> files, Prepare prepare, std::size_t threads,
                                 std::int64_t bytesAhead)
    : files_(std::move(files)),
      prepare_(std::move(prepare)),
      maxThreads_(ThreadsFor(threads)),
      window_(2 * maxThreads_),
      bytesAhead_(bytesAhead > 0 ? bytesAhead : kBytesAhead) {}

OrderedRewrites::~OrderedRewrites() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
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
    {
      std::lock_guard<std::mutex> lock(mutex_);
      queue_.push_back(slot.get());
      if (queue_.size() > idle_ && threads_.size() < maxThreads_) threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
    slots_.push_back(std::move(slot));
    ++started_;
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
  if (slots_.empty()) return nullptr;
  Slot& slot = *slots_.front();
  {
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return slot.done; });
  }
  holding_ = true;
  return &slot.work;
}

void OrderedRewrites::commit(const std::string& file, FileWork& work, const Commit& commit) {
  for (int round = 0; work.prepared; ++round) {
    const std::size_t before = work.messages.messages.size();
    if (commit) {
      commit(*work.prepared, work.failure);
    } else {
      work.prepared->commit(work.failure);
    }
    if (!work.failure || !work.prepared->changedOnDisk() || round == kRetries) return;
    work.messages.messages.resize(before);
    work.prepared.reset();
    work.failure.clear();
    work.outcome = 0;
    try {
      prepare_(file, work);
      if (work.prepared && !work.failure) work.prepared->flush();
    } catch (const std::exception& e) {
      Stop(work, e.what());
    } catch (...) {
      Stop(work, "unknown error");
    }
  }
}

void OrderedRewrites::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty() || !retired_.empty(); });
    --idle_;
    if (stopping_) return;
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
      if (slot.work.prepared && !slot.work.failure) slot.work.prepared->flush();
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
