#pragma once
// The Exif segment, rebuilt from the document's Exif element: every entry is
// sized from its text, every directory and data area laid out afresh, the
// layout stored in the document (l, s, o, lo, the pointer texts, byteSeq "II"),
// and then the segment written, always little-endian:
//
//   FF E1, length (16 bits, big-endian: TIFF size + 8), "Exif" 00 00,
//   TIFF header 49 49 2A 00 08 00 00 00 ("II", 42, IFD0 at offset 8),
//   IFD0, IFDE, IFDI, IFDG, the maker note bytes, IFD1, the thumbnail bytes
//
// Offsets count from the TIFF header. Every out-of-line value, the maker note
// and the thumbnail of odd length are followed by one zero byte, so every
// directory and value starts at an even offset, as TIFF requires; the segment
// length counts those bytes. The pointer entries 8769 (IFDE), A005 (IFDI),
// 8825 (IFDG), 927C (the maker note) and 0201/0202 or 0111/0117 (the
// thumbnail) receive the new offsets and lengths, "0" for a pointer whose
// target is missing.
#include <cstdint>

#include "common/Dom.h"
#include "writer/JpegWriter.h"

namespace tessaly {

// Writes the whole segment; reports its own failures and leaves the rewrite's
// flag set for the caller's checkpoint.
void WriteExif(JpegWriter& writer, XmlNode exif);

// Gives the directory and its out-of-line values their offsets, starting at
// offset, and moves offset past them.
void CalcIfdOffsets(JpegWriter& writer, std::int64_t& offset, XmlNode directory);

}  // namespace tessaly
