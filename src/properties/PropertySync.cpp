#include "properties/PropertySync.h"

#include <vector>

#include "common/Cp1252.h"
#include "common/ExifTags.h"
#include "common/Hex.h"
#include "common/HexText.h"
#include "common/PacketEncoding.h"
#include "common/TextEncoding.h"
#include "document/LoadJpeg.h"
#include "properties/ExtendedXmp.h"
#include "properties/IptcRecord.h"
#include "properties/PropertyCopies.h"
#include "properties/XmpPacket.h"
#include "writer/ValueText.h"
#include "writer/WriteJpeg.h"

namespace tessaly {

namespace {

// A segment holds at most 65535 - 2 bytes after its length field.
constexpr std::size_t kSegmentPayload = 65533;

// property points into kFileProperties; values are the items as the packet and the record take
// them, already split and trimmed for a listed property.
struct Change {
  const FileProperty* property;
  std::vector<std::string> values;
};

// Three changes read "Title, Keywords and Artist": a comma before the second, "and" before the
// last. Two are joined by "and" alone.
std::string Names(const std::vector<Change>& changes) {
  std::string names;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    if (i > 0) names += i + 1 == changes.size() ? " and " : ", ";
    names += changes[i].property->name;
  }
  return names;
}

// The changes since before. The tag that changed gives the value; the
// property's other Exif tag follows it, in the form that tag holds it.
std::vector<Change> ExifChanges(XmlDocument& doc, const ExifTexts& before) {
  const ExifTexts now = TakeExifTexts(doc);
  std::vector<Change> changes;
  for (std::size_t p = 0; p < kFileProperties.size(); ++p) {
    const FileProperty& property = kFileProperties[p];
    std::optional<std::string> first;
    for (std::size_t t = 0; t < property.exifTags.size() && !first; ++t) {
      const auto& text = now.texts[p][t];
      if (!text || text == before.texts[p][t]) continue;
      first = t == 0 ? text : FirstTagText(property, *text);
      // A second tag that holds no value of the property changes nothing.
      if (!first) break;
    }
    if (!first) continue;
    for (std::size_t t = 0; t < property.exifTags.size(); ++t) {
      if (property.exifTags[t] == 0) continue;
      const std::optional<std::string> wanted = t == 0 ? first : SecondTagText(property, *first);
      if (!wanted || now.texts[p][t] == wanted) continue;
      if (XmlNode entry = doc.selectSingleNode(EntryXPath(ExifDirectory::Ifd0, property.exifTags[t])))
        entry.setText(*wanted);
    }
    changes.push_back(Change{&property, ExifItems(property, cp1252::withoutStandIns(*first))});
  }
  return changes;
}

// The file the document was read from, for messages.
std::string FileOf(const XmlDocument& doc) {
  XmlNode root = doc.documentElement();
  return root ? root.getAttribute("folder") + root.getAttribute("fileName") : std::string();
}

// Where a change the XMP packet does not take is made: the IPTC record takes
// it too when the file has one.
std::string ChangedElsewhere(XmlDocument& doc, const std::vector<Change>& changes) {
  return Names(changes) + (IptcElement(doc) ? " changed in Exif and IPTC only." : " changed in Exif only.");
}

void LeftAlone(XmlDocument& doc, const std::vector<Change>& changes, const std::string& why, ErrorReporter& reporter) {
  reporter.show("The XMP packet of " + FileOf(doc) + " " + why + " and is left as it is; " +
                ChangedElsewhere(doc, changes));
}

// A file without a packet gains one, after its Exif segment, holding the
// properties set.
void AddXmp(XmlDocument& doc, const std::vector<Change>& changes) {
  XmpPacket packet;
  if (!packet.parse(NewXmpPacketText())) return;
  bool any = false;
  for (const Change& c : changes) {
    if (!c.values.empty()) any = packet.setValues(*c.property, c.values) || any;
  }
  XmlNode root = doc.documentElement();
  if (!any || !root) return;
  XmlNode element = doc.createElement("Exif1");
  element.setAttribute("id", "FFE1");
  element.setAttribute("ns", std::string(kXmpNamespace));
  element.setAttribute("d", "2");
  // The segment ends with the packet, as XMP readers expect.
  element.setAttribute(kPacketEndZerosAttribute, "0");
  element.setText(HoldsUnicodeText(root) ? packet.text() : cp1252::bytesToUtf8(packet.text()));
  XmlNode after = root.selectSingleNode("Exif");
  if (!after) after = root.selectSingleNode("APP0");
  XmlNode before = after ? after.nextSibling() : root.firstChild();
  while (before && !before.isElement()) before = before.nextSibling();
  root.insertBefore(element, before);
}

// Windows' percentage of a changed rating, where the packet holds one; a
// packet without it gains none. False when the copy is in a form that cannot
// be changed.
bool SetWindowsRating(XmpPacket& packet, const Change& c, bool* changed = nullptr) {
  if (c.property->secondTag != SecondTag::RatingPercent || c.values.empty()) return true;
  const std::optional<std::string> percent = SecondTagText(*c.property, c.values.front());
  if (!percent) return true;
  for (const FileProperty& copy : kWindowsXmpRatings) {
    if (!packet.has(copy)) continue;
    if (!packet.setValues(copy, {*percent})) return false;
    if (changed) *changed = true;
  }
  return true;
}

void SyncXmp(XmlDocument& doc, const std::vector<Change>& changes, ErrorReporter& reporter) {
  XmlNode element = XmpElement(doc);
  if (!element) {
    AddXmp(doc, changes);
    return;
  }
  const std::optional<PacketText> old = XmpPacketText(element);
  XmpPacket packet;
  if (!old || !packet.parse(old->text)) {
    LeftAlone(doc, changes, "cannot be read", reporter);
    return;
  }
  // A packet continued in extended XMP: each property is changed where it is.
  std::optional<ExtendedXmp> extended;
  XmpPacket more;
  if (const std::string guid = packet.extendedGuid(); !guid.empty()) {
    extended = ReadExtendedXmp(doc, guid);
    if (!extended || !more.parse(extended->text)) {
      LeftAlone(doc, changes, "continues in extended XMP segments that cannot be read", reporter);
      return;
    }
  }
  bool moreChanged = false;
  for (const Change& c : changes) {
    const bool inMore = extended && !packet.has(*c.property) && more.has(*c.property);
    if (!(inMore ? more : packet).setValues(*c.property, c.values)) {
      LeftAlone(doc, changes, "holds " + std::string(c.property->name) + " in a form that cannot be changed", reporter);
      return;
    }
    moreChanged = moreChanged || inMore;
    bool windowsInMore = false;
    if (!SetWindowsRating(packet, c) || (extended && !SetWindowsRating(more, c, &windowsInMore))) {
      LeftAlone(doc, changes, "holds " + std::string(c.property->name) + " in a form that cannot be changed", reporter);
      return;
    }
    moreChanged = moreChanged || windowsInMore;
  }
  if (moreChanged && !packet.setExtendedGuid(ExtendedXmpGuid(more.text()))) {
    LeftAlone(doc, changes, "names its extended XMP in a form that cannot be changed", reporter);
    return;
  }
  // Identifier and its zero byte, the packet, the zero bytes that end it.
  const std::size_t room = kSegmentPayload - (element.getAttribute("ns").size() + 1) - PacketEndZeroCount(element);
  const std::optional<std::string> text = packet.fitted(EncodedSize(old->text, old->encoding), room, old->encoding);
  if (!text) {
    LeftAlone(doc, changes, "would no longer fit in its segment", reporter);
    return;
  }
  if (moreChanged) WriteExtendedXmp(doc, *extended, more.text());
  if (*text == old->text) return;
  // A document of an earlier version holds every packet byte as its
  // Windows-1252 character; a marked encoding keeps the characters.
  if (HoldsUnicodeText(element)) {
    element.removeAttribute(kWindows1252Attribute);
    element.setText(*text);
  } else {
    element.setText(cp1252::bytesToUtf8(*text));
  }
}

void SyncIptc(XmlDocument& doc, const std::vector<Change>& changes, ErrorReporter& reporter) {
  XmlNode element = IptcElement(doc);
  if (!element) return;
  const std::string old = HexTextBytes(element.text());
  IptcRecord record;
  record.parse(old);
  std::vector<const FileProperty*> cut;
  for (const Change& c : changes) {
    if (c.property->iptcDataset == 0) continue;
    if (record.setValues(c.property->iptcDataset, c.values, c.property->iptcMaxBytes)) cut.push_back(c.property);
  }
  const std::string payload = record.payload();
  if (payload.size() > kSegmentPayload) {
    reporter.show("The IPTC record of " + FileOf(doc) + " would no longer fit in its segment and is left as it is; " +
                  Names(changes) + " changed in the other copies only.");
    return;
  }
  if (payload != old) element.setText(hextext::bytes(payload));
  // A longer value would make a record that breaks the standard.
  for (const FileProperty* p : cut) {
    reporter.show(std::string(p->name) + " is longer than the " + std::to_string(p->iptcMaxBytes) + " bytes IPTC " +
                  std::string(p->iptcName) + " allows: in " + FileOf(doc) +
                  " the IPTC copy is cut to fit, the Exif and XMP copies hold the whole value.");
  }
}

}  // namespace

