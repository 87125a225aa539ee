#pragma once
// The state of one rewrite and the primitives that write every header byte:
// hex text, a segment (length plus hex), 16- and 32-bit numbers in the byte
// order of IntelOrder, and text with its terminator.
//
// A rewrite keeps a failure flag of its own that nothing clears: once any step
// failed, the old file is never replaced. Each primitive reports its own
// failure with its fixed message; the callers' checkpoints then report again in
// their own words. A checkpoint of a procedure asks for failures raised since
// that procedure started (FailureScope); the rewrite's own checkpoints ask the
// flag itself.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ErrorReporter.h"
#include "common/Failure.h"
#include "writer/WriteOutput.h"

namespace tessaly {

// A number that has no form in the bytes it is written to (70000 as 16 bits).
inline constexpr std::int32_t kFailureOverflow = 6;
// A text that should hold a number (or numerator/denominator) and does not.
inline constexpr std::int32_t kFailureTypeMismatch = 13;

class JpegWriter {
 public:
  JpegWriter(WriteOutput& output, ErrorReporter& reporter) : output_(output), reporter_(reporter) {}
  JpegWriter(const JpegWriter&) = delete;
  JpegWriter& operator=(const JpegWriter&) = delete;

  // Byte order of multi-byte numbers and 16-bit characters: true = least
  // significant byte first (Exif "II"), false = most significant first (JPEG
  // segment lengths).
  bool IntelOrder = false;

  // One byte per two hex digits (either case; a lone last digit is doubled, as
  // HexByte does). Stops at the first failed byte: "Temp file write failed".
  void WriteHexString(std::string_view hex);
  // WriteInteger(number of bytes the hex gives + 2), then WriteHexString(hex).
  void WriteSegment(std::string_view hex);
  // Two bytes; valid 0 to 65535, else "Temp file write integer " + v.
  void WriteInteger(std::int64_t v);
  // Four bytes; valid 0 to 4294967295, else "Temp file write long " + v.
  void WriteLong(std::int64_t v);
  // The characters, then the terminator: single bytes through the code page
  // (a character it lacks becomes "?") with one zero byte, or as many as make
  // four bytes in all; 16-bit code units, unchanged, with two zero bytes, four
  // for "". "Temp file write string" on failure.
  void WriteString(std::string_view text, bool wide);
  // Bytes of a text as they are, without a terminator; "Temp file write
  // string" on failure.
  void WriteTextBytes(std::string_view bytes);

  // Raw bytes for the copy of the image data and the fixed byte sequences;
  // false when this write failed (the failure is raised, not reported). After
  // the first failed write the output is dead and later writes are dropped
  // without a further failure: the rewrite is abandoned anyway.
  bool writeBytes(std::string_view bytes);
  // Up to count bytes of the open file fd from byte position offset, copied
  // by the output without passing through memory where it can; how many it
  // copied (the caller writes the rest with writeBytes).
  std::int64_t copyFromFile(int fd, std::int64_t offset, std::int64_t count);
  std::uint64_t bytesWritten() const { return bytesWritten_; }

  // Raises a failure: it becomes the pending one and sets the rewrite's flag.
  void fail(std::int32_t number, std::string description);
  void fail(const Failure& failure) { fail(failure.number, failure.description); }
  // Tells something that does not fail the rewrite.
  void note(const std::string& message) { reporter_.show(message); }
  // Reports the pending failure under the context text.
  void report(const std::string& context) { reporter_.ReportError(context, failure_); }
  ErrorReporter& reporter() const { return reporter_; }

  // What the rewrite did that the user should know of, though nothing failed
  // (the Exif block laid out afresh because a patch would not fit).
  void notice(std::string text) { notices_.push_back(std::move(text)); }
  const std::vector<std::string>& notices() const { return notices_; }

  // What the document learns once the new file has taken the old one's place
  // (the layout of a patched Exif block); saved() runs it, only after success.
  void onSaved(std::function<void()> update) { onSaved_.push_back(std::move(update)); }
  void saved() {
    for (const std::function<void()>& update : onSaved_) update();
    onSaved_.clear();
  }

  // The rewrite's flag: true once anything failed, never cleared.
  bool failed() const { return failed_; }
  // How many failures were raised so far, for checkpoints of one procedure.
  std::uint64_t failureCount() const { return failureCount_; }
  const PendingFailure& failure() const { return failure_; }

 private:
  // A write of one primitive: false when it failed now (the output just died).
  bool put(std::string_view bytes);

  WriteOutput& output_;
  ErrorReporter& reporter_;
  PendingFailure failure_;
  bool failed_ = false;
  bool outputDead_ = false;
  std::uint64_t failureCount_ = 0;
  std::vector<std::string> notices_;
  std::vector<std::function<void()>> onSaved_;
  std::uint64_t bytesWritten_ = 0;
};

// The failures raised since the scope began: the checkpoint of one procedure.
class FailureScope {
 public:
  explicit FailureScope(const JpegWriter& writer) : writer_(writer), start_(writer.failureCount()) {}
  bool failed() const { return writer_.failureCount() != start_; }

 private:
  const JpegWriter& writer_;
  std::uint64_t start_;
};

}  // namespace tessaly
