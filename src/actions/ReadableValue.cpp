#include "actions/ReadableValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/Cp1252.h"
#include "common/TextEncoding.h"
#include "properties/FileProperty.h"
#include "writer/ValueText.h"

namespace tessaly {

namespace {

// An attribute read as a small number, as the program reads d: absent, empty
// or no whole number is 0.
int SmallNumber(std::string_view text) {
  if (text.empty() || text.size() > 4) return 0;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A number for a person: at most four decimals, trailing zeros dropped, no "-0".
// Always with a point: to_chars, unlike printf, does not follow the C locale,
// which the desktop program sets to the user's.
std::string Decimal(double value, int decimals = 4) {
  char buffer[512];  // the largest double written out in full, and its decimals
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, error == std::errc() ? end : buffer);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

// One numerator/denominator item. A signed rational (d 10) keeps its
// numerator in unsigned 32-bit form, so 4294967295 stands for -1. Empty for an
// item that is no fraction or has a zero denominator.
std::optional<double> RationalItem(std::string_view item, bool isSigned) {
  const std::size_t slash = item.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::optional<std::int64_t> numerator = ParseNumber(item.substr(0, slash));
  std::optional<std::int64_t> denominator = ParseNumber(item.substr(slash + 1));
  if (!numerator || !denominator || *denominator == 0) return std::nullopt;
  std::int64_t n = *numerator, d = *denominator;
  if (isSigned) {
    if (n >= 0x80000000LL && n <= 0xFFFFFFFFLL) n -= 0x100000000LL;
    if (d >= 0x80000000LL && d <= 0xFFFFFFFFLL) d -= 0x100000000LL;
  }
  return static_cast<double>(n) / static_cast<double>(d);
}

// Every item of a number list (rationals or whole numbers) as a number; empty
// when one of them cannot be read.
std::optional<std::vector<double>> Numbers(std::string_view stored, bool isSigned) {
  std::vector<double> numbers;
  for (std::string_view item : SplitItems(stored)) {
    if (item.find('/') != std::string_view::npos) {
      std::optional<double> value = RationalItem(item, isSigned);
      if (!value) return std::nullopt;
      numbers.push_back(*value);
    } else {
      std::optional<std::int64_t> value = ParseNumber(item);
      if (!value) return std::nullopt;
      numbers.push_back(static_cast<double>(*value));
    }
  }
  if (numbers.empty()) return std::nullopt;
  return numbers;
}

std::string WithUnit(std::string text, const std::string& unit) {
  if (!unit.empty()) text += " " + unit;
  return text;
}

// Seconds as photographers write them: 1/250 below a quarter second, else
// a decimal number with one place.
std::string ExposureSeconds(double seconds) {
  if (seconds > 0 && seconds < 0.25001) return "1/" + Decimal(std::round(1 / seconds), 0);
  return Decimal(seconds, 1);
}

std::string FNumber(double value) { return "f/" + Decimal(value, 1); }

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return !text.empty();
}

// "YYYY:MM:DD" at the start of text, with digits where digits belong and not
// all of them zero (cameras write zeros or blanks for "not set").
bool IsStoredDate(std::string_view text) {
  if (text.size() < 10 || text[4] != ':' || text[7] != ':') return false;
  if (!AllDigits(text.substr(0, 4)) || !AllDigits(text.substr(5, 2)) || !AllDigits(text.substr(8, 2))) return false;
  return text.substr(0, 10) != "0000:00:00";
}

std::optional<std::string> DateTimeText(std::string_view stored) {
  if (stored.size() != 19 || !IsStoredDate(stored) || stored[10] != ' ' || stored[13] != ':' || stored[16] != ':')
    return std::nullopt;
  if (!AllDigits(stored.substr(11, 2)) || !AllDigits(stored.substr(14, 2)) || !AllDigits(stored.substr(17, 2)))
    return std::nullopt;
  std::string text(stored);
  text[4] = '-';
  text[7] = '-';
  return text;
}

std::optional<std::string> DateText(std::string_view stored) {
  if (stored.size() != 10 || !IsStoredDate(stored)) return std::nullopt;
  std::string text(stored);
  text[4] = '-';
  text[7] = '-';
  return text;
}

std::string TwoDigits(double value) {
  std::string text = Decimal(value, 2);
  const std::size_t point = text.find('.');
  if ((point == std::string::npos ? text.size() : point) < 2) text.insert(0, "0");
  return text;
}

// Hours, minutes and seconds (GPS time stamps are universal time).
std::optional<std::string> TimeText(const std::vector<double>& parts) {
  if (parts.size() != 3) return std::nullopt;
  return TwoDigits(parts[0]) + ":" + TwoDigits(parts[1]) + ":" + TwoDigits(parts[2]) + " UTC";
}

// Degrees, minutes and seconds: 51° 30' 26.53".
std::optional<std::string> DmsText(const std::vector<double>& parts) {
  if (parts.size() != 3) return std::nullopt;
  return Decimal(parts[0]) + "\u00B0 " + Decimal(parts[1]) + "' " + Decimal(parts[2], 2) + "\"";
}

// "0232" is version 2.32, "0220" version 2.2, "0100" version 1.0; four bytes
// as hex (02020000) give 2.2.0.0.
std::optional<std::string> VersionText(std::string_view stored, bool isHex) {
  if (isHex) {
    if (stored.size() != 8) return std::nullopt;
    const std::string bytes = HexTextBytes(stored);
    std::string text;
    for (unsigned char b : bytes) text += (text.empty() ? "" : ".") + std::to_string(b);
    return text;
  }
  if (stored.size() != 4 || !AllDigits(stored)) return std::nullopt;
  std::string minor(stored.substr(2));
  if (minor[1] == '0') minor.pop_back();
  return std::to_string(SmallNumber(stored.substr(0, 2))) + "." + minor;
}

// Text bytes without the zeros and blanks that pad them at the end.
std::string TrimmedText(std::string_view bytes) {
  while (!bytes.empty() && (bytes.back() == '\0' || bytes.back() == ' ')) bytes.remove_suffix(1);
  std::string text;
  for (unsigned char b : bytes) {
    if (b != 0) cp1252::appendByte(text, b);
  }
  return text;
}

// The 16-bit units of UTF-16 bytes as text, in the byte order given.
std::string Utf16Text(std::string_view bytes, bool bigEndian) {
  std::string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    char32_t unit = bigEndian ? (first << 8 | second) : (second << 8 | first);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const auto third = static_cast<unsigned char>(bytes[i + 2]), fourth = static_cast<unsigned char>(bytes[i + 3]);
      const char32_t low = bigEndian ? (third << 8 | fourth) : (fourth << 8 | third);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if (unit != 0) cp1252::appendUtf8(text, unit);
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Whether the Exif block holding element was stored big-endian (its byteSeq is
// "MM"); a rewritten file is always little-endian.
bool InBigEndianBlock(XmlNode element) {
  for (XmlNode node = element; node && node.isElement(); node = node.parentNode()) {
    if (node.nodeName() == "Exif") return node.getAttribute("byteSeq") == "MM";
  }
  return false;
}

// A comment that begins with an 8-byte character code (UserComment,
// GPSProcessingMethod): "ASCII", "UNICODE" (UTF-16 in the block's byte order),
// or zeros for "undefined", read as text; other codes (JIS) stay as stored.
std::optional<std::string> CommentText(XmlNode element, std::string_view stored, bool isHex) {
  if (!isHex) return TrimmedText(cp1252::utf8ToBytes(stored));
  const std::string bytes = HexTextBytes(stored);
  if (bytes.size() < 8) return std::nullopt;
  const std::string_view code = std::string_view(bytes).substr(0, 8);
  const std::string_view rest = std::string_view(bytes).substr(8);
  if (code == std::string_view("ASCII\0\0\0", 8) || code == std::string_view("\0\0\0\0\0\0\0\0", 8)) {
    return TrimmedText(rest);
  }
  if (code == std::string_view("UNICODE\0", 8)) return Utf16Text(rest, InBigEndianBlock(element));
  return std::nullopt;
}

// A star rating of 0 to 5 ("Not rated", "1 star", "4 stars").
std::optional<std::string> StarsText(std::string_view stored) {
  if (stored.size() != 1 || stored[0] < '0' || stored[0] > '5') return std::nullopt;
  if (stored[0] == '0') return "Not rated";
  return std::string(stored) + (stored[0] == '1' ? " star" : " stars");
}

// A star rating as the percentage Windows writes: "3 stars" for 50; a
// percentage Windows would not write shows itself after the stars it reads
// as ("3 stars (60%)").
std::optional<std::string> PercentStarsText(std::string_view stored) {
  if (!AllDigits(stored) || stored.size() > 3) return std::nullopt;
  const int percent = std::stoi(std::string(stored));
  const std::optional<int> stars = RatingOfPercent(percent);
  if (!stars) return std::nullopt;
  std::string text = *StarsText(std::to_string(*stars));
  if (RatingPercentOf(*stars) != percent) text += " (" + std::to_string(percent) + "%)";
  return text;
}

std::string ByteCount(std::uint64_t bytes) { return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes"); }

// The text of the values table for stored, or empty: "1=Inches|2=..." (keys
// compared exactly).
std::optional<std::string> TableText(std::string_view table, std::string_view stored) {
  for (std::string_view row : SplitItems(table, '|')) {
    const std::size_t equals = row.find('=');
    if (equals != std::string_view::npos && row.substr(0, equals) == stored) return std::string(row.substr(equals + 1));
  }
  return std::nullopt;
}

// The sibling entry of element with the given id (for the N/S of a latitude).
XmlNode Sibling(XmlNode element, const std::string& id) {
  XmlNode parent = element.parentNode();
  if (!parent) return {};
  for (XmlNode child : parent.childNodes()) {
    if (child.isElement() && child.nodeName() == element.nodeName() && child.getAttribute("id") == id) return child;
  }
  return {};
}

struct Rule {
  XmlNode element;
  std::string stored;
  int type = 0;  // the element's d
  std::string format, unit, table;
  XmlNode definition;
  bool isHex() const { return type == 1 || type == 6; }
  bool isSigned() const { return type == 8 || type == 9 || type == 10; }
};

// The formats: each gives the readable text, or empty when the stored text
// does not have the form it reads.
using Format = std::function<std::optional<ReadableValue>(const Rule&)>;

std::optional<ReadableValue> Plain(std::optional<std::string> text) {
  if (!text) return std::nullopt;
  return ReadableValue{*text, ReadableKind::Text};
}

std::optional<ReadableValue> FromNumbers(const Rule& rule, const std::function<std::string(double)>& one) {
  std::optional<std::vector<double>> numbers = Numbers(rule.stored, rule.isSigned());
  if (!numbers) return std::nullopt;
  std::string text;
  for (double number : *numbers) text += (text.empty() ? "" : ", ") + one(number);
  return ReadableValue{WithUnit(text, rule.unit), ReadableKind::Text};
}

const std::vector<std::pair<std::string_view, Format>>& Formats() {
  static const std::vector<std::pair<std::string_view, Format>> formats = {
      {"decimal", [](const Rule& r) { return FromNumbers(r, [](double v) { return Decimal(v); }); }},
      {"exposure", [](const Rule& r) { return FromNumbers(r, ExposureSeconds); }},
      {"fnumber", [](const Rule& r) { return FromNumbers(r, FNumber); }},
      {"apex-exposure",
       [](const Rule& r) { return FromNumbers(r, [](double v) { return ExposureSeconds(std::pow(2.0, -v)); }); }},
      {"apex-fnumber",
       [](const Rule& r) { return FromNumbers(r, [](double v) { return FNumber(std::pow(2.0, v / 2)); }); }},
      {"date-time",
       [](const Rule& r) -> std::optional<ReadableValue> {
         std::optional<std::string> text = DateTimeText(r.stored);
         if (!text) return std::nullopt;
         return ReadableValue{*text, ReadableKind::DateTime};
       }},
      {"date",
       [](const Rule& r) -> std::optional<ReadableValue> {
         std::optional<std::string> text = DateText(r.stored);
         if (!text) return std::nullopt;
         return ReadableValue{*text, ReadableKind::Date};
       }},
      {"time",
       [](const Rule& r) -> std::optional<ReadableValue> {
         std::optional<std::vector<double>> parts = Numbers(r.stored, false);
         return parts ? Plain(TimeText(*parts)) : std::nullopt;
       }},
      {"dms",
       [](const Rule& r) -> std::optional<ReadableValue> {
         std::optional<std::vector<double>> parts = Numbers(r.stored, false);
         std::optional<std::string> text = parts ? DmsText(*parts) : std::nullopt;
         if (!text) return std::nullopt;
         const std::string ref = r.definition.getAttribute("ref");
         if (XmlNode sibling = ref.empty() ? XmlNode() : Sibling(r.element, ref); sibling && !sibling.text().empty()) {
           *text += " " + sibling.text();
         }
         return Plain(text);
       }},
      {"version", [](const Rule& r) { return Plain(VersionText(r.stored, r.isHex())); }},
      {"each",
       [](const Rule& r) -> std::optional<ReadableValue> {
         std::vector<std::string> items;
         if (r.isHex() || (r.type == 7 && r.stored.size() % 2 == 0 && r.stored.find(',') == std::string::npos)) {
           for (std::size_t i = 0; i + 1 < r.stored.size(); i += 2) items.push_back(r.stored.substr(i, 2));
         } else {
           for (std::string_view item : SplitItems(r.stored)) items.emplace_back(item);
         }
         if (items.empty()) return std::nullopt;
         std::string text;
         for (const std::string& item : items) {
           text += (text.empty() ? "" : ", ") + TableText(r.table, item).value_or(item);
         }
         return Plain(text);
       }},
      {"comment", [](const Rule& r) { return Plain(CommentText(r.element, r.stored, r.isHex())); }},
      {"stars", [](const Rule& r) { return Plain(StarsText(r.stored)); }},
      {"stars-percent", [](const Rule& r) { return Plain(PercentStarsText(r.stored)); }},
      {"text", [](const Rule& r) { return Plain(r.isHex() ? TrimmedText(HexTextBytes(r.stored)) : r.stored); }},
      {"size",
       [](const Rule& r) -> std::optional<ReadableValue> {
         // A text takes the bytes it is written as, UTF-8 or Windows-1252.
         return ReadableValue{ByteCount(r.isHex() ? HexByteCount(r.stored) : TextBytes(r.element, r.stored).size()),
                              ReadableKind::Size};
       }},
      {"image",
       [](const Rule& r) -> std::optional<ReadableValue> {
         // length is the index of the last image byte counted from offset.
         std::optional<std::int64_t> offset = ParseNumber(r.element.getAttribute("offset"));
         std::optional<std::int64_t> length = ParseNumber(r.element.getAttribute("length"));
         if (!offset || !length || *length < 0) return std::nullopt;
         return ReadableValue{
             ByteCount(static_cast<std::uint64_t>(*length) + 1) + " at offset " + std::to_string(*offset - 1),
             ReadableKind::Size};
       }},
  };
  return formats;
}

}  // namespace

ReadableValue ReadableOf(XmlNode element, XmlNode definition) {
  Rule rule;
  rule.element = element;
  rule.stored = element.text();
  if (!definition) return {rule.stored, ReadableKind::Text};
  rule.definition = definition;
  rule.type = SmallNumber(element.getAttribute("d"));
  rule.format = definition.getAttribute("format");
  rule.unit = definition.getAttribute("unit");
  rule.table = definition.getAttribute("values");

  if (rule.format != "each" && !rule.table.empty()) {
    if (std::optional<std::string> text = TableText(rule.table, rule.stored)) return {*text, ReadableKind::Text};
  }
  for (const auto& [name, format] : Formats()) {
    if (name != rule.format) continue;
    if (std::optional<ReadableValue> value = format(rule)) return *value;
    return {rule.stored, ReadableKind::Text};
  }
  // A whole number with a unit and no format ("28 mm").
  if (!rule.unit.empty() && AllDigits(rule.stored)) return {WithUnit(rule.stored, rule.unit), ReadableKind::Text};
  return {rule.stored, ReadableKind::Text};
}

std::string TypeNameOfCode(std::string_view d) {
  return d.empty() || d.size() > 4 || !AllDigits(d) ? TypeName(0) : TypeName(SmallNumber(d));
}

std::optional<std::vector<double>> StoredNumbers(std::string_view stored, std::string_view d) {
  const int type = SmallNumber(d);
  if (type != 3 && type != 4 && type != 5 && type != 8 && type != 9 && type != 10) return std::nullopt;
  return Numbers(stored, type >= 8);
}

bool IsReadableFormat(std::string_view name) {
  for (const auto& [known, format] : Formats()) {
    if (known == name) return true;
  }
  return false;
}

std::string TypeName(int code) {
  static constexpr std::array<const char*, 12> kNames = {
      "Undefined", "Byte",         "String",      "Short",           "Long",          "Rational", "Signed Byte",
      "Undefined", "Signed Short", "Signed Long", "Signed Rational", "Unicode String"};
  if (code >= 0 && code < static_cast<int>(kNames.size())) return kNames[code];
  return "Type " + std::to_string(code);
}

}  // namespace tessaly
