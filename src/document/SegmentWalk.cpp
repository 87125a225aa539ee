// The segment walk: the markers and lengths of the file's segments, the
// FF E1 packets and the image data's location. Positions are 1-based (the
// first byte of the file is 1); every read stops at the end of the file.
#include "document/SegmentWalk.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "common/Cp1252.h"
#include "common/HexText.h"
#include "common/PacketEncoding.h"
#include "common/TextEncoding.h"
#include "document/DirectoryDecoder.h"
#include "document/XmlEscape.h"

namespace tessaly {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr ByteOrder kJpegOrder = ByteOrder::BigEndian;
// The identifier of the segment that holds the XMP packet.
constexpr std::string_view kXmpIdentifier = "http://ns.adobe.com/xap/1.0/";

std::string hexNoLeadingZeros(std::uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(v));
  return buf;
}

void MarkerScan(ReadState& state, std::uint32_t markNo, std::uint64_t markLen, const std::string& markName,
                std::uint64_t pointer) {
  state.output += '<';
  state.output += markName;
  if (markName == "APP1") state.output += xmlAtt("id", hextext::word(markNo));
  state.output += " d=\"1\">";
  state.bytes.AppendHexString(state.output, pointer + 4, static_cast<std::int64_t>(markLen) - 2);
  state.output += "</";
  state.output += markName;
  state.output += '>';
  state.output += kCrLf;
}

// An FF E1 segment with another identifier: identifier, zero byte, data up to
// the end of the segment. Text packets become Exif1 text (an XMP packet in
// UTF-16 or UTF-32 as its characters, marked with its encoding); a segment
// whose data the text form would alter (zero or control bytes, or an
// identifier without its zero byte inside the segment) is kept as hex so that
// it is written back byte for byte.
void Exif1SegmentToXML(ReadState& state, std::uint64_t markLen, std::uint64_t pointer, const std::string& identifier) {
  const std::string idBytes = cp1252::utf8ToBytes(identifier);
  const std::uint64_t segmentEnd = pointer + 2 + markLen;  // first position after the segment
  const std::uint64_t zeroAt = pointer + 4 + idBytes.size();
  bool binary = zeroAt >= segmentEnd;
  for (unsigned char b : idBytes) binary = binary || b < 32;
  std::size_t endZeros = 0;  // zero bytes after the text, up to the end of the segment
  // The packet's bytes: text when no byte of them is one a text cannot hold.
  std::string data;
  // An XMP packet may come in UTF-16 or UTF-32; it is held as its characters.
  PacketEncoding encoding = PacketEncoding::Utf8;
  std::string text;
  bool windows1252 = false;
  if (!binary) {
    data = state.bytes.bytesAt(zeroAt + 1, segmentEnd - (zeroAt + 1));
    while (!data.empty() && data.back() == '\0') data.pop_back(), ++endZeros;
    if (identifier == kXmpIdentifier) encoding = DetectPacketEncoding(data);
    if (encoding == PacketEncoding::Utf8) {
      binary = !AllKeptByReadString(data);
      // A packet of UTF-8 (XMP usually is) as its characters, anything else through Windows-1252.
      if (!binary) text = DecodeText(data, windows1252);
    } else {
      // The zero bytes of the last code unit belong to the packet.
      while (data.size() % CodeUnitBytes(encoding) != 0 && endZeros > 0) data.push_back('\0'), --endZeros;
      std::optional<std::string> decoded = DecodePacket(data, encoding);
      binary = !decoded || !AllKeptByReadString(*decoded);
      if (!binary) text = std::move(*decoded);
    }
  }
  if (binary) {
    MarkerScan(state, 0xFFE1, markLen, "APP1", pointer);
    return;
  }
  state.output += "<Exif1 id=\"FFE1\"";
  state.output += xmlAtt("ns", identifier);
  state.output += " d=\"2\"";
  if (windows1252) state.output += xmlAtt(kWindows1252Attribute, TextFingerprint(text));
  if (encoding != PacketEncoding::Utf8) {
    state.output += xmlAtt(kPacketEncodingAttribute, std::string(PacketEncodingName(encoding)));
  }
  if (endZeros != 1) state.output += xmlAtt(kPacketEndZerosAttribute, std::to_string(endZeros));
  state.output += '>';
  state.output += kCrLf;
  state.output += "<![CDATA[";
  // "]]>" would end the section early, and a carriage return would come back
  // from the parser as a line feed: both are written outside the section.
  // Packets run to many kilobytes and hold few of either: both are looked
  // for with find, which scans many bytes at a time.
  std::size_t from = 0;
  std::size_t bracket = text.find(']');
  std::size_t cr = text.find('\r');
  for (;;) {
    const std::size_t at = std::min(bracket, cr);
    if (at == std::string::npos) {
      state.output.append(text, from, std::string::npos);
      break;
    }
    if (at == cr) {
      state.output.append(text, from, at - from);
      state.output += "]]>&#13;<![CDATA[";
      from = at + 1;
      cr = text.find('\r', from);
    } else if (text.compare(at, 3, "]]>") == 0) {
      state.output.append(text, from, at + 2 - from);
      state.output += "]]><![CDATA[>";
      from = at + 3;
      bracket = text.find(']', from);
    } else {
      state.output.append(text, from, at + 1 - from);
      from = at + 1;
      bracket = text.find(']', from);
    }
  }
  state.output += "]]></Exif1>";
  state.output += kCrLf;
}

