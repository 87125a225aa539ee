#include "common/ContentHash.h"

#include <cstdio>
#include <cstring>

namespace tessaly {

namespace {
constexpr std::uint64_t kPrime = 0x100000001b3ULL;
}  // namespace

void ContentHash::mix(const std::uint8_t* word) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = value << 8 | word[i];
  hash_ = (hash_ ^ value) * kPrime;
  hash_ ^= hash_ >> 29;
}

void ContentHash::add(const std::uint8_t* data, std::size_t n) {
  if (partialCount_ > 0) {
    const std::size_t fill = n < 8 - partialCount_ ? n : 8 - partialCount_;
    std::memcpy(partial_ + partialCount_, data, fill);
    partialCount_ += fill;
    data += fill;
    n -= fill;
    if (partialCount_ < 8) return;
    mix(partial_);
    partialCount_ = 0;
  }
  for (; n >= 8; data += 8, n -= 8) mix(data);
  std::memcpy(partial_, data, n);
  partialCount_ = n;
}

std::uint64_t ContentHash::value() const {
  std::uint64_t hash = hash_;
  for (std::size_t i = 0; i < partialCount_; ++i) hash = (hash ^ partial_[i]) * kPrime;
  return hash;
}

std::string ContentStampText(std::uint64_t fileSize, const ContentHash& hash) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.value()));
  return std::to_string(fileSize) + ":" + hex;
}

}  // namespace tessaly
