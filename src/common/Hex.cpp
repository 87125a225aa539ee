#include "common/Hex.h"

#include "common/Cp1252.h"

namespace tessaly {
namespace {

// The first and the last character of a UTF-8 text; U+0000 for none.
char32_t firstCharacter(std::string_view s) {
  std::size_t pos = 0;
  return s.empty() ? U'\0' : cp1252::nextCodePoint(s, pos);
}

char32_t lastCharacter(std::string_view s) {
  if (s.empty()) return U'\0';
  // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) to the start of the last character,
  // stopping at the first byte at the latest.
  std::size_t start = s.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  return firstCharacter(s.substr(start));
}

}  // namespace

int HexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  return 0;
}

int HexDigit(std::string_view c) { return HexDigit(firstCharacter(c)); }

int HexByte(std::string_view s) { return 16 * HexDigit(firstCharacter(s)) + HexDigit(lastCharacter(s)); }

std::int32_t HexWord(std::string_view s) {
  std::int32_t value = 0;
  std::size_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    char32_t c = pos < s.size() ? cp1252::nextCodePoint(s, pos) : U'\0';
    // Four digits of at most 15 give at most 65535, so the signed result is never negative.
    value = value * 16 + HexDigit(c);
  }
  return value;
}

bool IsHexText(std::string_view text) {
  // A byte-wise test: documents hold megabytes of hex (the image data), and a
  // search for any of 22 characters costs a scan of them for every character.
  // Blocks of 32 are tested whole, without a branch per byte.
  if (text.size() % 2 != 0) return false;
  const auto bad = [](unsigned char u) -> unsigned char {
    const unsigned char digit = static_cast<unsigned char>(u - '0') < 10;
    const unsigned char letter = static_cast<unsigned char>((u | 0x20) - 'a') < 6;
    return (digit | letter) ^ 1;
  };
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
  constexpr std::size_t kBlock = 32;
  for (; i + kBlock <= text.size(); i += kBlock) {
    unsigned char any = 0;
    for (std::size_t k = 0; k < kBlock; ++k) any |= bad(bytes[i + k]);
    if (any != 0) return false;
  }
  for (; i < text.size(); ++i) {
    if (bad(bytes[i]) != 0) return false;
  }
  return true;
}

}  // namespace tessaly
