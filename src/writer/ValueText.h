#pragma once
// How the texts of a document turn back into bytes and numbers: characters
// through the one code page or as UTF-16, hex digits, comma-separated items and
// decimal numbers. Sizing and writing both use these, so the count written in
// an entry and the bytes written for it always agree.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// One byte per character through the code page; "?" for a character it lacks.
std::string AnsiBytes(std::string_view text);
// The UTF-16 code units of the text (a character beyond U+FFFF gives a pair).
std::u16string Utf16Units(std::string_view text);
// The number of characters (code points) of the text.
std::size_t CharCount(std::string_view text);

// The bytes of a hex text: two digits per byte, a lone last digit doubled (as
// HexByte does), any character that is no hex digit counting as 0.
std::string HexTextBytes(std::string_view hex);
// How many bytes HexTextBytes gives: half the digits, rounded up.
std::uint64_t HexByteCount(std::string_view hex);

// The items of a comma-separated text; the empty text has none.
std::vector<std::string_view> SplitItems(std::string_view text, char separator = ',');

// A decimal number as an exact 64-bit integer. Blanks around it are allowed; a
// fraction or an exponent ("2.5", "1.6777216E+07") gives the number it denotes,
// rounded to the nearest integer, ties to the even one. Empty when the text is
// no number or lies outside the 64-bit range.
std::optional<std::int64_t> ParseNumber(std::string_view text);

}  // namespace tessaly
