#pragma once
// Standard output for verbs that write large texts one after the other: the
// texts are held until some tens of kilobytes wait and then written together
// in one writev, straight from the strings, with no copy into a buffer (what
// stdio's buffer costs for the megabytes of a collection). Like a buffered
// stream, a text may still be held when a message goes to standard error;
// flush() before a message that must follow the text before it.
#include <cstddef>
#include <string>
#include <vector>

namespace tessaly::cli {

class OutputBatch {
 public:
  OutputBatch() = default;
  ~OutputBatch() { flush(); }
  OutputBatch(const OutputBatch&) = delete;
  OutputBatch& operator=(const OutputBatch&) = delete;

  void add(std::string text);
  // Writes every text held (after whatever stdout's own buffer holds). A
  // failed write (a closed pipe, a full disk) drops the rest, as fwrite
  // into a broken stream does.
  void flush();

  // The most held before the texts are written (unless one text is more):
  // what a pipe holds by default.
  static constexpr std::size_t kHeldBytes = 64 * 1024;

 private:
  std::vector<std::string> texts_;
  std::size_t bytes_ = 0;
};

}  // namespace tessaly::cli
