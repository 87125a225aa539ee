#pragma once
// Whether a typed text is a value the writer stores as the user means it. The
// checks follow the writer's own reading of the texts (ValueText, EntryValue):
// what passes here is encoded without a type mismatch, an overflow or a silent
// change (a rounded fraction, a doubled lone hex digit, a text cut at a zero). The main window checks a value when the
// user leaves the value box, the batch before it starts; the command line can do the same.
//
// An empty text always passes: it is what a newly added property holds.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/DefinitionNode.h"

namespace tessaly {

// The forms ExpectedValueForm names (the window shows them in its language).
inline constexpr const char* kHexForm = "an even number of hexadecimal digits (0-9, A-F), two for each byte";
inline constexpr const char* kTextForm = "text without zero characters";
inline constexpr const char* kShortForm = "a whole number from 0 to 65535 (several separated by commas)";
inline constexpr const char* kLongForm = "a whole number from 0 to 4294967295 (several separated by commas)";
inline constexpr const char* kRationalForm =
    "a fraction n/d of two whole numbers from 0 to 4294967295, such as 1/250 (several separated by commas)";
inline constexpr const char* kDateTimeForm = "a date and time \"YYYY:MM:DD HH:MM:SS\", such as 2024:06:30 14:05:09";
inline constexpr const char* kDateForm = "a date \"YYYY:MM:DD\", such as 2024:06:30";

// The form a value of that element must have, in words for the user ("a whole
// number from 0 to 65535"), when text does not have it; "" when text is a value
// the element can take. id is the element's tag and d its data type code, as
// in the document; format is its definition's format attribute, of which the
// dates ("date-time", "date") have a text form of their own. A data type the
// writer stores no bytes for takes any text.
std::string ExpectedValueForm(std::string_view id, std::string_view d, std::string_view format, std::string_view text);
// The same for a property by its definition alone (its id, d and format), as
// the batch sets it in every file.
std::string ExpectedValueForm(DefinitionNode definition, std::string_view text);

// Whether a value of definition fits in an Exif segment at all: a segment
// holds 65535 bytes, and one value of it at most kMaxValueBytes (beside the
// headers, and a directory of that one entry). "" when it fits, else the
// message saying the limit, without the text itself (which may be long).
inline constexpr std::int64_t kMaxValueBytes = 65535 - 2 - 6 - 8 - 2 - 12 - 4;
std::string ValueTooLarge(DefinitionNode definition, std::string_view text);

// The message for a refused value: the property, the text as typed and the form expected.
std::string ValueRefusal(std::string_view property, std::string_view text, std::string_view expected);

}  // namespace tessaly
