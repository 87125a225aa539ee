#pragma once
// A small JSON writer for the --json output of the verbs: objects, arrays,
// strings, numbers and null, with the commas put in by the writer. Strings are
// written as valid UTF-8 whatever they hold: a byte that is not part of a
// UTF-8 character becomes U+FFFD, control characters become \u escapes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::cli {

class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  // The name of the next member of the object being written.
  JsonWriter& key(std::string_view name);
  JsonWriter& string(std::string_view text);
  JsonWriter& number(std::int64_t value);
  JsonWriter& null();

  // Everything written so far, followed by a line break once the outermost
  // value is complete.
  const std::string& text() const { return out_; }

 private:
  void beforeValue();
  void afterValue();
  std::string out_;
  std::vector<bool> firstInLevel_;  // one per open object or array: nothing written in it yet
  bool afterKey_ = false;
};

// text as a JSON string literal, quotes included.
std::string JsonQuoted(std::string_view text);

}  // namespace tessaly::cli
