/*
 * Places photos on a recorded track by time. LoadGpxTrack reads the points of a GPX file and sorts
 * them, PhotoTime turns a photo's local date into universal seconds, and PositionAt looks such a
 * second up among the points. Point times and photo times both come from StoredDateSeconds less a
 * zone offset, so they compare directly. PositionAt relies on the sorted order and does not check
 * it.
 */
#include "actions/GpxTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "actions/DateShift.h"
#include "actions/TagNames.h"
#include "common/NodeAccess.h"

namespace tessaly {

namespace {

// The number must reach the end of the text, so "12 m" gives nullopt. Empty text is turned away
// first, because strtod would stop at once on the terminator and yield 0.
std::optional<double> Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The text of the first child element of element with the given local name.
std::string ChildText(XmlNode element, const std::string& localName) {
  XmlNode child = element.selectSingleNode("*[local-name()='" + localName + "']");
  return child ? child.text() : "";
}

std::optional<std::string> PropertyText(const XmlDocument& doc, const XmlDocument& definitions, const char* name) {
  const std::vector<XmlNode> found = FindTagDefinitions(definitions, name);
  // A name with several definitions counts as unknown, just like a name with none.
  if (found.size() != 1) return std::nullopt;
  XmlNode element = SelectNodePath(doc, found.front());
  if (!element) return std::nullopt;
  return element.text();
}

}  // namespace

std::optional<std::int64_t> ParseUtcOffset(std::string_view text) {
  static const std::regex kOffset(R"(([+-])(\d{1,2})(?::?(\d{2}))?)");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, kOffset)) return std::nullopt;
  const int hours = std::stoi(m[2].str()), minutes = m[3].matched ? std::stoi(m[3].str()) : 0;
  if (hours > 14 || minutes > 59) return std::nullopt;
  // "-5:30" gives -(5 * 3600 + 30 * 60) = -19800; "+0530", without the colon, gives 19800.
  return (m[1].str() == "-" ? -1 : 1) * (hours * 3600LL + minutes * 60);
}

std::optional<std::int64_t> GpxTime(std::string_view text) {
  static const std::regex kTime(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.\d+)?(Z|[+-]\d{2}:\d{2})?)");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, kTime)) return std::nullopt;
  // StoredDateSeconds gets the date with colons and a blank, "2008:05:30 13:56:01"; a fraction of
  // a second is matched but dropped.
  const std::string stored = m[1].str() + ":" + m[2].str() + ":" + m[3].str() + " " + m[4].str() + ":" + m[5].str() +
                             ":" + m[6].str();
  const std::optional<std::int64_t> local = StoredDateSeconds(stored);
  if (!local) return std::nullopt;
  const std::string zone = m[7].str();
  // A time without a zone is taken as universal time already.
  if (zone.empty() || zone == "Z") return local;
  const std::optional<std::int64_t> offset = ParseUtcOffset(zone);
  if (!offset) return std::nullopt;
  // 15:56:01 with "+02:00" is 7200 seconds ahead, so it becomes 13:56:01.
  return *local - *offset;
}

bool LoadGpxTrack(const std::string& path, std::vector<TrackPoint>& points, std::string& error) {
  XmlDocument gpx;
  PendingFailure failure;
  LoadDocument(gpx, path, failure);
  if (failure) {
    error = failure.description();
    return false;
  }
  // Cleared only after a successful load, so a file that does not load leaves the caller's points
  // as they were.
  points.clear();
  // Comparing local names finds the points whatever namespace the file declares.
  const XmlNodeList found = gpx.selectNodes("//*[local-name()='trkpt' or local-name()='rtept']");
  for (XmlNode point : found.nodes()) {
    const std::optional<double> latitude = Number(point.getAttribute("lat"));
    const std::optional<double> longitude = Number(point.getAttribute("lon"));
    const std::optional<std::int64_t> time = GpxTime(ChildText(point, "time"));
    // A bad coordinate or time skips the point; an unreadable elevation only leaves that field
    // empty.
    if (!latitude || !longitude || !time || std::fabs(*latitude) > 90 || std::fabs(*longitude) > 180) continue;
    points.push_back(TrackPoint{*time, *latitude, *longitude, Number(ChildText(point, "ele"))});
  }
  // The binary search in PositionAt needs this order. Points with equal times keep their file
  // order, and an exact lookup takes the first of them.
  std::stable_sort(points.begin(), points.end(), [](const TrackPoint& a, const TrackPoint& b) { return a.time < b.time; });
  if (points.empty()) {
    error = "it holds no track point with a time";
    return false;
  }
  return true;
}

TrackPosition PositionAt(const std::vector<TrackPoint>& points, std::int64_t time, std::int64_t maxGap) {
  TrackPosition position;
  if (points.empty() || time < points.front().time || time > points.back().time) return position;
  auto after = std::lower_bound(points.begin(), points.end(), time,
                                [](const TrackPoint& p, std::int64_t t) { return p.time < t; });
  // A time that hits a point exactly is found however far away its neighbours are.
  if (after->time == time) {
    position.fix = TrackFix::Found;
    position.point = GpsPoint{after->latitude, after->longitude, after->elevation};
    return position;
  }
  // Stepping back is valid: time is not before the first point and equals no point here, so after
  // is past the beginning. It also makes the divisor below greater than zero.
  const TrackPoint& before = *(after - 1);
  if (after->time - before.time > maxGap) {
    position.fix = TrackFix::InGap;
    return position;
  }
  // Between points at 100 and 200, time 150 gives a share of 0.5, the middle; with a maxGap of 60
  // the same time is InGap.
  const double share = static_cast<double>(time - before.time) / static_cast<double>(after->time - before.time);
  auto between = [share](double a, double b) { return a + (b - a) * share; };
  position.fix = TrackFix::Found;
  position.point.latitude = between(before.latitude, after->latitude);
  position.point.longitude = between(before.longitude, after->longitude);
  if (before.elevation && after->elevation) position.point.altitude = between(*before.elevation, *after->elevation);
  return position;
}

std::optional<std::int64_t> PhotoTime(const XmlDocument& doc, const XmlDocument& definitions,
                                      std::optional<std::int64_t> offset) {
  const std::optional<std::string> taken = PropertyText(doc, definitions, "ExifIFD:DateTimeOriginal");
  if (!taken) return std::nullopt;
  const std::optional<std::int64_t> local = StoredDateSeconds(*taken);
  if (!local) return std::nullopt;
  if (const std::optional<std::string> zone = PropertyText(doc, definitions, "ExifIFD:OffsetTimeOriginal")) {
    // The photo's own offset wins over the caller's; one that cannot be parsed leaves the caller's
    // in force.
    if (const std::optional<std::int64_t> own = ParseUtcOffset(*zone)) offset = own;
  }
  if (!offset) return std::nullopt;
  return *local - *offset;
}

}  // namespace tessaly
