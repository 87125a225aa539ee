#pragma once
// The field types of a TIFF directory entry, as the file holds them. These are
// not the document's d codes: d "11" is UTF-16 text there, while type 11 here
// is FLOAT. A type number the standard does not define (0, or above 12) is
// still a TiffType; it has no item size.
#include <cstdint>

namespace tessaly {

enum class TiffType : std::uint16_t {
  Byte = 1,
  Ascii = 2,
  Short = 3,
  Long = 4,
  Rational = 5,
  SByte = 6,
  Undefined = 7,
  SShort = 8,
  SLong = 9,
  SRational = 10,
  Float = 11,
  Double = 12,
  Utf8 = 129,  // Exif 3.0: text as UTF-8, otherwise as ASCII
};

constexpr TiffType TiffTypeOf(std::uint32_t number) { return static_cast<TiffType>(number & 0xFFFF); }
constexpr std::uint16_t TiffTypeNumber(TiffType type) { return static_cast<std::uint16_t>(type); }

// Bytes of one item of the type; 0 for a type without a size.
constexpr std::uint64_t TiffItemSize(TiffType type) {
  switch (type) {
    case TiffType::Byte:
    case TiffType::Ascii:
    case TiffType::SByte:
    case TiffType::Undefined:
    case TiffType::Utf8:
      return 1;
    case TiffType::Short:
    case TiffType::SShort:
      return 2;
    case TiffType::Long:
    case TiffType::SLong:
    case TiffType::Float:
      return 4;
    case TiffType::Rational:
    case TiffType::SRational:
    case TiffType::Double:
      return 8;
  }
  return 0;
}

}  // namespace tessaly
