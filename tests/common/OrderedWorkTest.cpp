#include "common/OrderedWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tessaly {
namespace {

// A pause that differs from item to item, so later items often finish first.
void Jitter(std::size_t i) { std::this_thread::sleep_for(std::chrono::microseconds((i * 7919) % 300)); }

// Counts the results that exist at once: made and not yet taken.
struct Alive {
  std::atomic<int> now{0};
  std::atomic<int> most{0};
  void up() {
    const int n = ++now;
    int seen = most.load();
    while (n > seen && !most.compare_exchange_weak(seen, n)) {
    }
  }
};

TEST(OrderedWork, TakesEveryResultInOrderWithinTheWindow) {
  struct Case {
    unsigned threads;
    std::size_t count;
    OrderedWindow window;
    int mostAlive;  // results made and not taken at once, at most
  };
  const Case cases[] = {
      {1, 50, {}, 1},           // the caller's own thread
      {4, 1, {}, 1},            // one item: no workers
      {4, 200, {3, 0}, 3},      // a small window of items
      {4, 200, {0, 1}, 4 + 1},  // bytes: one waiting result stops new starts
      {8, 500, {}, 24},         // the default window: three a thread
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("threads " + std::to_string(c.threads) + ", items " + std::to_string(c.count));
    Alive alive;
    std::vector<std::size_t> taken;
    ForEachInOrder<std::string>(
        c.count, c.threads, c.window,
        [&](std::size_t i) {
          alive.up();
          Jitter(i);
          return std::to_string(i);
        },
        [](const std::string& result) { return result.size(); },
        [&](std::size_t i, const std::string& result) {
          EXPECT_EQ(result, std::to_string(i));
          taken.push_back(i);
          --alive.now;
          return true;
        });
    ASSERT_EQ(taken.size(), c.count);
    for (std::size_t i = 0; i < c.count; ++i) EXPECT_EQ(taken[i], i);
    EXPECT_LE(alive.most.load(), c.mostAlive);
  }
}

TEST(OrderedWork, StoppingTakesNothingLaterAndWaitsForTheWorkUnderWay) {
  for (unsigned threads : {1u, 4u}) {
    SCOPED_TRACE(threads);
    std::atomic<int> running{0};
    std::atomic<std::size_t> started{0};
    std::vector<std::size_t> taken;
    ForEachInOrder<std::size_t>(
        1000, threads, OrderedWindow{8, 0},
        [&](std::size_t i) {
          ++running;
          ++started;
          Jitter(i);
          --running;
          return i;
        },
        [](std::size_t) { return 1; },
        [&](std::size_t i, std::size_t) {
          taken.push_back(i);
          return i < 10;
        });
    EXPECT_EQ(taken.size(), 11u);
    EXPECT_EQ(taken.back(), 10u);
    EXPECT_EQ(running.load(), 0);
    // Nothing beyond the window past the last item taken was started.
    EXPECT_LE(started.load(), 11u + 8u);
  }
}

TEST(OrderedWork, AnExceptionComesOutAtItsItemsTurn) {
  std::vector<std::size_t> taken;
  EXPECT_THROW(ForEachInOrder<int>(
                   100, 4, OrderedWindow{},
                   [](std::size_t i) {
                     if (i == 30) throw std::runtime_error("item 30");
                     return static_cast<int>(i);
                   },
                   [](int) { return 1; },
                   [&](std::size_t i, int) {
                     taken.push_back(i);
                     return true;
                   }),
               std::runtime_error);
  EXPECT_EQ(taken.size(), 30u);
}

}  // namespace
}  // namespace tessaly
