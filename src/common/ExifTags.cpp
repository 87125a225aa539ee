/*
 * Maps Exif directories and tags to the paths and ids the document uses for them, and back, by
 * walking the header's tables. The maker-note and thumbnail paths extend DirectoryPath, and
 * LinkEntriesOf works in reverse by building each known path and comparing it with the one given.
 * That comparison is plain text equality, so a path in any other spelling yields no entries.
 */
#include "common/ExifTags.h"

#include "common/HexText.h"

namespace tessaly {

namespace {

// Must match what NodePath produces, id predicate included, or LinkEntriesOf finds nothing.
constexpr std::string_view kExifPath = "/JPEG/Exif[@id='FFE1']";
constexpr std::string_view kExifXPath = "/JPEG/Exif";

}  // namespace

std::optional<ExifDirectory> DirectoryOfElement(std::string_view element) {
  for (const ExifDirectoryRow& row : kExifDirectories) {
    if (row.element == element) return row.directory;
  }
  return std::nullopt;
}

std::string TagId(std::uint16_t tag) { return hextext::word(tag); }

std::optional<std::uint16_t> TagOfId(std::string_view id) {
  if (id.size() != 4) return std::nullopt;
  std::uint16_t tag = 0;
  for (char c : id) {
    // The explicit length 16 leaves out the array's terminating zero, which would otherwise match
    // a NUL character as digit 16.
    const auto digit = std::string_view(hextext::kDigits, 16).find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    // "A005" grows as A, A0, A00, A005; the length check above keeps it within 16 bits.
    tag = static_cast<std::uint16_t>(tag << 4 | digit);
  }
  return tag;
}

std::string DirectoryPath(ExifDirectory directory) {
  std::string path(kExifPath);
  // IFD0 is the Exif element itself, so it adds no step.
  if (directory != ExifDirectory::Ifd0) {
    path += '/';
    path += DirectoryRow(directory).element;
  }
  return path;
}

std::string EntryXPath(ExifDirectory directory, std::uint16_t tag) {
  std::string path(kExifXPath);
  if (directory != ExifDirectory::Ifd0) {
    path += '/';
    path += DirectoryRow(directory).element;
  }
  return path + "/IFD[@id='" + TagId(tag) + "']";
}

std::string MakerNotePath() { return DirectoryPath(ExifDirectory::Exif) + "/" + std::string(kMakerNoteElement); }

std::string ThumbnailPath() { return DirectoryPath(ExifDirectory::Ifd1) + "/" + std::string(kThumbnailElement); }

std::vector<LinkEntry> LinkEntriesOf(std::string_view path) {
  for (const ExifDirectoryRow& row : kExifDirectories) {
    // Rows with pointer tag 0 are skipped, since no entry links IFD0 or IFD1.
    if (row.pointerTag != 0 && DirectoryPath(row.directory) == path) return {{row.pointerIn, row.pointerTag}};
  }
  if (MakerNotePath() == path) return {{ExifDirectory::Exif, TagWith(ExifDirectory::Exif, kMakerNote)}};
  if (ThumbnailPath() == path) {
    // A new thumbnail is a JPEG one: its compression and its offset and length
    // as JPEG interchange format, not as strips.
    return {{ExifDirectory::Ifd1, TagWith(ExifDirectory::Ifd1, kCompression)},
            {ExifDirectory::Ifd1, TagWith(ExifDirectory::Ifd1, kThumbOffset, kStrips)},
            {ExifDirectory::Ifd1, TagWith(ExifDirectory::Ifd1, kThumbLength, kStrips)}};
  }
  return {};
}

}  // namespace tessaly
