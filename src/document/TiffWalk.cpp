#include "document/TiffWalk.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "common/Cp1252.h"
#include "common/TextEncoding.h"
#include "common/XmlLibrary.h"

namespace tessaly {

namespace {

constexpr std::uint64_t kMaxLength = std::numeric_limits<std::int64_t>::max();

void appendNumber(std::string& out, std::uint64_t v) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, end);
}

// An entry text taken as one decimal number; false when it is none (a list,
// a rational, empty, or too large).
bool asNumber(const std::string& text, std::uint64_t& value) {
  if (text.empty()) return false;
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = v;
  return true;
}

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

std::uint64_t saturatingProduct(std::uint64_t a, std::uint64_t b) {
  return a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a ? std::numeric_limits<std::uint64_t>::max()
                                                                     : a * b;
}

class TiffWalker {
 public:
  TiffWalker(ReadState& state, std::uint64_t base, ByteOrder order, TiffVisitor& visitor)
      : state_(state), bytes_(state.bytes), base_(base), order_(order), visitor_(visitor) {}

  void walk();

 private:
  std::uint32_t integer(std::uint64_t at) { return bytes_.ReadInteger(at, order_); }
  std::uint64_t longAt(std::uint64_t at) { return bytes_.ReadLong(at, order_); }

  void directory(ExifDirectory which, std::uint64_t offset, bool tagZeroIsEntry);
  // Entry rendering by field type; code may change (UNDEFINED kept as hex).
  std::string entryText(std::uint64_t e, std::uint16_t traits, std::uint32_t type, std::uint64_t count,
                        std::uint32_t& code);
  std::string undefinedText(std::uint64_t position, std::uint64_t count, bool inlineValue, std::uint32_t& code);
  // The text as the file meant it; marks a Windows-1252 text.
  std::string meant(std::string bytes);
  // The bytes of the text ReadString reads there, whose characters are these
  // bytes through Windows-1252: up to the first zero byte, without the
  // control bytes it drops.
  std::string stringBytes(std::uint64_t position, std::int64_t length);
  // The hex of the value's bytes; "" and a mark where the reader leaves it out.
  std::string hex(std::uint64_t position, std::int64_t length);
  void recordPosition(std::uint32_t tag, std::uint16_t traits, const std::string& text, std::uint64_t e,
                      std::uint64_t count);

  ReadState& state_;
  ByteReader& bytes_;
  const std::uint64_t base_;
  const ByteOrder order_;
  TiffVisitor& visitor_;
  // Offsets (from the TIFF header) and lengths found while walking directories.
  std::array<std::uint64_t, std::size(kExifDirectories)> directoryOffset_{};
  std::uint64_t makerNoteOffset_ = 0;
  std::uint64_t makerNoteLength_ = 0;
  std::uint64_t thumbOffset_ = 0;
  std::uint64_t thumbLength_ = 0;
  // The fingerprint of the entry text read as Windows-1252; "" for any other.
  std::string windows1252Mark_;
  // Whether the entry's hex was left out (DecodeOptions::hexUpTo).
  bool hexLeftOut_ = false;
  // Whether the entry's text is numbers or hex (false for a text value).
  bool plain_ = true;
};

void TiffWalker::walk() {
  const std::uint64_t ifd0 = longAt(base_ + 4);
  const std::uint64_t entries = integer(base_ + ifd0);
  // IFD1 is the directory IFD0 links as its next one.
  directoryOffset_[static_cast<std::size_t>(ExifDirectory::Ifd1)] = longAt(base_ + ifd0 + 2 + 12 * entries);
  directory(ExifDirectory::Ifd0, ifd0, false);

  for (const ExifDirectoryRow& row : kExifDirectories) {
    if (row.directory == ExifDirectory::Ifd0) continue;
    const std::uint64_t offset = directoryOffset_[static_cast<std::size_t>(row.directory)];
    if (offset == 0) continue;
    const bool thumbnailDirectory = TagWith(row.directory, kThumbOffset) != 0;
    if (thumbnailDirectory && !state_.options.thumbnails) {
      state_.changesMade = true;
      continue;
    }
    visitor_.openDirectory(row);
    directory(row.directory, offset, row.tagZeroIsEntry);
    if (TagWith(row.directory, kMakerNote) != 0 && makerNoteOffset_ > 0) {
      visitor_.makerNote(base_ + makerNoteOffset_, makerNoteLength_);
    }
    if (thumbnailDirectory && thumbLength_ > 0) {
      visitor_.thumbnail(thumbOffset_ > kMaxLength ? kMaxLength : base_ + thumbOffset_, thumbLength_);
    }
    visitor_.closeDirectory(row);
  }
}

