#pragma once
// Where a rewrite's bytes go: the temporary file beside the old one, or memory
// in tests. The writer appends only; it never seeks back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Failure.h"

namespace tessaly {

class WriteOutput {
 public:
  virtual ~WriteOutput() = default;
  // Appends the bytes; false when they could not be written, with the reason
  // raised into failure. Once an append failed the output stays failed.
  virtual bool append(std::string_view bytes, PendingFailure& failure) = 0;
  // Appends up to count bytes of the open file fd from byte position offset
  // without passing them through memory, where the output can; returns how
  // many it appended. It stops early (at worst at 0) when that cannot go on,
  // whatever the reason: the caller appends the rest itself, so a real
  // failure is then met and reported there.
  virtual std::int64_t appendFromFile(int /*fd*/, std::int64_t /*offset*/, std::int64_t /*count*/) { return 0; }
};

// Collects the bytes in memory; never fails.
class MemoryOutput final : public WriteOutput {
 public:
  bool append(std::string_view bytes, PendingFailure&) override {
    bytes_.append(bytes);
    return true;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace tessaly