// One walk over the IFD0 entries instead of one XPath search per tag: the
// first entry of a tag in document order (as /JPEG/Exif/IFD[@id='tag'] finds
// it) gives the text.
ExifTexts TakeExifTexts(const XmlDocument& doc) {
  ExifTexts texts;
  const auto plain = [](const XmlNode& node, const char* name) {
    return node.isElement() && node.nodeName() == name && node.namespaceURI().empty();
  };
  const XmlNode root = doc.documentElement();
  if (!plain(root, "JPEG")) return texts;
  for (XmlNode exif = root.firstChild(); exif; exif = exif.nextSibling()) {
    if (!plain(exif, "Exif")) continue;
    for (XmlNode entry = exif.firstChild(); entry; entry = entry.nextSibling()) {
      if (!plain(entry, "IFD")) continue;
      const std::string id = entry.getAttribute("id");
      std::optional<std::string> text;
      for (std::size_t p = 0; p < kFileProperties.size(); ++p) {
        for (std::size_t t = 0; t < kFileProperties[p].exifTags.size(); ++t) {
          const std::uint16_t tag = kFileProperties[p].exifTags[t];
          if (tag == 0 || texts.texts[p][t] || TagId(tag) != id) continue;
          if (!text) text = entry.text();
          texts.texts[p][t] = text;
        }
      }
    }
  }
  return texts;
}

