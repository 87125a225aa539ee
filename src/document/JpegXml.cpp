// The reader's entry, its read primitives, the segment walk and the Exif
// segment. Positions are 1-based (the first byte of the file is 1) and exact
// 64-bit integers; every read stops at the end of the file.
#include "document/JpegXml.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "common/Cp1252.h"
#include "document/HexText.h"

namespace tessaly {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr std::size_t kChunk = 4096;

std::string hexNoLeadingZeros(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(v));
  return buf;
}

// A byte that ReadString keeps: tab, line feed, carriage return and 32 upwards.
bool keptByReadString(std::uint8_t b) { return b == 9 || b == 10 || b == 13 || b >= 32; }

}  // namespace

JpegXml::JpegXml() = default;
JpegXml::~JpegXml() = default;

void JpegXml::reset() {
  output_.clear();
  failure_.clear();
  readFailure_.clear();
  changesMade_ = false;
  overBudget_ = false;
  budget_ = std::numeric_limits<std::uint64_t>::max();
  IntelByteOrder = false;
  ExifOffset = InteropOffset = GpsOffset = MakerNoteOffset = MakerNoteLength = ThumbOffset = ThumbLength = 0;
}

void JpegXml::attach(ByteSource* src) {
  reset();
  picFile_.clear();
  codifyMakerNote_ = codifyThumb_ = codifyExif1_ = true;
  src_ = src;
}

void JpegXml::setOptions(bool pCodifyMakerNote, bool pCodifyThumb, bool pCodifyExif1) {
  codifyMakerNote_ = pCodifyMakerNote;
  codifyThumb_ = pCodifyThumb;
  codifyExif1_ = pCodifyExif1;
}

// ------------------------------------------------------------------ entry

std::string JpegXml::XMLtranslate(const std::string& picFile, bool pCodifyMakerNote, bool pCodifyThumb,
                                  bool pCodifyExif1, bool& ChangesMade) {
  reset();
  setOptions(pCodifyMakerNote, pCodifyThumb, pCodifyExif1);
  picFile_ = picFile;
  FileByteSource file;
  if (!file.open(picFile)) {
    failure_.raise(kFailureFile, std::string(std::strerror(errno)) + "  file=" + picFile);
    return {};
  }
  src_ = &file;
  std::string text = translate(picFile, ChangesMade);
  src_ = nullptr;
  return text;
}

std::string JpegXml::XMLtranslate(const std::string& picFile, std::string_view bytes, bool pCodifyMakerNote,
                                  bool pCodifyThumb, bool pCodifyExif1, bool& ChangesMade) {
  reset();
  setOptions(pCodifyMakerNote, pCodifyThumb, pCodifyExif1);
  picFile_ = picFile;
  MemoryByteSource memory(bytes);
  src_ = &memory;
  std::string text = translate(picFile, ChangesMade);
  src_ = nullptr;
  return text;
}

std::string JpegXml::translate(const std::string& picFile, bool& ChangesMade) {
  IntelByteOrder = false;
  if (ReadInteger(1) != 0xFFD8) {
    failure_.raise(kFailureFormat, "Not a JPEG file - hFFD8 expected at start of file " + picFile);
    return {};
  }
  const std::size_t slash = picFile.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : picFile.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? picFile : picFile.substr(slash + 1);
  output_.reserve(64 * 1024);
  output_ += "<JPEG d=\"1\"";
  output_ += xmlAtt("folder", folder);
  output_ += xmlAtt("fileName", name);
  output_ += '>';
  output_ += kCrLf;

  const std::uint64_t size = src_->size();
  // Offsets may point any number of directories and segments at the same bytes;
  // no real file comes near this much text, so it ends the read.
  budget_ = 16 * size + 16 * 1024 * 1024;
  std::uint64_t p = 3;
  std::uint64_t L = 0;
  bool sosFound = false;
  bool sosReadFailed = false;
  for (;;) {
    if (spent()) break;
    IntelByteOrder = false;
    const std::uint32_t marker = ReadInteger(p);
    L = ReadInteger(p + 2);
    if (marker == 0xFFE0) {
      MarkerScan(marker, L, "APP0", p);
    } else if (marker == 0xFFE1) {
      ExifSegmentToXML(L, p);
    } else if (marker == 0xFFDA) {
      MarkerScan(marker, L, "SOS", p);
      sosFound = true;
      sosReadFailed = readFailure_.isPending();
      break;
    } else if (marker < 0xFF01) {
      failure_.raise(kFailureFormat,
                     "Header seems corrupted - unknown Marker " + hexNoLeadingZeros(marker) + " " + picFile);
      break;
    } else {
      MarkerScan(marker, L, "APP1", p);
    }
    IntelByteOrder = false;
    p = p + 2 + L;
    if (p > size) {
      failure_.raise(kFailureFormat, "No StartOfStream marker found " + picFile);
      break;
    }
  }

  if (overBudget_) {
    failure_.raise(kFailureFormat, "Header seems corrupted - more metadata than the file can hold " + picFile);
  } else if (src_->failed()) {
    // A read error is no end of file: the text may miss data, so it gets no IMG
    // and cannot be written back.
    failure_.raise(kFailureFile, std::string(std::strerror(src_->errorNumber())) + "  file=" + picFile);
  } else if (sosFound) {
    if (sosReadFailed) {
      failure_.raise(readFailure_.failure());
    } else {
      p = p + 2 + L;
      // The start-of-scan segment must end inside the file, leaving at least the
      // two bytes of the end marker; otherwise the file is cut short.
      if (p + 1 > size) {
        failure_.raise(kFailureFormat, "No StartOfStream marker found " + picFile);
      } else {
        const std::int64_t length = static_cast<std::int64_t>(size) - static_cast<std::int64_t>(p) - 2;
        output_ += "<IMG";
        output_ += xmlAtt("offset", std::to_string(p));
        output_ += xmlAtt("length", std::to_string(length));
        output_ += " d=\"1\"></IMG>";
      }
    }
  }
  output_ += "</JPEG>";
  ChangesMade = changesMade_;
  return std::move(output_);
}

