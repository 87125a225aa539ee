#pragma once
// The --json output of the verbs, written with nlohmann-json: members in the
// order they were added, and always valid UTF-8 whatever the texts hold (a
// byte that is not part of a UTF-8 character becomes U+FFFD).
#include <nlohmann/json.hpp>
#include <string>

namespace tessaly::cli {

using Json = nlohmann::ordered_json;

// value as JSON text with a line break after it.
std::string JsonText(const Json& value);

// Writes JsonText(value) to standard output.
void WriteJson(const Json& value);

}  // namespace tessaly::cli
