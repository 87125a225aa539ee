#pragma once
// Making text read from a file safe for the document text.
#include <string>
#include <string_view>

namespace tessaly {

// Control characters (below 32) become numeric references and the five XML
// specials their entities; every other character stays itself, so that the
// document text (which the content search reads) holds "–", not a reference.
std::string XMLSanitize(std::string_view text);
// " name=\"" + the sanitized value + "\"".
std::string xmlAtt(std::string_view name, std::string_view value);
// A file or folder name for the document: every character XML cannot hold
// (the control characters below 32 other than tab, line feed and carriage
// return) becomes U+FFFD, so a name with an ESC in it still gives a document
// that loads. The name only describes the file; nothing opens it by this text.
std::string DocumentNameText(std::string_view name);
// Whether the text holds a character whose code is below 32.
bool StringHasControlChars(std::string_view text);

}  // namespace tessaly
