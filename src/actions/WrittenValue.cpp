/*
 * Converts values as people type them, such as "1/250 s" or "f/7.1", into the text a file stores,
 * and reads some stored values back as numbers. StoredOf chooses the path: the definition's value
 * table first, then the converter for its format, then plain decimals, and otherwise the text as
 * it came. The converters strip units and marks, then hand the rest to strict number helpers that
 * refuse leftover characters. An empty result means the text does not fit the format. No state is
 * kept between calls.
 */
#include "actions/WrittenValue.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "properties/FileProperty.h"
#include "writer/ValueText.h"

namespace tessaly {

namespace {

// The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Changes A to Z only, whatever the locale; the bytes of other UTF-8 letters stay as they are and
// must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Removes suffix from the end of text (case ignored); true when it was there.
bool DropSuffix(std::string_view& text, std::string_view suffix) {
  // A failed call leaves text untouched, so callers can try one suffix after another.
  if (text.size() < suffix.size() || !SameLetters(text.substr(text.size() - suffix.size()), suffix)) return false;
  text.remove_suffix(suffix.size());
  text = Trimmed(text);
  return true;
}

bool DropPrefix(std::string_view& text, std::string_view prefix) {
  if (text.size() < prefix.size() || !SameLetters(text.substr(0, prefix.size()), prefix)) return false;
  text.remove_prefix(prefix.size());
  text = Trimmed(text);
  return true;
}

// A plain decimal number ("7.1", "0.5", "250"); no sign, no exponent.
std::optional<double> Decimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // from_chars would also take a minus sign, an exponent or "inf", so the characters are checked
  // first. "1.2.3" passes this loop but fails below, because parsing stops at the second point.
  for (char c : text) {
    if ((c < '0' || c > '9') && c != '.') return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Digits only, as a whole number below 2^32 (what a rational's parts hold).
std::optional<std::uint64_t> Whole(std::string_view text) {
  // Ten digits hold the largest 32-bit number, and the limit keeps the sum far from overflowing 64
  // bits before the range check.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > 0xFFFFFFFFULL) return std::nullopt;
  return value;
}

// "n/d" of whole numbers with d above 0, as written.
std::optional<std::string> WholeRational(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // A second slash ends up in the denominator's text, where Whole refuses it, so "1/2/3" gives
  // none. Printing the numbers anew also drops leading zeros.
  const std::optional<std::uint64_t> n = Whole(Trimmed(text.substr(0, slash)));
  const std::optional<std::uint64_t> d = Whole(Trimmed(text.substr(slash + 1)));
  if (!n || !d || *d == 0) return std::nullopt;
  return std::to_string(*n) + "/" + std::to_string(*d);
}

// A decimal number as the rational of the fewest decimal places (at most
// maxPlaces) that hold it: 7.1 is 71/10, 8 is 8/1, 0.3 is 3/10.
std::optional<std::string> DecimalRational(double value, int maxPlaces) {
  if (!std::isfinite(value) || value < 0) return std::nullopt;
  std::uint64_t denominator = 1;
  for (int places = 0; places <= maxPlaces; ++places, denominator *= 10) {
    const double scaled = value * static_cast<double>(denominator);
    // The tolerance grows with the denominator, so the error allowed in the value itself stays at
    // one millionth. 7.1 misses at 0 places and fits at 1 as 71/10. The last place accepts the
    // rounded number in any case: 0.123456789 with 6 places becomes 123457/1000000.
    if (std::fabs(scaled - std::round(scaled)) < 1e-6 * static_cast<double>(denominator) || places == maxPlaces) {
      const double numerator = std::round(scaled);
      // A numerator must fit in 32 bits, as Whole also demands when the text is read back.
      if (numerator > 4294967295.0) return std::nullopt;
      return std::to_string(static_cast<std::uint64_t>(numerator)) + "/" + std::to_string(denominator);
    }
  }
  return std::nullopt;
}

// One stored rational or whole number as a value.
std::optional<double> StoredNumber(std::string_view item) {
  item = Trimmed(item);
  const std::size_t slash = item.find('/');
  // An item without a slash counts as a whole number, so "8" and "8/1" give the same value.
  if (slash == std::string_view::npos) {
    const std::optional<std::uint64_t> whole = Whole(item);
    if (!whole) return std::nullopt;
    return static_cast<double>(*whole);
  }
  const std::optional<std::uint64_t> n = Whole(Trimmed(item.substr(0, slash)));
  const std::optional<std::uint64_t> d = Whole(Trimmed(item.substr(slash + 1)));
  if (!n || !d || *d == 0) return std::nullopt;
  return static_cast<double>(*n) / static_cast<double>(*d);
}

// An APEX value as a rational of the file's kind (see ApexExposureStored);
// a negative one only where the field is signed, its numerator in unsigned
// 32-bit form.
std::optional<std::string> ApexRational(double value, std::string_view current, bool isSigned) {
  if (!std::isfinite(value) || (value < 0 && !isSigned) || std::fabs(value) > 32767) return std::nullopt;
  std::uint64_t denominator = 0;
  if (const std::size_t slash = current.find('/'); slash != std::string_view::npos) {
    const std::optional<std::uint64_t> d = Whole(Trimmed(current.substr(slash + 1)));
    if (d && *d > 0 && *d <= 1000000) {
      // The file's denominator is kept if rounding to it moves the value by at most 0.0005. For
      // 7.965784 a current "7965/1000" gives 7966/1000, but "8/1" would be off by 0.034, so the
      // fewest decimal places are used instead.
      const double scaled = std::round(value * static_cast<double>(*d));
      if (std::fabs(scaled / static_cast<double>(*d) - value) <= 0.0005) denominator = *d;
    }
  }
  std::string magnitude;
  if (denominator > 0) {
    magnitude =
        std::to_string(static_cast<std::uint64_t>(std::round(std::fabs(value) * static_cast<double>(denominator)))) +
        "/" + std::to_string(denominator);
  } else if (std::optional<std::string> fewest = DecimalRational(std::fabs(value), 6)) {
    magnitude = *fewest;
  } else {
    return std::nullopt;
  }
  // A small negative value can round to a zero numerator; it must return here, since 2^32 minus 0
  // no longer fits in 32 bits.
  if (value >= 0 || magnitude.starts_with("0/")) return magnitude;
  const std::size_t slash = magnitude.find('/');
  const std::uint64_t numerator = std::stoull(magnitude.substr(0, slash));
  // Two's complement in 32 bits: -2 has the magnitude 2/1 and is written as 4294967294/1.
  return std::to_string((1ULL << 32) - numerator) + magnitude.substr(slash);
}

bool Digits(std::string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Callers check the text with Digits first and pass two characters, so neither a stray character
// nor an overflow can occur.
int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// "YYYY-MM-DD" or "YYYY:MM:DD" with a month and day that can be.
std::optional<std::string> DatePart(std::string_view text) {
  // The length is tested first because the fixed offsets below rely on ten characters.
  if (text.size() != 10 || !Digits(text.substr(0, 4), 4) || !Digits(text.substr(5, 2), 2) ||
      !Digits(text.substr(8, 2), 2))
    return std::nullopt;
  const char separator = text[4];
  // Both separators must be the same, so "2020-01:01" is refused.
  if ((separator != '-' && separator != ':') || text[7] != separator) return std::nullopt;
  const int month = Number(text.substr(5, 2)), day = Number(text.substr(8, 2));
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  std::string stored(text);
  stored[4] = ':';
  stored[7] = ':';
  return stored;
}

}  // namespace

std::vector<ValueTableRow> ValueTableRows(std::string_view values) {
  std::vector<ValueTableRow> rows;
  for (std::string_view row : SplitItems(values, '|')) {
    // The first "=" splits a row, so the shown text may itself contain one. A row without any is
    // skipped.
    const std::size_t equals = row.find('=');
    if (equals == std::string_view::npos) continue;
    rows.push_back({std::string(row.substr(0, equals)), std::string(row.substr(equals + 1))});
  }
  return rows;
}

std::optional<std::string> ExposureStored(std::string_view written) {
  std::string_view text = Trimmed(written);
  // At most one unit is removed. What remains is either a fraction, kept as whole numbers, or a
  // decimal number of seconds.
  if (!DropSuffix(text, "\"") && !DropSuffix(text, "sec")) DropSuffix(text, "s");
  if (text.find('/') != std::string_view::npos) return WholeRational(text);
  const std::optional<double> seconds = Decimal(text);
  if (!seconds || *seconds <= 0) return std::nullopt;
  // A fraction of a second is written as photographers count it: 1/250.
  if (*seconds < 1) {
    const double reciprocal = 1 / *seconds;
    // The tolerance is relative to the reciprocal. 0.004 has the reciprocal 250 and becomes 1/250;
    // 0.3 has 3.33, which is not whole, and goes on to become 3/10.
    if (std::fabs(reciprocal - std::round(reciprocal)) < 1e-6 * reciprocal && reciprocal <= 4294967295.0)
      return "1/" + std::to_string(static_cast<std::uint64_t>(std::round(reciprocal)));
  }
  return DecimalRational(*seconds, 6);
}

std::optional<std::string> FNumberStored(std::string_view written) {
  std::string_view text = Trimmed(written);
  // "f/" has to be tried before "f", otherwise "f/7.1" would leave "/7.1" and be taken for a
  // fraction.
  if (!DropPrefix(text, "f/")) DropPrefix(text, "f");
  // Two whole numbers are the stored form already ("71/10").
  if (text.find('/') != std::string_view::npos) return WholeRational(text);
  const std::optional<double> value = Decimal(text);
  if (!value || *value <= 0) return std::nullopt;
  return DecimalRational(*value, 6);
}

std::optional<std::string> DateStored(std::string_view written) { return DatePart(Trimmed(written)); }

std::optional<std::string> DateTimeStored(std::string_view written) {
  const std::string_view text = Trimmed(written);
  // Sixteen characters are a date with hours and minutes, the shortest form; this also makes the
  // fixed positions below valid.
  if (text.size() < 16) return std::nullopt;
  const std::optional<std::string> date = DatePart(text.substr(0, 10));
  if (!date || (text[10] != ' ' && text[10] != 'T')) return std::nullopt;
  const std::string_view time = text.substr(11);
  // Only HH:MM and HH:MM:SS have these lengths, so fractions of a second and time zones are
  // refused.
  if (time.size() != 5 && time.size() != 8) return std::nullopt;
  if (!Digits(time.substr(0, 2), 2) || time[2] != ':' || !Digits(time.substr(3, 2), 2)) return std::nullopt;
  if (time.size() == 8 && (time[5] != ':' || !Digits(time.substr(6, 2), 2))) return std::nullopt;
  const int hour = Number(time.substr(0, 2)), minute = Number(time.substr(3, 2));
  const int second = time.size() == 8 ? Number(time.substr(6, 2)) : 0;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  // Missing seconds become 00: "2020-01-01T09:30" is stored as "2020:01:01 09:30:00".
  return *date + " " + std::string(time.substr(0, 5)) + ":" + (time.size() == 8 ? std::string(time.substr(6)) : "00");
}

std::optional<std::string> StarsStored(std::string_view written) {
  std::string_view text = Trimmed(written);
  if (SameLetters(text, "not rated")) return "0";
  // Star marks: each filled one counts.
  static constexpr std::string_view kFilled = "\u2605", kEmpty = "\u2606";
  // Each mark takes several bytes in UTF-8, so whole marks are removed by their size. Three filled
  // and two empty ones give "3", empty ones alone give "0", and any other character among them
  // gives none.
  if (text.starts_with(kFilled) || text.starts_with(kEmpty)) {
    int stars = 0;
    while (!text.empty()) {
      if (text.starts_with(kFilled)) {
        ++stars;
        text.remove_prefix(kFilled.size());
      } else if (text.starts_with(kEmpty)) {
        text.remove_prefix(kEmpty.size());
      } else {
        return std::nullopt;
      }
    }
    return std::to_string(stars);
  }
  if (!DropSuffix(text, "stars")) DropSuffix(text, "star");
  if (text.size() != 1 || text[0] < '0' || text[0] > '5') return std::nullopt;
  return std::string(text);
}

std::optional<std::string> PercentStarsStored(std::string_view written) {
  const std::string_view text = Trimmed(written);
  // A bare whole number is a percentage, not a count of stars: "4" stays 4 percent, while "4
  // stars" fails Whole and is converted below.
  if (const std::optional<std::uint64_t> percent = Whole(text)) {
    if (*percent > 100) return std::nullopt;
    return std::to_string(*percent);
  }
  const std::optional<std::string> stars = StarsStored(text);
  if (!stars) return std::nullopt;
  const std::optional<int> percent = RatingPercentOf(std::stoi(*stars));
  return percent ? std::optional(std::to_string(*percent)) : std::nullopt;
}

std::optional<int> StarsOfStored(std::string_view stored, XmlNode definition) {
  // Without a definition the format is empty and the result is none.
  const std::string format = definition ? definition.getAttribute("format") : std::string();
  const std::optional<std::uint64_t> number = Whole(Trimmed(stored));
  // The limit of 100 also makes the conversions to int below lossless.
  if (!number || *number > 100) return std::nullopt;
  if (format == "stars-percent") return RatingOfPercent(static_cast<int>(*number));
  if (format == "stars" && *number <= 5) return static_cast<int>(*number);
  return std::nullopt;
}

std::optional<std::string> ApexExposureStored(std::string_view written, std::string_view current) {
  std::string_view text = Trimmed(written);
  std::string_view bare = text;
  // bare serves only to find out whether a unit is there; text keeps its unit, which
  // ExposureStored strips itself.
  const bool unit = DropSuffix(bare, "\"") || DropSuffix(bare, "sec") || DropSuffix(bare, "s");
  // 1/N without a unit is an exposure time, as photographers write it.
  if (!unit && text.find('/') != std::string_view::npos && Trimmed(text.substr(0, text.find('/'))) != "1")
    return WholeRational(text);
  const std::optional<std::string> time = ExposureStored(text);
  if (!time) return std::nullopt;
  const std::optional<double> seconds = StoredNumber(*time);
  // Guards the logarithm, since ExposureStored lets a fraction such as "0/5" through.
  if (!seconds || *seconds <= 0) return std::nullopt;
  // Shorter times give larger values: 1/256 s gives 8, 1 s gives 0 and 4 s gives -2, hence the
  // signed form.
  return ApexRational(-std::log2(*seconds), current, true);
}

std::optional<std::string> ApexFNumberStored(std::string_view written, std::string_view current) {
  std::string_view text = Trimmed(written);
  std::string_view bare = text;
  const bool marked = DropPrefix(bare, "f/") || DropPrefix(bare, "f");
  // Without the f mark a fraction is already the stored APEX value; with it, "f/71/10" is the
  // f-number 7.1.
  if (!marked && text.find('/') != std::string_view::npos) return WholeRational(text);
  const std::optional<std::string> fnumber = FNumberStored(text);
  if (!fnumber) return std::nullopt;
  const std::optional<double> value = StoredNumber(*fnumber);
  if (!value || *value <= 0) return std::nullopt;
  // f/8 gives 2 * 3 = 6. An f-number below 1 gives a negative value, which ApexRational refuses
  // for this unsigned field.
  return ApexRational(2 * std::log2(*value), current, false);
}

std::optional<double> DegreesOfStored(std::string_view stored) {
  const std::vector<std::string_view> items = SplitItems(stored);
  // Degrees, minutes and seconds must all be there: "51/1,30/1,2664/100" gives 51 + 0.5 + 0.0074 =
  // 51.5074.
  if (items.size() != 3) return std::nullopt;
  double parts[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<double> part = StoredNumber(items[i]);
    if (!part) return std::nullopt;
    parts[i] = *part;
  }
  return parts[0] + parts[1] / 60 + parts[2] / 3600;
}

// Reads the limit from the definition's max; a missing, unreadable or out-of-range one falls back
// to 180.
double MostDegrees(XmlNode definition) {
  const std::optional<double> most = definition ? Decimal(definition.getAttribute("max")) : std::nullopt;
  return most && *most > 0 && *most < 180 ? *most : 180;
}

std::optional<std::string> StoredOfDegrees(double degrees, double most) {
  if (!std::isfinite(degrees) || degrees < 0 || degrees > most) return std::nullopt;
  double whole = std::floor(degrees);
  const double minutesExact = (degrees - whole) * 60;
  double minutes = std::floor(minutesExact);
  // Seconds to 1/10000: about 3 mm on the ground.
  double tenThousandths = std::round((minutesExact - minutes) * 60 * 10000);
  // Rounding can lift the seconds to a full 60, which must carry into the minutes and from there
  // into the degrees. 51.99999999 has 59 minutes and 59.999964 seconds, and becomes 52/1,0/1,0/1
  // rather than showing 60 seconds.
  if (tenThousandths >= 600000) {
    tenThousandths -= 600000;
    minutes += 1;
  }
  if (minutes >= 60) {
    minutes -= 60;
    whole += 1;
  }
  // Four places hold the ten-thousandths exactly, and fewer are used where they suffice: 26.64
  // becomes 2664/100.
  const std::optional<std::string> seconds = DecimalRational(tenThousandths / 10000, 4);
  if (!seconds) return std::nullopt;
  return std::to_string(static_cast<int>(whole)) + "/1," + std::to_string(static_cast<int>(minutes)) + "/1," + *seconds;
}

std::optional<std::string> DmsStored(std::string_view written, double most) {
  std::string_view text = Trimmed(written);
  // As the command line prints it: 51° 30' 26.64" N (51.5074); the hemisphere
  // is its reference's own property.
  if (const std::size_t open = text.rfind(" ("); open != std::string_view::npos && text.ends_with(")")) {
    text = Trimmed(text.substr(0, open));
  }
  if (!text.empty() && std::string_view("NSEW").find(text.back()) != std::string_view::npos) {
    text = Trimmed(text.substr(0, text.size() - 1));
  }
  double parts[3] = {0, 0, 0};
  std::size_t count = 0;
  // Whatever is not a digit or a point only separates the numbers, so the signs between them are
  // not checked. Parts left out stay 0, and a fourth number gives none.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = text.find_first_of("0123456789.", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_not_of("0123456789.", start);
    if (end == std::string_view::npos) end = text.size();
    const std::optional<double> part = Decimal(text.substr(start, end - start));
    if (!part || count == 3) return std::nullopt;
    parts[count++] = *part;
    at = end;
  }
  // Minutes and seconds must stay below 60; the limit for the degrees is applied in
  // StoredOfDegrees.
  if (count == 0 || parts[1] >= 60 || parts[2] >= 60) return std::nullopt;
  return StoredOfDegrees(parts[0] + parts[1] / 60 + parts[2] / 3600, most);
}

std::optional<std::string> StoredOf(std::string_view written, XmlNode definition, std::string_view current) {
  const std::string_view text = Trimmed(written);
  // With no definition to go by, the text is returned as typed, outer spaces included.
  if (!definition) return std::string(written);
  const std::string format = definition.getAttribute("format");
  const std::string values = definition.getAttribute("values");
  // The table comes before the format, so a named value wins over a conversion. A text that
  // matches no row is not refused here but goes on to the format.
  if (!values.empty() && format != "each") {
    for (const ValueTableRow& row : ValueTableRows(values)) {
      if (row.stored == text || SameLetters(row.text, text)) return row.stored;
    }
    // The English names, where the window's language has names of its own.
    for (const ValueTableRow& row : ValueTableRows(definition.getAttribute("englishValues"))) {
      if (SameLetters(row.text, text)) return row.stored;
    }
  }
  if (format == "exposure") return ExposureStored(text);
  if (format == "fnumber") return FNumberStored(text);
  if (format == "date-time") return DateTimeStored(text);
  if (format == "date") return DateStored(text);
  if (format == "apex-exposure") return ApexExposureStored(text, current);
  if (format == "apex-fnumber") return ApexFNumberStored(text, current);
  if (format == "stars") return StarsStored(text);
  if (format == "stars-percent") return PercentStarsStored(text);
  if (format == "dms") {
    // Three rationals are the stored form; one number is decimal degrees. A
    // latitude goes to 90 only.
    const double most = MostDegrees(definition);
    // The comma is tested first: a stored triple is only checked against the limit and then kept
    // as typed, not rounded anew.
    if (text.find(',') != std::string_view::npos) {
      const std::optional<double> degrees = DegreesOfStored(text);
      return degrees && *degrees <= most ? std::optional(std::string(text)) : std::nullopt;
    }
    // A minute mark means degrees, minutes and seconds. Without it the text must be one decimal
    // number, with or without a degree sign: 51.5074 becomes 51/1,30/1,2664/100.
    if (text.find('\'') != std::string_view::npos) return DmsStored(text, most);
    std::string_view number = text;
    DropSuffix(number, "\u00B0");
    const std::optional<double> degrees = Decimal(number);
    return degrees ? StoredOfDegrees(*degrees, most) : std::nullopt;
  }
  // A fraction written as a decimal number, with its unit or without.
  const std::string d = definition.getAttribute("d");
  // A slash or comma means a rational or a list, which is passed on unchanged.
  if ((d == "5" || format == "decimal") && text.find_first_of("/,") == std::string_view::npos) {
    std::string_view number = text;
    if (const std::string unit = definition.getAttribute("unit"); !unit.empty()) {
      if (DropSuffix(number, unit)) number = Trimmed(number);
    }
    if (const std::optional<double> value = Decimal(number)) {
      // If the number is too large for a 32-bit numerator, the text falls through to the end as
      // typed.
      if (std::optional<std::string> stored = DecimalRational(*value, 6)) return stored;
    }
  }
  // Text that no rule above claims is stored as typed, so an empty result comes only from the
  // converters of a format.
  return std::string(written);
}

}  // namespace tessaly
