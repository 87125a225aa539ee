#pragma once
// Work on a list of items, done on worker threads a window ahead of the
// caller and handed to the caller strictly in the items' order, on the
// caller's thread. What the caller does with each result (write it, report
// its failure, stop) therefore happens exactly as doing one item after the
// other does it; only the waiting is shorter. The command line's xml verb
// reads its files with it. The verbs that load each file into a tree (get,
// copies) lost by it: freeing on the caller's thread the many small nodes a
// worker allocated kept the allocator's locks busy.
//
// Memory stays bounded: at most window.items results are started and not
// yet taken, and once the results done and waiting add up to window.bytes (by
// the caller's measure of a result), no further item is started until the
// caller takes some, apart from the one it waits for. So the results held
// are at most window.bytes and, for each thread, the one it works on.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace tessaly {

struct OrderedWindow {
  // 0: three for each thread, at least 8. More only keeps more results out
  // of the caches: reading 10,000 files to texts on 4 CPUs took a tenth
  // longer with eight a thread.
  std::size_t items = 0;
  std::size_t bytes = 64u << 20;  // 0: no bound
};

namespace detail {

// The scheduling behind ForEachInOrder, over item numbers: work(i, slot)
// leaves item i's result in the slot'th of `slots` places and returns its
// size; take(i, slot) hands it on and says whether to go on. An exception
// from work is thrown again when its item's turn comes.
void RunInOrder(std::size_t count, unsigned threads, std::size_t slots, std::size_t bytes,
                const std::function<std::size_t(std::size_t, std::size_t)>& work,
                const std::function<bool(std::size_t, std::size_t)>& take);

std::size_t WindowItems(const OrderedWindow& window, unsigned threads, std::size_t count);

}  // namespace detail

// Runs produce(i) for every i in [0, count) on up to `threads` threads, the
// calling thread among them (it works while the result it waits for is not
// done), and take(i, result) for each in the order of i on the calling
// thread; take may move the result away. take returns false to stop: no
// later result is taken, items not started are never started, and those
// under way are waited for and dropped. sizeOf(result) is the result's
// weight for window.bytes. produce runs for several items at once, so it
// must share nothing writable with other calls. With one thread, or one
// item, all runs on the calling thread, one item after the other.
template <typename Result, typename Produce, typename SizeOf, typename Take>
void ForEachInOrder(std::size_t count, unsigned threads, const OrderedWindow& window, Produce&& produce,
                    SizeOf&& sizeOf, Take&& take) {
  if (threads <= 1 || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      Result result = produce(i);
      if (!take(i, result)) return;
    }
    return;
  }
  std::vector<std::optional<Result>> slots(detail::WindowItems(window, threads, count));
  detail::RunInOrder(
      count, threads, slots.size(), window.bytes,
      [&](std::size_t i, std::size_t slot) {
        slots[slot].emplace(produce(i));
        return static_cast<std::size_t>(sizeOf(*slots[slot]));
      },
      [&](std::size_t i, std::size_t slot) {
        const bool goOn = take(i, *slots[slot]);
        slots[slot].reset();
        return goOn;
      });
}

}  // namespace tessaly