bool JpegXml::spent() {
  if (output_.size() > budget_) overBudget_ = true;
  return overBudget_;
}

// ------------------------------------------------------------------ raw access

std::uint64_t JpegXml::available(std::uint64_t Offset) const {
  if (src_ == nullptr || Offset == 0) return 0;
  const std::uint64_t size = src_->size();
  return Offset - 1 < size ? size - (Offset - 1) : 0;
}

std::size_t JpegXml::fetch(std::uint64_t Offset, std::size_t n, std::uint8_t* out) {
  if (src_ == nullptr || Offset == 0) return 0;
  return src_->read(Offset - 1, n, out);
}

std::string JpegXml::bytesAt(std::uint64_t Offset, std::uint64_t n) {
  std::string out(static_cast<std::size_t>(std::min(n, available(Offset))), '\0');
  out.resize(fetch(Offset, out.size(), reinterpret_cast<std::uint8_t*>(out.data())));
  return out;
}

void JpegXml::appendHex(std::string& out, std::uint64_t Offset, std::uint64_t n) {
  n = std::min(n, available(Offset));
  std::size_t at = out.size();
  out.resize(at + 2 * static_cast<std::size_t>(n));
  std::uint8_t buf[kChunk];
  while (n > 0) {
    const std::size_t got = fetch(Offset, static_cast<std::size_t>(std::min<std::uint64_t>(n, kChunk)), buf);
    if (got == 0) break;
    char* dst = out.data() + at;
    for (std::size_t i = 0; i < got; ++i) {
      hextext::put(dst + 2 * i, buf[i]);
    }
    at += 2 * got;
    Offset += got;
    n -= got;
  }
  out.resize(at);  // a file cut short under us delivers less
}

// ------------------------------------------------------------------ primitives

std::uint32_t JpegXml::ReadInteger(std::uint64_t Offset) {
  readFailure_.clear();
  std::uint8_t b[2] = {0, 0};
  fetch(Offset, 2, b);
  return IntelByteOrder ? (b[0] | b[1] << 8) : (b[0] << 8 | b[1]);
}

std::uint64_t JpegXml::ReadLong(std::uint64_t Offset) {
  readFailure_.clear();
  std::uint8_t b[4] = {0, 0, 0, 0};
  fetch(Offset, 4, b);
  if (IntelByteOrder) {
    return std::uint64_t{b[0]} | std::uint64_t{b[1]} << 8 | std::uint64_t{b[2]} << 16 | std::uint64_t{b[3]} << 24;
  }
  return std::uint64_t{b[3]} | std::uint64_t{b[2]} << 8 | std::uint64_t{b[1]} << 16 | std::uint64_t{b[0]} << 24;
}

std::string JpegXml::ReadString(std::uint64_t Offset, std::int64_t Length) {
  readFailure_.clear();
  std::string out;
  if (Length < 1) return out;
  std::uint64_t n = std::min(static_cast<std::uint64_t>(Length), available(Offset));
  std::uint8_t buf[kChunk];
  while (n > 0) {
    const std::size_t got = fetch(Offset, static_cast<std::size_t>(std::min<std::uint64_t>(n, kChunk)), buf);
    if (got == 0) break;
    for (std::size_t i = 0; i < got;) {
      // Runs of printable ASCII go in at once.
      std::size_t run = i;
      while (run < got && buf[run] >= 32 && buf[run] < 128) ++run;
      out.append(reinterpret_cast<const char*>(buf + i), run - i);
      if (run == got) break;
      const std::uint8_t b = buf[run];
      if (b == 0) return out;
      if (keptByReadString(b)) cp1252::appendByte(out, b);
      i = run + 1;
    }
    Offset += got;
    n -= got;
  }
  return out;
}

