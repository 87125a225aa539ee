/*
 * Writes values as one compact line, with characters outside ASCII kept rather than escaped.
 */
#include "cli/JsonOutput.h"

#include <cstdio>

namespace tessaly::cli {

std::string JsonText(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

void WriteJson(const Json& value) {
  const std::string text = JsonText(value);
  std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace tessaly::cli
