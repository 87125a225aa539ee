#pragma once
// The one single-byte code page of the system. Bytes become characters through
// Windows-1252 in the reader, the escaping and the writer alike. The mapping is
// a bijection on 0-255: the five bytes Windows-1252 leaves undefined (81, 8D,
// 8F, 90, 9D) map to the control characters of the same number, and on the way
// back U+0080 ... U+009F map to the byte of the same number, so every byte
// survives a read and a write.
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::cp1252 {

// The Unicode code point of byte b.
char32_t toUnicode(std::uint8_t b);

// The byte of code point c, or -1 when the code page has no byte for it.
int fromUnicode(char32_t c);

// The ANSI code of a character: its byte in the code page, or 63 ("?") when the
// code page cannot represent it.
inline int ansiCode(char32_t c) {
  int b = fromUnicode(c);
  return b < 0 ? 63 : b;
}

// Appends the UTF-8 form of code point c to out.
void appendUtf8(std::string& out, char32_t c);

// Appends the character of byte b, as UTF-8, to out.
inline void appendByte(std::string& out, std::uint8_t b) { appendUtf8(out, toUnicode(b)); }

// How many bytes from pos on are ASCII (below 0x80), up to the first that is not.
std::size_t asciiRun(std::string_view text, std::size_t pos);

// Decodes one code point of UTF-8 text at pos and moves pos past it. Malformed
// sequences yield U+FFFD and advance by one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);

// Bytes -> UTF-8 text, each byte one character.
std::string bytesToUtf8(std::string_view bytes);

// UTF-8 text -> bytes; a character outside the code page becomes "?".
std::string utf8ToBytes(std::string_view text);

// Whether every character of the UTF-8 text has a byte in the code page.
bool representable(std::string_view text);

// Whether the bytes are well-formed UTF-8 (shortest forms, no surrogates,
// nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// The text with every stand-in U+0080 ... U+009F for a byte that Windows-1252
// defines replaced by the character of that byte (U+0092 by U+2019); the
// undefined five stay. Documents written by earlier versions hold such
// stand-ins where a file held the bytes 80 to 9F.
std::string withoutStandIns(std::string_view text);

}  // namespace tessaly::cp1252