std::string JpegXml::ReadStringNull(std::uint64_t Offset) {
  readFailure_.clear();
  std::string out;
  std::uint8_t buf[256];
  for (;;) {
    const std::size_t got = fetch(Offset, sizeof buf, buf);
    if (got == 0) return out;
    for (std::size_t i = 0; i < got; ++i) {
      if (buf[i] == 0) return out;
      cp1252::appendByte(out, buf[i]);
    }
    Offset += got;
  }
}

// Windows writes its file properties as UTF-16 little-endian whatever the
// byte order of the Exif block, so these are always read that way. Zero units
// are skipped; a surrogate pair becomes the character it encodes; a lone
// surrogate and the non-characters FFFE and FFFF become U+FFFD; control units
// other than tab, line feed and carriage return are dropped, as ReadString
// drops control bytes (the document could not hold them).
std::string JpegXml::ReadUnicode(std::uint64_t Offset, std::int64_t Length) {
  readFailure_.clear();
  std::string out;
  if (Length < 2) return out;
  const std::uint64_t units = static_cast<std::uint64_t>(Length) / 2;
  // Units whose first byte lies in the file; a missing second byte reads as zero.
  const std::uint64_t present = std::min(units, (available(Offset) + 1) / 2);
  std::string bytes = bytesAt(Offset, present * 2);
  bytes.resize(static_cast<std::size_t>(present * 2), '\0');
  char32_t high = 0;
  auto flushHigh = [&] {
    if (high != 0) cp1252::appendUtf8(out, 0xFFFD);
    high = 0;
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t v = static_cast<std::uint8_t>(bytes[i]) | static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (v == 0) continue;
    if (v >= 0xD800 && v <= 0xDBFF) {
      flushHigh();
      high = v;
      continue;
    }
    if (v >= 0xDC00 && v <= 0xDFFF) {
      if (high != 0) {
        cp1252::appendUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (v - 0xDC00));
        high = 0;
      } else {
        cp1252::appendUtf8(out, 0xFFFD);
      }
      continue;
    }
    flushHigh();
    if (v < 32 && v != 9 && v != 10 && v != 13) continue;
    cp1252::appendUtf8(out, v == 0xFFFE || v == 0xFFFF ? 0xFFFD : v);
  }
  flushHigh();
  return out;
}

std::string JpegXml::ReadHexString(std::uint64_t Offset, std::int64_t Length) {
  readFailure_.clear();
  std::string out;
  if (Length < 1) {
    readFailure_.raise(kFailureFormat, "Nothing to read - length " + std::to_string(Length) + " at position " +
                                           std::to_string(Offset) + " " + picFile_);
    return out;
  }
  appendHex(out, Offset, static_cast<std::uint64_t>(Length));
  return out;
}

// ------------------------------------------------------------------ segments

void JpegXml::MarkerScan(std::uint32_t markNo, std::uint64_t markLen, const std::string& markName,
                         std::uint64_t pointer) {
  output_ += '<';
  output_ += markName;
  if (markName == "APP1") output_ += xmlAtt("id", hextext::word(markNo));
  output_ += " d=\"1\">";
  output_ += ReadHexString(pointer + 4, static_cast<std::int64_t>(markLen) - 2);
  output_ += "</";
  output_ += markName;
  output_ += '>';
  output_ += kCrLf;
}

