#pragma once
// The segment walk: a JPEG file -> its document text. The walk reads the
// marker segments by absolute 1-based positions (markers and lengths are
// big-endian), hands the Exif segment to the directory decoder, keeps other
// FF E1 packets as Exif1 text where the text gives them back unchanged, every
// other segment as hex, and ends with the IMG element that locates the image
// data. A failure it meets ends the walk and is left in failure.
#include <string>

#include "common/Failure.h"
#include "document/ReadState.h"

namespace tessaly {

// The whole document text of the file picFile names; the text of what was read
// before a failure, or "" when the file is no JPEG at all.
std::string WalkSegments(ReadState& state, const std::string& picFile, PendingFailure& failure);

}  // namespace tessaly
