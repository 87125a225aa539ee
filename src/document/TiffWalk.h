#pragma once
// The walk over the TIFF block of an Exif segment that the reader and the
// rewrite share: IFD0 first, then the directories its entries point to in the
// order of kExifDirectories (IFD1 is the one IFD0 links as its next), each
// directory's entries with their tag, field type, count and where their value
// lies, and each entry's text as the document holds it. A pointer, the maker
// note and the thumbnail are followed by the texts of their entries, so the
// walk visits what the document shows and nothing else.
//
// Directory at D = TIFF header + offset: 16-bit entry count N, N entries of 12
// bytes, 32-bit offset of the next directory. Entry: tag (2), field type (2),
// count (4), then 4 bytes holding the value when it fits, else the value's
// offset from the TIFF header.
//
// Every position is checked where it is read: a read past the end gives zero
// bytes (ByteReader), an offset that would overflow reads nothing.
#include <cstdint>
#include <string>

#include "common/ByteOrder.h"
#include "common/ExifTags.h"
#include "common/TiffType.h"
#include "document/ReadState.h"

namespace tessaly {

// One entry as the block holds it. Offsets count from the TIFF header.
struct TiffEntry {
  ExifDirectory directory = ExifDirectory::Ifd0;
  std::uint32_t index = 0;  // its place in the directory, from 0
  std::uint16_t tag = 0;
  TiffType type = TiffType::Byte;
  std::uint64_t count = 0;
  std::uint64_t at = 0;         // the entry's 12 bytes
  std::uint64_t valueSize = 0;  // item size × count; 0 for a type without a size
  std::uint64_t valueAt = 0;    // the value: at + 8 when it fits the value field
  bool inlined() const { return valueSize <= 4; }
};

// What the document makes of an entry: its d code, its text (the characters
// the document holds, unescaped) and, for a text read through Windows-1252,
// its fingerprint. Where the reader left a value's hex out, text is "" and the
// document holds an empty comment in its place.
struct EntryText {
  std::uint32_t code = 0;
  std::string text;
  std::string windows1252Mark;
  bool hexLeftOut = false;
  // The text is numbers or hex, with nothing in it to escape.
  bool plain = true;
};

class TiffVisitor {
 public:
  virtual ~TiffVisitor() = default;
  // A directory other than IFD0 begins (IFD0's entries stand in the Exif
  // element itself).
  virtual void openDirectory(const ExifDirectoryRow& /*row*/) {}
  // Where a directory lies and its entry count, before its entries.
  virtual void directoryAt(ExifDirectory /*directory*/, std::uint64_t /*offset*/, std::uint32_t /*count*/) {}
  // A directory of more than kMaxDirectoryEntries entries: garbage, no entries.
  // position is that of its count field.
  virtual void corruptDirectory(ExifDirectory directory, std::uint64_t position) = 0;
  virtual void entry(const TiffEntry& entry, const EntryText& text) = 0;
  // The maker note's and the thumbnail's bytes, at 1-based positions of the
  // source (length may run past its end).
  virtual void makerNote(std::uint64_t position, std::uint64_t length) = 0;
  virtual void thumbnail(std::uint64_t position, std::uint64_t length) = 0;
  virtual void closeDirectory(const ExifDirectoryRow& /*row*/) {}
};

// Walks the TIFF block whose header is at the 1-based position base, in the
// given byte order, with the state's options (a maker-note entry, a
// thumbnail directory left out sets changesMade) and budget.
void WalkTiff(ReadState& state, std::uint64_t base, ByteOrder order, TiffVisitor& visitor);

}  // namespace tessaly
