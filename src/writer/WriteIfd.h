#pragma once
// One directory element (Exif for IFD0, IFDE, IFDI, IFDG, IFD1) as the bytes of
// a TIFF image file directory, and one entry's text as the bytes of its value.
// The layout (l, s, o, lo, the pointer entries' texts) comes from an IfdLayout:
// the document's own attributes, or a plan's that the document has not yet
// received; WriteIfd trusts it.
//
//   entry count            16 bits
//   per entry, by tag      tag 16, type 16 (11 written as 1, UNDEFINED tags
//                          kept as hex as 7, a FLOAT or DOUBLE value kept
//                          from the old file as it was), count 32,
//                          value field 4: the value itself (s "1", padded with
//                          zeros) or its offset o (s "0")
//   next-directory link    32 bits: lo of the directory, 0 when it has none
//   data area              the values of the s "0" entries, in the same order,
//                          each of odd length followed by one zero byte
//
// Entries go out in ascending tag order whatever their order in the document
// (entries of equal tag in document order); the document is not reordered.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Dom.h"
#include "writer/JpegWriter.h"
#include "writer/OldExifBlock.h"

namespace tessaly {

// Where a directory's layout is read: by default the document's elements.
class IfdLayout {
 public:
  virtual ~IfdLayout() = default;
  // The l, s, o or lo attribute of a directory or entry element.
  virtual std::string attribute(XmlNode node, const char* name) const { return node.getAttribute(name); }
  // The text an entry holds in this layout when it is not the document's (a
  // pointer entry's new offset); none for the document's own.
  virtual std::optional<std::string> text(XmlNode) const { return std::nullopt; }
  // The entry's value as text, for sizing and writing (EntryValueText).
  std::string valueText(XmlNode entry) const;
  // The entry's text as the document shows it, in this layout.
  std::string plainText(XmlNode entry) const;
};

// Writes the directory and its data area. A value that cannot be written is
// reported as "Data format " + d + " error:" + text, and the rest of the
// directory is left out; the rewrite's flag stays set.
// old, the old file's block when at hand, gives an UNDEFINED entry that the
// document keeps as hex (d 1) and that the table does not know its type 7
// back, as long as its bytes are unchanged, and an entry that keeps its old
// FLOAT or DOUBLE value (KeptNumberEntry) that value's type, count and bytes.
void WriteIfd(JpegWriter& writer, XmlNode directory, const OldExifBlock* old = nullptr,
              const IfdLayout& layout = IfdLayout());

// Writes the zero byte that follows a value of size bytes in the data area
// when size is odd (see WordAligned).
void WriteWordPadding(JpegWriter& writer, std::uint64_t size);

// Writes the value bytes of an entry; the first conversion that fails raises
// its failure and ends the value.
void WriteIfdValue(JpegWriter& writer, std::string_view text, std::string_view d, std::string_view id);

}  // namespace tessaly
