#include "document/DocumentText.h"

#include <algorithm>

#include "document/ByteReader.h"
#include "document/XmlEscape.h"

namespace tessaly {

namespace {

// The room the text takes at a time beyond what a write needs, so that a run
// of small writes grows it once.
constexpr std::size_t kGrowth = 4096;

// Element and attribute names are a few characters: copied with fixed-size
// moves, not a call.
[[gnu::always_inline]] inline char* copy(char* out, std::string_view characters) {
  const char* from = characters.data();
  const std::size_t n = characters.size();
  if (n >= 8 && n <= 16) {
    std::memcpy(out, from, 8);
    std::memcpy(out + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(out, from, 4);
    std::memcpy(out + n - 4, from + n - 4, 4);
  } else if (n > 0 && n < 4) {
    out[0] = from[0];
    out[n / 2] = from[n / 2];
    out[n - 1] = from[n - 1];
  } else if (n > 16) {
    std::memcpy(out, from, n);
  }
  return out + n;
}

// Most values are short and need no escaping (ids, codes, numbers, names):
// those are looked at and copied here, without a call.
[[gnu::always_inline]] inline char* escaped(char* out, std::string_view value) {
  if (value.size() <= 16) {
    bool plain = true;
    for (const char c : value) plain &= IsPlainXmlAscii(c);
    if (plain) return copy(out, value);
  }
  return WriteXmlEscaped(out, value);
}

}  // namespace

void DocumentText::grow(std::size_t n) {
  // Within the capacity expect() reserved this only marks the room as taken;
  // beyond it the string doubles, as it would on its own.
  out_.resize(used_ + n + kGrowth);
}

void DocumentText::expect(std::uint64_t bytes) {
  // Reserved, not yet taken: a hint may be far more than what comes.
  out_.reserve(used_ + static_cast<std::size_t>(bytes));
}

std::string DocumentText::take() {
  out_.resize(used_);
  used_ = 0;
  return std::move(out_);
}

std::size_t DocumentText::mostForTag(std::string_view name, std::span<const SinkAttribute> attributes) {
  std::size_t most = 2 + name.size();
  for (const SinkAttribute& attribute : attributes) {
    most += 4 + attribute.name.size() + kXmlEscapedGrowth * attribute.value.size();
  }
  return most;
}

char* DocumentText::writeStartTag(char* out, std::string_view name, std::span<const SinkAttribute> attributes) {
  *out++ = '<';
  out = copy(out, name);
  for (const SinkAttribute& attribute : attributes) {
    *out++ = ' ';
    out = copy(out, attribute.name);
    *out++ = '=';
    *out++ = '"';
    out = escaped(out, attribute.value);
    *out++ = '"';
  }
  *out++ = '>';
  return out;
}

void DocumentText::startElement(std::string_view name, std::span<const SinkAttribute> attributes) {
  // One room for the whole tag.
  char* const start = room(mostForTag(name, attributes));
  used_ += static_cast<std::size_t>(writeStartTag(start, name, attributes) - start);
}

void DocumentText::lineElement(std::string_view name, std::span<const SinkAttribute> attributes,
                               std::string_view characters, bool plain) {
  // One room for the start tag, the characters, the end tag and the line break.
  const std::size_t most = mostForTag(name, attributes) + (plain ? 1 : kXmlEscapedGrowth) * characters.size() +
                           3 + name.size() + 2;
  char* const start = room(most);
  char* out = writeStartTag(start, name, attributes);
  out = plain ? copy(out, characters) : escaped(out, characters);
  *out++ = '<';
  *out++ = '/';
  out = copy(out, name);
  *out++ = '>';
  *out++ = '\r';
  *out++ = '\n';
  used_ += static_cast<std::size_t>(out - start);
}

void DocumentText::endElement(std::string_view name) {
  char* const start = room(3 + name.size());
  char* out = start;
  *out++ = '<';
  *out++ = '/';
  out = copy(out, name);
  *out++ = '>';
  used_ += static_cast<std::size_t>(out - start);
}

void DocumentText::plainText(std::string_view characters) {
  char* const start = room(characters.size());
  used_ += static_cast<std::size_t>(copy(start, characters) - start);
}

void DocumentText::text(std::string_view characters) {
  char* const start = room(kXmlEscapedGrowth * characters.size());
  used_ += static_cast<std::size_t>(escaped(start, characters) - start);
}

void DocumentText::hex(ByteReader& bytes, std::uint64_t Offset, std::int64_t Length) {
  const bool kept = bytes.WriteHexString(Offset, Length, [&](std::uint64_t from, std::uint64_t n) {
    n = std::min(n, bytes.available(from));
    used_ += bytes.putHex(room(2 * static_cast<std::size_t>(n)), from, n);
  });
  if (!kept) comment("");
}

void DocumentText::cdata(std::string_view characters) {
  put("<![CDATA[");
  put(characters);
  put("]]>");
}

void DocumentText::comment(std::string_view characters) {
  put("<!--");
  put(characters);
  put("-->");
}

}  // namespace tessaly
