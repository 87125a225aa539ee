#include "common/OrderedWork.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace tessaly {

namespace detail {

std::size_t WindowItems(const OrderedWindow& window, unsigned threads, std::size_t count) {
  const std::size_t items = window.items > 0 ? window.items : std::max<std::size_t>(8, 3 * std::size_t{threads});
  return std::clamp<std::size_t>(items, 1, std::max<std::size_t>(count, 1));
}

namespace {

class Run {
 public:
  Run(std::size_t count, std::size_t slots, std::size_t bytes,
      const std::function<std::size_t(std::size_t, std::size_t)>& work)
      : count_(count), slotCount_(slots), bytes_(bytes), work_(work), slots_(slots) {}

  void start(unsigned threads) {
    for (unsigned t = 0; t < threads; ++t) threads_.emplace_back([this] { workLoop(); });
  }

  // Stops the workers: what they hold is finished, nothing more is started.
  ~Run() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    roomFree_.notify_all();
    for (auto& thread : threads_) thread.join();
  }

  // Item i, the next in order, once it is done: the caller finishes with
  // the one before (when i > 0), then works on items itself while i is not
  // done and there is room for them, and waits only when there is none. An
  // exception the work of i threw comes out here.
  std::size_t next(std::size_t i) {
    const std::size_t slot = i % slotCount_;
    std::unique_lock lock(mutex_);
    if (i > 0) {
      Slot& before = slots_[(i - 1) % slotCount_];
      waitingBytes_ -= before.size;
      before = Slot{};
      ++taken_;
      roomFree_.notify_all();
    }
    while (!slots_[slot].done) {
      if (started_ < count_ && mayStart()) {
        workOn(started_++, lock);
      } else {
        frontDone_.wait(lock);
      }
    }
    if (slots_[slot].error) std::rethrow_exception(slots_[slot].error);
    return slot;
  }

 private:
  struct Slot {
    bool done = false;
    std::size_t size = 0;
    std::exception_ptr error;
  };

  // Whether the next item may be started: it is the one the caller waits
  // for, or there is room for it in the window.
  bool mayStart() const {
    if (started_ == taken_) return true;
    return started_ - taken_ < slotCount_ && (bytes_ == 0 || waitingBytes_ < bytes_);
  }

  void workLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
      roomFree_.wait(lock, [&] { return stopping_ || started_ >= count_ || mayStart(); });
      if (stopping_ || started_ >= count_) return;
      workOn(started_++, lock);
    }
  }

  // Does the work of item i outside the lock (held on entry and on return).
  void workOn(std::size_t i, std::unique_lock<std::mutex>& lock) {
    const std::size_t slot = i % slotCount_;
    lock.unlock();
    std::size_t size = 0;
    std::exception_ptr error;
    try {
      size = work_(i, slot);
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    slots_[slot].done = true;
    slots_[slot].size = size;
    slots_[slot].error = error;
    waitingBytes_ += size;
    // The caller takes results in order: only the front one ends its wait.
    if (i == taken_) frontDone_.notify_one();
  }

  const std::size_t count_;
  const std::size_t slotCount_;
  const std::size_t bytes_;
  const std::function<std::size_t(std::size_t, std::size_t)>& work_;

  std::mutex mutex_;
  std::condition_variable roomFree_;   // workers: room in the window, stopping
  std::condition_variable frontDone_;  // the caller: the item it waits for is done
  std::vector<Slot> slots_;
  std::size_t started_ = 0;
  std::size_t taken_ = 0;
  std::size_t waitingBytes_ = 0;  // of the results done and not yet taken
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

void RunInOrder(std::size_t count, unsigned threads, std::size_t slots, std::size_t bytes,
                const std::function<std::size_t(std::size_t, std::size_t)>& work,
                const std::function<bool(std::size_t, std::size_t)>& take) {
  Run run(count, slots, bytes, work);
  // The calling thread works as well while it waits, so it is one of the threads.
  run.start(static_cast<unsigned>(std::min<std::size_t>(threads, count)) - 1);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t slot = run.next(i);
    if (!take(i, slot)) return;
  }
}

}  // namespace detail

}  // namespace tessaly
