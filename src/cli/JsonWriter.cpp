/*
 * Builds JSON text in out_, one value at a time. beforeValue puts in the comma a value or key
 * needs, the method adds its own characters, and afterValue ends the outermost value with a line
 * break. Each begin call pushes a level onto firstInLevel_ and the matching end call pops it, so
 * the calls must nest; an end call with no open level would pop an empty vector.
 */
#include "cli/JsonWriter.h"

#include <cstdio>

#include "common/Cp1252.h"

namespace tessaly::cli {

std::string JsonQuoted(std::string_view text) {
  std::string out = "\"";
  for (std::size_t pos = 0; pos < text.size();) {
    // nextCodePoint moves pos forward itself, which is why the loop has no step.
    char32_t c = cp1252::nextCodePoint(text, pos);
    // Re-encoding what was decoded mends overlong forms; what no UTF-8 may
    // hold (surrogates, beyond U+10FFFF) becomes the replacement character.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char escape[16];
          std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
          out += escape;
        } else {
          cp1252::appendUtf8(out, c);
        }
    }
  }
  out += '"';
  return out;
}

void JsonWriter::beforeValue() {
  // The comma went in before the key. In {"a":1,"b":2} the 1 only clears afterKey_, and the key b
  // writes the comma.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!firstInLevel_.empty()) {
    if (!firstInLevel_.back()) out_ += ',';
    firstInLevel_.back() = false;
  }
}

void JsonWriter::afterValue() {
  // The end methods pop their level first, so an empty stack here means the outermost value is
  // complete.
  if (firstInLevel_.empty()) out_ += '\n';
}

JsonWriter& JsonWriter::beginObject() {
  beforeValue();
  out_ += '{';
  firstInLevel_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  firstInLevel_.pop_back();
  out_ += '}';
  afterValue();
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  beforeValue();
  out_ += '[';
  firstInLevel_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  firstInLevel_.pop_back();
  out_ += ']';
  afterValue();
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  beforeValue();
  out_ += JsonQuoted(name);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
  beforeValue();
  out_ += JsonQuoted(text);
  afterValue();
  return *this;
}

JsonWriter& JsonWriter::number(std::int64_t value) {
  beforeValue();
  out_ += std::to_string(value);
  afterValue();
  return *this;
}

JsonWriter& JsonWriter::null() {
  beforeValue();
  out_ += "null";
  afterValue();
  return *this;
}

}  // namespace tessaly::cli
