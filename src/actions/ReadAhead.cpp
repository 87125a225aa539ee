#include "actions/ReadAhead.h"

#include <utility>

namespace tessaly {

ReadAhead::ReadAhead(FolderWalk walk, const ContentFilter& filter, unsigned threads, std::size_t window)
    : walk_(std::move(walk)), filter_(filter), window_(window < 1 ? 1 : window) {
  walker_ = std::thread([this] { this->walk(); });
  for (unsigned i = 0; i < (threads < 1 ? 1 : threads); ++i) workers_.emplace_back([this] { work(); });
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
    for (auto& path : files) {
      roomFree_.wait(lock, [&] { return stopping_ || jobs_.size() < window_; });
      if (stopping_) return;
      jobs_.push_back(Job{std::move(path), false, {}});
      workReady_.notify_one();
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
    // A job stays in the queue until the loop has taken its verdict, and the
    // loop takes it only when it is done, so this reference outlives the read.
    Job& job = jobs_[nextClaim_ - firstJob_];
    const std::uint64_t number = nextClaim_++;
    std::string path = job.path;
    lock.unlock();
    ContentFilter::Verdict verdict = filter_.check(path);
    lock.lock();
    job.verdict = std::move(verdict);
    job.done = true;
    // The loop takes verdicts in order: only the front one can end its wait.
    if (number == firstJob_) resultReady_.notify_all();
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
  roomFree_.notify_all();
  return verdict;
}

}  // namespace tessaly
