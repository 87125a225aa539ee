/*
 * Turns hex text, numbers and strings into bytes and sends them to the output, counting the bytes
 * written and the failures raised. Each value is built in memory and passed to put in one call;
 * put raises a failure when the output refuses it, and the calling primitive then reports that
 * failure in its own words. IntelOrder is read at each call, so it has to be set before a number
 * or wide text is written.
 */
#include "writer/JpegWriter.h"

#include "writer/ValueText.h"

namespace tessaly {

void JpegWriter::fail(std::int32_t number, std::string description) {
  failure_.raise(number, std::move(description));
  failed_ = true;
  ++failureCount_;
}

bool JpegWriter::put(std::string_view bytes) {
  // A dead output answers true, so that callers don't raise or report the same breakdown again for
  // every later value.
  if (outputDead_) return true;
  PendingFailure failure;
  if (output_.append(bytes, failure)) {
    bytesWritten_ += bytes.size();
    return true;
  }
  outputDead_ = true;
  fail(failure.failure());
  return false;
}

bool JpegWriter::writeBytes(std::string_view bytes) { return put(bytes); }

std::int64_t JpegWriter::copyFromFile(int fd, std::int64_t offset, std::int64_t count) {
  if (outputDead_) return 0;
  std::int64_t copied = output_.appendFromFile(fd, offset, count);
  bytesWritten_ += static_cast<std::uint64_t>(copied);
  return copied;
}

void JpegWriter::WriteHexString(std::string_view hex) {
  std::string bytes = HexTextBytes(hex);
  // One write for the whole text: either all its bytes reach the output or the
  // write failed, which is what a byte-by-byte loop stopping at its first
  // failed byte amounts to.
  if (!put(bytes)) report("Temp file write failed");
}

void JpegWriter::WriteSegment(std::string_view hex) {
  // The length counts its own two bytes: 10 bytes of data give 12.
  WriteInteger(static_cast<std::int64_t>(HexByteCount(hex)) + 2);
  WriteHexString(hex);
}

void JpegWriter::WriteInteger(std::int64_t v) {
  unsigned low = static_cast<unsigned>(v & 0xFF);
  unsigned high = static_cast<unsigned>((v >> 8) & 0xFF);
  char bytes[2];
  bytes[0] = static_cast<char>(IntelOrder ? low : high);
  bytes[1] = static_cast<char>(IntelOrder ? high : low);
  bool written = put(std::string_view(bytes, 2));
  // The low 16 bits are already written here: 70000 (hex 11170) leaves 11 70 in big-endian order,
  // then raises the overflow. A write that has just failed skips this, so one call raises at most
  // one failure.
  if (written && (v < 0 || v > 65535)) {
    fail(kFailureOverflow, "Overflow: " + std::to_string(v) + " does not fit in 16 bits");
  }
  if (!written || v < 0 || v > 65535) report("Temp file write integer " + std::to_string(v));
}

void JpegWriter::WriteLong(std::int64_t v) {
  char bytes[4];
  for (int i = 0; i < 4; ++i) {
    char b = static_cast<char>((v >> (8 * i)) & 0xFF);
    bytes[IntelOrder ? i : 3 - i] = b;
  }
  bool written = put(std::string_view(bytes, 4));
  bool outOfRange = v < 0 || v > 4294967295LL;
  if (written && outOfRange) {
    fail(kFailureOverflow, "Overflow: " + std::to_string(v) + " does not fit in 32 bits");
  }
  if (!written || outOfRange) report("Temp file write long " + std::to_string(v));
}

void JpegWriter::WriteString(std::string_view text, bool wide) {
  std::string bytes;
  if (wide) {
    std::u16string units = Utf16Units(text);
    bytes.reserve(units.size() * 2 + 4);
    for (char16_t unit : units) {
      char low = static_cast<char>(unit & 0xFF);
      char high = static_cast<char>(unit >> 8);
      bytes.push_back(IntelOrder ? low : high);
      bytes.push_back(IntelOrder ? high : low);
    }
    bytes.append(units.empty() ? 4 : 2, '\0');
  } else {
    bytes = AnsiBytes(text);
    // Short text is filled up to four bytes: "" gets four zeros, "ab" two and "abc" one, while
    // "abcd" gets one and takes five bytes.
    bytes.append(bytes.size() < 3 ? 4 - bytes.size() : 1, '\0');
  }
  if (!put(bytes)) report("Temp file write string");
}

void JpegWriter::WriteTextBytes(std::string_view bytes) {
  if (!put(bytes)) report("Temp file write string");
}

}  // namespace tessaly
