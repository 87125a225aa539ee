#pragma once
// Reading ahead for the file search: one thread walks the folders in scan
// order, worker threads read and filter the files, and the scan loop takes
// listings and verdicts strictly in that same order. The loop keeps its
// progress display, cancel point and messages; only the waiting is shorter.
// Stopping (destruction) abandons whatever was read ahead.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "actions/ContentFilter.h"
#include "actions/FolderWalk.h"

namespace tessaly {

class ReadAhead {
 public:
  // At most window files, and window folders, are listed but not yet taken by the loop.
  ReadAhead(FolderWalk walk, const ContentFilter& filter, unsigned threads, std::size_t window = 512);
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The next folder in scan order; nothing when the walk is over.
  std::optional<FolderListing> nextListing();
  // The verdict of the next file, in the order of the listings' files; waits
  // until a worker has it.
  ContentFilter::Verdict nextVerdict();

 private:
  struct Job {
    std::string path;
    bool done = false;
    ContentFilter::Verdict verdict;
  };

  void walk();
  void work();

  // The most files a worker takes up at once.
  static constexpr std::size_t kMostClaimed = 8;

  FolderWalk walk_;
  const ContentFilter& filter_;
  const std::size_t window_;
  // How much room a full window must have before the walker adds to it.
  const std::size_t refill_;
  const unsigned threads_;

  // One lock; each kind of waiter has its own condition, so that a finished
  // read wakes the loop only when it is the one the loop waits for, and a new
  // job wakes one worker, not every thread.
  std::mutex mutex_;
  std::condition_variable workReady_;    // workers: a job to claim, the walk's end, stopping
  std::condition_variable roomFree_;     // the walker: room in the window, stopping
  std::condition_variable resultReady_;  // the loop: a listing, the front job done, the walk's end
  std::deque<FolderListing> listings_;  // walked, not yet taken
  std::deque<Job> jobs_;                // listed files, not yet taken; jobs_[0] has number firstJob_
  std::uint64_t firstJob_ = 0;
  std::uint64_t nextClaim_ = 0;  // the number of the next file a worker takes up
  bool walkDone_ = false;
  bool stopping_ = false;

  std::thread walker_;
  std::vector<std::thread> workers_;
};

}  // namespace tessaly
