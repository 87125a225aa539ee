/*
 * Joins the portions of an extended XMP packet from a document's APP1 elements into one text, and
 * cuts a new text into such portions again. Reading is all or nothing: one bad portion under the
 * wanted GUID gives no packet at all. The result carries the elements it came from, and writing
 * uses them to know what to replace. Since the GUID is a digest of the text, a changed text is
 * found again only under the GUID that writing returns.
 */
#include "properties/ExtendedXmp.h"

#include <algorithm>
#include <map>

#include "common/HexText.h"
#include "properties/Md5.h"
#include "properties/XmpPacket.h"
#include "writer/ValueText.h"

namespace tessaly {

namespace {

// A segment holds at most 65535 - 2 bytes after its length field; the
// identifier, its zero byte, GUID, length and offset come first.
constexpr std::size_t kSegmentPayload = 65533;
constexpr std::size_t kHeadSize = kExtendedXmpNamespace.size() + 1 + 32 + 4 + 4;
constexpr std::size_t kPortion = kSegmentPayload - kHeadSize;

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

void PutBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

std::string Identifier() { return std::string(kExtendedXmpNamespace) + '\0'; }

}  // namespace

std::string ExtendedXmpGuid(const std::string& text) {
  const std::string digest = Md5(text);
  return hextext::bytes(digest);
}

std::optional<ExtendedXmp> ReadExtendedXmp(const XmlDocument& doc, const std::string& guid) {
  // With 32 digits head.size() + 8 equals kHeadSize, so the size check below also covers both
  // numbers read after the head.
  if (guid.size() != 32) return std::nullopt;
  ExtendedXmp found;
  found.guid = guid;
  const std::string head = Identifier() + guid;
  std::map<std::uint32_t, std::string> portions;
  std::optional<std::uint32_t> length;
  // Portions are binary (their lengths hold zero bytes), so the reader keeps them as hex.
  for (XmlNode element : doc.selectNodes("/JPEG/APP1[@id='FFE1']")) {
    if (element.text().compare(0, 2 * head.size(), hextext::bytes(head)) != 0) continue;
    const std::string payload = HexTextBytes(element.text());
    if (payload.size() < kHeadSize) return std::nullopt;
    const std::uint32_t full = BigEndian(payload, head.size());
    const std::uint32_t offset = BigEndian(payload, head.size() + 4);
    if ((length && *length != full) || portions.count(offset)) return std::nullopt;
    length = full;
    portions[offset] = payload.substr(kHeadSize);
    found.segments.push_back(element);
  }
  if (!length) return std::nullopt;
  // The map runs by offset, whatever the order in the document, so each portion must start where
  // the text so far ends; a gap or an overlap fails here.
  for (const auto& [offset, bytes] : portions) {
    if (offset != found.text.size()) return std::nullopt;
    found.text += bytes;
  }
  // A missing last portion leaves no gap and shows up here.
  if (found.text.size() != *length) return std::nullopt;
  return found;
}

std::string WriteExtendedXmp(XmlDocument& doc, const ExtendedXmp& old, const std::string& text) {
  const std::string guid = ExtendedXmpGuid(text);
  std::vector<std::string> payloads;
  // An empty text still gets one payload, so that front() below exists. Otherwise each pass takes
  // up to kPortion bytes, and the last one takes what is left.
  for (std::size_t offset = 0; offset < text.size() || payloads.empty(); offset += kPortion) {
    std::string payload = Identifier() + guid;
    PutBigEndian(payload, static_cast<std::uint32_t>(text.size()));
    PutBigEndian(payload, static_cast<std::uint32_t>(offset));
    payload += text.substr(offset, kPortion);
    payloads.push_back(std::move(payload));
  }
  XmlNode first = old.segments.front();
  XmlNode parent = first.parentNode();
  for (std::size_t i = 1; i < old.segments.size(); ++i) parent.removeChild(old.segments[i]);
  first.setText(hextext::bytes(payloads.front()));
  // Taken once the old segments are gone, so it cannot be one of them; inserting before this fixed
  // node keeps the new segments in offset order.
  XmlNode after = first.nextSibling();
  for (std::size_t i = 1; i < payloads.size(); ++i) {
    XmlNode segment = doc.createElement("APP1");
    segment.setAttribute("id", "FFE1");
    segment.setAttribute("d", "1");
    segment.setText(hextext::bytes(payloads[i]));
    parent.insertBefore(segment, after);
  }
  return guid;
}

}  // namespace tessaly
