/*
 * Hashes a stream of bytes eight at a time and joins the result with the file size as a stamp.
 * add() carries up to seven leftover bytes over to the next call, so the hash does not depend on
 * how the data was cut into pieces.
 */
#include "common/ContentHash.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace tessaly {

namespace {

constexpr std::uint64_t kPrime = 0x100000001b3ULL;

std::uint64_t LittleEndianWord(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, 8);
  // Words are read alike on either kind of machine, so their stamps can be compared.
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * kPrime;
  return hash ^ (hash >> 29);
}

}  // namespace

void ContentHash::add(const std::uint8_t* data, std::size_t n) {
  if (partialCount_ > 0) {
    // With 5 bytes kept, a call with 6 uses 3 to fill the word and keeps the other 3.
    const std::size_t fill = n < 8 - partialCount_ ? n : 8 - partialCount_;
    std::memcpy(partial_ + partialCount_, data, fill);
    partialCount_ += fill;
    data += fill;
    n -= fill;
    if (partialCount_ < 8) return;
    hash_ = Mixed(hash_, LittleEndianWord(partial_));
    partialCount_ = 0;
  }
  std::uint64_t hash = hash_;
  for (; n >= 8; data += 8, n -= 8) hash = Mixed(hash, LittleEndianWord(data));
  hash_ = hash;
  std::memcpy(partial_, data, n);
  partialCount_ = n;
}

std::uint64_t ContentHash::value() const {
  std::uint64_t hash = hash_;
  // Works on a copy, so add() may continue afterwards.
  for (std::size_t i = 0; i < partialCount_; ++i) hash = (hash ^ partial_[i]) * kPrime;
  return hash;
}

std::string ContentStampText(std::uint64_t fileSize, const ContentHash& hash) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.value()));
  return std::to_string(fileSize) + ":" + hex;
}

}  // namespace tessaly
