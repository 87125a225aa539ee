#pragma once
// A value as a person writes it, turned into the form the file stores: the
// way back from ReadableOf. "Rotate 90 CW" is 6 by the definition's values
// table, "1/250 s" an exposure time of 1/250, "f/7.1" an F-number of 71/10,
// 51.5074 degrees the three rationals of a GPS position, "2008-05-30 15:56:01"
// a date as "2008:05:30 15:56:01". As with the readable value, the rules are
// the definition's values table and format, never code per tag.
//
// The window's value editors and the command line both give their texts to
// StoredOf; what it returns still goes through the value check of the writer
// (ExpectedValueForm) like a typed raw value.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Dom.h"

namespace tessaly {

// One row of a definition's values table "stored=text|stored=text".
struct ValueTableRow {
  std::string stored;
  std::string text;
};
// The rows of a values table in their order; rows without "=" are left out.
std::vector<ValueTableRow> ValueTableRows(std::string_view values);

// The stored form of a written value by the rules of definition: a text of
// the values table (case ignored) gives its stored value, as does its English
// name (englishValues) where the window's language named the values; the formats
// exposure, fnumber, apex-exposure, apex-fnumber, date-time, date, dms
// (decimal degrees), stars and stars-percent read what their readable form
// shows and what people type for it. A text that is the stored form already
// comes back as it is; so does any text of a property without such rules.
// Empty when the written text is none of the forms the property's rules take.
// current: the value the file holds now, whose denominator an APEX value keeps.
std::optional<std::string> StoredOf(std::string_view written, XmlNode definition, std::string_view current = {});

// An exposure time: "1/250", "1/250 s", "0.5", "2 s", "2\"" as a rational
// ("1/250", "1/2", "2/1").
std::optional<std::string> ExposureStored(std::string_view written);
// An F-number: "f/7.1", "F7.1", "7.1", "f/8" as a rational ("71/10", "8/1").
std::optional<std::string> FNumberStored(std::string_view written);
// A date and time: "2008-05-30 15:56:01", "2008:05:30 15:56:01" or
// "2008-05-30T15:56:01" (seconds optional) as "2008:05:30 15:56:01".
std::optional<std::string> DateTimeStored(std::string_view written);
// A date: "2008-05-30" or "2008:05:30" as "2008:05:30".
std::optional<std::string> DateStored(std::string_view written);
// A star rating: "3", "3 stars", "1 star", "Not rated" (0) as "3"; 0 to 5.
std::optional<std::string> StarsStored(std::string_view written);
// A star rating as the percentage Windows writes ("3 stars" is 50, "Not
// rated" 0); a number of 0 to 100 is the percentage itself.
std::optional<std::string> PercentStarsStored(std::string_view written);
// The stars a stored rating of definition's format stands for: the number
// itself (stars), the stars of the percentage (stars-percent); none for
// another text or format.
std::optional<int> StarsOfStored(std::string_view stored, XmlNode definition);

// An exposure time as the APEX shutter speed value the file stores (Tv =
// -log2 of the time): written with its unit ("1/250 s", "2 s"), as a decimal
// number of seconds ("0.5") or as 1/N, as the exposure time is; any other
// "n/d" is the stored value already. A long exposure has a negative value,
// its numerator in unsigned 32-bit form.
// An F-number as the APEX aperture value (Av = 2 log2 N): "f/7.1", "F7.1",
// "7.1"; "n/d" is the stored value already.
// Both write over the denominator of current (the value the file holds) when
// that holds the value to within 1/2000 of a step, as a camera's 1/65536 or
// 1/1000000 does; else over the fewest decimal places, at most six.
std::optional<std::string> ApexExposureStored(std::string_view written, std::string_view current = {});
std::optional<std::string> ApexFNumberStored(std::string_view written, std::string_view current = {});

// Degrees, minutes and seconds as people write them and the command line
// prints them: 51° 30' 26.64", with the hemisphere letter and the decimal
// degrees in parentheses after it or not ("51° 30' 26.64" N (51.5074)").
// None beyond most degrees.
std::optional<std::string> DmsStored(std::string_view written, double most = 180);

// The most degrees a position property holds: a latitude's definition says 90
// (max), any other position goes to 180.
double MostDegrees(XmlNode definition);

// The decimal degrees of a stored GPS position ("51/1,30/1,2653/100" is
// 51.50737); empty when it is not three readable numbers.
std::optional<double> DegreesOfStored(std::string_view stored);
// Decimal degrees (0 to most, the sign is the position's reference) as the
// three rationals degrees, minutes and seconds, the seconds to 1/10000.
std::optional<std::string> StoredOfDegrees(double degrees, double most = 180);

}  // namespace tessaly
