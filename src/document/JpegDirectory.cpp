// One TIFF directory of an Exif segment -> IFD entry elements.
//
// Directory at D = TIFF base + offset: 16-bit entry count N, N entries of 12
// bytes, 32-bit offset of the next directory. Entry: tag (2), field type (2),
// count (4), then 4 bytes holding the value when it fits, else the value's
// offset from the TIFF base.
#include <charconv>
#include <limits>

#include "common/Cp1252.h"
#include "document/HexText.h"
#include "document/JpegXml.h"

namespace tessaly {

namespace {

constexpr std::uint32_t kMaxEntries = 200;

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

bool isKeptAsHexTag(std::uint32_t tag) {
  // ComponentsConfiguration, FileSource, SceneType, CFAPattern.
  return tag == 0x9101 || tag == 0xA300 || tag == 0xA301 || tag == 0xA302;
}

}  // namespace

void JpegXml::DirectoryToXML(std::uint64_t base, std::uint64_t offset, bool gps) {
  // A recorded offset may come from any text of digits; past the end it reads nothing.
  const std::uint64_t D = offset > std::numeric_limits<std::uint64_t>::max() - base ? 0 : base + offset;
  const std::uint32_t N = ReadInteger(D);
  if (N == 0) return;
  if (N > kMaxEntries) {
    output_ += "IFD directory seems corrupted: more than 200 entries! ";
    output_ += ReadHexString(D, 100);
    return;
  }
  for (std::uint32_t i = 1; i <= N; ++i) {
    if (spent()) return;
    const std::uint64_t e = D + 2 + 12 * std::uint64_t{i - 1};
    const std::uint32_t tag = ReadInteger(e);
    if (tag == 0x927C && !codifyMakerNote_) {
      changesMade_ = true;
      continue;
    }
    // Tag 0 ends a directory, except in the GPS directory, where it is
    // GPSVersionID, usually its first entry.
    if (tag == 0 && !gps) break;
    const std::uint32_t type = ReadInteger(e + 2);
    const std::uint64_t count = ReadLong(e + 4);
    std::uint32_t code = type;
    const std::string text = entryText(base, e, tag, type, count, code);
    output_ += "<IFD";
    output_ += xmlAtt("id", hextext::word(tag));
    recordPosition(tag, text, e, count);
    output_ += xmlAtt("d", std::to_string(code));
    output_ += '>';
    output_ += text;
    output_ += "</IFD>\r\n";
  }
}

std::string JpegXml::entryText(std::uint64_t base, std::uint64_t e, std::uint32_t tag, std::uint32_t type,
                               std::uint64_t count, std::uint32_t& code) {
  const auto atOffset = [&] { return base + ReadLong(e + 8); };
  const auto length = [](std::uint64_t n) { return static_cast<std::int64_t>(n); };
  // A list of numbers stops at the first item whose first byte lies beyond the
  // end of the file, so a lying count cannot make the reader run on.
  const auto list = [&](std::uint64_t step, auto&& item) {
    std::string out;
    const std::uint64_t start = atOffset();
    for (std::uint64_t j = 0; j < count; ++j) {
      const std::uint64_t at = start + step * j;
      if (available(at) == 0) break;
      if (j > 0) out += ',';
      item(out, at);
    }
    return out;
  };

  switch (type) {
    case 1:  // BYTE
    case 6:  // SBYTE
      if (tag >= 0x9C9B && tag <= 0x9C9F) {
        code = 11;  // Windows Unicode text: without its terminating zero character
        return XMLSanitize(ReadUnicode(count < 5 ? e + 8 : atOffset(), length(count) - 2));
      }
      return ReadHexString(count < 5 ? e + 8 : atOffset(), length(count));
    case 2: {  // ASCII
      if (count < 5) return XMLSanitize(ReadString(e + 8, length(count)));
      // A value written without its terminating zero keeps its last character.
      const std::uint64_t at = atOffset();
      std::uint8_t last = 0;
      fetch(at + count - 1, 1, &last);
      return XMLSanitize(ReadString(at, length(last != 0 ? count : count - 1)));
    }
    case 3:  // SHORT
    case 8:  // SSHORT
      if (count == 1) return std::to_string(ReadInteger(e + 8));
      if (count == 2) return std::to_string(ReadInteger(e + 8)) + "," + std::to_string(ReadInteger(e + 10));
      return list(2, [&](std::string& out, std::uint64_t at) { appendNumber(out, ReadInteger(at)); });
    case 4:  // LONG
    case 9:  // SLONG
      if (count == 1) return std::to_string(ReadLong(e + 8));
      return list(4, [&](std::string& out, std::uint64_t at) { appendNumber(out, ReadLong(at)); });
    case 5:   // RATIONAL
    case 10:  // SRATIONAL
      return list(8, [&](std::string& out, std::uint64_t at) {
        appendNumber(out, ReadLong(at));
        out += '/';
        appendNumber(out, ReadLong(at + 4));
      });
    case 7:                                                       // UNDEFINED
      if (tag == 0x927C) return std::to_string(ReadLong(e + 8));  // the maker note's offset
      if (isKeptAsHexTag(tag)) {
        // Usually four bytes in the value field; a longer CFAPattern lies at its offset.
        return count > 4 ? ReadHexString(atOffset(), length(count)) : ReadHexString(e + 8, 4);
      }
      return count < 5 ? undefinedText(e + 8, count, true, code) : undefinedText(atOffset(), count, false, code);
    default:
      return {};
  }
}

// An UNDEFINED value is shown as text only when that text gives the value back
// unchanged: its bytes, trailing zeros dropped, hold no zero or control byte,
// and the text reading reaches the last of them (at an offset the text reads
// count - 1 bytes). Anything else is kept as the hex of all count bytes, d 1.
std::string JpegXml::undefinedText(std::uint64_t position, std::uint64_t count, bool inlineValue, std::uint32_t& code) {
  readFailure_.clear();
  std::string bytes = bytesAt(position, count);
  std::size_t used = bytes.size();
  while (used > 0 && bytes[used - 1] == '\0') --used;
  bool asHex = used > (inlineValue ? count : count - 1);
  for (std::size_t i = 0; i < used && !asHex; ++i) asHex = static_cast<std::uint8_t>(bytes[i]) < 32;
  if (asHex) {
    code = 1;
    return ReadHexString(position, static_cast<std::int64_t>(count));
  }
  std::string text;
  text.reserve(used);
  for (std::size_t i = 0; i < used; ++i) cp1252::appendByte(text, static_cast<std::uint8_t>(bytes[i]));
  return XMLSanitize(text);
}

void JpegXml::recordPosition(std::uint32_t tag, const std::string& text, std::uint64_t e, std::uint64_t count) {
  std::uint64_t v = 0;
  switch (tag) {
    case 0x8769:
      if (asNumber(text, v)) ExifOffset = v;
      break;
    case 0xA005:
      if (asNumber(text, v)) InteropOffset = v;
      break;
    case 0x8825:
      if (asNumber(text, v)) GpsOffset = v;
      break;
    case 0x927C:
      MakerNoteOffset = ReadLong(e + 8);
      MakerNoteLength = count;
      break;
    case 0x0201:
    case 0x0111:
      if (asNumber(text, v)) ThumbOffset = v;
      break;
    case 0x0202:
      if (asNumber(text, v)) ThumbLength = v;
      break;
    case 0x0117:
      if (asNumber(text, v)) {
        ThumbLength = ThumbLength > std::numeric_limits<std::uint64_t>::max() - v
                          ? std::numeric_limits<std::uint64_t>::max()
                          : ThumbLength + v;
      }
      break;
    default:
      break;
  }
}

}  // namespace tessaly
