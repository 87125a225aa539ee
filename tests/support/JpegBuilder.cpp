/*
 * Builds TIFF structures and JPEG files as byte strings. Directory calls only record entries and
 * indexes; offsets are worked out by layout() when build() runs, so an entry may refer to a
 * directory or block that is added or filled later. build() then has to write the same pieces, in
 * the same order and sizes, that layout() counted. JpegBuilder appends at once instead, so the
 * order of its calls is the order in the file.
 */
#include "support/JpegBuilder.h"

#include <stdexcept>

namespace tessaly::test {

std::string be16(std::uint16_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; }
std::string le16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string be32(std::uint32_t v) { return be16(static_cast<std::uint16_t>(v >> 16)) + be16(v & 0xFFFF); }
std::string le32(std::uint32_t v) { return le16(v & 0xFFFF) + le16(static_cast<std::uint16_t>(v >> 16)); }

std::string hexBytes(const std::string& hex) {
  std::string out;
  // The high digit waiting for its partner, or -1 between bytes. A blank leaves it alone, so "4 A"
  // still gives the one byte 4A.
  int pending = -1;
  for (char c : hex) {
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c == ' ') {
      continue;
    } else {
      throw std::invalid_argument("hexBytes: not a hex digit in " + hex);
    }
    if (pending < 0) {
      pending = d;
    } else {
      out.push_back(static_cast<char>(pending * 16 + d));
      pending = -1;
    }
  }
  if (pending >= 0) throw std::invalid_argument("hexBytes: odd number of digits in " + hex);
  return out;
}

std::string utf16(const std::u16string& text, bool bigEndian) {
  std::string out;
  // No byte-order mark or terminating zero is added; a caller that needs one puts it into text.
  for (char16_t c : text) out += bigEndian ? be16(c) : le16(c);
  return out;
}

// ---------------------------------------------------------------- directories

using Directory = TiffBuilder::Directory;

Directory& Directory::entry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::string value,
                            Place place) {
  Entry e;
  e.tag = tag;
  e.type = type;
  e.count = count;
  e.value = std::move(value);
  e.place = place;
  entries_.push_back(std::move(e));
  return *this;
}

Directory& Directory::field(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t valueField) {
  Entry e;
  e.tag = tag;
  e.type = type;
  e.count = count;
  // This number takes precedence over value bytes in layout() and build(), so it is written as
  // given and takes no room in the data area.
  e.valueField = valueField;
  entries_.push_back(std::move(e));
  return *this;
}

Directory& Directory::ascii(std::uint16_t tag, const std::string& text) {
  // The zero counts towards the size: "abc" fills the four-byte field exactly, while "Canon" makes
  // six bytes and goes to the data area.
  return entry(tag, kAscii, static_cast<std::uint32_t>(text.size() + 1), text + std::string(1, '\0'));
}

Directory& Directory::bytes(std::uint16_t tag, const std::string& value, std::uint16_t type) {
  return entry(tag, type, static_cast<std::uint32_t>(value.size()), value);
}

Directory& Directory::undefined(std::uint16_t tag, const std::string& value) { return bytes(tag, value, kUndefined); }

Directory& Directory::shorts(std::uint16_t tag, std::initializer_list<std::uint16_t> values, std::uint16_t type) {
  std::string v;
  // Each number gets the directory's byte order here. Two shorts still fit in the value field; a
  // third moves them all to the data area.
  for (auto x : values) v += u16(x);
  return entry(tag, type, static_cast<std::uint32_t>(values.size()), v);
}

Directory& Directory::longs(std::uint16_t tag, std::initializer_list<std::uint32_t> values, std::uint16_t type) {
  std::string v;
  for (auto x : values) v += u32(x);
  return entry(tag, type, static_cast<std::uint32_t>(values.size()), v);
}

Directory& Directory::rationals(std::uint16_t tag,
                                std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> values,
                                std::uint16_t type) {
  std::string v;
  for (auto [n, d] : values) v += u32(n) + u32(d);
  // One rational takes eight bytes and never fits the field. Forcing Offset makes even an empty
  // list write an offset.
  return entry(tag, type, static_cast<std::uint32_t>(values.size()), v, Place::Offset);
}

