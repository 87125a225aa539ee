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
#include "common/XmlLibrary.h"
#include "document/DirectoryDecoder.h"
#include "document/XmlEscape.h"

namespace tessaly {

namespace {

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
  const std::string id = markName == "APP1" ? hextext::word(markNo) : std::string();
  const SinkAttribute attributes[] = {{"id", id}, {"d", "1"}};
  state.sink.startElement(markName, id.empty() ? std::span(attributes + 1, 1) : std::span(attributes, 2));
  state.sink.hex(state.bytes, pointer + 4, static_cast<std::int64_t>(markLen) - 2);
  state.sink.endElement(markName);
  state.sink.lineBreak();
}

// An FF E1 segment with another identifier: identifier, zero byte, data up to
// the end of the segment. Text packets become Exif1 text (an XMP packet in
// UTF-16 or UTF-32 as its characters, marked with its encoding); a segment
// whose data the text form would alter or could not hold (zero or control
// bytes, a character XML does not allow, or an identifier without its zero
// byte inside the segment) is kept as hex so that it is written back byte for
// byte.
void Exif1SegmentToXML(ReadState& state, std::uint64_t markLen, std::uint64_t pointer, const std::string& identifier) {
  const std::string idBytes = cp1252::utf8ToBytes(identifier);
  const std::uint64_t segmentEnd = pointer + 2 + markLen;  // first position after the segment
  const std::uint64_t zeroAt = pointer + 4 + idBytes.size();
  bool binary = zeroAt >= segmentEnd;
  for (unsigned char b : idBytes) binary = binary || b < 32;
  std::size_t endZeros = 0;  // zero bytes after the text, up to the end of the segment
  // The packet's bytes, where the source holds them, else copied: text when
  // no byte of them is one a text cannot hold.
  std::string copied;
  std::string_view data;
  // An XMP packet may come in UTF-16 or UTF-32; it is held as its characters.
  PacketEncoding encoding = PacketEncoding::Utf8;
  // The packet's characters: its bytes as they are, or what decoded holds.
  std::string_view text;
  std::string decoded;
  bool windows1252 = false;
  if (!binary) {
    const std::uint64_t length = segmentEnd - (zeroAt + 1);
    if (std::optional<std::string_view> view = state.bytes.viewAt(zeroAt + 1, length)) {
      data = *view;
    } else {
      copied = state.bytes.bytesAt(zeroAt + 1, length);
      data = copied;
    }
    while (!data.empty() && data.back() == '\0') data.remove_suffix(1), ++endZeros;
    if (identifier == kXmpIdentifier) encoding = DetectPacketEncoding(data);
    bool xmlText = false;
    if (encoding == PacketEncoding::Utf8 && xmllib::isXmlText(data)) {
      // Most packets: UTF-8 without control bytes that XML holds as it is,
      // with nothing more to check or decode.
      xmlText = true;
      text = data;
    } else if (encoding == PacketEncoding::Utf8) {
      binary = !AllKeptByReadString(data);
      // A packet of UTF-8 (XMP usually is) as its characters, anything else through Windows-1252.
      if (!binary) text = decoded = DecodeText(data, windows1252);
    } else {
      // The zero bytes of the last code unit belong to the packet (they are
      // still there, just past the end of data).
      std::size_t units = data.size();
      while (units % CodeUnitBytes(encoding) != 0 && endZeros > 0) ++units, --endZeros;
      std::optional<std::string> characters = DecodePacket(std::string_view(data.data(), units), encoding);
      binary = !characters || !AllKeptByReadString(*characters);
      if (!binary) text = decoded = std::move(*characters);
    }
    // A character XML does not allow (U+FFFE, U+FFFF) would leave a document
    // that does not load.
    binary = binary || (!xmlText && !xmllib::isXmlText(text));
  }
  if (binary) {
    MarkerScan(state, 0xFFE1, markLen, "APP1", pointer);
    return;
  }
  DocumentSink& sink = state.sink;
  const std::string fingerprint = windows1252 ? TextFingerprint(text) : std::string();
  const std::string zeros = std::to_string(endZeros);
  SinkAttribute attributes[5] = {{"id", "FFE1"}, {"ns", identifier}, {"d", "2"}};
  std::size_t count = 3;
  if (windows1252) attributes[count++] = {kWindows1252Attribute, fingerprint};
  if (encoding != PacketEncoding::Utf8) attributes[count++] = {kPacketEncodingAttribute, PacketEncodingName(encoding)};
  if (endZeros != 1) attributes[count++] = {kPacketEndZerosAttribute, zeros};
  sink.startElement("Exif1", std::span<const SinkAttribute>(attributes, count));
  sink.lineBreak();
  // "]]>" would end the section early, and a carriage return would come back
  // from the parser as a line feed: the section ends before "]]>"'s ">" and
  // around each carriage return, which goes in as text (a reference).
  // Packets run to many kilobytes and hold few of either: both are looked
  // for with find, which scans many bytes at a time.
  const std::string_view all(text);
  std::size_t from = 0;
  std::size_t bracket = all.find(']');
  std::size_t cr = all.find('\r');
  for (;;) {
    const std::size_t at = std::min(bracket, cr);
    if (at == std::string::npos) {
      sink.cdata(all.substr(from));
      break;
    }
    if (at == cr) {
      sink.cdata(all.substr(from, at - from));
      sink.text("\r");
      from = at + 1;
      cr = all.find('\r', from);
    } else if (all.compare(at, 3, "]]>") == 0) {
      sink.cdata(all.substr(from, at + 2 - from));
      from = at + 2;
      bracket = all.find(']', at + 3);
    } else {
      bracket = all.find(']', at + 1);
    }
  }
  sink.endElement("Exif1");
  sink.lineBreak();
}

// The position of the next marker from p on: FF followed by a byte other than
// 00 and FF. Fill bytes (FF before a marker) and stray bytes that start no
// marker are passed over, as JPEG decoders do; the document holds the
// segments found, and a save leaves the stray bytes out. p itself when no
// marker follows, so that what stands there gives its failure.
std::uint64_t NextMarker(ByteReader& bytes, std::uint64_t p) {
  // Almost always the marker stands right at p: no need to copy what follows.
  const std::uint32_t first = bytes.ReadInteger(p, kJpegOrder);
  if ((first >> 8) == 0xFF && (first & 0xFF) != 0x00 && (first & 0xFF) != 0xFF) return p;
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

bool WalkSegments(ReadState& state, const std::string& picFile, PendingFailure& failure) {
  ByteReader& bytes = state.bytes;
  if (bytes.ReadInteger(1, kJpegOrder) != 0xFFD8) {
    failure.raise(kFailureFormat, "Not a JPEG file - hFFD8 expected at start of file " + picFile);
    return false;
  }
  const std::size_t slash = picFile.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : picFile.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? picFile : picFile.substr(slash + 1);
  DocumentSink& sink = state.sink;
  sink.expect(64 * 1024);
  // The texts hold the characters the file meant (see TextEncoding.h).
  sink.startElement("JPEG", {{"d", "1"},
                             {"folder", DocumentNameText(folder)},
                             {"fileName", DocumentNameText(name)},
                             {kTextAttribute, kTextUnicode}});
  sink.lineBreak();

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
    sink.expect(2 * L + 1024);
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
        const std::string offset = std::to_string(p);
        const std::string bytesLength = std::to_string(length);
        sink.startElement("IMG", {{"offset", offset}, {"length", bytesLength}, {"d", "1"}});
        sink.endElement("IMG");
      }
    }
  }
  sink.endElement("JPEG");
  return true;
}

}  // namespace tessaly
