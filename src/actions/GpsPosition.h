#pragma once
// Where a photo was taken, as its document's GPS directory says: latitude and
// longitude in decimal degrees, south and west negative.
#include <optional>

#include "common/Dom.h"

namespace tessaly {

struct GpsPosition {
  double latitude = 0;
  double longitude = 0;
};

// The position of a file's document: GPS Latitude and GPS Longitude as three
// rationals each, turned south or west by their reference entries ("S", "W";
// a missing reference counts as north or east). Empty when either is missing
// or unreadable, or lies beyond 90 or 180 degrees.
std::optional<GpsPosition> PositionOf(const XmlDocument& document);

}  // namespace tessaly
