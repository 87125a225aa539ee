#pragma once
// The Exif segment:
//
//   FF E1, length (16 bits, big-endian: TIFF size + 8), "Exif" 00 00,
//   the TIFF block
//
// When the old file has an Exif block, that block is patched (ExifPatch.h).
// Otherwise, and when the patched block would not fit in the segment or the
// user changed the byte order, it is laid out compactly (CompactPlan.h). Both
// are plans: the block is written in one pass from the plan, and the
// document receives the plan's layout texts only after the save succeeded.
#include "common/Dom.h"
#include "writer/JpegWriter.h"

namespace tessaly {

// Writes the whole segment; reports its own failures and leaves the rewrite's
// flag set for the caller's checkpoint.
// oldFile is the open old file (-1: none). When it has an Exif block, the
// block is patched (ExifPatch.h); when the patched block would not fit in the
// segment, it is laid out compactly and the writer gets a notice.
void WriteExif(JpegWriter& writer, XmlNode exif, int oldFile = -1);

}  // namespace tessaly
