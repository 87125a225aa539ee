#pragma once
// The segment walk: a JPEG file -> its document. The walk reads the
// marker segments by absolute 1-based positions (markers and lengths are
// big-endian), hands the Exif segment to the directory decoder, keeps other
// FF E1 packets as Exif1 text where the text gives them back unchanged, every
// other segment as hex, and ends with the IMG element that locates the image
// data. A failure it meets ends the walk and is left in failure.
#include <string>

#include "common/Failure.h"
#include "document/ReadState.h"

namespace tessaly {

// The whole document of the file picFile names into the state's sink; what
// was read before a failure (always a complete document), or nothing and
// false when the file is no JPEG at all.
bool WalkSegments(ReadState& state, const std::string& picFile, PendingFailure& failure);

}  // namespace tessaly
