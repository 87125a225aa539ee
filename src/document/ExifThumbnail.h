#pragma once
// The Exif thumbnail's bytes, read straight from a file: the segment markers
// up to the Exif block, its header, the first directory's link to the
// thumbnail's directory, that directory's offset and length entries, and the
// thumbnail itself. Nothing else is read, so a strip of thumbnails over many
// files costs a few small reads per file, not a whole document each.
#include <optional>
#include <string>

namespace tessaly {

class ByteSource;

// The JPEG thumbnail of the Exif block (IFD1's JPEGInterchangeFormat and its
// length), or empty when the file has none, is no JPEG or the entries point
// outside the block.
std::optional<std::string> ReadExifThumbnail(ByteSource& source);
std::optional<std::string> ReadExifThumbnail(const std::string& path);

}  // namespace tessaly
