#include "document/ExifThumbnail.h"

#include <array>
#include <cstdint>

#include "document/ByteSource.h"

namespace tessaly {

namespace {

// The largest thumbnail taken: the Exif block holds 64 KB at most.
constexpr std::uint32_t kLargestThumbnail = 65535;

class Reader {
 public:
  explicit Reader(ByteSource& source) : source_(source) {}
  bool bytes(std::uint64_t pos, std::size_t n, std::uint8_t* out) { return source_.read(pos, n, out) == n; }
  std::optional<std::uint32_t> u16(std::uint64_t pos, bool bigEndian) {
    std::array<std::uint8_t, 2> b{};
    if (!bytes(pos, 2, b.data())) return std::nullopt;
    return bigEndian ? (b[0] << 8 | b[1]) : (b[1] << 8 | b[0]);
  }
  std::optional<std::uint32_t> u32(std::uint64_t pos, bool bigEndian) {
    std::array<std::uint8_t, 4> b{};
    if (!bytes(pos, 4, b.data())) return std::nullopt;
    return bigEndian ? (std::uint32_t(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3])
                     : (std::uint32_t(b[3]) << 24 | b[2] << 16 | b[1] << 8 | b[0]);
  }

 private:
  ByteSource& source_;
};

// Where the Exif block's TIFF header starts and how long the block is: the
// first APP1 segment whose data begins "Exif\0\0", before the scan.
std::optional<std::pair<std::uint64_t, std::uint32_t>> FindExifBlock(Reader& r) {
  std::array<std::uint8_t, 2> soi{};
  if (!r.bytes(0, 2, soi.data()) || soi[0] != 0xFF || soi[1] != 0xD8) return std::nullopt;
  std::uint64_t pos = 2;
  for (int segments = 0; segments < 1000; ++segments) {
    std::array<std::uint8_t, 2> marker{};
    if (!r.bytes(pos, 2, marker.data()) || marker[0] != 0xFF) return std::nullopt;
    if (marker[1] == 0xFF) {  // fill byte before a marker
      ++pos;
      continue;
    }
    if (marker[1] == 0xDA || marker[1] == 0xD9) return std::nullopt;  // the scan: no Exif block before it
    const std::optional<std::uint32_t> length = r.u16(pos + 2, true);
    if (!length || *length < 2) return std::nullopt;
    // 2 bytes marker, 2 bytes length (counting itself), then the data.
    if (marker[1] == 0xE1 && *length >= 2 + 6 + 8) {
      std::array<std::uint8_t, 6> id{};
      if (r.bytes(pos + 4, 6, id.data()) && id == std::array<std::uint8_t, 6>{'E', 'x', 'i', 'f', 0, 0})
        return std::pair(pos + 10, *length - 8);
    }
    pos += 2 + *length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadExifThumbnail(ByteSource& source) {
  Reader r(source);
  const auto block = FindExifBlock(r);
  if (!block) return std::nullopt;
  const auto [tiff, size] = *block;
  // 8 bytes TIFF header: "II" or "MM", 42, the first directory's offset.
  std::array<std::uint8_t, 2> order{};
  if (!r.bytes(tiff, 2, order.data())) return std::nullopt;
  if (order[0] != order[1] || (order[0] != 'I' && order[0] != 'M')) return std::nullopt;
  const bool big = order[0] == 'M';
  const std::optional<std::uint32_t> ifd0 = r.u32(tiff + 4, big);
  if (!ifd0 || *ifd0 < 8 || *ifd0 > size - 2) return std::nullopt;
  // A directory: 2 bytes count, 12 bytes per entry, 4 bytes the next directory's offset.
  const std::optional<std::uint32_t> count0 = r.u16(tiff + *ifd0, big);
  if (!count0 || std::uint64_t(*ifd0) + 2 + 12 * std::uint64_t(*count0) + 4 > size) return std::nullopt;
  const std::optional<std::uint32_t> ifd1 = r.u32(tiff + *ifd0 + 2 + 12 * std::uint64_t(*count0), big);
  if (!ifd1 || *ifd1 < 8 || *ifd1 > size - 2) return std::nullopt;
  const std::optional<std::uint32_t> count1 = r.u16(tiff + *ifd1, big);
  if (!count1 || std::uint64_t(*ifd1) + 2 + 12 * std::uint64_t(*count1) > size) return std::nullopt;
  std::optional<std::uint32_t> offset, length;
  for (std::uint32_t i = 0; i < *count1; ++i) {
    // An entry: tag, type, count (2, 2, 4 bytes), then the value (a LONG here).
    const std::uint64_t entry = tiff + *ifd1 + 2 + 12 * std::uint64_t(i);
    const std::optional<std::uint32_t> tag = r.u16(entry, big);
    if (tag == 0x0201u) offset = r.u32(entry + 8, big);
    if (tag == 0x0202u) length = r.u32(entry + 8, big);
  }
  if (!offset || !length || *length == 0 || *length > kLargestThumbnail) return std::nullopt;
  if (std::uint64_t(*offset) + *length > size) return std::nullopt;
  std::string bytes(*length, '\0');
  if (!r.bytes(tiff + *offset, *length, reinterpret_cast<std::uint8_t*>(bytes.data()))) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadExifThumbnail(const std::string& path) {
  FileByteSource source;
  if (!source.open(path)) return std::nullopt;
  return ReadExifThumbnail(source);
}

}  // namespace tessaly