void TiffWalker::directory(ExifDirectory which, std::uint64_t offset, bool tagZeroIsEntry) {
  // A recorded offset may come from any text of digits; past the end it reads nothing.
  const std::uint64_t D = offset > std::numeric_limits<std::uint64_t>::max() - base_ ? 0 : base_ + offset;
  const std::uint32_t N = integer(D);
  if (D != 0) visitor_.directoryAt(which, offset, N);
  if (N == 0) return;
  if (N > kMaxDirectoryEntries) {
    visitor_.corruptDirectory(which, D);
    return;
  }
  TiffEntry item;
  item.directory = which;
  for (std::uint32_t i = 1; i <= N; ++i) {
    if (state_.spent()) return;
    const std::uint64_t e = D + 2 + 12 * std::uint64_t{i - 1};
    const std::uint32_t tag = integer(e);
    const std::uint16_t traits = TagTraits(static_cast<std::uint16_t>(tag));
    if (!state_.options.makerNotes && (traits & kMakerNote)) {
      state_.changesMade = true;
      continue;
    }
    // Tag 0 ends a directory, except in the GPS directory, where it is
    // GPSVersionID, usually its first entry.
    if (tag == 0 && !tagZeroIsEntry) break;
    const std::uint32_t type = integer(e + 2);
    const std::uint64_t count = longAt(e + 4);
    EntryText text;
    text.code = type;
    windows1252Mark_.clear();
    hexLeftOut_ = false;
    plain_ = true;
    text.text = entryText(e, traits, type, count, text.code);
    text.hexLeftOut = hexLeftOut_;
    text.plain = plain_;
    recordPosition(tag, traits, text.text, e, count);
    text.windows1252Mark = std::move(windows1252Mark_);
    item.index = i - 1;
    item.tag = static_cast<std::uint16_t>(tag);
    item.type = TiffTypeOf(type);
    item.count = count;
    item.at = e - base_;
    item.valueSize = saturatingProduct(TiffItemSize(item.type), count);
    item.valueAt = item.inlined() ? item.at + 8 : longAt(e + 8);
    visitor_.entry(item, text);
  }
}

std::string TiffWalker::entryText(std::uint64_t e, std::uint16_t traits, std::uint32_t type, std::uint64_t count,
                                  std::uint32_t& code) {
  const auto atOffset = [&] { return base_ + longAt(e + 8); };
  const auto length = [](std::uint64_t n) { return static_cast<std::int64_t>(n); };
  // A list of numbers stops at the first item whose first byte lies beyond the
  // end of the file, so a lying count cannot make the reader run on.
  const auto list = [&](std::uint64_t step, auto&& item) {
    std::string out;
    const std::uint64_t start = atOffset();
    for (std::uint64_t j = 0; j < count; ++j) {
      const std::uint64_t at = start + step * j;
      if (bytes_.available(at) == 0) break;
      if (j > 0) out += ',';
      item(out, at);
    }
    return out;
  };

  switch (type) {
    case 1:  // BYTE
    case 6:  // SBYTE
      if (traits & kWindowsUtf16) {
        code = 11;  // Windows Unicode text: without its terminating zero character
        plain_ = false;
        return bytes_.ReadUnicode(count < 5 ? e + 8 : atOffset(), length(count) - 2);
      }
      return hex(count < 5 ? e + 8 : atOffset(), length(count));
    case 2:      // ASCII
    case 129: {  // UTF-8 (Exif 3.0)
      if (count < 5) return meant(stringBytes(e + 8, length(count)));
      // A value written without its terminating zero keeps its last character.
      const std::uint64_t at = atOffset();
      std::uint8_t last = 0;
      bytes_.fetch(at + count - 1, 1, &last);
      return meant(stringBytes(at, length(last != 0 ? count : count - 1)));
    }
    case 3:  // SHORT
    case 8:  // SSHORT
      if (count == 1) return std::to_string(integer(e + 8));
      if (count == 2) return std::to_string(integer(e + 8)) + "," + std::to_string(integer(e + 10));
      return list(2, [&](std::string& out, std::uint64_t at) { appendNumber(out, integer(at)); });
    case 4:  // LONG
    case 9:  // SLONG
      if (count == 1) return std::to_string(longAt(e + 8));
      return list(4, [&](std::string& out, std::uint64_t at) { appendNumber(out, longAt(at)); });
    case 5:   // RATIONAL
    case 10:  // SRATIONAL
      return list(8, [&](std::string& out, std::uint64_t at) {
        appendNumber(out, longAt(at));
        out += '/';
        appendNumber(out, longAt(at + 4));
      });
    case 7:                                                           // UNDEFINED
      if (traits & kMakerNote) return std::to_string(longAt(e + 8));  // the maker note's offset
      if (traits & kKeptAsHex) {
        // Usually four bytes in the value field; a longer CFAPattern lies at
        // its offset. A shorter value (FileSource, count 1) is its count bytes
        // only: the rest of the value field is no part of it.
        if (count > 4) return hex(atOffset(), length(count));
        return hex(e + 8, count < 4 ? length(count) : 4);
      }
      return count < 5 ? undefinedText(e + 8, count, true, code) : undefinedText(atOffset(), count, false, code);
    default:
      // A type this reader does not decode (0, or above 12) keeps the raw
      // bytes of its count and its value field, in the block's order, so that
      // the entry goes back exactly as it was.
      if (type == 0 || type > 12) {
        code = type;
        return hex(e + 4, 8);
      }
      return {};
  }
}

