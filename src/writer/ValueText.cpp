#include "writer/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/Cp1252.h"
#include "common/Hex.h"

namespace tessaly {

namespace {
// Eight bytes at a time: the maker note and thumbnail texts run to tens of
// thousands of characters and are checked at every save.
bool IsAscii(std::string_view text) {
  std::uint64_t bits = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    bits |= word;
  }
  for (; i < text.size(); ++i) bits |= static_cast<unsigned char>(text[i]);
  return (bits & 0x8080808080808080ULL) == 0;
}

// The value of every ASCII character as a hex digit; 0 for the others.
struct HexTable {
  constexpr HexTable() : value() {
    for (int c = '0'; c <= '9'; ++c) value[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) value[c] = static_cast<std::uint8_t>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c) value[c] = static_cast<std::uint8_t>(c - 'a' + 10);
  }
  std::uint8_t value[128];
};
constexpr HexTable kHex;
}  // namespace

std::string AnsiBytes(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    bytes.push_back(static_cast<char>(cp1252::ansiCode(cp1252::nextCodePoint(text, pos))));
  }
  return bytes;
}

std::u16string Utf16Units(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = cp1252::nextCodePoint(text, pos);
    if (c > 0xFFFF) {
      c -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  return units;
}

std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) cp1252::nextCodePoint(text, pos);
  return count;
}

std::string HexTextBytes(std::string_view hex) {
  std::string bytes;
  if (IsAscii(hex)) {
    // Hex texts are ASCII; maker notes and thumbnails make them long.
    const std::size_t pairs = hex.size() / 2;
    bytes.resize((hex.size() + 1) / 2);
    const unsigned char* digits = reinterpret_cast<const unsigned char*>(hex.data());
    for (std::size_t out = 0; out < pairs; ++out) {
      bytes[out] = static_cast<char>(16 * kHex.value[digits[2 * out]] + kHex.value[digits[2 * out + 1]]);
    }
    // A lone last digit stands for both halves of its byte.
    if (hex.size() % 2 != 0) bytes[pairs] = static_cast<char>(17 * kHex.value[digits[hex.size() - 1]]);
    return bytes;
  }
  std::u32string digits;
  digits.reserve(hex.size());
  for (std::size_t pos = 0; pos < hex.size();) digits.push_back(cp1252::nextCodePoint(hex, pos));
  bytes.reserve((digits.size() + 1) / 2);
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    char32_t last = i + 1 < digits.size() ? digits[i + 1] : digits[i];
    bytes.push_back(static_cast<char>(16 * HexDigit(digits[i]) + HexDigit(last)));
  }
  return bytes;
}

std::uint64_t HexByteCount(std::string_view hex) { return ((IsAscii(hex) ? hex.size() : CharCount(hex)) + 1) / 2; }

std::vector<std::string_view> SplitItems(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  if (text.empty()) return items;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      items.push_back(text.substr(start));
      return items;
    }
    items.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text is a decimal number with optional sign, fraction and exponent.
bool IsDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}
}  // namespace

std::optional<std::int64_t> ParseNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!IsDecimal(text)) return std::nullopt;
  // Plain integers convert exactly, whatever their size.
  std::string_view digits = text.front() == '+' ? text.substr(1) : text;
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc() && end == digits.data() + digits.size()) return value;
  if (error == std::errc::result_out_of_range) return std::nullopt;
  // A fraction or an exponent: the number it denotes, rounded half to even.
  // (from_chars, not strtod: the desktop program runs in the user's locale.)
  double real = 0;
  auto [realEnd, realError] = std::from_chars(digits.data(), digits.data() + digits.size(), real);
  if (realError != std::errc() || realEnd != digits.data() + digits.size() || !std::isfinite(real)) {
    return std::nullopt;
  }
  double rounded = std::nearbyint(real);
  if (rounded < -9.2e18 || rounded > 9.2e18) return std::nullopt;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace tessaly
