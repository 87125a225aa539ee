#pragma once
// Making text read from a file safe for the document text.
#include <string>
#include <string_view>

namespace tessaly {

// Characters outside the printable ASCII range become numeric references
// carrying the character's code in Windows-1252 (not its Unicode code point),
// so that a byte read as a character comes back as the same byte when the
// writer encodes the text again; the five XML specials become their entities.
std::string XMLSanitize(std::string_view text);
// " name=\"" + the sanitized value + "\"".
std::string xmlAtt(std::string_view name, std::string_view value);
// Whether the text holds a character whose code is below 32.
bool StringHasControlChars(std::string_view text);

}  // namespace tessaly