Directory& Directory::pointer(std::uint16_t tag, std::size_t directoryIndex) {
  Entry e;
  e.tag = tag;
  e.type = kLong;
  e.count = 1;
  // The index is first checked in build(), where at() throws if no such directory exists by then.
  e.directoryRef = directoryIndex;
  entries_.push_back(std::move(e));
  return *this;
}

Directory& Directory::blockOffset(std::uint16_t tag, std::size_t blockIndex) {
  return blockEntry(tag, kLong, 1, blockIndex);
}

Directory& Directory::blockEntry(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::size_t blockIndex) {
  Entry e;
  e.tag = tag;
  e.type = type;
  e.count = count;
  e.blockRef = blockIndex;
  entries_.push_back(std::move(e));
  return *this;
}

Directory& Directory::next(std::size_t directoryIndex) {
  next_ = directoryIndex;
  return *this;
}

Directory& Directory::nextOffset(std::uint32_t offset) {
  nextOffset_ = offset;
  return *this;
}

Directory& Directory::countField(std::uint16_t count) {
  countField_ = count;
  return *this;
}

// ---------------------------------------------------------------- TIFF

TiffBuilder::TiffBuilder(bool bigEndian) : bigEndian_(bigEndian), orderMark_(bigEndian ? "MM" : "II") {}

std::size_t TiffBuilder::directory() {
  // Appending to a deque keeps references to its elements valid, so a Directory& from at()
  // survives later directory() calls.
  dirs_.push_back(Directory(bigEndian_));
  return dirs_.size() - 1;
}

std::size_t TiffBuilder::block(std::string bytes) {
  blocks_.push_back(std::move(bytes));
  return blocks_.size() - 1;
}

TiffBuilder& TiffBuilder::orderMark(std::string mark) {
  orderMark_ = std::move(mark);
  return *this;
}

TiffBuilder& TiffBuilder::headerOffset(std::uint32_t offset) {
  headerOffset_ = offset;
  return *this;
}

namespace {
bool goesToDataArea(TiffBuilder::Place place, std::size_t size) {
  using Place = TiffBuilder::Place;
  // layout() and build() share this test so that they agree on which values leave their field:
  // four bytes stay, five go.
  return place == Place::Offset || (place == Place::Auto && size > 4);
}
}  // namespace

// Layout: 8-byte header, the directories in index order (2 + 12 n + 4 bytes
// each), the values that do not fit in their field (each at an even offset, in
// entry order), then the blocks (each at an even offset).
TiffBuilder::Layout TiffBuilder::layout() const {
  Layout l;
  std::uint32_t pos = 8;
  for (const auto& d : dirs_) {
    l.dirOffsets.push_back(pos);
    // With two entries in directory 0 and one in directory 1, the directories start at 8 and 38,
    // and the data area at 56.
    pos += static_cast<std::uint32_t>(2 + 12 * d.entries_.size() + 4);
  }
  l.dataStart = pos;
  for (const auto& d : dirs_) {
    for (const auto& e : d.entries_) {
      // These conditions mirror the branches in build(); if they differed, block offsets would no
      // longer match the bytes written.
      if (!e.valueField && !e.directoryRef && !e.blockRef && goesToDataArea(e.place, e.value.size())) {
        pos += static_cast<std::uint32_t>(e.value.size() + (e.value.size() & 1));
      }
    }
  }
  for (const auto& b : blocks_) {
    l.blockOffsets.push_back(pos);
    pos += static_cast<std::uint32_t>(b.size() + (b.size() & 1));
  }
  return l;
}

// The layout is computed afresh on each call, so an offset taken before more entries are added can
// differ from the final one.
std::uint32_t TiffBuilder::directoryOffset(std::size_t index) const { return layout().dirOffsets.at(index); }
std::uint32_t TiffBuilder::blockOffset(std::size_t index) const { return layout().blockOffsets.at(index); }

