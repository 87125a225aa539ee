#pragma once
// Bytes and tags as the document writes them: two upper-case hex digits per
// byte, four per tag.
#include <cstdint>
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

// Every byte as two digits, in order.
inline std::string bytes(std::string_view data) {
  std::string hex(data.size() * 2, '0');
  for (std::size_t i = 0; i < data.size(); ++i) put(&hex[2 * i], static_cast<std::uint8_t>(data[i]));
  return hex;
}

}  // namespace tessaly::hextext
