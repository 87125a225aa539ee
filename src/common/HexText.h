#pragma once
// Bytes and tags as the document writes them: two upper-case hex digits per
// byte, four per tag.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tessaly::hextext {

inline constexpr char kDigits[] = "0123456789ABCDEF";

// The 16-bit value as four digits with leading zeros: 010F, FFE1.
inline std::string word(std::uint32_t v) {
  return {kDigits[(v >> 12) & 0xF], kDigits[(v >> 8) & 0xF], kDigits[(v >> 4) & 0xF], kDigits[v & 0xF]};
}

// Writes the two digits of b at out[0] and out[1].
inline void put(char* out, std::uint8_t b) {
  out[0] = kDigits[b >> 4];
  out[1] = kDigits[b & 0xF];
}

// The two digits of every byte value, side by side: byte b at 2 * b.
struct HexPairs {
  char digits[512] = {};
  constexpr HexPairs() {
    for (int b = 0; b < 256; ++b) {
      digits[2 * b] = kDigits[b >> 4];
      digits[2 * b + 1] = kDigits[b & 0xF];
    }
  }
};
inline constexpr HexPairs kHexPairs{};

// Writes the digits of n bytes at out, two per byte: one table load and one
// two-character store each.
inline void putAll(char* out, const std::uint8_t* bytes, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) std::memcpy(out + 2 * i, kHexPairs.digits + 2 * bytes[i], 2);
}

// Every byte as two digits, in order.
inline std::string bytes(std::string_view data) {
  std::string hex(data.size() * 2, '0');
  putAll(hex.data(), reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  return hex;
}

}  // namespace tessaly::hextext
