/*
 * Turns a pending failure into one printable text and writes finished messages to standard error.
 * ErrorMessage passes both of its texts through VisibleText, and the inherited ReportError hands
 * the result to show, which changes nothing but line breaks.
 */
#include "common/ErrorReporter.h"

#include <iostream>

namespace tessaly {

std::string ErrorMessage(const std::string& context, const PendingFailure& failure) {
  return VisibleText(context) + "\r\n" + std::to_string(failure.number()) + " : " + VisibleText(failure.description());
}

std::string VisibleText(std::string_view text) {
  static const char* const kDigits = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if (c1) {
      const auto code = static_cast<unsigned char>(text[++i]);
      out += "\\u00";
      out += kDigits[code >> 4];
      out += kDigits[code & 15];
    } else if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F) {
      out += "\\x";
      out += kDigits[byte >> 4];
      out += kDigits[byte & 15];
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

void StderrErrorReporter::show(const std::string& message) {
  std::string text;
  text.reserve(message.size() + 1);
  for (std::size_t i = 0; i < message.size(); ++i) {
    // Drops a carriage return only when a line feed follows; a lone one is printed.
    if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
    text.push_back(message[i]);
  }
  std::cerr << text << '\n';
}

}  // namespace tessaly
