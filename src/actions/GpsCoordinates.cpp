/*
 * Turns a typed position into a checked GpsPoint, and a GpsPoint into the edits that store it as
 * GPS entries. The stored degrees are written without a sign: GpsPointEdits writes the magnitude
 * and puts the side into the reference entry, and SignedDegrees joins the two again. Text that
 * fails a check gives nullopt and a point that cannot be written in full gives an empty list, so a
 * caller gets no half position.
 */
#include "actions/GpsCoordinates.h"

#include <cmath>
#include <cstdlib>

#include "actions/TagNames.h"
#include "actions/WrittenValue.h"
#include "writer/ValueText.h"

namespace tessaly {

namespace {

// The whole text must be one finite number: blanks around it are dropped, while "12x", "nan" or
// more than 32 characters give nullopt.
std::optional<double> Decimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || text.size() > 32) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The rational of a non-negative decimal, to 1/1000.
std::string Rational(double value) {
  // 12.3456 becomes "12346/1000".
  return std::to_string(static_cast<long long>(std::llround(value * 1000))) + "/1000";
}

}  // namespace

std::optional<GpsPoint> ParseGpsPoint(std::string_view text) {
  const std::vector<std::string_view> items = SplitItems(text);
  if (items.size() != 2 && items.size() != 3) return std::nullopt;
  GpsPoint position;
  const std::optional<double> latitude = Decimal(items[0]), longitude = Decimal(items[1]);
  if (!latitude || !longitude || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180) return std::nullopt;
  position.latitude = *latitude;
  position.longitude = *longitude;
  if (items.size() == 3) {
    // A third item that is no number rejects the whole position instead of just dropping the
    // altitude. The limit of 1.0e6 also keeps the numerator that Rational writes at or below
    // 1000000000.
    position.altitude = Decimal(items[2]);
    if (!position.altitude || std::fabs(*position.altitude) > 1.0e6) return std::nullopt;
  }
  return position;
}

std::vector<PropertyEdit> GpsPointEdits(const XmlDocument& definitions, const GpsPoint& position) {
  const std::optional<std::string> latitude = StoredOfDegrees(std::fabs(position.latitude));
  const std::optional<std::string> longitude = StoredOfDegrees(std::fabs(position.longitude));
  if (!latitude || !longitude) return {};
  const std::vector<std::pair<const char*, std::optional<std::string>>> values = {
      {"GPS:GPSVersionID", std::string("02030000")},
      {"GPS:GPSLatitudeRef", std::string(position.latitude < 0 ? "S" : "N")},
      {"GPS:GPSLatitude", latitude},
      {"GPS:GPSLongitudeRef", std::string(position.longitude < 0 ? "W" : "E")},
      {"GPS:GPSLongitude", longitude},
      {"GPS:GPSAltitudeRef",
       position.altitude ? std::optional<std::string>(*position.altitude < 0 ? "01" : "00") : std::nullopt},
      {"GPS:GPSAltitude",
       position.altitude ? std::optional(Rational(std::fabs(*position.altitude))) : std::nullopt},
  };
  std::vector<PropertyEdit> edits;
  for (const auto& [name, value] : values) {
    const std::vector<XmlNode> found = FindTagDefinitions(definitions, name);
    // A single name without exactly one definition cancels the whole list, so a latitude is not
    // edited without its reference.
    if (found.size() != 1) return {};
    edits.push_back(PropertyEdit{name, found.front(), value});
  }
  return edits;
}

std::optional<double> SignedDegrees(std::string_view stored, std::string_view reference) {
  const std::optional<double> degrees = DegreesOfStored(stored);
  if (!degrees) return std::nullopt;
  return reference == "S" || reference == "W" ? -*degrees : *degrees;
}

}  // namespace tessaly
