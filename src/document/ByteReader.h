#pragma once
// The reader's read primitives over a ByteSource. Positions are 1-based byte
// positions (the first byte of the file is 1). Lengths are signed so that
// "count - 1" of a zero count simply reads nothing. Every read stops at the
// end of the source: text and hex reads return only the bytes that exist; a
// 16- or 32-bit number that runs over the end reads the missing bytes as
// zeros. Numbers are read in the byte order the caller passes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/ByteOrder.h"
#include "common/Failure.h"
#include "document/ByteSource.h"

namespace tessaly {

// A byte that ReadString keeps: tab, line feed, carriage return and 32 upwards.
inline bool KeptByReadString(std::uint8_t b) { return b == 9 || b == 10 || b == 13 || b >= 32; }
// Whether ReadString keeps every one of the bytes (none is zero or another control byte).
bool AllKeptByReadString(std::string_view bytes);

class ByteReader {
 public:
  // picFile names the source in failure texts.
  ByteReader(ByteSource& src, std::string picFile);
  ByteReader(const ByteReader&) = delete;
  ByteReader& operator=(const ByteReader&) = delete;

  // Unsigned 16-bit number at Offset. The walk reads tens of these an entry:
  // they come straight from the source's last run where they lie in it.
  std::uint32_t ReadInteger(std::uint64_t Offset, ByteOrder order) {
    const std::uint8_t* b = numberBytes<2>(Offset);
    return order == ByteOrder::LittleEndian ? (b[0] | b[1] << 8) : (b[0] << 8 | b[1]);
  }
  // Unsigned 32-bit number at Offset, exact.
  std::uint64_t ReadLong(std::uint64_t Offset, ByteOrder order) {
    const std::uint8_t* b = numberBytes<4>(Offset);
    if (order == ByteOrder::LittleEndian) {
      return std::uint64_t{b[0]} | std::uint64_t{b[1]} << 8 | std::uint64_t{b[2]} << 16 | std::uint64_t{b[3]} << 24;
    }
    return std::uint64_t{b[3]} | std::uint64_t{b[2]} << 8 | std::uint64_t{b[1]} << 16 | std::uint64_t{b[0]} << 24;
  }
  // Text of at most Length bytes, ended by a zero byte; control bytes other
  // than tab, line feed and carriage return are dropped.
  std::string ReadString(std::uint64_t Offset, std::int64_t Length);
  // Text from Offset up to, not including, the first zero byte or the end.
  std::string ReadStringNull(std::uint64_t Offset);
  // UTF-16 little-endian text of Length / 2 code units; zero units are skipped.
  std::string ReadUnicode(std::uint64_t Offset, std::int64_t Length);
  // Two upper-case hex digits per byte; a Length below 1 gives "" and raises
  // the range failure.
  std::string ReadHexString(std::uint64_t Offset, std::int64_t Length);
  // out += the hex ReadHexString gives, written straight into out; false (and
  // nothing written) where the hex is left out (see leaveOutHexBeyond).
  bool AppendHexString(std::string& out, std::uint64_t Offset, std::int64_t Length);
  // The same read counted instead of written: size += the characters
  // AppendHexString would add, with the same failures and the same hex left out.
  bool CountHexString(std::uint64_t& size, std::uint64_t Offset, std::int64_t Length);
  // AppendHexString's checks and accounting, with write(Offset, n) doing the
  // hex itself where it is kept (for a text that writes it its own way).
  template <typename Write>
  bool WriteHexString(std::uint64_t Offset, std::int64_t Length, Write write);

  // Hex reads of more than bytes bytes (0: none) give kHexLeftOut instead of
  // their hex (see DecodeOptions::hexUpTo). Every other hex of a document
  // stands between the ">" of a start tag and the "<" of an end tag; the
  // first 100 bytes of a damaged directory follow its message text, so reads
  // of up to 100 bytes always keep their hex.
  void leaveOutHexBeyond(std::uint64_t bytes) { hexUpTo_ = bytes == 0 ? 0 : std::max<std::uint64_t>(bytes, 100); }
  // How many characters of hex were left out so far: the text is that much
  // shorter than the whole document.
  std::uint64_t hexLeftOut() const { return hexLeftOut_; }

  // The failure of the last read primitive (the range failure of
  // ReadHexString); each primitive starts by clearing it.
  const PendingFailure& readFailure() const { return readFailure_; }
  void clearReadFailure() { resetFailure(); }

  // Raw access: the bytes that exist from Offset on, at most n of them.
  std::uint64_t available(std::uint64_t Offset) const;
  std::size_t fetch(std::uint64_t Offset, std::size_t n, std::uint8_t* out);
  std::string bytesAt(std::uint64_t Offset, std::uint64_t n);
  // The bytes bytesAt would give, without copying them where the source holds
  // them together (valid until the next read); nothing where it does not.
  std::optional<std::string_view> viewAt(std::uint64_t Offset, std::uint64_t n);
  // The hex of the bytes that exist from Offset on, at most n of them, written
  // straight from the source into out.
  void appendHex(std::string& out, std::uint64_t Offset, std::uint64_t n);
  // The same written at out, which has room for 2 * n characters; returns how
  // many it wrote (a file cut short under us delivers less).
  std::size_t putHex(char* out, std::uint64_t Offset, std::uint64_t n);
  // How many bytes appendHex would convert: the runs the source delivers.
  std::uint64_t hexBytes(std::uint64_t Offset, std::uint64_t n);

  ByteSource& source() { return src_; }
  const std::string& picFile() const { return picFile_; }

 private:
  // Each primitive starts with no failure; most find none to clear.
  void resetFailure() {
    if (readFailure_) readFailure_.clear();
  }
  // The N bytes of a number at Offset, the missing ones zero.
  template <std::size_t N>
  const std::uint8_t* numberBytes(std::uint64_t Offset) {
    resetFailure();
    if (Offset != 0) {
      if (const std::uint8_t* in = src_.peek(Offset - 1, N)) return in;
    }
    number_.fill(0);
    fetch(Offset, N, number_.data());
    return number_.data();
  }


  ByteSource& src_;
  std::string picFile_;
  PendingFailure readFailure_;
  std::uint64_t hexUpTo_ = 0;
  std::uint64_t hexLeftOut_ = 0;
  std::array<std::uint8_t, 4> number_{};
};

template <typename Write>
bool ByteReader::WriteHexString(std::uint64_t Offset, std::int64_t Length, Write write) {
  resetFailure();
  if (Length < 1) {
    readFailure_.raise(kFailureFormat, "Nothing to read - length " + std::to_string(Length) + " at position " +
                                           std::to_string(Offset) + " " + picFile_);
    return true;
  }
  if (hexUpTo_ > 0 && static_cast<std::uint64_t>(Length) > hexUpTo_) {
    // What the whole text would hold: the hex of the bytes that exist.
    hexLeftOut_ += 2 * std::min(static_cast<std::uint64_t>(Length), available(Offset));
    return false;
  }
  write(Offset, static_cast<std::uint64_t>(Length));
  return true;
}

}  // namespace tessaly
