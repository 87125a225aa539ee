#include "cli/OutputBatch.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

namespace tessaly::cli {

void OutputBatch::add(std::string text) {
  if (text.empty()) return;
  // A write no larger than a pipe holds goes through without waiting for
  // the reader whenever the pipe is empty.
  if (bytes_ + text.size() > kHeldBytes) flush();
  bytes_ += text.size();
  texts_.push_back(std::move(text));
  if (bytes_ >= kHeldBytes) flush();
}

void OutputBatch::flush() {
  std::fflush(stdout);
  std::vector<iovec> parts;
  parts.reserve(texts_.size());
  for (std::string& text : texts_) parts.push_back(iovec{text.data(), text.size()});
  std::size_t first = 0;
  while (first < parts.size()) {
    const int count = static_cast<int>(std::min<std::size_t>(parts.size() - first, IOV_MAX));
    const ssize_t written = ::writev(STDOUT_FILENO, parts.data() + first, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    // Skips what was written; a part written in part starts where it ended.
    std::size_t left = static_cast<std::size_t>(written);
    while (first < parts.size() && left >= parts[first].iov_len) left -= parts[first++].iov_len;
    if (left > 0) {
      parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + left;
      parts[first].iov_len -= left;
    }
  }
  texts_.clear();
  bytes_ = 0;
}

}  // namespace tessaly::cli
