#pragma once
// A GPX track and the positions of photos on it: each photo's time in
// universal time (its DateTimeOriginal with its OffsetTimeOriginal, else the
// camera clock's offset given), its position interpolated between the two
// track points around it. A photo taken before the track starts, after it
// ends, or in a gap between two points farther apart than the longest gap
// allowed gets no position.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/GpsCoordinates.h"
#include "common/Dom.h"

namespace tessaly {

struct TrackPoint {
  std::int64_t time = 0;  // seconds since 1970 in universal time
  double latitude = 0, longitude = 0;
  std::optional<double> elevation;
};

// The points of every track segment (trkpt) and route (rtept) of the GPX file,
// sorted by time; points without a time are left out. False with why in
// error when the file does not load or holds no timed point.
bool LoadGpxTrack(const std::string& path, std::vector<TrackPoint>& points, std::string& error);

// "2008-05-30T13:56:01Z", with a fraction of a second or a "+02:00" zone, as
// seconds in universal time.
std::optional<std::int64_t> GpxTime(std::string_view text);

// "+02:00", "-5:30", "+2" as seconds east of universal time.
std::optional<std::int64_t> ParseUtcOffset(std::string_view text);

enum class TrackFix { Found, Outside, InGap };

struct TrackPosition {
  TrackFix fix = TrackFix::Outside;
  GpsPoint point;
};

TrackPosition PositionAt(const std::vector<TrackPoint>& points, std::int64_t time, std::int64_t maxGap);

// The universal time a photo was taken: DateTimeOriginal less its
// OffsetTimeOriginal, else less offset; none without a date, or without
// either offset.
std::optional<std::int64_t> PhotoTime(const XmlDocument& doc, const XmlDocument& definitions,
                                      std::optional<std::int64_t> offset);

}  // namespace tessaly
