#include "common/OrderedWork.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace tessaly {

namespace detail {

std::size_t WindowItems(const OrderedWindow& window, unsigned threads, std::size_t count) {
  const std::size_t items = window.items > 0 ? window.items : std::max<std::size_t>(16, 8 * std::size_t{threads});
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

  // Waits for item i (the next in order) and gives its slot; an exception its
  // work threw comes out here.
  std::size_t await(std::size_t i) {
    const std::size_t slot = i % slotCount_;
    std::unique_lock lock(mutex_);
    frontDone_.wait(lock, [&] { return slots_[slot].done; });
    if (slots_[slot].error) std::rethrow_exception(slots_[slot].error);
    return slot;
  }

  // The caller is finished with item i.
  void release(std::size_t i) {
    {
      std::lock_guard lock(mutex_);
      Slot& slot = slots_[i % slotCount_];
      waitingBytes_ -= slot.size;
      slot = Slot{};
      ++taken_;
    }
    roomFree_.notify_all();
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
      const std::size_t i = started_++;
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
  run.start(std::min<std::size_t>(threads, count));
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t slot = run.await(i);
    const bool goOn = take(i, slot);
    run.release(i);
    if (!goOn) return;
  }
}

}  // namespace detail

}  // namespace tessaly
