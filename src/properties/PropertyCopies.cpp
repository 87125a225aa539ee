/*
 * Collects the copies a document holds of each file property, from Exif, XMP and IPTC, and tells
 * which one Windows shows and whether they agree. DocumentCopies does all the reading in its
 * constructor; the functions after it work on the collected values and do not touch the document.
 * A copy that is absent is an empty optional, while one that is present without text is an empty
 * list, and choosing and comparing both rely on that difference.
 */
#include "properties/PropertyCopies.h"

#include <string_view>

#include "common/Cp1252.h"
#include "common/ExifTags.h"
#include "common/Hex.h"
#include "common/TextEncoding.h"
#include "properties/ExtendedXmp.h"
#include "properties/IptcRecord.h"
#include "properties/XmpPacket.h"
#include "writer/ValueText.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

namespace {

// Works by address, so property must be an element of kFileProperties itself: a copied entry, or
// one of kWindowsXmpRatings, would give a meaningless index.
std::size_t IndexOf(const FileProperty& property) {
  return static_cast<std::size_t>(&property - kFileProperties.data());
}

// The Exif text of the property: its first tag that the document has, the
// second one read in its own form (a percentage as stars).
std::optional<std::string> ExifCopy(const XmlDocument& doc, const FileProperty& property) {
  for (std::size_t t = 0; t < property.exifTags.size(); ++t) {
    if (property.exifTags[t] == 0) continue;
    XmlNode entry = doc.selectSingleNode(EntryXPath(ExifDirectory::Ifd0, property.exifTags[t]));
    if (!entry) continue;
    const std::string text = cp1252::withoutStandIns(entry.text());
    // The second tag counts only when the first is missing. For a rating, "75" there becomes "4",
    // and a text that is no percentage makes the Exif copy absent.
    return t == 0 ? std::optional<std::string>(text) : FirstTagText(property, text);
  }
  return std::nullopt;
}

std::string Quoted(const FileProperty& property, const std::vector<std::string>& values) {
  return "\u201C" + ExifText(property, values) + "\u201D";
}

}  // namespace

XmlNode XmpElement(const XmlDocument& doc) {
  return doc.selectSingleNode("/JPEG/Exif1[@ns='" + std::string(kXmpNamespace) + "']");
}

// A file can have several FFED segments, so each is parsed until one proves to hold an IPTC
// resource.
XmlNode IptcElement(const XmlDocument& doc) {
  for (XmlNode element : doc.selectNodes("/JPEG/APP1[@id='FFED']")) {
    IptcRecord record;
    if (record.parse(HexTextBytes(element.text()))) return element;
  }
  return XmlNode();
}

std::optional<PacketText> XmpPacketText(XmlNode element) {
  const std::string name = element.getAttribute(kPacketEncodingAttribute);
  if (name.empty()) return PacketText{TextBytes(element, Exif1Text(element)), PacketEncoding::Utf8};
  const std::optional<PacketEncoding> encoding = PacketEncodingNamed(name);
  // An encoding name that is not known gives no text at all, so the caller treats the packet as
  // absent instead of misreading it.
  if (!encoding) return std::nullopt;
  return PacketText{Exif1Text(element), *encoding};
}

DocumentCopies::DocumentCopies(const XmlDocument& doc) {
  XmpPacket packet;
  XmlNode xmp = XmpElement(doc);
  const std::optional<PacketText> text = xmp ? XmpPacketText(xmp) : std::nullopt;
  const bool hasXmp = text && packet.parse(text->text);
  // What the main packet lacks may stand in its extended part.
  XmpPacket more;
  std::optional<ExtendedXmp> extended;
  // The GUID comes from the main packet, so that one has to be parsed first.
  if (hasXmp && !packet.extendedGuid().empty()) extended = ReadExtendedXmp(doc, packet.extendedGuid());
  const bool hasMore = extended && more.parse(extended->text);
  IptcRecord record;
  XmlNode iptc = IptcElement(doc);
  const bool hasIptc = iptc && record.parse(HexTextBytes(iptc.text()));
  for (const FileProperty& property : kFileProperties) {
    PropertyCopies& c = copies_[IndexOf(property)];
    if (std::optional<std::string> text = ExifCopy(doc, property)) c.exif = ExifItems(property, *text);
    if (hasXmp) c.xmp = packet.values(property);
    // The main packet wins; the extended part fills in just the properties it lacks.
    if (hasMore && !c.xmp) c.xmp = more.values(property);
    // Rating has dataset 0, so its IPTC copy stays absent and CopyLines never reaches its empty
    // IPTC name.
    if (hasIptc && property.iptcDataset != 0) c.iptc = record.values(property.iptcDataset);
  }
}

