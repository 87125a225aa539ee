#include "common/ErrorReporter.h"

#include <iostream>

namespace tessaly {

std::string ErrorMessage(const std::string& context, const PendingFailure& failure) {
  return context + "\r\n" + std::to_string(failure.number()) + " : " + failure.description();
}

void StderrErrorReporter::show(const std::string& message) {
  std::string text;
  text.reserve(message.size() + 1);
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
    text.push_back(message[i]);
  }
  std::cerr << text << '\n';
}

}  // namespace tessaly
