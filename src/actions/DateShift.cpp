/*
 * Moves a date by turning its text into a count of seconds, adding the shift and writing the sum
 * out again, so carries across days, months and leap years come from calendar arithmetic. Seconds
 * checks the parts and counts with DaysFromCivil; Parts and CivilFromDays undo that. ShiftDates
 * applies this to the Exif elements of a document first, then to the XMP values, and gathers both
 * in one list of changes. No time zone enters the count.
 */
#include "actions/DateShift.h"

#include <cstdio>
#include <regex>

#include "actions/TagNames.h"
#include "actions/XmpText.h"

namespace tessaly {

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day comes last, where it moves no other month's start.
  y -= m <= 2;
  // Rounds down for negative years as well, since plain division rounds toward zero; yoe therefore
  // stays within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 is the number of days before the month: April,
  // month 1, gives 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 days lie between 1 March of year 0 and 1970-01-01, which makes the latter day 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before the division by 365. Day 1460 is the leap day ending year 3:
  // (1460 - 1) / 365 gives 3, where 1460 / 365 would give 4.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

std::optional<int> Number(std::string_view text) {
  // Nine digits at most keep the value within an int.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

unsigned DaysInMonth(std::int64_t y, unsigned m) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// Seconds of a date given by its parts; none for an impossible one.
std::optional<std::int64_t> Seconds(int y, int mo, int d, int h, int mi, int s) {
  // The month is tested before DaysInMonth uses it as an index. Second 60 is let through as a leap
  // second and counts as second 0 of the next minute.
  if (mo < 1 || mo > 12 || d < 1 || static_cast<unsigned>(d) > DaysInMonth(y, static_cast<unsigned>(mo)) || h > 23 ||
      mi > 59 || s > 60)
    return std::nullopt;
  return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s;
}

void Parts(std::int64_t seconds, std::int64_t& y, unsigned& mo, unsigned& d, int& h, int& mi, int& s) {
  std::int64_t days = seconds / 86400, rest = seconds % 86400;
  // Division rounds toward zero, so a time before 1970 borrows a day: -1 becomes day -1 with 86399
  // seconds left, 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  CivilFromDays(days, y, mo, d);
  h = static_cast<int>(rest / 3600);
  mi = static_cast<int>(rest % 3600 / 60);
  s = static_cast<int>(rest % 60);
}

}  // namespace

std::optional<std::int64_t> ParseDateShift(std::string_view text) {
  int sign = 1;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  std::int64_t days = 0;
  if (const std::size_t blank = text.find(' '); blank != std::string_view::npos) {
    const std::optional<int> d = Number(text.substr(0, blank));
    if (!d) return std::nullopt;
    days = *d;
    text.remove_prefix(blank + 1);
  }
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<int> hours = Number(text.substr(0, colon));
  std::string_view rest = text.substr(colon + 1);
  const std::size_t second = rest.find(':');
  const std::optional<int> minutes = Number(rest.substr(0, second));
  std::optional<int> seconds = 0;
  if (second != std::string_view::npos) seconds = Number(rest.substr(second + 1));
  // Minutes and seconds need exactly two digits and stay below 60, while hours may exceed 23:
  // "36:00" is a day and a half.
  if (!hours || !minutes || !seconds || rest.substr(0, second).size() != 2 || *minutes > 59 || *seconds > 59 ||
      (second != std::string_view::npos && rest.substr(second + 1).size() != 2))
    return std::nullopt;
  // The sign covers the days as well: "-1 2:30" is -(86400 + 9000) = -95400.
  return sign * (days * 86400 + *hours * 3600LL + *minutes * 60 + *seconds);
}

std::optional<std::int64_t> StoredDateSeconds(std::string_view stored) {
  // The length is tested first, which keeps the fixed positions below within the text.
  if (stored.size() != 19 || stored[4] != ':' || stored[7] != ':' || stored[10] != ' ' || stored[13] != ':' ||
      stored[16] != ':')
    return std::nullopt;
  const auto y = Number(stored.substr(0, 4)), mo = Number(stored.substr(5, 2)), d = Number(stored.substr(8, 2));
  const auto h = Number(stored.substr(11, 2)), mi = Number(stored.substr(14, 2)), s = Number(stored.substr(17, 2));
  if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
  // A date of zeros has the right shape and is turned down only here, for its month 0.
  return Seconds(*y, *mo, *d, *h, *mi, *s);
}

std::string StoredDateOfSeconds(std::int64_t seconds) {
  std::int64_t y;
  unsigned mo, d;
  int h, mi, s;
  Parts(seconds, y, mo, d, h, mi, s);
  char text[32];
  std::snprintf(text, sizeof text, "%04lld:%02u:%02u %02d:%02d:%02d", static_cast<long long>(y), mo, d, h, mi, s);
  return text;
}

std::optional<std::string> ShiftedXmpDate(std::string_view text, std::int64_t seconds) {
  // Group 6 is the optional seconds; group 7 takes whatever follows, unchecked, and is put back
  // unchanged.
  static const std::regex kDate(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2}))?(.*))");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, kDate)) return std::nullopt;
  const bool withSeconds = m[6].matched;
  const std::optional<std::int64_t> at =
      Seconds(std::stoi(m[1].str()), std::stoi(m[2].str()), std::stoi(m[3].str()), std::stoi(m[4].str()),
              std::stoi(m[5].str()), withSeconds ? std::stoi(m[6].str()) : 0);
  if (!at) return std::nullopt;
  std::int64_t y;
  unsigned mo, d;
  int h, mi, s;
  Parts(*at + seconds, y, mo, d, h, mi, s);
  char out[40];
  // A date written without seconds gains them only when the shift calls for it: "2008-05-30T15:56"
  // moved by 90 becomes "2008-05-30T15:57:30".
  if (withSeconds || s != 0) {
    std::snprintf(out, sizeof out, "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(y), mo, d, h, mi, s);
  } else {
    std::snprintf(out, sizeof out, "%04lld-%02u-%02uT%02d:%02d", static_cast<long long>(y), mo, d, h, mi);
  }
  return std::string(out) + m[7].str();
}

