#pragma once
// The TIFF block of an Exif segment -> the Exif element with its directory
// elements (in the order of kExifDirectories), the maker note's bytes in IFDE
// and the thumbnail's bytes in IFD1. The byte order comes from the block's own
// header and is passed to every read.
#include <cstdint>

#include "common/ExifTags.h"
#include "document/ReadState.h"

namespace tessaly {

// A directory of more entries than kMaxDirectoryEntries is taken for garbage:
// the text then holds kCorruptDirectoryText and the first 100 bytes of the
// directory as hex, in place of its entries. The text goes into the document
// rather than into a failure, so that the rest of the file still reads and the
// user sees where the damage is.
inline constexpr const char* kCorruptDirectoryText = "IFD directory seems corrupted: more than 200 entries! ";

// Segment layout: FF E1 at pointer, 16-bit length, "Exif" 00 00, then the TIFF
// header at pointer + 10: byte order "II"/"MM", 42, 32-bit offset of IFD0.
// Every offset in the TIFF structure counts from that header.
void DecodeExifSegment(ReadState& state, std::uint64_t pointer);

}  // namespace tessaly
