#pragma once
// Where the reader's bytes come from: a file read in cached blocks, or bytes in
// memory. Positions are 0-based here; the reader's own 1-based positions are
// translated at its read primitives.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  // Up to n of the bytes from pos on that lie together in the source, without
  // copying them; empty at the end. Valid until the next call.
  virtual std::span<const std::uint8_t> view(std::uint64_t pos, std::size_t n) = 0;
  // Copies up to n bytes from pos into out and returns how many exist there.
  // The reader's many small reads (a count, an offset, a tag) mostly fall in
  // the run the last view lay in, and are copied from it directly.
  std::size_t read(std::uint64_t pos, std::size_t n, std::uint8_t* out) {
    if (pos >= lastStart_ && pos - lastStart_ <= lastLength_ && n <= lastLength_ - (pos - lastStart_)) {
      if (n != 0) std::memcpy(out, lastData_ + (pos - lastStart_), n);
      return n;
    }
    return readThroughViews(pos, n, out);
  }
  // The n bytes from pos on where they lie in the run the last view came from;
  // null where they do not (read them then). The reader's numbers are read so.
  const std::uint8_t* peek(std::uint64_t pos, std::size_t n) const {
    if (pos >= lastStart_ && pos - lastStart_ <= lastLength_ && n <= lastLength_ - (pos - lastStart_)) {
      return lastData_ + (pos - lastStart_);
    }
    return nullptr;
  }
  // Whether reading failed for a reason other than the end of the source.
  virtual bool failed() const { return false; }
  // The errno of that failure.
  virtual int errorNumber() const { return 0; }

 protected:
  // Records the whole run a view came from (its bytes from start on), which
  // stays as it is until the next view; forget() when it may not.
  void remember(std::uint64_t start, const std::uint8_t* data, std::size_t length) {
    lastStart_ = start;
    lastData_ = data;
    lastLength_ = length;
  }
  void forget() { remember(0, nullptr, 0); }

 private:
  std::size_t readThroughViews(std::uint64_t pos, std::size_t n, std::uint8_t* out);

  std::uint64_t lastStart_ = 0;
  const std::uint8_t* lastData_ = nullptr;
  std::size_t lastLength_ = 0;
};

class MemoryByteSource final : public ByteSource {
 public:
  explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  std::span<const std::uint8_t> view(std::uint64_t pos, std::size_t n) override;

 private:
  std::string_view bytes_;
};

// Reads a file through a small cache of fixed-size blocks, so the reader's
// many small reads cost few system calls.
class FileByteSource final : public ByteSource {
 public:
  FileByteSource() = default;
  ~FileByteSource() override;
  FileByteSource(const FileByteSource&) = delete;
  FileByteSource& operator=(const FileByteSource&) = delete;

  // Opens the file for reading; false when it cannot be opened or is no
  // regular file (openError() says why).
  bool open(const std::string& path);
  const std::string& openError() const { return openError_; }
  void close();
  std::uint64_t size() const override { return size_; }
  std::span<const std::uint8_t> view(std::uint64_t pos, std::size_t n) override;
  bool failed() const override { return failed_; }
  int errorNumber() const override { return errorNumber_; }

 private:
  struct Block {
    std::uint64_t start = UINT64_MAX;
    std::size_t length = 0;
    std::uint64_t lastUse = 0;
    std::unique_ptr<std::uint8_t[]> data;  // kBlockSize bytes, left as they are until read into
  };
  const Block* blockAt(std::uint64_t start);

  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::uint64_t clock_ = 0;
  bool failed_ = false;
  int errorNumber_ = 0;
  std::string openError_;
  std::vector<Block> blocks_;
};

}  // namespace tessaly
