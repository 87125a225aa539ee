// A photo's position from its document's GPS directory: a table of entries
// against the decimal degrees, or none.
#include <gtest/gtest.h>

#include <string>

#include "actions/GpsPosition.h"
#include "common/Dom.h"

namespace tessaly {
namespace {

// Wraps each row's entry markup in a minimal JPEG/Exif/IFDG document, hands it to PositionOf and
// compares the outcome with the row. Entry builds the markup by plain concatenation, so its
// arguments must already be valid XML text. The test checks whether a position exists before it
// compares the coordinates, and ends with a document whose Exif block has no GPS directory.
std::optional<GpsPosition> PositionOfEntries(const std::string& entries) {
  XmlDocument doc;
  EXPECT_TRUE(
      doc.loadXML("<JPEG d=\"1\"><Exif id=\"FFE1\" d=\"7\"><IFDG d=\"2\">" + entries + "</IFDG></Exif></JPEG>"));
  return PositionOf(doc);
}

std::string Entry(const char* id, const char* d, const char* value) {
  return std::string("<IFD id=\"") + id + "\" d=\"" + d + "\">" + value + "</IFD>";
}

TEST(GpsPosition, readsDecimalDegreesTurnedByTheirReferences) {
  const std::string lat = Entry("0002", "5", "43/1,28/1,281/100");
  const std::string lon = Entry("0004", "5", "11/1,53/1,645/100");
  struct Row {
    std::string entries;
    std::optional<std::pair<double, double>> expected;
  };
  // Degrees, minutes and seconds add up as 43 + 28/60 + 2.81/3600 = 43.467447; S or W, in either
  // case, makes the result negative. A latitude of 91, a missing seconds part or a 0/0 part yields
  // no position, even beside a good longitude.
  const Row rows[] = {
      {Entry("0001", "2", "N") + lat + Entry("0003", "2", "E") + lon, std::pair(43.467447, 11.885125)},
      {Entry("0001", "2", "S") + lat + Entry("0003", "2", "W") + lon, std::pair(-43.467447, -11.885125)},
      {Entry("0001", "2", "s") + lat + Entry("0003", "2", "w") + lon, std::pair(-43.467447, -11.885125)},
      {lat + lon, std::pair(43.467447, 11.885125)},   // no references: north and east
      {Entry("0001", "2", "N") + lat, std::nullopt},  // no longitude
      {Entry("0002", "5", "91/1,0/1,0/1") + lon, std::nullopt},
      {Entry("0002", "5", "43/1,28/1") + lon, std::nullopt},
      {Entry("0002", "5", "0/0,0/0,0/0") + lon, std::nullopt},
  };
  for (const Row& row : rows) {
    const std::optional<GpsPosition> position = PositionOfEntries(row.entries);
    // Once both sides agree on presence, an empty position means an empty expectation, so the
    // dereferences below are reached only when both hold values.
    ASSERT_EQ(position.has_value(), row.expected.has_value()) << row.entries;
    if (!position) continue;
    EXPECT_NEAR(position->latitude, row.expected->first, 1e-6) << row.entries;
    EXPECT_NEAR(position->longitude, row.expected->second, 1e-6) << row.entries;
  }
  XmlDocument withoutGps;
  ASSERT_TRUE(withoutGps.loadXML("<JPEG d=\"1\"><Exif id=\"FFE1\" d=\"7\"/></JPEG>"));
  EXPECT_FALSE(PositionOf(withoutGps));
}

}  // namespace
}  // namespace tessaly
