/*
 * Checks the conversion of hexadecimal text to numbers and the test for text that is purely
 * hexadecimal. The conversions are lenient: they give a number for any text, counting what is no
 * digit as zero. IsHexText is the strict counterpart, so a caller that must tell "00" from "zz"
 * has to ask it first.
 */
#include "common/Hex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly {
namespace {

TEST(Hex, digitsInEitherCaseAndEverythingElseAsZero) {
  const std::string digits = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(HexDigit(digits.substr(static_cast<std::size_t>(i), 1)), i);
    EXPECT_EQ(HexDigit(std::string(1, static_cast<char>(std::tolower(digits[static_cast<std::size_t>(i)])))), i);
  }
  for (const char* other : {"", "G", "g", " ", "-", "\xC3\xA9", "x"}) EXPECT_EQ(HexDigit(other), 0) << other;
}

TEST(Hex, bytesFromTheFirstAndTheLastCharacter) {
  struct Case {
    const char* text;
    int value;
  };
  // The first character gives the high digit and the last one the low digit, whatever lies
  // between: "1x2" is 0x12, or 18. A single character serves as both, so "A" is 0xAA, or 170.
  const std::vector<Case> cases = {
      {"ff", 255},
      {"FF", 255},
      {"fF", 255},
      {"00", 0},
      {"7f", 127},
      {"G1", 1},
      {"1G", 16},
      {"A", 170},
      {"7", 119},
      {"", 0},
      {"1x2", 18},
      {"\xC3\xA9"
       "A",
       10},
  };
  for (const auto& c : cases) EXPECT_EQ(HexByte(c.text), c.value) << c.text;
}

TEST(Hex, wordsFromFourCharactersWithMissingOnesAsZero) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // Digits fill from the left: "12" is 0x1200, or 4608, and "12345" stops at 0x1234, or 4660. The
  // two bytes of the accented letter count as one character worth zero; counted as bytes they
  // would push the 3 out. The literal is split there because a hex escape would swallow the digits
  // after it.
  const std::vector<Case> cases = {
      {"9C9B", 40091},
      {"0110", 272},
      {"12", 4608},
      {"FFFF", 65535},
      {"ffff", 65535},
      {"", 0},
      {"12345", 4660},
      {"Z001", 1},
      {"\xC3\xA9"
       "123",
       0x0123},
  };
  for (const auto& c : cases) EXPECT_EQ(HexWord(c.text), c.value) << c.text;
}

TEST(Hex, hexTextIsAnEvenNumberOfDigitsInEitherCaseAndNothingElse) {
  struct Case {
    std::string text;
    bool hex;
  };
  // "@", "`", "/" and ":" are the direct neighbours of the digit and letter ranges. 0xC1 and 0xE1
  // are "A" and "a" with the high bit set, which catches a test that ignores that bit.
  const std::vector<Case> cases = {
      {"", true},
      {"0123456789ABCDEFabcdef", true},
      {"FFD8", true},
      {"ABC", false},
      {"0G", false},
      {"g0", false},
      {"0 ", false},
      {"@0", false},
      {"`0", false},
      {"/0", false},
      {":0", false},
      {"0\n", false},
      {std::string("0\0", 2), false},
      {"\xC1" "0", false},
      {"\xE1" "0", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsHexText(c.text), c.hex) << c.text;
  // Every byte, as the second digit: the digits 0-9, A-F and a-f pass.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool digit = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'F') || (b >= 'a' && b <= 'f');
    EXPECT_EQ(IsHexText(std::string{'0', c}), digit) << b;
  }
  // Long texts: one wrong character anywhere, in a whole block of 32 or in
  // the rest after the blocks, fails them.
  const std::string longHex = std::string(70, 'a') + std::string(60, 'F') + "0123456789";
  EXPECT_TRUE(IsHexText(longHex));
  // The text has 140 characters, four blocks of 32 and a rest of 12, so the wrong character visits
  // each position of both parts.
  for (std::size_t at = 0; at < longHex.size(); ++at) {
    for (const char wrong : {'G', 'g', ' ', '\x80', '\xFF', '\0'}) {
      std::string text = longHex;
      text[at] = wrong;
      EXPECT_FALSE(IsHexText(text)) << at << " " << int(wrong);
    }
  }
}

}  // namespace
}  // namespace tessaly