void SyncPropertyCopies(XmlDocument& doc, const ExifTexts& before, ErrorReporter& reporter) {
  // Comes first, as it reads the edited texts and both later steps need its list.
  const std::vector<Change> changes = ExifChanges(doc, before);
  if (changes.empty()) return;
  SyncXmp(doc, changes, reporter);
  SyncIptc(doc, changes, reporter);
}

bool ExifTextChanged(const FileProperty& property, const ExifTexts& now, const ExifTexts& before) {
  const std::size_t p = static_cast<std::size_t>(&property - kFileProperties.data());
  for (std::size_t t = 0; t < property.exifTags.size(); ++t) {
    if (now.texts[p][t] && now.texts[p][t] != before.texts[p][t]) return true;
  }
  return false;
}

// file must still give the state before the edits: texts that already match the document's count
// as unchanged, and nothing would be carried over.
void SyncPropertyCopies(XmlDocument& doc, const std::string& file, ErrorReporter& reporter) {
  // Only IFD0 is compared: the other parts need not be decoded.
  LoadedJpeg old = LoadJpegDocument(file, DecodeOptions{false, false, false});
  // Without the old texts there is nothing to compare with, so the copies stay as they are and
  // nothing is reported here.
  if (old.failure || !old.loaded()) return;
  SyncPropertyCopies(doc, TakeExifTexts(old.doc), reporter);
}

}  // namespace tessaly
