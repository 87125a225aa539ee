/*
 * Converts XMP packets between their stored bytes and UTF-8 text, working on code units of one,
 * two or four bytes. A caller detects the encoding first, decodes with it, and later encodes with
 * the same value. DecodePacket reads units through Unit and EncodePacket writes them through
 * PutUnit, while the cp1252 helpers handle the UTF-8 side. Nothing is shared between calls. A
 * byte-order mark is decoded as the character U+FEFF like any other character, so it survives the
 * way back.
 */
#include "common/PacketEncoding.h"

#include "common/Cp1252.h"

namespace tessaly {

namespace {

bool Starts(std::string_view bytes, std::string_view with) { return bytes.substr(0, with.size()) == with; }

bool LittleEndian(PacketEncoding e) { return e == PacketEncoding::Utf16LE || e == PacketEncoding::Utf32LE; }

std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t n, bool little) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Visits the bytes from most to least significant, so the shift below suits both orders: 3C 00
    // read as little-endian takes index at + 1 first and gives 0x003C.
    const std::size_t k = little ? at + n - 1 - i : at + i;
    v = (v << 8) | static_cast<unsigned char>(bytes[k]);
  }
  return v;
}

void PutUnit(std::string& out, std::uint32_t v, std::size_t n, bool little) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t shift = 8 * (little ? i : n - 1 - i);
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
  }
}

}  // namespace

PacketEncoding DetectPacketEncoding(std::string_view b) {
  using namespace std::string_view_literals;
  // UTF-32 first: its little-endian mark begins with the UTF-16 one.
  if (Starts(b, "\xFF\xFE\0\0"sv) || Starts(b, "<\0\0\0"sv)) return PacketEncoding::Utf32LE;
  // The sv suffix keeps the zero bytes in the literals; as plain C strings they would end at the
  // first zero and lose the rest of the pattern.
  if (Starts(b, "\0\0\xFE\xFF"sv) || Starts(b, "\0\0\0<"sv)) return PacketEncoding::Utf32BE;
  if (Starts(b, "\xFF\xFE"sv) || Starts(b, "<\0"sv)) return PacketEncoding::Utf16LE;
  if (Starts(b, "\xFE\xFF"sv) || Starts(b, "\0<"sv)) return PacketEncoding::Utf16BE;
  return PacketEncoding::Utf8;
}

std::string_view PacketEncodingName(PacketEncoding e) {
  switch (e) {
    case PacketEncoding::Utf16LE:
      return "UTF-16LE";
    case PacketEncoding::Utf16BE:
      return "UTF-16BE";
    case PacketEncoding::Utf32LE:
      return "UTF-32LE";
    case PacketEncoding::Utf32BE:
      return "UTF-32BE";
    case PacketEncoding::Utf8:
      break;
  }
  return "UTF-8";
}

std::optional<PacketEncoding> PacketEncodingNamed(std::string_view name) {
  for (PacketEncoding e : {PacketEncoding::Utf8, PacketEncoding::Utf16LE, PacketEncoding::Utf16BE,
                           PacketEncoding::Utf32LE, PacketEncoding::Utf32BE}) {
    if (PacketEncodingName(e) == name) return e;
  }
  return std::nullopt;
}

std::size_t CodeUnitBytes(PacketEncoding e) {
  if (e == PacketEncoding::Utf8) return 1;
  return e == PacketEncoding::Utf16LE || e == PacketEncoding::Utf16BE ? 2 : 4;
}

std::optional<std::string> DecodePacket(std::string_view bytes, PacketEncoding e) {
  if (e == PacketEncoding::Utf8) {
    if (!cp1252::isValidUtf8(bytes)) return std::nullopt;
    return std::string(bytes);
  }
  const std::size_t n = CodeUnitBytes(e);
  const bool little = LittleEndian(e);
  if (bytes.size() % n != 0) return std::nullopt;
  std::string text;
  text.reserve(bytes.size() / n + 16);
  for (std::size_t at = 0; at < bytes.size(); at += n) {
    char32_t c = Unit(bytes, at, n, little);
    if (n == 2 && c >= 0xD800 && c < 0xDC00) {
      // A high surrogate and the low one that must follow it.
      if (at + 2 * n > bytes.size()) return std::nullopt;
      const char32_t low = Unit(bytes, at + n, n, little);
      if (low < 0xDC00 || low >= 0xE000) return std::nullopt;
      // For the units D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      // The loop's own step covers the high unit; this one skips the low.
      at += n;
    } else if ((c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) {
      return std::nullopt;
    }
    cp1252::appendUtf8(text, c);
  }
  return text;
}

std::string EncodePacket(std::string_view text, PacketEncoding e) {
  if (e == PacketEncoding::Utf8) return std::string(text);
  const std::size_t n = CodeUnitBytes(e);
  const bool little = LittleEndian(e);
  std::string out;
  // Enough for every result: a character of k UTF-8 bytes becomes at most k units.
  out.reserve(text.size() * n);
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = cp1252::nextCodePoint(text, pos);
    if (n == 2 && c >= 0x10000) {
      PutUnit(out, 0xD800 + ((c - 0x10000) >> 10), n, little);
      PutUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), n, little);
    } else {
      PutUnit(out, c, n, little);
    }
  }
  return out;
}

std::size_t EncodedSize(std::string_view text, PacketEncoding e) {
  if (e == PacketEncoding::Utf8) return text.size();
  const std::size_t n = CodeUnitBytes(e);
  std::size_t size = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = cp1252::nextCodePoint(text, pos);
    // Has to count as EncodePacket writes: for "a" and U+1F600, UTF-16 takes 2 + 4 = 6 bytes and
    // UTF-32 takes 8.
    size += n == 2 && c >= 0x10000 ? 2 * n : n;
  }
  return size;
}

}  // namespace tessaly
