#pragma once
// Hex text back to numbers, as the document keeps bytes and tags. They never
// fail: a character that is not a hex digit counts as 0, and so does a missing
// one. Digits may be upper or lower case.
#include <cstdint>
#include <string_view>

namespace tessaly {

// The value (0 to 15) of the first character of c; 0 for "" or a non-digit.
int HexDigit(std::string_view c);
int HexDigit(char32_t c);

// 16 x HexDigit(first character) + HexDigit(last character): "FF" is 255, a
// single "A" is 0xAA (170); characters in between are ignored; "" is 0.
int HexByte(std::string_view s);

// 4096 x d1 + 256 x d2 + 16 x d3 + d4 over the first four characters; a
// missing character counts as 0, so "12" is 4608.
std::int32_t HexWord(std::string_view s);

// Whether text is bytes as the document writes them: an even number of hex
// digits (either case) and nothing else; "" is no bytes and passes.
bool IsHexText(std::string_view text);

}  // namespace tessaly
