#pragma once
// How a document tells the writer in which bytes its texts go back.
//
// A document made by this reader carries text="unicode" on its root: its texts
// hold the characters the file meant. UTF-16 values are their characters, an
// ASCII or UNDEFINED value whose bytes are valid UTF-8 is read as UTF-8, and
// any other is read as Windows-1252. Such a Windows-1252 text with a byte above
// 7F carries cp1252="FINGERPRINT", a fingerprint of the text as read: while the
// text still has it (nobody changed the value) the writer writes it back as
// the same Windows-1252 bytes; a changed or typed text with a character
// outside ASCII is written as UTF-8, as exiftool and exiv2 read it.
//
// A document without the root attribute comes from an earlier version: its
// texts hold a stand-in U+0080 ... U+009F for the bytes 80 to 9F and every
// text went through Windows-1252; it is written exactly as before.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/Dom.h"

namespace tessaly {

inline constexpr const char* kTextAttribute = "text";
inline constexpr const char* kTextUnicode = "unicode";
inline constexpr const char* kWindows1252Attribute = "cp1252";
// On an Exif1 text packet: how many zero bytes end it in the file, where that
// is not the one zero a new packet gets (none, or padding of several), so a
// save gives the segment back at its old length.
inline constexpr const char* kPacketEndZerosAttribute = "zeros";

// The zero bytes that end a text packet's segment: as many as the mark says,
// one without it (a packet of an earlier document); a mark that is no number,
// or more than a segment holds, counts as absent.
std::size_t PacketEndZeroCount(XmlNode exif1);

// Eight hex digits that change with any change of the text.
std::string TextFingerprint(std::string_view text);

// Whether the document of node was made with the marks above.
bool HoldsUnicodeText(XmlNode node);

// The bytes a text of element goes back into: its Windows-1252 bytes in a
// document of an earlier version or while it still has its cp1252
// fingerprint, the packet's own encoding for an Exif1 packet marked with one
// (PacketEncoding.h), else its UTF-8 bytes.
std::string TextBytes(XmlNode element, std::string_view text);

// The text of a value read from bytes: as UTF-8 when they are valid UTF-8,
// else as Windows-1252, in which case windows1252 tells whether a byte above
// 7F was among them (the value then needs its cp1252 mark).
std::string DecodeText(std::string_view bytes, bool& windows1252);

}  // namespace tessaly
