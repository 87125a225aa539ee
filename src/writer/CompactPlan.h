#pragma once
// The compact layout of an Exif block, as a plan: used for a file without an
// old block, and when a patch (ExifPatch.h) would not fit in the segment or
// the user changed the byte order. Every entry is sized from its text (a
// FLOAT or DOUBLE value, which the document cannot hold, from the old file's
// entry: KeptNumberEntry), every directory and data area laid out afresh, and
// the block written in the byte order byteSeq records ("MM" big-endian,
// anything else little-endian):
//
//   TIFF header ("II" 2A 00 or "MM" 00 2A, then the offset of IFD0),
//   IFD0, IFDE, IFDI, IFDG, the maker note bytes, IFD1, the thumbnail bytes
//
// Offsets count from the TIFF header. Every out-of-line value, the maker note
// and the thumbnail of odd length are followed by one zero byte, so every
// directory and value starts at an even offset, as TIFF requires. The pointer
// entries 8769 (IFDE), A005 (IFDI), 8825 (IFDG), 927C (the maker note) and
// 0201/0202 or 0111/0117 (the thumbnail) receive the new offsets and lengths,
// "0" for a pointer whose target is missing.
//
// A maker note whose entry holds the offset it was read from stays at that
// offset (most maker notes count their own offsets from the TIFF header), and
// so do the old block's bytes that no part of it claimed (OldExifBlock.h): the
// other parts are laid out around them, in the order above, each in the first
// gap from the TIFF header on where it fits, with zero bytes in any gap left
// (without kept parts that is one part after the other). A thumbnail the
// document holds unchanged, byte for byte, stays where it was too when that
// makes the smaller block. A layout around kept parts that outgrows the
// segment is done again with every part placed like the rest.
//
// The plan is the same value a patch gives: the fate and new offset of every
// directory, out-of-line value, the maker note and the thumbnail; the TIFF
// bytes; and the layout texts (l, s, o, lo, the pointer texts) the document
// receives once the block is on disk. Planning leaves the document as it is.
#include <optional>

#include "common/Dom.h"
#include "writer/ExifPatch.h"
#include "writer/JpegWriter.h"
#include "writer/OldExifBlock.h"

namespace tessaly {

// The compact plan for the Exif element, over the old block when there is one
// (old may be nullptr). None when sizing or the layout failed; the failure is
// raised into writer and reported there ("Exif section - calculate data
// length", "Exif Offset Calculation failed", ...). A value that cannot be
// written is reported by its directory ("Data format " + d + " error:" +
// text) and raised into writer too, but the plan holds the rest of the block:
// the save fails all the same.
std::optional<ExifPatchPlan> PlanCompactExif(JpegWriter& writer, XmlNode exif, const OldExifBlock* old);

}  // namespace tessaly