// The position of the next marker from p on: FF followed by a byte other than
// 00 and FF. Fill bytes (FF before a marker) and stray bytes that start no
// marker are passed over, as JPEG decoders do; the document holds the
// segments found, and a save leaves the stray bytes out. p itself when no
// marker follows, so that what stands there gives its failure.
std::uint64_t NextMarker(ByteReader& bytes, std::uint64_t p) {
  std::uint8_t buf[4096];
  for (std::uint64_t at = p;;) {
    const std::size_t got = bytes.fetch(at, sizeof buf, buf);
    if (got < 2) return p;
    for (std::size_t i = 0; i + 1 < got; ++i) {
      if (buf[i] == 0xFF && buf[i + 1] != 0x00 && buf[i + 1] != 0xFF) return at + i;
    }
    at += got - 1;  // the last byte may be the FF of a marker
  }
}

// An FF E1 segment: the Exif block when its identifier is "Exif", else
// another packet, which the Exif1 option keeps or leaves out.
void ExifSegmentToXML(ReadState& state, std::uint64_t markLen, std::uint64_t pointer) {
  const std::string identifier = state.bytes.ReadStringNull(pointer + 4);
  if (identifier == "Exif") {
    DecodeExifSegment(state, pointer);
  } else if (state.options.exif1) {
    Exif1SegmentToXML(state, markLen, pointer, identifier);
  } else {
    state.changesMade = true;
  }
}

}  // namespace

std::string WalkSegments(ReadState& state, const std::string& picFile, PendingFailure& failure) {
  ByteReader& bytes = state.bytes;
  if (bytes.ReadInteger(1, kJpegOrder) != 0xFFD8) {
    failure.raise(kFailureFormat, "Not a JPEG file - hFFD8 expected at start of file " + picFile);
    return {};
  }
  const std::size_t slash = picFile.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : picFile.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? picFile : picFile.substr(slash + 1);
  state.output.reserve(64 * 1024);
  state.output += "<JPEG d=\"1\"";
  state.output += xmlAtt("folder", DocumentNameText(folder));
  state.output += xmlAtt("fileName", DocumentNameText(name));
  // The texts hold the characters the file meant (see TextEncoding.h).
  state.output += xmlAtt(kTextAttribute, kTextUnicode);
  state.output += '>';
  state.output += kCrLf;

  const std::uint64_t size = bytes.source().size();
  // Offsets may point any number of directories and segments at the same bytes;
  // no real file comes near this much text, so it ends the read.
  state.budget = 16 * size + 16 * 1024 * 1024;
  std::uint64_t p = 3;
  std::uint64_t L = 0;
  bool sosFound = false;
  bool sosReadFailed = false;
  for (;;) {
    if (state.spent()) break;
    p = NextMarker(bytes, p);
    const std::uint32_t marker = bytes.ReadInteger(p, kJpegOrder);
    L = bytes.ReadInteger(p + 2, kJpegOrder);
    // Room for the segment's text at once: its hex, two digits a byte, is most of it.
    state.output.reserve(state.output.size() + 2 * L + 1024);
    if (marker == 0xFFE0) {
      MarkerScan(state, marker, L, "APP0", p);
    } else if (marker == 0xFFE1) {
      ExifSegmentToXML(state, L, p);
    } else if (marker == 0xFFDA) {
      MarkerScan(state, marker, L, "SOS", p);
      sosFound = true;
      sosReadFailed = bytes.readFailure().isPending();
      break;
    } else if (marker < 0xFF01) {
      failure.raise(kFailureFormat,
                    "Header seems corrupted - unknown Marker " + hexNoLeadingZeros(marker) + " " + picFile);
      break;
    } else {
      MarkerScan(state, marker, L, "APP1", p);
    }
    p = p + 2 + L;
    if (p > size) {
      failure.raise(kFailureFormat, "No StartOfStream marker found " + picFile);
      break;
    }
  }

  if (state.overBudget) {
    failure.raise(kFailureFormat, "Header seems corrupted - more metadata than the file can hold " + picFile);
  } else if (bytes.source().failed()) {
    // A read error is no end of file: the text may miss data, so it gets no IMG
    // and cannot be written back.
    failure.raise(kFailureFile, FileFailureText(std::strerror(bytes.source().errorNumber()), picFile));
  } else if (sosFound) {
    if (sosReadFailed) {
      failure.raise(bytes.readFailure().failure());
    } else {
      p = p + 2 + L;
      // The start-of-scan segment must end inside the file, leaving at least the
      // two bytes of the end marker; otherwise the file is cut short.
      if (p + 1 > size) {
        failure.raise(kFailureFormat, "No StartOfStream marker found " + picFile);
      } else {
        const std::int64_t length = static_cast<std::int64_t>(size) - static_cast<std::int64_t>(p) - 2;
        state.image = ImageData{static_cast<std::int64_t>(p), length};
        state.output += "<IMG";
        state.output += xmlAtt("offset", std::to_string(p));
        state.output += xmlAtt("length", std::to_string(length));
        state.output += " d=\"1\"></IMG>";
      }
    }
  }
  state.output += "</JPEG>";
  return std::move(state.output);
}

}  // namespace tessaly
