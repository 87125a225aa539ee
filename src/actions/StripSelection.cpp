#include "actions/StripSelection.h"

#include <string>

#include "actions/XmpText.h"
#include "common/NodeAccess.h"

namespace tessaly {

namespace {

// Deletes the element (with what goes with it) as a change named name.
bool Remove(XmlDocument& doc, XmlNode element, const std::string& name, std::vector<ValueChange>& changes,
            PendingFailure& failure) {
  if (!element) return true;
  const std::optional<std::string> before =
      HasChildElement(element) ? std::optional<std::string>("(directory)") : std::optional(element.text());
  if (!DeleteElement(doc, element, failure)) return false;
  changes.push_back(ValueChange{name, before, std::nullopt});
  return true;
}

// The segments a decoder or the picture's look needs: the frame, tables and
// scan (required), the JFIF header, the colour profile and Adobe's colour
// transform.
bool KeptSegment(XmlNode segment) {
  const std::string name = segment.nodeName(), id = segment.getAttribute("id");
  if (name == "Exif" || name == "APP0" || name == "IMG" || name == "SOS") return true;
  if (name == "Exif1") return false;
  if (id == "FFE2" || id == "FFEE") return true;  // ICC profile, Adobe
  // APP1 to APP15 and comments are metadata; the other markers are the picture's.
  const bool application = id.size() == 4 && id.substr(0, 3) == "FFE";
  return !(application || id == "FFFE");
}

}  // namespace

std::vector<ValueChange> StripMetadata(XmlDocument& doc, StripKind kind, PendingFailure& failure) {
  std::vector<ValueChange> changes;
  XmlNode exif = doc.selectSingleNode("/JPEG/Exif");
  if (kind == StripKind::Location || kind == StripKind::All) {
    if (exif && !Remove(doc, exif.selectSingleNode("IFDG"), "GPS", changes, failure)) return changes;
    for (ValueChange& change : BlankXmpProperties(doc, "exif:GPS")) changes.push_back(std::move(change));
  }
  if (kind == StripKind::Thumbnail || kind == StripKind::All) {
    if (exif && !Remove(doc, exif.selectSingleNode("IFD1"), "IFD1", changes, failure)) return changes;
  }
  if (kind != StripKind::All) return changes;
  if (exif) {
    for (const char* directory : {"IFDE", "IFDI"}) {
      if (!Remove(doc, exif.selectSingleNode(directory), directory, changes, failure)) return changes;
    }
    const XmlNodeList entries = exif.selectNodes("IFD[not(@id='0112')]");
    for (XmlNode entry : entries.nodes()) {
      // A pointer entry may have gone with its directory already.
      if (!entry.parentNode()) continue;
      if (!Remove(doc, entry, "IFD0:" + entry.getAttribute("id"), changes, failure)) return changes;
    }
  }
  if (XmlNode root = doc.documentElement()) {
    std::vector<XmlNode> segments;
    for (XmlNode child : root.childNodes()) {
      if (child.isElement() && !KeptSegment(child)) segments.push_back(child);
    }
    for (XmlNode segment : segments) {
      const std::string id = segment.getAttribute("id");
      if (!Remove(doc, segment, segment.nodeName() + (id.empty() ? "" : ":" + id), changes, failure)) return changes;
    }
  }
  return changes;
}

}  // namespace tessaly