// An UNDEFINED value is shown as text only when that text gives the value back
// unchanged: its bytes hold no zero or control byte, and the text reading
// reaches the last of them (at an offset the text reads count - 1 bytes).
// Anything else is kept as the hex of all count bytes, d 1: also a value that
// ends in zero bytes (an empty UserComment), whose length the text would lose.
std::string TiffWalker::undefinedText(std::uint64_t position, std::uint64_t count, bool inlineValue,
                                      std::uint32_t& code) {
  bytes_.clearReadFailure();
  std::string bytes = bytes_.bytesAt(position, count);
  const std::size_t used = bytes.size();
  bool asHex = used > (inlineValue ? count : count - 1) || (used > 0 && bytes[used - 1] == '\0');
  for (std::size_t i = 0; i < used && !asHex; ++i) asHex = static_cast<std::uint8_t>(bytes[i]) < 32;
  if (asHex) {
    code = 1;
    return hex(position, static_cast<std::int64_t>(count));
  }
  return meant(std::move(bytes));
}

std::string TiffWalker::stringBytes(std::uint64_t position, std::int64_t length) {
  bytes_.clearReadFailure();
  if (length < 1) return {};
  std::string copied;
  std::string_view raw;
  const auto n = static_cast<std::uint64_t>(length);
  if (std::optional<std::string_view> view = bytes_.viewAt(position, n)) {
    raw = *view;
  } else {
    copied = bytes_.bytesAt(position, n);
    raw = copied;
  }
  raw = raw.substr(0, raw.find('\0'));
  if (AllKeptByReadString(raw)) return std::string(raw);
  std::string kept;
  kept.reserve(raw.size());
  for (const char c : raw) {
    if (KeptByReadString(static_cast<std::uint8_t>(c))) kept.push_back(c);
  }
  return kept;
}

std::string TiffWalker::hex(std::uint64_t position, std::int64_t length) {
  std::string out;
  if (!bytes_.AppendHexString(out, position, length)) hexLeftOut_ = true;
  return out;
}

std::string TiffWalker::meant(std::string bytes) {
  plain_ = false;
  bool windows1252 = false;
  // Valid UTF-8 (most values) is the text as it is.
  std::string text = cp1252::isValidUtf8(bytes) ? std::move(bytes) : DecodeText(bytes, windows1252);
  // UTF-8 holding a character no document can hold (U+FFFE, U+FFFF, both
  // written EF BF ..) is read through Windows-1252 instead: the value stays
  // readable, its fingerprint writes it back as the same bytes, and the
  // document still loads.
  if (!windows1252 && text.find('\xEF') != std::string::npos && !xmllib::isXmlText(text)) {
    text = cp1252::bytesToUtf8(text);
    windows1252 = true;
  }
  if (windows1252) windows1252Mark_ = TextFingerprint(text);
  return text;
}

void TiffWalker::recordPosition(std::uint32_t tag, std::uint16_t traits, const std::string& text, std::uint64_t e,
                                std::uint64_t count) {
  std::uint64_t v = 0;
  if (traits & kPointer) {
    if (asNumber(text, v))
      directoryOffset_[static_cast<std::size_t>(*PointerTarget(static_cast<std::uint16_t>(tag)))] = v;
  } else if (traits & kMakerNote) {
    makerNoteOffset_ = longAt(e + 8);
    makerNoteLength_ = count;
  } else if (traits & kThumbOffset) {
    if (asNumber(text, v)) thumbOffset_ = v;
  } else if (traits & kThumbLength) {
    // One length for a JPEG thumbnail; the strips' lengths add up.
    if (asNumber(text, v)) thumbLength_ = (traits & kStrips) ? saturatingAdd(thumbLength_, v) : v;
  }
}

}  // namespace

void WalkTiff(ReadState& state, std::uint64_t base, ByteOrder order, TiffVisitor& visitor) {
  TiffWalker(state, base, order, visitor).walk();
}

}  // namespace tessaly
