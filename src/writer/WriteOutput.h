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
  // Appends the bytes; false when they could not be written, with the reason in
  // error(). Once an append failed the output stays failed.
  virtual bool append(std::string_view bytes) = 0;
  virtual const Failure& error() const = 0;
};

// Collects the bytes in memory; never fails.
class MemoryOutput final : public WriteOutput {
 public:
  bool append(std::string_view bytes) override {
    bytes_.append(bytes);
    return true;
  }
  const Failure& error() const override { return error_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  Failure error_;
};

}  // namespace tessaly
