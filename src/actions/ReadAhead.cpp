#include "actions/ReadAhead.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tessaly {

ReadAhead::ReadAhead(FolderWalk walk, const ContentFilter& filter, unsigned threads, std::size_t window)
    : walk_(std::move(walk)),
      filter_(filter),
      window_(window < 1 ? 1 : window),
      refill_(std::max<std::size_t>(1, window_ / 4)),
      threads_(threads < 1 ? 1 : threads) {
  walker_ = std::thread([this] { this->walk(); });
  for (unsigned i = 0; i < threads_; ++i) workers_.emplace_back([this] { work(); });
}

ReadAhead::~ReadAhead() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workReady_.notify_all();
  roomFree_.notify_all();
  resultReady_.notify_all();
  walker_.join();
  for (auto& worker : workers_) worker.join();
}

void ReadAhead::walk() {
  while (true) {
    std::optional<FolderListing> listing = walk_.next();
    std::unique_lock lock(mutex_);
    if (stopping_) return;
    if (!listing) {
      walkDone_ = true;
      workReady_.notify_all();
      resultReady_.notify_all();
      return;
    }
    // Folders without matching files cost no job, so they are bounded on their own.
    roomFree_.wait(lock, [&] { return stopping_ || listings_.size() < window_; });
    if (stopping_) return;
    std::vector<std::string> files = listing->files;
    listings_.push_back(std::move(*listing));
    resultReady_.notify_all();
    // The files go in as the window has room, each run of them with one
    // wake-up of the workers rather than one a file.
    for (std::size_t next = 0; next < files.size();) {
      // A full window is refilled a run at a time, not a file at a time as
      // each verdict is taken: one wake-up of the walker per run.
      const std::size_t wanted = std::min(refill_, files.size() - next);
      roomFree_.wait(lock, [&] { return stopping_ || window_ - jobs_.size() >= wanted; });
      if (stopping_) return;
      const std::size_t room = std::min(window_ - jobs_.size(), files.size() - next);
      for (std::size_t end = next + room; next < end; ++next) jobs_.push_back(Job{std::move(files[next]), false, {}});
      if (room == 1) {
        workReady_.notify_one();
      } else {
        workReady_.notify_all();
      }
    }
  }
}

void ReadAhead::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    workReady_.wait(lock, [&] { return stopping_ || walkDone_ || nextClaim_ < firstJob_ + jobs_.size(); });
    if (stopping_) return;
    if (nextClaim_ >= firstJob_ + jobs_.size()) {
      if (walkDone_) return;
      continue;
    }
    // A few files at a time, so that the lock is taken once for them all;
    // few enough that every worker has its share of what is listed.
    const std::uint64_t unclaimed = firstJob_ + jobs_.size() - nextClaim_;
    const std::size_t count = static_cast<std::size_t>(
        std::clamp<std::uint64_t>(unclaimed / (2 * threads_), 1, kMostClaimed));
    const std::uint64_t first = nextClaim_;
    nextClaim_ += count;
    // A job stays in the queue until the loop has taken its verdict, and the
    // loop takes it only when it is done, so the paths outlive the reads.
    std::array<const std::string*, kMostClaimed> paths;
    for (std::size_t i = 0; i < count; ++i) paths[i] = &jobs_[first - firstJob_ + i].path;
    lock.unlock();
    std::array<ContentFilter::Verdict, kMostClaimed> verdicts;
    for (std::size_t i = 0; i < count; ++i) verdicts[i] = filter_.check(*paths[i]);
    lock.lock();
    for (std::size_t i = 0; i < count; ++i) {
      Job& job = jobs_[first - firstJob_ + i];
      job.verdict = std::move(verdicts[i]);
      job.done = true;
    }
    // The loop takes verdicts in order: only the front one can end its wait.
    if (first == firstJob_) resultReady_.notify_all();
  }
}

std::optional<FolderListing> ReadAhead::nextListing() {
  std::unique_lock lock(mutex_);
  resultReady_.wait(lock, [&] { return !listings_.empty() || walkDone_; });
  if (listings_.empty()) return std::nullopt;
  FolderListing listing = std::move(listings_.front());
  listings_.pop_front();
  roomFree_.notify_all();
  return listing;
}

ContentFilter::Verdict ReadAhead::nextVerdict() {
  std::unique_lock lock(mutex_);
  resultReady_.wait(lock, [&] { return !jobs_.empty() && jobs_.front().done; });
  ContentFilter::Verdict verdict = std::move(jobs_.front().verdict);
  jobs_.pop_front();
  ++firstJob_;
  // The walker waits for a run of room at the most (see walk).
  if (window_ - jobs_.size() == refill_) roomFree_.notify_all();
  return verdict;
}

}  // namespace tessaly
