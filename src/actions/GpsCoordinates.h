#pragma once
// A position as people write it, in decimal degrees (negative for south and
// west) with an altitude, and the GPS directory that holds it: the version, the references N/S and E/W, the
// degrees as three rationals, the altitude with its reference.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/PropertyEdits.h"
#include "common/Dom.h"

namespace tessaly {

struct GpsPoint {
  double latitude = 0;   // -90 .. 90
  double longitude = 0;  // -180 .. 180
  std::optional<double> altitude;  // metres, negative below sea level
};

// "LAT,LON" or "LAT,LON,ALT" in decimal degrees and metres; none for another
// text or a position off the globe.
std::optional<GpsPoint> ParseGpsPoint(std::string_view text);

// The edits that write position into the GPS directory in full (an altitude
// the position lacks is deleted, so no old one stays with the new place);
// empty when the definitions lack a GPS entry.
std::vector<PropertyEdit> GpsPointEdits(const XmlDocument& definitions, const GpsPoint& position);

// The signed decimal degrees of a stored latitude or longitude and its
// reference ("S" and "W" negative); none for a text that is no position.
std::optional<double> SignedDegrees(std::string_view stored, std::string_view reference);

}  // namespace tessaly
