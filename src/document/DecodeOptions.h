#pragma once
// What the reader keeps of a file. A part an option leaves out is reported as
// a change (ChangesMade), since a save would then drop it.
#include <cstdint>

namespace tessaly {

// What stands in a document where a binary value's hex was left out: an empty
// comment, which the parsed document holds as a comment node (so a reader of
// the tree can tell it from an empty value) and which no search word made of
// other characters than "<", ">", "!", "-" and hex digits can match.
inline constexpr const char* kHexLeftOut = "<!---->";

// What the file search and the report leave out when they may: the hex of
// values of more than this many bytes.
inline constexpr std::uint64_t kReadersHexUpTo = 128;

struct DecodeOptions {
  bool makerNotes = true;
  bool thumbnails = true;
  bool exif1 = true;  // FF E1 segments other than the Exif one (XMP packets, say)
  // 0: every binary value as hex. Otherwise a value of more bytes than this
  // (a thumbnail, a maker note, an ICC profile, an unknown segment) gives
  // kHexLeftOut in place of its hex: for a reader that knows it will not look
  // at that text (a word search, a report that reads other values), since
  // turning bytes into hex and parsing it back is most of a read's time.
  std::uint64_t hexUpTo = 0;
};

}  // namespace tessaly
