/*
 * Serves bytes by 0-based position, from memory or through a least-recently-used cache of file
 * blocks. A read that misses the remembered run goes through view, which finds or loads the block
 * and remembers it, so later small reads and peeks inside that run need no lookup. A view's
 * pointer holds only until the next view, since loading a block may reuse the buffer behind it.
 * The end of the data and a failed read both give a short or empty run; failed() tells them apart.
 */
#include "document/ByteSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/RegularFile.h"

namespace tessaly {

namespace {
// Most headers (APP segments, the Exif block with its thumbnail, tables, start
// of scan) take one or two blocks; larger reads stay cheap for small files.
constexpr std::size_t kBlockSize = 32 * 1024;
constexpr std::size_t kBlockCount = 8;
}  // namespace

std::size_t ByteSource::readThroughViews(std::uint64_t pos, std::size_t n, std::uint8_t* out) {
  std::size_t done = 0;
  while (done < n) {
    // One view ends at its block's edge, so a read across two blocks takes two rounds.
    const std::span<const std::uint8_t> run = view(pos, n - done);
    if (run.empty()) break;
    std::memcpy(out + done, run.data(), run.size());
    done += run.size();
    pos += run.size();
  }
  return done;
}

std::span<const std::uint8_t> MemoryByteSource::view(std::uint64_t pos, std::size_t n) {
  if (pos >= bytes_.size()) return {};
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes_.data());
  // The whole buffer is remembered, not just the requested part, so later reads that fit inside it
  // skip view.
  remember(0, data, bytes_.size());
  const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(n, bytes_.size() - pos));
  return {data + pos, count};
}

FileByteSource::~FileByteSource() { close(); }

bool FileByteSource::open(const std::string& path) {
  close();
  RegularFile file = OpenRegularFile(path);
  if (!file.isOpen()) {
    openError_ = file.error;
    errno = file.errorNumber;
    return false;
  }
  fd_ = file.fd.release();
  size_ = static_cast<std::uint64_t>(file.info.st_size);
  failed_ = false;
  errorNumber_ = 0;
  return true;
}

void FileByteSource::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  size_ = 0;
  blocks_.clear();
  // The remembered run points into the blocks just freed; without this, read and peek would still
  // use it.
  forget();
}

const FileByteSource::Block* FileByteSource::blockAt(std::uint64_t start) {
  ++clock_;
  for (auto& b : blocks_) {
    if (b.start == start) {
      b.lastUse = clock_;
      return &b;
    }
  }
  Block* slot;
  if (blocks_.size() < kBlockCount) {
    blocks_.emplace_back();
    slot = &blocks_.back();
  } else {
    slot = &*std::min_element(blocks_.begin(), blocks_.end(),
                              [](const Block& a, const Block& b) { return a.lastUse < b.lastUse; });
  }
  slot->start = start;
  slot->lastUse = clock_;
  slot->length = 0;
  if (!slot->data) slot->data.reset(new std::uint8_t[kBlockSize]);
  // view has checked pos against size_, so start lies below it and the subtraction cannot wrap: in
  // a file of 40000 bytes, the block at 32768 wants 7232.
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kBlockSize, size_ - start));
  while (slot->length < want) {
    ssize_t got =
        ::pread(fd_, slot->data.get() + slot->length, want - slot->length, static_cast<off_t>(start + slot->length));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      failed_ = true;
      errorNumber_ = errno;
    }
    if (got <= 0) break;  // a file truncated under us ends early
    slot->length += static_cast<std::size_t>(got);
  }
  return slot;
}

std::span<const std::uint8_t> FileByteSource::view(std::uint64_t pos, std::size_t n) {
  if (fd_ < 0 || pos >= size_ || n == 0) return {};
  const std::uint64_t start = pos - pos % kBlockSize;
  const Block* b = blockAt(start);
  const std::size_t inBlock = static_cast<std::size_t>(pos - start);
  // Comes before the length check because blockAt may have overwritten the block remembered until
  // now.
  remember(b->start, b->data.get(), b->length);
  if (inBlock >= b->length) return {};  // a file truncated under us ends early
  return {b->data.get() + inBlock, std::min(n, b->length - inBlock)};
}

}  // namespace tessaly
