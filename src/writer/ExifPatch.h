#pragma once
// A save of a file that has an Exif block patches that block instead of laying
// it out afresh: the new block starts as a copy of the old bytes, and only
// what the document changed is written.
//
// - An entry whose d and text are those the reader gave for the old entry is
//   unchanged: its 12 bytes and its value stay as they were, pad bytes and the
//   unused bytes of its value field included.
// - A changed value is written in its old place when it fits there (the rest
//   of that place zeroed), inline when it fits the value field, else at the
//   end of the block; only its entry changes.
// - A directory that lost entries is rewritten in place, its freed tail
//   zeroed; one that gained entries moves to the end of the block (its old
//   bytes zeroed) and only the pointer to it changes; a new directory goes to
//   the end. A directory the document no longer has is zeroed with its values
//   (and its maker note or thumbnail).
// - The maker note and the thumbnail stay where they are while unchanged; a
//   changed one is written in place when it fits, else at the end.
// - Removed and replaced values are zeroed, so nothing the user took out
//   lingers; bytes nothing in the block explains are left as they are.
// The block keeps its byte order; new parts start on even offsets.
//
// The plan is a value: what happens to every part, the bytes of the new block
// and the layout texts the document receives once they are written. The
// compact layout (CompactPlan.h) gives the same value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Dom.h"
#include "writer/JpegWriter.h"
#include "writer/OldExifBlock.h"

namespace tessaly {

enum class PartFate {
  Kept,     // stays at its offset, bytes unchanged
  InPlace,  // written at its old offset
  Moved,    // written elsewhere, its old bytes zeroed
  Added,    // new in this save
  Removed,  // gone: its old bytes zeroed
};

// One part of the block: a directory ("IFD0", "IFDE"), a value ("IFD0 013B"),
// the maker note ("MAKE") or the thumbnail ("THUM").
struct PlannedPart {
  std::string name;
  PartFate fate = PartFate::Kept;
  std::int64_t from = -1;  // old offset; -1 for an added part
  std::int64_t to = -1;    // new offset; -1 for a removed part
  std::int64_t size = 0;   // bytes written (or removed)
};

// A layout text the document receives: an attribute (l, s, o, lo) or, when
// attribute is empty, the text of a pointer entry.
struct LayoutText {
  XmlNode node;
  std::string attribute;
  std::string value;
};

// The TIFF block a segment holds: 65535 less the length field and "Exif" 00 00.
inline constexpr std::int64_t kMaxExifTiffSize = 65535 - 2 - 6;

// The name of a directory's part: "IFD0" for the Exif element, else the
// directory element's name.
std::string DirectoryPartName(const ExifDirectoryRow& row);

struct ExifPatchPlan {
  std::vector<PlannedPart> parts;  // directories in table order, each followed by its values; then MAKE, THUM
  std::string tiff;                // the new TIFF block, from its header on
  std::vector<LayoutText> layout;

  const PlannedPart* part(const std::string& name) const {
    for (const PlannedPart& p : parts) {
      if (p.name == name) return &p;
    }
    return nullptr;
  }
};

// The plan for the Exif element over the old block. None when the document
// asks for what a patch cannot express (a thumbnail in scattered strips that
// changed, entries in a directory the old block holds as garbage); a value
// that cannot be encoded raises into writer and reports as the directory
// writer does ("Data format " + d + " error:" + text), and gives none too.
std::optional<ExifPatchPlan> PlanExifPatch(JpegWriter& writer, XmlNode exif, const OldExifBlock& old);

// Stores the plan's layout texts in the document, once the block is on disk.
void StoreLayout(const ExifPatchPlan& plan);

}  // namespace tessaly
