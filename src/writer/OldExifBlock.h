#pragma once
// The old file's Exif block as the rewrite finds it on disk: the bytes of its
// TIFF structure, its entries (type, count and value by directory and tag) and
// the ranges in it that no part of the structure claims.
// A part is the TIFF header, a directory (IFD0, those the pointer entries of
// kExifTags lead to, IFD1), a value outside its entry, the maker note's
// counted bytes and the thumbnail. What is left (data a maker note points to
// beyond its counted bytes, a Nikon preview image, padding) is what a rewrite
// that keeps the maker note in place keeps in place too.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ExifTags.h"

namespace tessaly {

struct ByteRange {
  std::int64_t start = 0;  // offset from the TIFF header
  std::int64_t end = 0;    // one past the last byte
};

// One entry of the old block: its field type, its count and its value bytes.
struct OldEntry {
  std::uint32_t type = 0;
  std::int64_t count = 0;
  std::string value;
};

struct OldExifBlock {
  std::string tiff;                  // from the TIFF header to the end of the segment
  std::vector<ByteRange> unclaimed;  // in ascending order, none empty
  // The thumbnail's bytes, as the last thumbnail offset and length entries
  // give them, when they lie in one piece inside the block (one JPEG, or
  // strips that follow each other).
  std::optional<ByteRange> thumbnail;
  // The first entry of each tag in each directory.
  std::map<std::pair<ExifDirectory, std::uint16_t>, OldEntry> entries;

  // The order of the block's numbers, as its header gives it ("MM").
  bool bigEndian() const { return tiff.size() >= 2 && tiff[0] == 'M' && tiff[1] == 'M'; }
};

// The old file's entry of the same tag in the same directory as a document
// entry; nullptr when there is no old block or it has none.
const OldEntry* FindOldEntry(const OldExifBlock* old, std::string_view directoryElement, std::uint16_t tag);

// The first Exif segment of the open file fd, found by walking its segments
// from the start of the file up to the start of scan; none when there is none
// or it cannot be read.
std::optional<OldExifBlock> ReadOldExifBlock(int fd);

// The unclaimed ranges and the entries of a TIFF structure.
void WalkOldBlock(OldExifBlock& block);

}  // namespace tessaly