const PropertyCopies& DocumentCopies::of(const FileProperty& property) const { return copies_[IndexOf(property)]; }

namespace {

const std::optional<std::vector<std::string>>& CopyAt(const PropertyCopies& copies, CopyPlace place) {
  return place == CopyPlace::Exif ? copies.exif : place == CopyPlace::Xmp ? copies.xmp : copies.iptc;
}

}  // namespace

std::optional<CopyPlace> ShownPlace(const FileProperty& property, const PropertyCopies& copies) {
  for (CopyPlace place : property.windowsOrder) {
    // Tests presence, not content: an empty Exif title is still chosen before a filled XMP one.
    if (CopyAt(copies, place)) return place;
  }
  return std::nullopt;
}

std::optional<std::string> ShownText(const FileProperty& property, const PropertyCopies& copies) {
  const std::optional<CopyPlace> place = ShownPlace(property, copies);
  if (!place) return std::nullopt;
  return ExifText(property, *CopyAt(copies, *place));
}

// Comparing each copy with the first one present is enough, as equality carries over. Absent
// copies do not count, so a single copy never differs. The order of items does count: "a;b" and
// "b;a" differ.
bool CopiesDiffer(const PropertyCopies& copies) {
  const std::vector<std::string>* first = nullptr;
  for (const auto* values : {&copies.exif, &copies.xmp, &copies.iptc}) {
    if (!*values) continue;
    if (first && *first != **values) return true;
    if (!first) first = &**values;
  }
  return false;
}

std::vector<std::string> CopyLines(const FileProperty& property, const PropertyCopies& copies) {
  const std::optional<CopyPlace> shown = ShownPlace(property, copies);
  // No shown place means no copy at all, because windowsOrder names all three places for every
  // property; past this line shown can be dereferenced.
  if (!shown) return {};
  const struct {
    CopyPlace place;
    std::string name;
  } places[] = {
      {CopyPlace::Exif, "Exif " + std::string(property.exifName)},
      {CopyPlace::Xmp, "XMP " + std::string(property.xmpPrefix) + ":" + std::string(property.xmpName)},
      {CopyPlace::Iptc, "IPTC " + std::string(property.iptcName)},
  };
  std::vector<std::string> lines;
  // Lines come in the fixed order Exif, XMP, IPTC, whichever one Windows prefers. A title in Exif
  // alone gives: Exif XPTitle: “Dawn” (Windows shows this one).
  for (const auto& p : places) {
    const std::optional<std::vector<std::string>>& values = CopyAt(copies, p.place);
    if (!values) continue;
    lines.push_back(p.name + ": " + Quoted(property, *values) + (p.place == *shown ? " (Windows shows this one)" : ""));
  }
  if (CopiesDiffer(copies)) lines.push_back("The copies differ; a change saved here is written to all of them.");
  return lines;
}

std::string CopiesNote(const FileProperty& property, const PropertyCopies& copies) {
  const std::vector<std::string> lines = CopyLines(property, copies);
  // Without copies there is no heading either, so an empty result tells the caller that there is
  // nothing to show.
  if (lines.empty()) return "";
  std::string text = "Where this file keeps " + std::string(property.name) + ":";
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

}  // namespace tessaly
