#pragma once
// What the strip job removes from a photo's document:
//   Location   the GPS directory and the XMP packet's exif:GPS properties
//   Thumbnail  the thumbnail with its directory
//   All        every kind of metadata but what changes how the picture looks:
//              the main directory keeps its Orientation, the segments the
//              colour profile (ICC), the JFIF header and what decoders need
// The rewrite does not keep the removed values' bytes in the new file.
#include <vector>

#include "actions/PropertyEdits.h"
#include "common/Dom.h"

namespace tessaly {

enum class StripKind { Location, Thumbnail, All };

std::vector<ValueChange> StripMetadata(XmlDocument& doc, StripKind kind, PendingFailure& failure);

}  // namespace tessaly
