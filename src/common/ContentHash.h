#pragma once
// The hash behind a file's content stamp (writer/FileIdentity.h): FNV-1a over
// the bytes, eight at a time as little-endian words counted from the first
// byte, the last few (fewer than eight) one at a time. The bytes may come in
// runs of any length; the hash is that of the bytes run together, so the
// reader can stamp a file from the blocks it already holds.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaly {

class ContentHash {
 public:
  void add(const std::uint8_t* data, std::size_t n);
  std::uint64_t value() const;

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
  std::uint8_t partial_[8] = {};  // the start of a word a run ended in
  std::size_t partialCount_ = 0;
};

// The stamp's text: the file's size and the hash in 16 hex digits,
// "48213:9f3ac1d2e4b5a6c7".
std::string ContentStampText(std::uint64_t fileSize, const ContentHash& hash);

}  // namespace tessaly
