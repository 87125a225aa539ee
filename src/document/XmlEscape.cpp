#include "document/XmlEscape.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/Cp1252.h"

namespace tessaly {

namespace {

// How much longer the escaped form of an ASCII character is: the five XML
// escapes and the references of the control characters.
constexpr auto kEscapeGrowth = [] {
  std::array<std::uint8_t, 256> growth{};
  for (int c = 0; c < 32; ++c) growth[c] = c < 10 ? 3 : 4;  // &#9; &#13;
  growth['"'] = 5;
  growth['\''] = 5;
  growth['<'] = 3;
  growth['>'] = 3;
  growth['&'] = 4;
  return growth;
}();

// Where text stops being ASCII that needs no escaping.
std::size_t plainRun(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsPlainXmlAscii(text[pos])) ++pos;
  return pos;
}

}  // namespace

std::string XMLSanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendXmlEscaped(out, text);
  return out;
}

void AppendXmlEscaped(std::string& out, std::string_view text) {
  // Most values need no escaping and go in at once.
  const std::size_t plain = plainRun(text, 0);
  out.append(text.substr(0, plain));
  if (plain == text.size()) return;
  const std::size_t start = out.size();
  out.resize(start + kXmlEscapedGrowth * (text.size() - plain));
  char* end = WriteXmlEscaped(out.data() + start, text.substr(plain));
  out.resize(static_cast<std::size_t>(end - out.data()));
}

namespace {

// Whether one of the eight bytes of word is anything but ASCII that needs no
// escaping: a control character, one of the five XML specials, or a byte
// from 80 on (each test is exact about whether some byte is one).
bool wordNeedsALook(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const auto hasZeroByte = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighBits; };
  const auto has = [&](char c) { return hasZeroByte(word ^ (static_cast<std::uint8_t>(c) * kOnes)); };
  const std::uint64_t below32 = (word - 32 * kOnes) & ~word & kHighBits;
  return ((word & kHighBits) | below32 | has('"') | has('\'') | has('<') | has('>') | has('&')) != 0;
}

// Writes the escaped form of the character at pos (which needs a look) and
// moves pos past it.
char* escapeOne(char* out, std::string_view text, std::size_t& pos) {
  const auto put = [&out](std::string_view s) {
    std::memcpy(out, s.data(), s.size());
    out += s.size();
  };
  const std::size_t start = pos;
  const char32_t c = cp1252::nextCodePoint(text, pos);
  switch (c) {
    case U'"':
      put("&quot;");
      break;
    case U'\'':
      put("&apos;");
      break;
    case U'<':
      put("&lt;");
      break;
    case U'>':
      put("&gt;");
      break;
    case U'&':
      put("&amp;");
      break;
    default:
      if (c < 32) {
        // &#9; &#13;
        *out++ = '&';
        *out++ = '#';
        if (c >= 10) *out++ = static_cast<char>('0' + c / 10);
        *out++ = static_cast<char>('0' + c % 10);
        *out++ = ';';
      } else if (c == 0xFFFD) {
        // A malformed sequence decodes as U+FFFD and is written as that.
        put("\xEF\xBF\xBD");
      } else {
        put(text.substr(start, pos - start));
      }
  }
  return out;
}

}  // namespace

char* WriteXmlEscaped(char* out, std::string_view text) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t pos = 0;
  while (pos < size) {
    // Eight characters at a time while they need no escaping.
    for (std::uint64_t word; pos + 8 <= size; pos += 8, out += 8) {
      std::memcpy(&word, data + pos, 8);
      if (wordNeedsALook(word)) break;
      std::memcpy(out, &word, 8);
    }
    // Then one by one to the end of that word (or of a short text).
    for (const std::size_t stop = std::min(size, pos + 8); pos < stop;) {
      const auto c = static_cast<unsigned char>(data[pos]);
      if (IsPlainXmlAscii(static_cast<char>(c))) {
        *out++ = static_cast<char>(c);
        ++pos;
      } else {
        out = escapeOne(out, text, pos);
      }
    }
  }
  return out;
}

std::uint64_t XmlEscapedSize(std::string_view text) {
  std::uint64_t size = text.size();
  for (char c : text) size += kEscapeGrowth[static_cast<unsigned char>(c)];
  return size;
}

std::string DocumentNameText(std::string_view name) {
  // Most names are printable ASCII, which stays as it is.
  std::size_t pos = 0;
  while (pos < name.size() && static_cast<unsigned char>(name[pos]) >= 0x20 &&
         static_cast<unsigned char>(name[pos]) < 0x80) {
    ++pos;
  }
  std::string out(name.substr(0, pos));
  if (pos == name.size()) return out;
  out.reserve(name.size());
  while (pos < name.size()) {
    const std::size_t start = pos;
    const char32_t c = cp1252::nextCodePoint(name, pos);
    const bool controlByte = pos - start == 1 && c < 0x20 && c != '\t' && c != '\n' && c != '\r';
    if (controlByte || c == 0xFFFD) {
      // A malformed sequence too, as XMLSanitize would write it.
      cp1252::appendUtf8(out, 0xFFFD);
    } else {
      out.append(name.substr(start, pos - start));
    }
  }
  return out;
}

bool StringHasControlChars(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Tab and line breaks count too; empty text gives false.
    if (cp1252::nextCodePoint(text, pos) < 32) return true;
  }
  return false;
}

}  // namespace tessaly
