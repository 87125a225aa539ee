#pragma once
// Making text read from a file safe for the document text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// Control characters (below 32) become numeric references and the five XML
// specials their entities; every other character stays itself, so that the
// document text (which the content search reads) holds "–", not a reference.
std::string XMLSanitize(std::string_view text);
// out += XMLSanitize(text), written straight into out.
void AppendXmlEscaped(std::string& out, std::string_view text);
namespace xml_escape_detail {
// The ASCII characters a document text holds as they are: 32 upwards but for
// the five XML specials.
inline constexpr auto kPlainAscii = [] {
  std::array<bool, 256> plain{};
  for (int c = 32; c < 128; ++c) plain[c] = c != '"' && c != '\'' && c != '<' && c != '>' && c != '&';
  return plain;
}();
}  // namespace xml_escape_detail

// Whether the text holds c as it is: an ASCII character that needs no escaping.
inline bool IsPlainXmlAscii(char c) { return xml_escape_detail::kPlainAscii[static_cast<unsigned char>(c)]; }

// The most characters one byte of text becomes when escaped ("\"" as "&quot;").
inline constexpr std::size_t kXmlEscapedGrowth = 6;
// Writes XMLSanitize(text) at out, which has room for kXmlEscapedGrowth
// characters a byte of text, and returns the end of what it wrote.
char* WriteXmlEscaped(char* out, std::string_view text);
// XMLSanitize(text).size() for a text of valid UTF-8 (a malformed sequence
// would become U+FFFD and change the size).
std::uint64_t XmlEscapedSize(std::string_view text);
// A file or folder name for the document: every character XML cannot hold
// (the control characters below 32 other than tab, line feed and carriage
// return) becomes U+FFFD, so a name with an ESC in it still gives a document
// that loads, and so does a sequence that is no UTF-8 (a name written in
// another code page), as XMLSanitize would write it. The name only describes
// the file; nothing opens it by this text.
std::string DocumentNameText(std::string_view name);
// Whether the text holds a character whose code is below 32.
bool StringHasControlChars(std::string_view text);

}  // namespace tessaly
