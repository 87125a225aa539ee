#include "writer/ValueCheck.h"

#include <charconv>
#include <cstdint>

#include "common/Cp1252.h"
#include "common/Hex.h"
#include "writer/EntryValue.h"
#include "writer/ValueText.h"

namespace tessaly {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A whole number from 0 to max, blanks around it allowed. Fractions and
// exponents are refused although the writer would round them: a count of
// pixels or an ISO speed is never 2.5.
bool IsWholeNumber(std::string_view text, std::uint64_t max) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value <= max;
}

template <typename Item>
bool EveryItem(std::string_view text, Item item) {
  for (std::string_view part : SplitItems(text)) {
    if (!item(part)) return false;
  }
  return true;
}

// --- one check per kind of value the writer tells apart ---

// Text of an ASCII or UNDEFINED value: any character (one outside ASCII is
// written as UTF-8), but no zero, which would end the text, and nothing
// that is no UTF-8 (it would come back as U+FFFD).
bool ValueText(std::string_view text) { return text.find('\0') == std::string_view::npos && cp1252::isValidUtf8(text); }

bool ShortValue(std::string_view text) {
  return EveryItem(text, [](std::string_view item) { return IsWholeNumber(item, 65535); });
}

bool LongValue(std::string_view text) {
  return EveryItem(text, [](std::string_view item) { return IsWholeNumber(item, 4294967295ULL); });
}

bool RationalValue(std::string_view text) {
  return EveryItem(text, [](std::string_view item) {
    const std::vector<std::string_view> parts = SplitItems(item, '/');
    return parts.size() == 2 && IsWholeNumber(parts[0], 4294967295ULL) && IsWholeNumber(parts[1], 4294967295ULL);
  });
}

bool AnyText(std::string_view) { return true; }

// --- dates ---

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

// The number of the digits at text[at, at + width), or -1.
int Digits(std::string_view text, std::size_t at, std::size_t width) {
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (!IsDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Matches the pattern, in which '9' stands for a digit. The Exif standard
// writes an unknown date with blanks in place of every digit, and many cameras
// with zeros: both stand for "unknown".
bool HasShape(std::string_view text, std::string_view pattern, bool& unknown) {
  if (text.size() != pattern.size()) return false;
  bool blanks = true, zeros = true, digits = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (pattern[i] == '9') {
      blanks = blanks && text[i] == ' ';
      zeros = zeros && text[i] == '0';
      digits = digits && IsDigit(text[i]);
    } else if (text[i] != pattern[i]) {
      return false;
    }
  }
  unknown = blanks || zeros;
  return blanks || digits;
}

bool ValidDate(std::string_view text) {
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool DateValue(std::string_view text) {
  bool unknown = false;
  if (!HasShape(text, "9999:99:99", unknown)) return false;
  return unknown || ValidDate(text);
}

bool DateTimeValue(std::string_view text) {
  bool unknown = false;
  if (!HasShape(text, "9999:99:99 99:99:99", unknown)) return false;
  if (unknown) return true;
  return ValidDate(text) && Digits(text, 11, 2) <= 23 && Digits(text, 14, 2) <= 59 && Digits(text, 17, 2) <= 59;
}

struct Form {
  bool (*fits)(std::string_view);
  const char* expected;
};

// The definitions' formats whose text has a form of its own.
struct FormatForm {
  std::string_view format;
  Form form;
};
constexpr FormatForm kFormatForms[] = {
    {"date-time", {DateTimeValue, kDateTimeForm}},
    {"date", {DateValue, kDateForm}},
};

Form KindForm(ValueKind kind) {
  switch (kind) {
    case ValueKind::Bytes:
    case ValueKind::SpecialHex:
    case ValueKind::Raw:
      return {IsHexText, kHexForm};
    case ValueKind::Ascii:
    case ValueKind::UndefinedText:
      return {ValueText, kTextForm};
    case ValueKind::Short:
      return {ShortValue, kShortForm};
    case ValueKind::Long:
    case ValueKind::MakerNote:
      return {LongValue, kLongForm};
    case ValueKind::Rational:
      return {RationalValue, kRationalForm};
    case ValueKind::Unicode:
    case ValueKind::Float:  // only a rewrite with the old block at hand gives these two
    case ValueKind::Double:
    case ValueKind::Other:
      break;
  }
  return {AnyText, ""};
}

}  // namespace

std::string ExpectedValueForm(std::string_view id, std::string_view d, std::string_view format, std::string_view text) {
  if (text.empty()) return "";
  const ValueKind kind = ClassifyEntry(id, d);
  Form form = KindForm(kind);
  if (kind == ValueKind::Ascii) {
    for (const FormatForm& special : kFormatForms) {
      if (special.format == format) form = special.form;
    }
  }
  return form.fits(text) ? "" : form.expected;
}

std::string ExpectedValueForm(DefinitionNode definition, std::string_view text) {
  return ExpectedValueForm(definition.attribute("id"), definition.attribute("d"), definition.attribute("format"), text);
}

std::string ValueTooLarge(DefinitionNode definition, std::string_view text) {
  const ValueKind kind = ClassifyEntry(definition.attribute("id"), definition.attribute("d"));
  std::int64_t bytes = 0;
  std::string unit = "bytes";
  std::int64_t most = kMaxValueBytes;
  switch (kind) {
    case ValueKind::Ascii:
    case ValueKind::UndefinedText:
      bytes = static_cast<std::int64_t>(text.size()) + 1;
      most = kMaxValueBytes - 1;
      unit = "bytes of text (a letter beyond ASCII takes two to four)";
      break;
    case ValueKind::Unicode:
      bytes = static_cast<std::int64_t>(Utf16Units(text).size()) * 2 + 2;
      most = (kMaxValueBytes - 2) / 2;
      unit = "characters (one beyond the Basic Multilingual Plane counts twice)";
      break;
    default:
      bytes = DataSize(kind, SizeEntry(kind, text, 0, IsOneByteTag(definition.attribute("id"))).count);
      break;
  }
  if (bytes <= kMaxValueBytes) return "";
  return "The value is too long for " + definition.path() + ": it takes " + std::to_string(bytes) +
         " bytes, and an Exif segment holds at most " + std::to_string(kMaxValueBytes) +
         " bytes of one value, that is " + std::to_string(most) + " " + unit + ".";
}

std::string ValueRefusal(std::string_view property, std::string_view text, std::string_view expected) {
  return std::string(property) + ": \"" + std::string(text) + "\" is not a value this property can hold.\r\n" +
         "Expected " + std::string(expected) + ".";
}

}  // namespace tessaly
