// The reader's read primitives. Positions are 1-based (the first byte of the
// file is 1) and exact 64-bit integers; every read stops at the end of the
// source.
#include "document/ByteReader.h"

#include <algorithm>
#include <cstring>

#include "common/Cp1252.h"
#include "common/HexText.h"
#include "document/DecodeOptions.h"

namespace tessaly {

namespace {

constexpr std::size_t kChunk = 4096;

}  // namespace

ByteReader::ByteReader(ByteSource& src, std::string picFile) : src_(src), picFile_(std::move(picFile)) {}

std::uint64_t ByteReader::available(std::uint64_t Offset) const {
  if (Offset == 0) return 0;
  const std::uint64_t size = src_.size();
  return Offset - 1 < size ? size - (Offset - 1) : 0;
}

std::size_t ByteReader::fetch(std::uint64_t Offset, std::size_t n, std::uint8_t* out) {
  if (Offset == 0) return 0;
  return src_.read(Offset - 1, n, out);
}

std::string ByteReader::bytesAt(std::uint64_t Offset, std::uint64_t n) {
  std::string out(static_cast<std::size_t>(std::min(n, available(Offset))), '\0');
  out.resize(fetch(Offset, out.size(), reinterpret_cast<std::uint8_t*>(out.data())));
  return out;
}

std::optional<std::string_view> ByteReader::viewAt(std::uint64_t Offset, std::uint64_t n) {
  n = std::min(n, available(Offset));
  if (n == 0) return std::string_view();
  const std::span<const std::uint8_t> run = src_.view(Offset - 1, static_cast<std::size_t>(n));
  if (run.size() != n) return std::nullopt;
  return std::string_view(reinterpret_cast<const char*>(run.data()), run.size());
}

void ByteReader::appendHex(std::string& out, std::uint64_t Offset, std::uint64_t n) {
  n = std::min(n, available(Offset));
  const std::size_t start = out.size();
  out.resize(start + 2 * static_cast<std::size_t>(n));
  out.resize(start + putHex(out.data() + start, Offset, n));
}

std::size_t ByteReader::putHex(char* out, std::uint64_t Offset, std::uint64_t n) {
  n = std::min(n, available(Offset));
  char* dst = out;
  std::uint64_t pos = Offset - 1;  // Offset is at least 1 when n is above 0
  while (n > 0) {
    const std::span<const std::uint8_t> run = src_.view(pos, static_cast<std::size_t>(n));
    if (run.empty()) break;
    hextext::putAll(dst, run.data(), run.size());
    dst += 2 * run.size();
    pos += run.size();
    n -= run.size();
  }
  return static_cast<std::size_t>(dst - out);
}

bool AllKeptByReadString(std::string_view bytes) {
  // Eight bytes at a time: only a word with a byte below 32 needs a closer look.
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t pos = 0;
  for (; pos + 8 <= bytes.size(); pos += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + pos, 8);
    if (((word - 32 * kOnes) & ~word & kHighBits) == 0) continue;
    for (std::size_t i = pos; i < pos + 8; ++i) {
      if (!KeptByReadString(static_cast<std::uint8_t>(bytes[i]))) return false;
    }
  }
  for (; pos < bytes.size(); ++pos) {
    if (!KeptByReadString(static_cast<std::uint8_t>(bytes[pos]))) return false;
  }
  return true;
}

std::string ByteReader::ReadString(std::uint64_t Offset, std::int64_t Length) {
  resetFailure();
  std::string out;
  if (Length < 1) return out;
  std::uint64_t n = std::min(static_cast<std::uint64_t>(Length), available(Offset));
  std::uint8_t buf[kChunk];
  while (n > 0) {
    const std::size_t got = fetch(Offset, static_cast<std::size_t>(std::min<std::uint64_t>(n, kChunk)), buf);
    if (got == 0) break;
    for (std::size_t i = 0; i < got;) {
      // Runs of printable ASCII go in at once.
      std::size_t run = i;
      while (run < got && buf[run] >= 32 && buf[run] < 128) ++run;
      out.append(reinterpret_cast<const char*>(buf + i), run - i);
      if (run == got) break;
      const std::uint8_t b = buf[run];
      if (b == 0) return out;
      if (KeptByReadString(b)) cp1252::appendByte(out, b);
      i = run + 1;
    }
    Offset += got;
    n -= got;
  }
  return out;
}

