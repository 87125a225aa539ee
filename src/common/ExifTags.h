#pragma once
// What the engine knows about the Exif block, as data: its directories (the
// document element of each, the pointer entry that links it, where that entry
// stands) and the tags that need more than their field type to be read or
// written (pointers, the maker note, the thumbnail's location, values kept as
// hex, one-byte values, UNDEFINED values, Windows UTF-16 texts).
//
// The reader, the writer's sizing and layout, node creation and the paired
// deletions all read these tables. A new directory is a row in kExifDirectories
// (and the rows of its pointer and special tags in kExifTags); the walks over
// the directories follow the table order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

enum class ExifDirectory : std::uint8_t {
  Ifd0,     // element Exif itself: the first directory of the TIFF block
  Exif,     // IFDE
  Interop,  // IFDI
  Gps,      // IFDG
  Ifd1,     // IFD1: the thumbnail's directory, linked from IFD0's next-directory offset
};

struct ExifDirectoryRow {
  ExifDirectory directory;
  std::string_view element;  // the document element of the directory
  ExifDirectory pointerIn;   // the directory that holds its pointer entry
  std::uint16_t pointerTag;  // the pointer entry; 0 when none links it (IFD0, IFD1)
  bool tagZeroIsEntry;       // in the GPS directory tag 0 is GPSVersionID; elsewhere it ends the directory
};

// In the order the reader writes the directories and the writer lays them out.
// Every directory element is a child of the Exif element, also the
// interoperability directory whose pointer stands in IFDE.
inline constexpr ExifDirectoryRow kExifDirectories[] = {
    {ExifDirectory::Ifd0, "Exif", ExifDirectory::Ifd0, 0, false},
    {ExifDirectory::Exif, "IFDE", ExifDirectory::Ifd0, 0x8769, false},
    {ExifDirectory::Interop, "IFDI", ExifDirectory::Exif, 0xA005, false},
    {ExifDirectory::Gps, "IFDG", ExifDirectory::Ifd0, 0x8825, true},
    {ExifDirectory::Ifd1, "IFD1", ExifDirectory::Ifd0, 0, false},
};

// A directory of more entries than this is no directory but garbage.
inline constexpr std::uint32_t kMaxDirectoryEntries = 200;

// The traits of a tag; one row may carry several.
enum ExifTrait : std::uint16_t {
  kPointer = 1 << 0,       // offset of the directory in leadsTo
  kMakerNote = 1 << 1,     // 927C: the maker note's offset, its count the maker note's size
  kThumbOffset = 1 << 2,   // the thumbnail's offset (JPEG or first strip)
  kThumbLength = 1 << 3,   // the thumbnail's length (JPEG, or one strip: the strips add up)
  kStrips = 1 << 4,        // the strip form of the thumbnail's location
  kKeptAsHex = 1 << 5,     // raw bytes shown as hex whatever the field type
  kOneByte = 1 << 6,       // a one-byte value: the rest of the value field is padding
  kUndefined = 1 << 7,     // the standard's type is UNDEFINED: a hex value (d 1) goes back as type 7
  kWindowsUtf16 = 1 << 8,  // Windows file property: UTF-16 little-endian text in BYTE entries
  kCompression = 1 << 9,   // the thumbnail's compression; 6 is a JPEG thumbnail
};

struct ExifTagRow {
  ExifDirectory directory;  // where the tag stands
  std::uint16_t tag;
  std::uint16_t traits;
  ExifDirectory leadsTo = ExifDirectory::Ifd0;  // for kPointer
};

