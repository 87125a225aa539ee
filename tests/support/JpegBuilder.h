#pragma once
// A small builder of JPEG files and Exif blocks for tests: marker segments, a
// TIFF structure in either byte order with directories whose entries hold their
// values inline or in a data area, pointers between directories, free-standing
// data blocks (thumbnails, maker notes), and image data.
//
//   TiffBuilder tiff(/*bigEndian=*/true);
//   auto ifd0 = tiff.directory();
//   auto exif = tiff.directory();
//   tiff.at(ifd0).ascii(0x010F, "Canon").pointer(0x8769, exif);
//   tiff.at(exif).undefined(0x9000, "0230");
//   std::string file = JpegBuilder().app0().exif(tiff).sos().imageData("\x12\x34").eoi().bytes();
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaly::test {

// TIFF field types.
enum TiffType : std::uint16_t {
  kByte = 1,
  kAscii = 2,
  kShort = 3,
  kLong = 4,
  kRational = 5,
  kSByte = 6,
  kUndefined = 7,
  kSShort = 8,
  kSLong = 9,
  kSRational = 10,
  kFloat = 11,
  kDouble = 12,
};

// Fixed-width numbers as bytes.
std::string be16(std::uint16_t v);
std::string le16(std::uint16_t v);
std::string be32(std::uint32_t v);
std::string le32(std::uint32_t v);
// Bytes from hex digits ("FFD8 FFE0"; blanks are ignored).
std::string hexBytes(const std::string& hex);
// UTF-16 code units as bytes in the given order.
std::string utf16(const std::u16string& text, bool bigEndian);

class TiffBuilder {
 public:
  // Where an entry's value goes: inline when it fits in four bytes (Auto), or
  // forced into the value field / the data area.
  enum class Place { Auto, Inline, Offset };

  class Directory {
   public:
    // An entry with its value bytes, already in file order.
    Directory& entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::string value,
                     Place place = Place::Auto);
    // An entry whose 4-byte value field is given as a number (offsets that point
    // anywhere, counts that lie).
    Directory& field(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t valueField);
    // ASCII text plus its terminating zero (count = size + 1).
    Directory& ascii(std::uint16_t tag, const std::string& text);
    Directory& bytes(std::uint16_t tag, const std::string& value, std::uint16_t type = kByte);
    Directory& undefined(std::uint16_t tag, const std::string& value);
    Directory& shorts(std::uint16_t tag, std::initializer_list<std::uint16_t> values, std::uint16_t type = kShort);
    Directory& longs(std::uint16_t tag, std::initializer_list<std::uint32_t> values, std::uint16_t type = kLong);
    Directory& rationals(std::uint16_t tag, std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> values,
                         std::uint16_t type = kRational);
    // A LONG entry whose value is the offset of another directory (8769, A005, 8825).
    Directory& pointer(std::uint16_t tag, std::size_t directoryIndex);
    // A LONG entry whose value is the offset of a data block (0201, 0111).
    Directory& blockOffset(std::uint16_t tag, std::size_t blockIndex);
    // An entry of the given type and count whose value field holds the offset of a
    // data block (a maker note of count = block size, say).
    Directory& blockEntry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::size_t blockIndex);
    // The directory written after this one (IFD0 -> IFD1).
    Directory& next(std::size_t directoryIndex);
    // A raw next-directory offset.
    Directory& nextOffset(std::uint32_t offset);
    // The 16-bit entry count written, instead of the number of entries.
    Directory& countField(std::uint16_t count);

   private:
    friend class TiffBuilder;
    explicit Directory(bool bigEndian) : bigEndian_(bigEndian) {}
    std::string u16(std::uint16_t v) const { return bigEndian_ ? be16(v) : le16(v); }
    std::string u32(std::uint32_t v) const { return bigEndian_ ? be32(v) : le32(v); }
    struct Entry {
      std::uint16_t tag = 0;
      std::uint16_t type = 0;
      std::uint32_t count = 0;
      std::string value;  // bytes, when the value is given as bytes
      Place place = Place::Auto;
      std::optional<std::uint32_t> valueField;
      std::optional<std::size_t> directoryRef;
      std::optional<std::size_t> blockRef;
    };
    bool bigEndian_;
    std::vector<Entry> entries_;
    std::optional<std::size_t> next_;
    std::optional<std::uint32_t> nextOffset_;
    std::optional<std::uint16_t> countField_;
  };

  explicit TiffBuilder(bool bigEndian = false);

  bool bigEndian() const { return bigEndian_; }
  // Numbers in this structure's byte order.
  std::string u16(std::uint16_t v) const { return bigEndian_ ? be16(v) : le16(v); }
  std::string u32(std::uint32_t v) const { return bigEndian_ ? be32(v) : le32(v); }

  // Adds a directory and returns its index; directory 0 is IFD0 (the header
  // points to it; headerOffset() overrides that). Directories are laid out in index order after the header.
  std::size_t directory();
  Directory& at(std::size_t index) { return dirs_.at(index); }
  // Adds a data block placed after all directories and values; returns its index.
  std::size_t block(std::string bytes);
  // The two byte-order characters written ("II"/"MM" by default).
  TiffBuilder& orderMark(std::string mark);
  // A raw IFD0 offset in the header instead of directory 0's offset.
  TiffBuilder& headerOffset(std::uint32_t offset);

  // The TIFF structure: header, directories, value data, blocks.
  std::string build() const;
  // Offsets from the TIFF header, valid for what build() returns.
  std::uint32_t directoryOffset(std::size_t index) const;
  std::uint32_t blockOffset(std::size_t index) const;

 private:
  struct Layout {
    std::vector<std::uint32_t> dirOffsets;
    std::vector<std::uint32_t> blockOffsets;
    std::uint32_t dataStart = 0;
  };
  Layout layout() const;

  bool bigEndian_;
  std::string orderMark_;
  std::optional<std::uint32_t> headerOffset_;
  std::deque<Directory> dirs_;
  std::vector<std::string> blocks_;
};

class JpegBuilder {
 public:
  // Starts with the start-of-image marker FF D8 unless soi is false.
  explicit JpegBuilder(bool soi = true);

  // A marker segment: FF, marker low byte, 16-bit big-endian length (payload + 2), payload.
  JpegBuilder& segment(std::uint16_t marker, const std::string& payload);
  // A segment whose length field is given (a lying length).
  JpegBuilder& segmentWithLength(std::uint16_t marker, std::uint16_t lengthField, const std::string& payload);
  // A JFIF APP0 segment.
  JpegBuilder& app0();
  // An FF E1 segment "Exif" 00 00 + the TIFF structure.
  JpegBuilder& exif(const TiffBuilder& tiff);
  JpegBuilder& exifBytes(const std::string& tiffBytes);
  // An FF E1 segment with another identifier: identifier, zero byte, data.
  JpegBuilder& app1(const std::string& identifier, const std::string& data);
  // A minimal start-of-scan segment (one component) or one with the given payload.
  JpegBuilder& sos();
  JpegBuilder& sos(const std::string& payload);
  JpegBuilder& imageData(const std::string& bytes);
  JpegBuilder& eoi();
  JpegBuilder& raw(const std::string& bytes);

  // The usual tail: sos(), a few bytes of image data, eoi().
  JpegBuilder& finish();

  const std::string& bytes() const { return bytes_; }
  // 1-based position of the next byte to be appended.
  std::uint64_t nextPosition() const { return bytes_.size() + 1; }

 private:
  std::string bytes_;
};

}  // namespace tessaly::test
