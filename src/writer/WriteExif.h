#pragma once
// The Exif segment. When the old file has an Exif block, that block is
// patched (ExifPatch.h). Otherwise, and when the patched block would not fit
// in the segment or the user changed the byte order, it is laid out compactly
// from the document's Exif element, as follows: every entry is
// sized from its text (a FLOAT or DOUBLE value, which the document cannot
// hold, from the old file's entry: KeptNumberEntry), every directory and data
// area laid out afresh, the layout stored in the document (l, s, o, lo, the
// pointer texts), and then the segment written in the byte order byteSeq
// records ("MM" big-endian, anything else little-endian):
//
//   FF E1, length (16 bits, big-endian: TIFF size + 8), "Exif" 00 00,
//   TIFF header ("II" 2A 00 or "MM" 00 2A, then the offset of IFD0),
//   IFD0, IFDE, IFDI, IFDG, the maker note bytes, IFD1, the thumbnail bytes
//
// Offsets count from the TIFF header. Every out-of-line value, the maker note
// and the thumbnail of odd length are followed by one zero byte, so every
// directory and value starts at an even offset, as TIFF requires; the segment
// length counts those bytes. The pointer entries 8769 (IFDE), A005 (IFDI),
// 8825 (IFDG), 927C (the maker note) and 0201/0202 or 0111/0117 (the
// thumbnail) receive the new offsets and lengths, "0" for a pointer whose
// target is missing.
//
// A maker note whose entry holds the offset it was read from stays at that
// offset (most maker notes count their own offsets from the TIFF header), and
// so do the old block's bytes that no part of it claimed (OldExifBlock.h): the
// other parts are laid out around them, in the order above, each in the first
// gap from the TIFF header on where it fits, with zero bytes in any gap left
// (without kept parts that is one part after the other). A thumbnail
// the document holds unchanged, byte for byte, stays where it was too when
// that makes the smaller block. A layout around kept parts that outgrows the
// segment is done again with every part placed like the rest.
#include <cstdint>

#include "common/Dom.h"
#include "writer/JpegWriter.h"
#include "writer/OldExifBlock.h"

namespace tessaly {

// Writes the whole segment; reports its own failures and leaves the rewrite's
// flag set for the caller's checkpoint.
// oldFile is the open old file (-1: none). When it has an Exif block, the
// block is patched (ExifPatch.h); when the patched block would not fit in the
// segment, it is laid out compactly and the writer gets a notice.
void WriteExif(JpegWriter& writer, XmlNode exif, int oldFile = -1);

// The compact layout below, over the old block when there is one (old may be
// nullptr).
void CompactExif(JpegWriter& writer, XmlNode exif, const OldExifBlock* old);

// Gives the directory and its out-of-line values their offsets, starting at
// offset, and moves offset past them; old is the old file's block, or nullptr.
void CalcIfdOffsets(JpegWriter& writer, std::int64_t& offset, XmlNode directory, const OldExifBlock* old);

}  // namespace tessaly
