#pragma once
// The old file's Exif block as the rewrite finds it on disk: the bytes of its
// TIFF structure and what the reader's walk (TiffWalk.h) finds in it: each
// directory with its offset and its entries (where each lies, its field type,
// count and value bytes, and the text the document was given for it), the
// maker note, the thumbnail, and the ranges that no part claims.
// A part is the TIFF header, a directory (IFD0, those the pointer entries of
// kExifTags lead to, IFD1), a value outside its entry, the maker note's
// counted bytes and the thumbnail. What is left (data a maker note points to
// beyond its counted bytes, a Nikon preview image, a private sub-directory,
// padding) nothing in the document describes; a patch leaves it where it is.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ExifTags.h"
#include "document/TiffWalk.h"

namespace tessaly {

struct ByteRange {
  std::int64_t start = 0;  // offset from the TIFF header
  std::int64_t end = 0;    // one past the last byte
  std::int64_t size() const { return end - start; }
};

// One entry of the old block as the walk found it.
struct OldEntry {
  TiffEntry where;
  EntryText text;     // d code and text as the reader gave them to the document
  std::string value;  // the value bytes (valueSize of them) when they lie inside the block
  TiffType type() const { return where.type; }
  std::int64_t count() const { return static_cast<std::int64_t>(where.count); }
  // The value lies whole inside the block.
  bool valueInBlock() const { return value.size() == where.valueSize; }
};

struct OldDirectory {
  std::int64_t offset = 0;
  std::uint32_t count = 0;  // the entry count field
  bool corrupt = false;     // more entries than a directory holds: the document shows its bytes instead
  std::vector<OldEntry> entries;  // those the document holds, in file order
  // The directory's own bytes: count field, entries, next-directory link.
  ByteRange range() const { return {offset, offset + 2 + 12 * std::int64_t{count} + 4}; }
};

struct OldExifBlock {
  std::string tiff;  // from the TIFF header to the end of the segment
  bool bigEndian = false;
  std::array<std::optional<OldDirectory>, std::size(kExifDirectories)> directories;
  std::optional<ByteRange> makerNote;  // the bytes MAKE was read from, when inside the block
  // The thumbnail's bytes, as the last thumbnail offset and length entries
  // give them, when they lie in one piece inside the block (one JPEG, or
  // strips that follow each other).
  std::optional<ByteRange> thumbnail;
  // The bytes the document's thumbnail was read from, when inside the block:
  // the thumbnail itself, except for strips whose offsets are no single number.
  std::optional<ByteRange> thumbnailRead;
  std::vector<ByteRange> unclaimed;  // in ascending order, none empty

  const OldDirectory* directory(ExifDirectory which) const {
    const auto& found = directories[static_cast<std::size_t>(which)];
    return found ? &*found : nullptr;
  }
  std::string_view bytes(ByteRange range) const {
    return std::string_view(tiff).substr(static_cast<std::size_t>(range.start), static_cast<std::size_t>(range.size()));
  }
};

// The old file's first entry of the same tag in the same directory as a
// document entry; nullptr when there is no old block or it has none.
const OldEntry* FindOldEntry(const OldExifBlock* old, std::string_view directoryElement, std::uint16_t tag);

// The first Exif segment of the open file fd, found by walking its segments
// from the start of the file up to the start of scan; none when there is none
// or it cannot be read.
std::optional<OldExifBlock> ReadOldExifBlock(int fd);

// The block of a TIFF structure (tiff: from its header on), walked.
OldExifBlock WalkOldBlock(std::string tiff);

}  // namespace tessaly
