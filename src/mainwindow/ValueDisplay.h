#pragma once
// How the current-node frame turns an element's attributes and text into what
// it shows: the data type's name, the protection level, the bytes behind a hex
// text and the decoded view of a Byte value.
#include <QLocale>
#include <QString>
#include <string>
#include <string_view>

namespace tessaly {

struct ReadableValue;

// An attribute read as a small number the way the definitions and documents
// write them: absent or empty is 0, "1" is 1, "12" is 12. A text that is no
// whole number from 0 to 255 counts as 0.
int ByteAttribute(std::string_view text);

// The name shown for a data type code: 1 "Byte" ... 11 "Unicode String"; 0 is
// "Undefined". Codes the reader keeps for other field types are shown as
// "Type " + code, so the caption never keeps the previous node's name.
QString DataTypeName(int code);

// The bytes of a hex text: one byte per pair of digits, a lone last digit
// ignored, any other character counting as digit 0.
std::string HexPairBytes(std::string_view hex);

// The decoded view of a Byte value (UTF-8): 0 and 10 add nothing, 13 adds a line
// break (CR LF), 9 a tab, other bytes below 32 the placeholder U+0152, the rest
// their Windows-1252 characters.
std::string DecodedByteText(std::string_view hex);

// A readable value for the frame: dates and times in the locale's long date
// form and its time of day with seconds (no time zone: a camera's clock has
// none), everything else as the rules gave it.
QString ReadableText(const ReadableValue& value, const QLocale& locale = QLocale());

}  // namespace tessaly