// Segment layout: FF E1, 16-bit length, "Exif" 00 00, then the TIFF header at
// pointer + 10: byte order "II"/"MM", 42, 32-bit offset of IFD0. Every offset
// in the TIFF structure counts from that header.
void JpegXml::ExifSegmentToXML(std::uint64_t markLen, std::uint64_t pointer) {
  ExifOffset = InteropOffset = GpsOffset = MakerNoteOffset = MakerNoteLength = ThumbOffset = ThumbLength = 0;
  const std::uint64_t base = pointer + 10;
  const std::string identifier = ReadStringNull(pointer + 4);
  if (identifier != "Exif") {
    if (codifyExif1_) {
      Exif1SegmentToXML(markLen, pointer, identifier);
    } else {
      changesMade_ = true;
    }
    return;
  }

  const std::string order = ReadString(base, 2);
  output_ += "<Exif id=\"FFE1\"";
  output_ += xmlAtt("byteSeq", order);
  output_ += " d=\"7\">";
  output_ += kCrLf;
  IntelByteOrder = order == "II";
  const std::uint64_t ifd0 = ReadLong(base + 4);
  const std::uint64_t entries = ReadInteger(base + ifd0);
  const std::uint64_t ifd1 = ReadLong(base + ifd0 + 2 + 12 * entries);
  DirectoryToXML(base, ifd0);

  constexpr std::uint64_t kMaxLength = std::numeric_limits<std::int64_t>::max();
  if (ExifOffset > 0) {
    output_ += "<IFDE d=\"2\">";
    DirectoryToXML(base, ExifOffset);
    if (MakerNoteOffset > 0) {
      output_ += "<MAKE d=\"1\">";
      output_ +=
          ReadHexString(base + MakerNoteOffset, static_cast<std::int64_t>(std::min(MakerNoteLength, kMaxLength)));
      output_ += "</MAKE>";
      output_ += kCrLf;
    }
    output_ += "</IFDE>";
  }
  if (InteropOffset > 0) {
    output_ += "<IFDI d=\"2\">";
    DirectoryToXML(base, InteropOffset);
    output_ += "</IFDI>";
  }
  if (GpsOffset > 0) {
    output_ += "<IFDG d=\"2\">";
    DirectoryToXML(base, GpsOffset, true);
    output_ += "</IFDG>";
  }
  if (ifd1 > 0) {
    if (codifyThumb_) {
      output_ += "<IFD1 d=\"2\">";
      DirectoryToXML(base, ifd1);
      if (ThumbLength > 0) {
        output_ += "<THUM d=\"1\">";
        const std::uint64_t at = ThumbOffset > kMaxLength ? kMaxLength : base + ThumbOffset;
        output_ += ReadHexString(at, static_cast<std::int64_t>(std::min(ThumbLength, kMaxLength)));
        output_ += "</THUM>";
      }
      output_ += "</IFD1>";
    } else {
      changesMade_ = true;
    }
  }
  output_ += "</Exif>";
  output_ += kCrLf;
}

// An FF E1 segment with another identifier: identifier, zero byte, data up to
// the end of the segment. Text packets become Exif1 text; a segment whose data
// the text form would alter (zero or control bytes, or an identifier without
// its zero byte inside the segment) is kept as hex so that it is written back
// byte for byte.
void JpegXml::Exif1SegmentToXML(std::uint64_t markLen, std::uint64_t pointer, const std::string& identifier) {
  const std::string idBytes = cp1252::utf8ToBytes(identifier);
  const std::uint64_t segmentEnd = pointer + 2 + markLen;  // first position after the segment
  const std::uint64_t zeroAt = pointer + 4 + idBytes.size();
  bool binary = zeroAt >= segmentEnd;
  for (unsigned char b : idBytes) binary = binary || b < 32;
  if (!binary) {
    std::string data = bytesAt(zeroAt + 1, segmentEnd - (zeroAt + 1));
    while (!data.empty() && data.back() == '\0') data.pop_back();
    binary = std::any_of(data.begin(), data.end(),
                         [](char c) { return c == 0 || !keptByReadString(static_cast<std::uint8_t>(c)); });
  }
  if (binary) {
    MarkerScan(0xFFE1, markLen, "APP1", pointer);
    return;
  }
  const std::uint64_t k = idBytes.size() + 5;
  const std::string text = ReadString(pointer + k, static_cast<std::int64_t>(markLen + 2 - k));
  output_ += "<Exif1 id=\"FFE1\"";
  output_ += xmlAtt("ns", identifier);
  output_ += " d=\"2\">";
  output_ += kCrLf;
  output_ += "<![CDATA[";
  // "]]>" would end the section early, and a carriage return would come back
  // from the parser as a line feed: both are written outside the section.
  std::size_t from = 0;
  for (;;) {
    std::size_t at = from;
    while (at < text.size() && text[at] != ']' && text[at] != '\r') ++at;
    if (at == text.size()) {
      output_.append(text, from, std::string::npos);
      break;
    }
    if (text[at] == '\r') {
      output_.append(text, from, at - from);
      output_ += "]]>&#13;<![CDATA[";
      from = at + 1;
    } else if (text.compare(at, 3, "]]>") == 0) {
      output_.append(text, from, at + 2 - from);
      output_ += "]]><![CDATA[>";
      from = at + 3;
    } else {
      output_.append(text, from, at + 1 - from);
      from = at + 1;
    }
  }
  output_ += "]]></Exif1>";
  output_ += kCrLf;
}

}  // namespace tessaly
