#pragma once
// The value of a document element as a photographer reads it: "1/250 s" for
// an exposure time stored as 1/250, "f/7.1" for 71/10, "Inches" for a
// resolution unit of 2. The rules are data in the definitions file, never code
// per tag: a definition's values attribute is a table "stored=text|..." and its
// format attribute names one of a few general ways to turn numbers into text
// (the list heads RozeRiri.xml); unit follows the number.
//
// Both front ends use it: the command line prints the text as it is, the
// window re-formats the dates (kind DateTime or Date) in the user's locale.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Dom.h"

namespace tessaly {

enum class ReadableKind {
  Text,      // text is the value for a person; it equals the stored text when no rule applies
  DateTime,  // text is "YYYY-MM-DD HH:MM:SS" (local time of the camera, no zone)
  Date,      // text is "YYYY-MM-DD"
  Size,      // text is the size ("8192 bytes"); the stored value is too long to show
};

struct ReadableValue {
  std::string text;
  ReadableKind kind = ReadableKind::Text;
};

// The readable value of element (an element of a file's document) by the rules
// of definition (its definition, or none: then the stored text). A stored text
// the rule cannot read ("" for a date, "0/0" for an F-number) comes back as it
// is, so nothing is ever hidden behind a rule that does not fit.
ReadableValue ReadableOf(XmlNode element, XmlNode definition);

// The numbers of a stored value of a numeric data type (d 3, 4, 5, 8, 9 or
// 10; a signed rational keeps its numerator in unsigned 32-bit form), item by
// item; empty for other types and for a text that is no list of numbers.
std::optional<std::vector<double>> StoredNumbers(std::string_view stored, std::string_view d);

// Whether name is one of the formats ReadableOf knows (for checking the
// definitions file).
bool IsReadableFormat(std::string_view name);

// The name shown for a data type code (the d attribute read as a number):
// 1 "Byte" ... 11 "Unicode String"; 0 (absent or empty) is "Undefined". Codes
// the reader keeps for other field types are "Type " + code.
std::string TypeName(int code);
// The same for the text of a d attribute ("5" is "Rational").
std::string TypeNameOfCode(std::string_view d);

}  // namespace tessaly
