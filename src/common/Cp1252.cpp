/*
 * Converts between Windows-1252 bytes and UTF-8 text. One table serves both directions: toUnicode
 * indexes it and fromUnicode searches it. The functions that read UTF-8 walk the text with
 * nextCodePoint, which moves forward by at least one byte even on malformed input, so their loops
 * end. Two of them first jump over plain ASCII with asciiRun.
 */
#include "common/Cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tessaly::cp1252 {

namespace {

// Code points of bytes 0x80 to 0x9F; the undefined five keep their own number.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t toUnicode(std::uint8_t b) {
  if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
  return b;
}

// Two characters can share a byte: U+2019 is found at index 18 and gives 0x92, and U+0092 gives
// 0x92 directly.
int fromUnicode(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  // U+0080 ... U+009F stand for the byte of the same number.
  if (c <= 0x9F) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == c) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// U+20AC becomes E2 82 AC. Surrogates are not rejected here; the number is encoded as it stands.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::size_t asciiRun(std::string_view text, std::size_t pos) {
  // Eight bytes at a time while none has its high bit set: texts are mostly ASCII.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const std::size_t start = pos;
  while (pos + 8 <= text.size()) {
    std::uint64_t word;
    // Copied rather than read through a cast pointer, because pos need not be aligned for a 64-bit
    // read.
    std::memcpy(&word, text.data() + pos, 8);
    // The byte loop below then finds where in these eight bytes the run ends.
    if ((word & kHighBits) != 0) break;
    pos += 8;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos - start;
}

// pos must lie inside the text, as the first byte is read unchecked. Overlong forms and surrogates
// are decoded like others; isValidUtf8 is what refuses them.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(pos);
  std::size_t length = 0;
  char32_t c = 0;
  if (first < 0x80) {
    ++pos;
    return first;
  } else if ((first & 0xE0) == 0xC0) {
    length = 2;
    c = first & 0x1F;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3;
    c = first & 0x0F;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4;
    c = first & 0x07;
  } else {
    ++pos;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text.
  if (pos + length > text.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is given up, so C3 41 yields U+FFFD and then "A".
      ++pos;
      return 0xFFFD;
    }
    // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
    c = (c << 6) | (next & 0x3F);
  }
  pos += length;
  return c;
}

std::string bytesToUtf8(std::string_view bytes) {
  std::string out;
  // A lower bound only, since bytes from 0x80 up take two or three bytes.
  out.reserve(bytes.size());
  for (char b : bytes) appendByte(out, static_cast<std::uint8_t>(b));
  return out;
}

std::string utf8ToBytes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t ascii = asciiRun(text, pos);
    out.append(text, pos, ascii);
    pos += ascii;
    // The run stopped at a non-ASCII byte or at the end. A malformed byte decodes as U+FFFD, which
    // has no byte here, and so becomes "?".
    if (pos < text.size()) out.push_back(static_cast<char>(ansiCode(nextCodePoint(text, pos))));
  }
  return out;
}

bool representable(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    // Malformed text is therefore not representable either.
    if (fromUnicode(nextCodePoint(text, pos)) < 0) return false;
  }
  return true;
}

bool isValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    pos += asciiRun(bytes, pos);
    if (pos == bytes.size()) break;
    const std::size_t start = pos;
    const char32_t c = nextCodePoint(bytes, pos);
    const std::size_t length = pos - start;
    // A malformed sequence decodes as U+FFFD over one byte; overlong forms, surrogates and code points past U+10FFFF
    // are no UTF-8.
    const std::size_t shortest = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    // C0 80 decodes to 0 over two bytes where one would do, so it fails. A real U+FFFD takes three
    // bytes and passes, while a malformed byte gives the same code over one.
    if (length != shortest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
  }
  return true;
}

std::string withoutStandIns(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = nextCodePoint(text, pos);
    if (c >= 0x80 && c <= 0x9F) {
      appendUtf8(out, toUnicode(static_cast<std::uint8_t>(c)));
    } else {
      // Copies the original bytes instead of encoding c again, so malformed parts come through
      // unchanged.
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

}  // namespace tessaly::cp1252
