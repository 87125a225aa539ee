#pragma once
// Texts built to exhaust whoever parses them.
#include <string>

namespace tessaly::test {

inline std::string Repeated(const std::string& text, int times) {
  std::string out;
  out.reserve(text.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A DOCTYPE of root declaring l0 to l10, each ten references to the one
// before: "&l10;" stands for 10^10 copies of "lol".
inline std::string BillionLaughs(const std::string& root) {
  std::string text = "<!DOCTYPE " + root + " [<!ENTITY l0 \"lol\">";
  for (int i = 1; i <= 10; ++i)
    text += "<!ENTITY l" + std::to_string(i) + " \"" + Repeated("&l" + std::to_string(i - 1) + ";", 10) + "\">";
  return text + "]>";
}

}  // namespace tessaly::test
