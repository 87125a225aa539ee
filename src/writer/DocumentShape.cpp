#include "writer/DocumentShape.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "common/Hex.h"
#include "common/NodeAccess.h"
#include "writer/ElementWalk.h"
#include "writer/EntryValue.h"
#include "writer/SegmentHeaders.h"

namespace tessaly {

namespace {

// The segments a decoder cannot do without: SOF0 to SOF15 (FFC0 to FFCF
// apart from DHT FFC4, JPG FFC8 and DAC FFCC), DHT, DAC, DQT FFDB, DRI FFDD.
bool IsDecoderSegment(int marker) {
  if (marker >= 0xFFC0 && marker <= 0xFFCF) return marker != 0xFFC8;
  return marker == 0xFFDB || marker == 0xFFDD;
}

// The elements whose text the writer turns into bytes digit pair by digit pair.
bool HoldsHex(XmlNode element) {
  const std::string name = element.nodeName();
  if (name == "APP0" || name == "APP1" || name == "SOS" || name == "THUM" || name == "MAKE") return true;
  if (name != "IFD" || element.firstChild().isElement()) return false;
  const ValueKind kind = ClassifyEntry(element.getAttribute("id"), element.getAttribute("d"));
  return kind == ValueKind::Bytes || kind == ValueKind::SpecialHex;
}

bool WritesSegment(const std::string& name) {
  return name == "APP0" || name == "Exif" || name == "Exif1" || name == "APP1" || name == "SOS";
}

// The first element below root (in document order) whose hex text is not hex.
XmlNode BadHexElement(XmlNode root) {
  for (XmlNode node = root.firstChild(); node; node = NextInTree(node, root)) {
    if (node.isElement() && HoldsHex(node) && !IsHexText(node.text())) return node;
  }
  return XmlNode();
}

std::string Excerpt(const std::string& text) { return text.size() <= 40 ? text : text.substr(0, 40) + "..."; }

}  // namespace

std::set<int> DecoderSegmentsOf(int fd) {
  std::set<int> found;
  ForEachSegmentHeader(fd, [&](int marker, std::int64_t, int) {
    if (IsDecoderSegment(marker)) found.insert(marker);
    return true;
  });
  return found;
}

std::string ShapeProblem(const XmlDocument& doc, const std::set<int>& decoderSegments) {
  XmlNode root = doc.documentElement();
  if (!root || root.nodeName() != "JPEG")
    return "The document's root element is " + (root ? root.nodeName() : std::string("missing")) + ", not JPEG";
  if (XmlNode bad = BadHexElement(root)) {
    return NodePath(bad) + " holds \"" + Excerpt(bad.text()) +
           "\", which is no even number of hex digits (two per byte, nothing else)";
  }
  std::set<int> missing = decoderSegments;
  XmlNode sos;
  XmlNode img;
  for (XmlNode child = root.firstChild(); child; child = child.nextSibling()) {
    if (!child.isElement()) continue;
    const std::string name = child.nodeName();
    if (name == "IMG") {
      if (!sos) return "/JPEG/IMG comes before the start-of-scan segment SOS, which must directly precede it";
      img = child;
      continue;
    }
    if (!WritesSegment(name)) continue;
    if (img) return NodePath(child) + " comes after IMG: no segment may follow the image data";
    if (sos) return NodePath(child) + " comes between SOS and IMG: SOS must be the last segment";
    if (name == "SOS") sos = child;
    if (name == "APP1") missing.erase(HexWord(child.getAttribute("id")));
  }
  if (!sos) return "The document has no start-of-scan segment /JPEG/SOS; no decoder could read the image data";
  // A scan header: the component count, two bytes per component, then three bytes.
  if (sos.text().size() < 12) return "/JPEG/SOS holds no scan header (" + Excerpt(sos.text()) + ")";
  if (!img) return "The document has no /JPEG/IMG after its start-of-scan segment";
  if (!missing.empty()) {
    char id[8];
    std::snprintf(id, sizeof id, "%04X", static_cast<unsigned>(*missing.begin()));
    return std::string("The segment /JPEG/APP1[@id='") + id +
           "'] the picture needs (a frame header or table) is missing; no decoder could read the image data";
  }
  return "";
}

}  // namespace tessaly
