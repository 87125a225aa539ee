#pragma once
// The marker segments of a JPEG file on disk as the writer meets them again:
// the checks before a save and the old Exif block both need their headers.
#include <cstdint>
#include <functional>

namespace tessaly {

// Calls visit(marker, position, length) for each segment from the start of
// the file open as fd up to its first scan header (FF DA) or end-of-image
// marker: position is where its FF stands, length the 16-bit big-endian
// length after the marker (which counts itself). Fill bytes (FF before a
// marker) are passed over. The walk ends where visit returns false, at a byte
// that starts no marker, at the end of the file, or after 4096 segments.
void ForEachSegmentHeader(int fd, const std::function<bool(int marker, std::int64_t position, int length)>& visit);

}  // namespace tessaly