std::vector<DefinitionNode> ShiftedDateDefinitions(const XmlDocument& definitions) {
  std::vector<DefinitionNode> dates;
  for (const char* name : {"ExifIFD:DateTimeOriginal", "ExifIFD:DateTimeDigitized", "IFD0:DateTime"}) {
    for (XmlNode definition : FindTagDefinitions(definitions, name)) dates.push_back(definition);
  }
  return dates;
}

std::vector<ValueChange> ShiftDates(XmlDocument& doc, const std::vector<DefinitionNode>& dates, std::int64_t seconds,
                                    PendingFailure& failure) {
  std::vector<ValueChange> changes;
  for (const DefinitionNode& date : dates) {
    XmlNode element = doc.selectSingleNode(date.path());
    if (!element) continue;
    const std::string before = element.text();
    const std::optional<std::int64_t> at = StoredDateSeconds(before);
    if (!at) continue;
    const std::string after = StoredDateOfSeconds(*at + seconds);
    // On a failure the changes made so far are returned and stay in doc; the XMP copies are then
    // not shifted.
    if (!element.setText(after, failure)) return changes;
    changes.push_back(ValueChange{date.attribute("name"), before, after});
  }
  // The copies in the XMP packet.
  for (const char* name : {"exif:DateTimeOriginal", "exif:DateTimeDigitized", "xmp:CreateDate", "xmp:ModifyDate",
                           "photoshop:DateCreated"}) {
    for (ValueChange& change : EditXmpValues(doc, name, [seconds](std::string_view value) {
           return ShiftedXmpDate(value, seconds);
         })) {
      changes.push_back(std::move(change));
    }
  }
  return changes;
}

}  // namespace tessaly