std::string ByteReader::ReadStringNull(std::uint64_t Offset) {
  resetFailure();
  std::string out;
  std::uint8_t buf[256];
  for (;;) {
    const std::size_t got = fetch(Offset, sizeof buf, buf);
    if (got == 0) return out;
    for (std::size_t i = 0; i < got; ++i) {
      if (buf[i] == 0) return out;
      cp1252::appendByte(out, buf[i]);
    }
    Offset += got;
  }
}

// Windows writes its file properties as UTF-16 little-endian whatever the
// byte order of the Exif block, so these are always read that way. Zero units
// are skipped; a surrogate pair becomes the character it encodes; a lone
// surrogate and the non-characters FFFE and FFFF become U+FFFD; control units
// other than tab, line feed and carriage return are dropped, as ReadString
// drops control bytes (the document could not hold them).
std::string ByteReader::ReadUnicode(std::uint64_t Offset, std::int64_t Length) {
  resetFailure();
  std::string out;
  if (Length < 2) return out;
  const std::uint64_t units = static_cast<std::uint64_t>(Length) / 2;
  // Units whose first byte lies in the file; a missing second byte reads as zero.
  const std::uint64_t present = std::min(units, (available(Offset) + 1) / 2);
  std::string bytes = bytesAt(Offset, present * 2);
  bytes.resize(static_cast<std::size_t>(present * 2), '\0');
  char32_t high = 0;
  auto flushHigh = [&] {
    if (high != 0) cp1252::appendUtf8(out, 0xFFFD);
    high = 0;
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t v = static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (v == 0) continue;
    if (v >= 0xD800 && v <= 0xDBFF) {
      flushHigh();
      high = v;
      continue;
    }
    if (v >= 0xDC00 && v <= 0xDFFF) {
      if (high != 0) {
        cp1252::appendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (v - 0xDC00));
        high = 0;
      } else {
        cp1252::appendUtf8(out, 0xFFFD);
      }
      continue;
    }
    flushHigh();
    if (v < 32 && v != 9 && v != 10 && v != 13) continue;
    cp1252::appendUtf8(out, v == 0xFFFE || v == 0xFFFF ? 0xFFFD : v);
  }
  flushHigh();
  return out;
}

std::string ByteReader::ReadHexString(std::uint64_t Offset, std::int64_t Length) {
  std::string out;
  if (!AppendHexString(out, Offset, Length)) out = kHexLeftOut;
  return out;
}

std::uint64_t ByteReader::hexBytes(std::uint64_t Offset, std::uint64_t n) {
  n = std::min(n, available(Offset));
  std::uint64_t pos = Offset - 1;
  std::uint64_t count = 0;
  while (n > 0) {
    const std::span<const std::uint8_t> run = src_.view(pos, static_cast<std::size_t>(n));
    if (run.empty()) break;
    count += run.size();
    pos += run.size();
    n -= run.size();
  }
  return count;
}

bool ByteReader::AppendHexString(std::string& out, std::uint64_t Offset, std::int64_t Length) {
  return WriteHexString(Offset, Length, [&](std::uint64_t from, std::uint64_t n) { appendHex(out, from, n); });
}

bool ByteReader::CountHexString(std::uint64_t& size, std::uint64_t Offset, std::int64_t Length) {
  return WriteHexString(Offset, Length, [&](std::uint64_t from, std::uint64_t n) { size += 2 * hexBytes(from, n); });
}

}  // namespace tessaly
