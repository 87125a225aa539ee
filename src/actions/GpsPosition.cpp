/*
 * Reads the signed latitude and longitude out of a document's GPS directory. PositionOf finds the
 * directory once and passes it to Coordinate for each axis, with the two entry ids, the letter
 * that means negative and the limit; it needs both results to give a position.
 */
#include "actions/GpsPosition.h"

#include <string>

#include "actions/WrittenValue.h"

namespace tessaly {

namespace {

// One coordinate: the entry with the value's id and the one with its reference's.
std::optional<double> Coordinate(XmlNode gps, const char* valueId, const char* refId, char negative, double limit) {
  const XmlNode value = gps.selectSingleNode(std::string("IFD[@id='") + valueId + "']");
  if (!value) return std::nullopt;
  const std::optional<double> degrees = DegreesOfStored(value.text());
  if (!degrees || *degrees > limit) return std::nullopt;
  const XmlNode ref = gps.selectSingleNode(std::string("IFD[@id='") + refId + "']");
  const std::string side = ref ? ref.text() : std::string();
  // Only the first character of the reference counts, in either letter case: 'S' plus 32 is 's'.
  // An empty text leaves the degrees as stored.
  return !side.empty() && (side[0] == negative || side[0] == negative + ('a' - 'A')) ? -*degrees : *degrees;
}

}  // namespace

std::optional<GpsPosition> PositionOf(const XmlDocument& document) {
  const XmlNode gps = document.selectSingleNode("/JPEG/Exif/IFDG");
  if (!gps) return std::nullopt;
  const std::optional<double> latitude = Coordinate(gps, "0002", "0001", 'S', 90);
  const std::optional<double> longitude = Coordinate(gps, "0004", "0003", 'W', 180);
  if (!latitude || !longitude) return std::nullopt;
  return GpsPosition{*latitude, *longitude};
}

}  // namespace tessaly
