#pragma once
// The encodings an XMP packet may come in: UTF-8, or UTF-16 or UTF-32 of
// either byte order, with or without a byte-order mark. The document holds a
// packet as its characters and marks the encoding it came in on the Exif1
// element, so that a save writes it back in the same bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

enum class PacketEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// On an Exif1 element of a packet in UTF-16 or UTF-32: the encoding's name.
inline constexpr const char* kPacketEncodingAttribute = "encoding";

// The encoding of a packet from its first bytes: a byte-order mark, or the
// "<" that starts it as two or four bytes; UTF-8 for anything else.
PacketEncoding DetectPacketEncoding(std::string_view bytes);

// "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", "UTF-8"; and back (none for
// any other name).
std::string_view PacketEncodingName(PacketEncoding encoding);
std::optional<PacketEncoding> PacketEncodingNamed(std::string_view name);

// The bytes of one code unit: 1, 2 or 4.
std::size_t CodeUnitBytes(PacketEncoding encoding);

// The characters (UTF-8) of bytes in encoding; none when the bytes are no
// text in it (a size that is no whole number of code units, a lone surrogate,
// a code point above U+10FFFF).
std::optional<std::string> DecodePacket(std::string_view bytes, PacketEncoding encoding);

// The bytes of UTF-8 text in encoding, and how many they are.
std::string EncodePacket(std::string_view text, PacketEncoding encoding);
std::size_t EncodedSize(std::string_view text, PacketEncoding encoding);

}  // namespace tessaly