// The reader recognises a row's pointer, maker-note, thumbnail, hex and
// UTF-16 traits by the tag alone, in whatever directory it stands (a pointer
// in an unusual directory is still followed); the UNDEFINED type is restored
// only in the row's directory.
inline constexpr ExifTagRow kExifTags[] = {
    // IFD0
    {ExifDirectory::Ifd0, 0x8769, kPointer, ExifDirectory::Exif},
    {ExifDirectory::Ifd0, 0x8825, kPointer, ExifDirectory::Gps},
    {ExifDirectory::Ifd0, 0x8773, kUndefined},     // InterColorProfile
    {ExifDirectory::Ifd0, 0xC4A5, kUndefined},     // PrintImageMatching
    {ExifDirectory::Ifd0, 0xEA1C, kUndefined},     // Padding
    {ExifDirectory::Ifd0, 0x9C9B, kWindowsUtf16},  // XPTitle
    {ExifDirectory::Ifd0, 0x9C9C, kWindowsUtf16},  // XPComment
    {ExifDirectory::Ifd0, 0x9C9D, kWindowsUtf16},  // XPAuthor
    {ExifDirectory::Ifd0, 0x9C9E, kWindowsUtf16},  // XPKeywords
    {ExifDirectory::Ifd0, 0x9C9F, kWindowsUtf16},  // XPSubject
    // Exif directory
    {ExifDirectory::Exif, 0xA005, kPointer, ExifDirectory::Interop},
    {ExifDirectory::Exif, 0x927C, kMakerNote | kUndefined},
    {ExifDirectory::Exif, 0x8828, kUndefined},                          // OECF
    {ExifDirectory::Exif, 0x9000, kUndefined},                          // ExifVersion
    {ExifDirectory::Exif, 0x9101, kKeptAsHex | kUndefined},             // ComponentsConfiguration
    {ExifDirectory::Exif, 0x9286, kUndefined},                          // UserComment
    {ExifDirectory::Exif, 0xA000, kUndefined},                          // FlashpixVersion
    {ExifDirectory::Exif, 0xA20C, kUndefined},                          // SpatialFrequencyResponse
    {ExifDirectory::Exif, 0xA300, kKeptAsHex | kOneByte | kUndefined},  // FileSource
    {ExifDirectory::Exif, 0xA301, kKeptAsHex | kOneByte | kUndefined},  // SceneType
    {ExifDirectory::Exif, 0xA302, kKeptAsHex | kUndefined},             // CFAPattern
    {ExifDirectory::Exif, 0xA40B, kUndefined},                          // DeviceSettingDescription
    {ExifDirectory::Exif, 0xA462, kUndefined},                          // SourceExposureTimesOfCompositeImage
    {ExifDirectory::Exif, 0xC4A5, kUndefined},                          // PrintImageMatching
    {ExifDirectory::Exif, 0xEA1C, kUndefined},                          // Padding
    // Interoperability directory
    {ExifDirectory::Interop, 0x0002, kUndefined},  // InteropVersion
    // GPS directory
    {ExifDirectory::Gps, 0x001B, kUndefined},  // GPSProcessingMethod
    {ExifDirectory::Gps, 0x001C, kUndefined},  // GPSAreaInformation
    // IFD1: the thumbnail's location, as JPEG interchange format or as strips
    {ExifDirectory::Ifd1, 0x0103, kCompression},
    {ExifDirectory::Ifd1, 0x0201, kThumbOffset},
    {ExifDirectory::Ifd1, 0x0202, kThumbLength},
    {ExifDirectory::Ifd1, 0x0111, kThumbOffset | kStrips},
    {ExifDirectory::Ifd1, 0x0117, kThumbLength | kStrips},
};

namespace exif_tags_detail {

struct TagTraitsRow {
  std::uint16_t tag = 0xFFFF;
  std::uint16_t traits = 0;
};

// The union of each tag's rows, sorted by tag, made when compiling: the
// reader looks up every entry it reads.
constexpr std::array<TagTraitsRow, std::size(kExifTags)> SortedTagTraits() {
  std::array<TagTraitsRow, std::size(kExifTags)> rows{};
  std::size_t used = 0;
  for (const ExifTagRow& row : kExifTags) {
    std::size_t at = 0;
    while (at < used && rows[at].tag != row.tag) ++at;
    if (at == used) rows[used++] = {row.tag, 0};
    rows[at].traits = static_cast<std::uint16_t>(rows[at].traits | row.traits);
  }
  for (std::size_t i = 1; i < used; ++i) {
    for (std::size_t j = i; j > 0 && rows[j - 1].tag > rows[j].tag; --j) std::swap(rows[j - 1], rows[j]);
  }
  return rows;  // the unused rows at the end keep tag FFFF and no traits
}

inline constexpr auto kSortedTagTraits = SortedTagTraits();

}  // namespace exif_tags_detail