std::string TiffBuilder::build() const {
  const Layout l = layout();
  // layout() assumes an eight-byte header, which holds for a two-character mark. The mark does not
  // affect the byte order of the numbers. Without directories the offset is 0.
  std::string out = orderMark_ + u16(42) + u32(headerOffset_ ? *headerOffset_ : (dirs_.empty() ? 0 : l.dirOffsets[0]));
  std::string data;
  for (const auto& d : dirs_) {
    // An overriding count changes only this number; all recorded entries are still written and
    // laid out.
    out += u16(d.countField_ ? *d.countField_ : static_cast<std::uint16_t>(d.entries_.size()));
    for (const auto& e : d.entries_) {
      out += u16(e.tag) + u16(e.type) + u32(e.count);
      if (e.valueField) {
        out += u32(*e.valueField);
      } else if (e.directoryRef) {
        out += u32(l.dirOffsets.at(*e.directoryRef));
      } else if (e.blockRef) {
        out += u32(l.blockOffsets.at(*e.blockRef));
      } else if (goesToDataArea(e.place, e.value.size())) {
        // data holds the earlier values with their padding: if it starts at 56 and the first value
        // has five bytes, the next goes to 62.
        out += u32(static_cast<std::uint32_t>(l.dataStart + data.size()));
        data += e.value;
        if (e.value.size() & 1) data.push_back('\0');
      } else {
        if (e.value.size() > 4) throw std::invalid_argument("TiffBuilder: inline value longer than four bytes");
        // Short values sit at the start of the field in both byte orders: a big-endian short 1
        // becomes 00 01 00 00.
        out += e.value + std::string(4 - e.value.size(), '\0');
      }
    }
    std::uint32_t next = 0;
    if (d.nextOffset_) next = *d.nextOffset_;
    // A directory index wins over a raw offset when both are set; with neither, 0 ends the chain.
    if (d.next_) next = l.dirOffsets.at(*d.next_);
    out += u32(next);
  }
  out += data;
  for (const auto& b : blocks_) {
    out += b;
    if (b.size() & 1) out.push_back('\0');
  }
  return out;
}

// ---------------------------------------------------------------- JPEG

JpegBuilder::JpegBuilder(bool soi) {
  if (soi) bytes_ = "\xFF\xD8";
}

JpegBuilder& JpegBuilder::segment(std::uint16_t marker, const std::string& payload) {
  // The length field counts its own two bytes, so 65533 is the largest payload that 16 bits can
  // describe.
  if (payload.size() > 65533) throw std::invalid_argument("JpegBuilder: segment payload too long");
  return segmentWithLength(marker, static_cast<std::uint16_t>(payload.size() + 2), payload);
}

JpegBuilder& JpegBuilder::segmentWithLength(std::uint16_t marker, std::uint16_t lengthField,
                                            const std::string& payload) {
  bytes_ += be16(marker) + be16(lengthField) + payload;
  return *this;
}

JpegBuilder& JpegBuilder::app0() { return segment(0xFFE0, hexBytes("4A46494600 0101 00 0001 0001 00 00")); }

JpegBuilder& JpegBuilder::exif(const TiffBuilder& tiff) { return exifBytes(tiff.build()); }

JpegBuilder& JpegBuilder::exifBytes(const std::string& tiffBytes) {
  // The explicit 6 keeps both zero bytes, at which a plain C string would end. It leaves 65527
  // bytes for the TIFF structure.
  return segment(0xFFE1, std::string("Exif\0\0", 6) + tiffBytes);
}

JpegBuilder& JpegBuilder::app1(const std::string& identifier, const std::string& data) {
  return segment(0xFFE1, identifier + std::string(1, '\0') + data);
}

JpegBuilder& JpegBuilder::sos() { return sos(hexBytes("01 0100 00 3F 00")); }

JpegBuilder& JpegBuilder::sos(const std::string& payload) { return segment(0xFFDA, payload); }

JpegBuilder& JpegBuilder::imageData(const std::string& bytes) { return raw(bytes); }

JpegBuilder& JpegBuilder::eoi() { return raw("\xFF\xD9"); }

// Bytes go in unchanged, for imageData() too: an FF there gets no stuffed 00 and can read as a
// marker.
JpegBuilder& JpegBuilder::raw(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

JpegBuilder& JpegBuilder::finish() { return sos().imageData(hexBytes("12 34 56 78")).eoi(); }

}  // namespace tessaly::test
