#pragma once
// The order of the bytes of a multi-byte number. JPEG segment lengths are
// big-endian; a TIFF block says its own order in its header ("II" little-,
// "MM" big-endian).
namespace tessaly {

enum class ByteOrder { BigEndian, LittleEndian };

}  // namespace tessaly
