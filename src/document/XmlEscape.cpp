/*
 * Makes text fit to stand in XML content and attribute values. Escaping copies plain ASCII in runs
 * and decodes only at other bytes, so most text costs one table lookup a byte. Attributes are
 * built on that escaping. Names are cleaned beforehand, since a numeric reference to a character
 * such as ESC would still stop the document from loading.
 */
#include "document/XmlEscape.h"

#include <array>

#include "common/Cp1252.h"

namespace tessaly {

namespace {

// The ASCII characters a document text holds as they are: 32 upwards but for
// the five XML escapes.
constexpr auto kPlainAscii = [] {
  // One entry for each byte value; those from 128 up stay false, which sends UTF-8 sequences to
  // the decoder.
  std::array<bool, 256> plain{};
  for (int c = 32; c < 128; ++c) plain[c] = c != '"' && c != '\'' && c != '<' && c != '>' && c != '&';
  return plain;
}();

}  // namespace

std::string XMLSanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Runs of ASCII that need no escaping go in at once.
    const std::size_t plain = pos;
    while (pos < text.size() && kPlainAscii[static_cast<unsigned char>(text[pos])]) ++pos;
    out.append(text, plain, pos - plain);
    if (pos == text.size()) break;
    const std::size_t start = pos;
    // Moves pos past the whole character, while start keeps its first byte for the unchanged copy
    // below.
    const char32_t c = cp1252::nextCodePoint(text, pos);
    switch (c) {
      case U'"':
        out += "&quot;";
        break;
      case U'\'':
        out += "&apos;";
        break;
      case U'<':
        out += "&lt;";
        break;
      case U'>':
        out += "&gt;";
        break;
      case U'&':
        out += "&amp;";
        break;
      default:
        if (c < 32) {
          // A tab, code 9, becomes &#9; here.
          out += "&#";
          out += std::to_string(static_cast<unsigned>(c));
          out += ';';
        } else if (c == 0xFFFD) {
          // A malformed sequence decodes as U+FFFD and is written as that.
          cp1252::appendUtf8(out, c);
        } else {
          out.append(text.substr(start, pos - start));
        }
    }
  }
  return out;
}

std::string xmlAtt(std::string_view name, std::string_view value) {
  std::string out;
  // The 4 covers the space, equals sign and two quotes; escapes may still grow the string.
  out.reserve(name.size() + value.size() + 4);
  out += ' ';
  out += name;
  out += "=\"";
  out += XMLSanitize(value);
  out += '"';
  return out;
}

std::string DocumentNameText(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Testing single bytes is enough, as every byte of a multibyte UTF-8 character is 0x80 or
    // higher.
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
      cp1252::appendUtf8(out, 0xFFFD);
    } else {
      out += c;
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