// The traits of the tag in any directory (the union of its rows).
constexpr std::uint16_t TagTraits(std::uint16_t tag) {
  const auto& rows = exif_tags_detail::kSortedTagTraits;
  std::size_t low = 0, high = rows.size();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (rows[middle].tag < tag) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low < rows.size() && rows[low].tag == tag ? rows[low].traits : 0;
}
static_assert(TagTraits(0xA300) == (kKeptAsHex | kOneByte | kUndefined) &&
              TagTraits(0x0117) == (kThumbLength | kStrips) && TagTraits(0x1234) == 0);

// The traits of the tag in that directory.
constexpr std::uint16_t TagTraits(ExifDirectory directory, std::uint16_t tag) {
  std::uint16_t traits = 0;
  for (const ExifTagRow& row : kExifTags) {
    if (row.tag == tag && row.directory == directory) traits |= row.traits;
  }
  return traits;
}

constexpr bool HasTrait(std::uint16_t tag, ExifTrait trait) { return (TagTraits(tag) & trait) != 0; }

// The first tag in the directory with all of the traits and none of the
// excluded ones; 0 when none.
constexpr std::uint16_t TagWith(ExifDirectory directory, std::uint16_t traits, std::uint16_t excluded = 0) {
  for (const ExifTagRow& row : kExifTags) {
    if (row.directory == directory && (row.traits & traits) == traits && (row.traits & excluded) == 0) return row.tag;
  }
  return 0;
}

constexpr const ExifDirectoryRow& DirectoryRow(ExifDirectory directory) {
  for (const ExifDirectoryRow& row : kExifDirectories) {
    if (row.directory == directory) return row;
  }
  return kExifDirectories[0];
}

// The directory a pointer tag leads to, wherever it stands.
constexpr std::optional<ExifDirectory> PointerTarget(std::uint16_t tag) {
  for (const ExifTagRow& row : kExifTags) {
    if (row.tag == tag && (row.traits & kPointer) != 0) return row.leadsTo;
  }
  return std::nullopt;
}

// The directory of a document element name (Exif for IFD0); none for others.
std::optional<ExifDirectory> DirectoryOfElement(std::string_view element);

// Tag ids as the document writes them: four upper-case hex digits.
std::string TagId(std::uint16_t tag);
// The tag of an id text; none when it is not four upper-case hex digits.
std::optional<std::uint16_t> TagOfId(std::string_view id);

// Document paths. The element path of a directory as NodePath gives it
// ("/JPEG/Exif[@id='FFE1']/IFDE"), and the XPath of an entry, the same in the
// document and the definitions ("/JPEG/Exif/IFDE/IFD[@id='A005']").
std::string DirectoryPath(ExifDirectory directory);
std::string EntryXPath(ExifDirectory directory, std::uint16_t tag);
// The elements that hold the maker note's and the thumbnail's bytes.
inline constexpr std::string_view kMakerNoteElement = "MAKE";  // in IFDE
inline constexpr std::string_view kThumbnailElement = "THUM";  // in IFD1
std::string MakerNotePath();                                   // "/JPEG/Exif[@id='FFE1']/IFDE/MAKE"
std::string ThumbnailPath();                                   // "/JPEG/Exif[@id='FFE1']/IFD1/THUM"

struct LinkEntry {
  ExifDirectory directory;
  std::uint16_t tag;
};
// The entries that tie the element at path (as DirectoryPath, MakerNotePath or
// ThumbnailPath give it) into the block: a directory's pointer entry, the
// maker-note entry, the thumbnail's compression, offset and length entries.
// Empty for IFD0, for IFD1 (linked as IFD0's next directory) and for others.
std::vector<LinkEntry> LinkEntriesOf(std::string_view path);

}  // namespace tessaly
