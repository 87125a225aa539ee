#pragma once
// What kind of value a directory entry holds, how many items its count gives,
// whether it fits in the entry's 4-byte value field, and how many bytes it takes
// in the data area. The sizing of the Exif layout and the value writer decide by
// the same kind, so an entry's count, its place and its bytes always agree.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/Dom.h"
#include "writer/OldExifBlock.h"

namespace tessaly {

enum class ValueKind {
  MakerNote,      // the maker-note tag: its offset; the count is the maker note's size
  SpecialHex,     // the tags kept as hex (kKeptAsHex): raw bytes as hex
  Bytes,          // d 1, 6: hex
  Ascii,          // d 2, 129: text, single bytes and a terminating zero
  Short,          // d 3, 8: 16-bit numbers
  Long,           // d 4, 9: 32-bit numbers
  Rational,       // d 5, 10: numerator/denominator pairs
  UndefinedText,  // d 7: text, single bytes without a terminator
  Unicode,        // d 11: UTF-16 text, written as BYTE
  Raw,            // d 0 or above 12, a type the reader does not decode: the hex of count and value field
  Float,          // a FLOAT entry of the old file the document holds no value of: its type, count and bytes
  Double,         // the same for a DOUBLE entry
  Other,          // any other d: no value bytes
};

// The tag rows win over the type: the kind of an entry from its id and its d
// (compared as text).
ValueKind ClassifyEntry(std::string_view id, std::string_view d);

// The old file's FLOAT or DOUBLE entry whose value a document entry keeps. The
// reader gives such an entry d "11" or "12" and an empty text, as the document
// holds no value of either type; while the text stays empty the rewrite writes
// the old entry's type, count and value bytes again. None without an old block
// (old nullptr), without an old entry of that tag in that directory, for an
// old entry of another type, or once the user gave the entry a text.
const OldEntry* KeptNumberEntry(XmlNode entry, const OldExifBlock* old);

// The kind of a document entry in a rewrite: Float or Double for an entry that
// keeps its old value (KeptNumberEntry), ClassifyEntry's otherwise. Sizing,
// layout and writing all take an entry's kind from here.
ValueKind EntryKind(XmlNode entry, const OldExifBlock* old);

// The entry's text as the sizing and the value writer take it. For the text
// kinds of a document that holds Unicode text (TextEncoding.h) every character
// of the result stands for one byte to write (its Windows-1252 byte): a
// Windows-1252 text the user left as it was gives its old bytes, any other
// text its UTF-8 bytes. A document of an earlier version gives its texts as
// they are, its UTF-16 values with their stand-ins for the code page's
// characters 80 to 9F turned into those characters.
std::string EntryValueText(XmlNode entry);

// The raw bytes of a Raw entry's count and value field (8 bytes, in the
// block's order) when its text holds exactly those; none otherwise.
std::optional<std::string> RawEntryBytes(std::string_view text);

struct EntrySize {
  std::int64_t count = 0;  // the count written in the entry
  bool inlined = true;     // the value sits in the entry's 4-byte value field
};

// Tags whose value is one byte (kOneByte): FileSource and SceneType.
bool IsOneByteTag(std::string_view id);

// The count and place of an entry of that kind with that text. makerNoteBytes
// is the size of the maker note, for the 927C entry; oneByteTag tells whether
// the entry is one of the one-byte special tags.
EntrySize SizeEntry(ValueKind kind, std::string_view text, std::int64_t makerNoteBytes, bool oneByteTag = false);

// The field type written for an entry whose d is type, in the directory named
// directory (Exif for IFD0, IFDE, IFDI, IFDG, IFD1): 11 (Unicode text) becomes
// BYTE, and a tag the Exif standard defines as UNDEFINED that the document
// keeps as hex (d 1) becomes UNDEFINED again.
std::int64_t FieldType(std::string_view directory, std::uint16_t tag, std::int64_t type);

// Bytes an entry of that kind and count takes in the data area.
std::int64_t DataSize(ValueKind kind, std::int64_t count);

// The room a value of size bytes takes in the data area: an odd-length value is
// followed by one zero byte, so that every value and directory after it starts
// on a word boundary, as TIFF readers require of every offset.
inline std::int64_t WordAligned(std::int64_t size) { return size + (size & 1); }

}  // namespace tessaly
