/*
 * Computes an MD5 digest in one call, with the whole input in memory. Full 64-byte blocks are
 * mixed into the state straight from the input, then the remaining bytes are padded in a local
 * buffer and mixed in last. The blocks must go in input order, because each one starts from the
 * state the previous one left.
 */
#include "properties/Md5.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace tessaly {
namespace {

// The sine table and the rotations of the four rounds.
constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Four rotations per round, used in turn: step 20 is in round 1 and takes entry 4, a rotation by
// 5.
constexpr std::array<unsigned, 16> kShift = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// n must lie between 1 and 31, since a shift by 32 is undefined; kShift holds 4 to 23.
constexpr std::uint32_t rotateLeft(std::uint32_t x, unsigned n) { return (x << n) | (x >> (32 - n)); }

struct State {
  std::array<std::uint32_t, 4> abcd = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

  void block(const unsigned char* bytes) {
    std::array<std::uint32_t, 16> m;
    for (unsigned i = 0; i < 16; ++i) {
      const unsigned char* p = bytes + 4 * i;
      // Built byte by byte, lowest first, so the result does not depend on the machine's byte
      // order or on alignment.
      m[i] = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    }
    auto [a, b, c, d] = abcd;
    for (unsigned i = 0; i < 64; ++i) {
      std::uint32_t f = 0;
      unsigned g = 0;
      switch (i / 16) {
        case 0: f = (b & c) | (~b & d), g = i; break;
        case 1: f = (d & b) | (~d & c), g = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d, g = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d), g = (7 * i) % 16; break;
      }
      // The sums wrap at 32 bits, as MD5 requires. g picks the message word: step 17 takes word (5
      // * 17 + 1) % 16 = 6.
      const std::uint32_t next = b + rotateLeft(a + f + kSine[i] + m[g], kShift[(i / 16) * 4 + i % 4]);
      a = d, d = c, c = b, b = next;
    }
    abcd[0] += a, abcd[1] += b, abcd[2] += c, abcd[3] += d;
  }
};

}  // namespace

std::string Md5(std::string_view data) {
  State state;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  std::size_t whole = data.size() - data.size() % 64;
  for (std::size_t at = 0; at < whole; at += 64) state.block(bytes + at);
  // The last bytes, a 1 bit, zeros up to 8 bytes before a block's end, the length in bits.
  std::array<unsigned char, 128> tail{};
  const std::size_t rest = data.size() - whole;
  // An empty view may have a null data pointer, which memcpy must not get even for zero bytes.
  if (rest != 0) std::memcpy(tail.data(), bytes + whole, rest);
  tail[rest] = 0x80;
  // The 0x80 byte and the 8 length bytes need 9 places: 55 remaining bytes just fill one block, 56
  // need a second.
  const std::size_t tailSize = rest < 56 ? 64 : 128;
  const std::uint64_t bits = std::uint64_t(data.size()) * 8;
  // Lowest byte first, like the message words.
  for (unsigned i = 0; i < 8; ++i) tail[tailSize - 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
  for (std::size_t at = 0; at < tailSize; at += 64) state.block(tail.data() + at);

  std::string digest(16, '\0');
  for (unsigned i = 0; i < 16; ++i) digest[i] = static_cast<char>(state.abcd[i / 4] >> (8 * (i % 4)));
  return digest;
}

}  // namespace tessaly
