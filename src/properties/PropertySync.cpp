/*
 * Carries changed Exif texts over to the other copies of the same property in the document.
 * ExifChanges compares the texts with an earlier snapshot, brings a property's second tag in line
 * and lists the changes; SyncXmp and SyncIptc then apply that list to the packet and the record.
 * Neither creates an element that the document lacks. When one cannot take the changes, it reports
 * this and leaves its element alone, and the other still runs.
 */
#include "properties/PropertySync.h"

#include <vector>

#include "common/Cp1252.h"
#include "common/ExifTags.h"
#include "common/Hex.h"
#include "common/HexText.h"
#include "common/TextEncoding.h"
#include "document/LoadJpeg.h"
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

// The changes since before; the property's other Exif tag follows its first.
std::vector<Change> ExifChanges(XmlDocument& doc, const ExifTexts& before) {
  const ExifTexts now = TakeExifTexts(doc);
  std::vector<Change> changes;
  for (std::size_t p = 0; p < kFileProperties.size(); ++p) {
    const FileProperty& property = kFileProperties[p];
    std::optional<std::string> changed;
    // Stops at the first tag that changed, so if both of Artist's tags did, the first one's text
    // wins.
    for (std::size_t t = 0; t < property.exifTags.size() && !changed; ++t) {
      const auto& text = now.texts[p][t];
      // A text where there was no entry before is a change; an entry that is gone is not, so
      // deleting one leaves the other copies alone.
      if (text && text != before.texts[p][t]) changed = text;
    }
    if (!changed) continue;
    for (std::size_t t = 0; t < property.exifTags.size(); ++t) {
      // Skips the tag the text came from and one that already agrees. A second tag is only updated
      // where its entry exists, not added.
      if (property.exifTags[t] == 0 || now.texts[p][t] == changed) continue;
      if (XmlNode entry = doc.selectSingleNode(EntryXPath(ExifDirectory::Ifd0, property.exifTags[t])))
        entry.setText(*changed);
    }
    changes.push_back(Change{&property, ExifItems(property, cp1252::withoutStandIns(*changed))});
  }
  return changes;
}

// Where a change the XMP packet does not take is made: the IPTC record takes
// it too when the file has one.
std::string ChangedElsewhere(XmlDocument& doc, const std::vector<Change>& changes) {
  return Names(changes) + (IptcElement(doc) ? " changed in Exif and IPTC only." : " changed in Exif only.");
}

void SyncXmp(XmlDocument& doc, const std::vector<Change>& changes, ErrorReporter& reporter) {
  XmlNode element = XmpElement(doc);
  if (!element) return;
  // Kept for the comparison at the end, which decides whether the element is touched at all.
  const std::string old = TextBytes(element, Exif1Text(element));
  XmpPacket packet;
  if (!packet.parse(old)) {
    reporter.show("The file's XMP packet cannot be read and is left as it is; " + ChangedElsewhere(doc, changes));
    return;
  }
  // Any one of three signs is enough: the packet's own, an element with the extended namespace, or
  // an FFE1 segment whose hex text starts with that identifier.
  const bool extended =
      packet.hasExtendedXmp() || doc.selectSingleNode("/JPEG/*[@ns='" + std::string(kExtendedXmpNamespace) + "']") ||
      doc.selectSingleNode("/JPEG/APP1[@id='FFE1'][starts-with(., '" + hextext::bytes(kExtendedXmpNamespace) + "')]");
  if (extended) {
    reporter.show("The file's XMP packet continues in extended XMP segments and is left as it is; " +
                  ChangedElsewhere(doc, changes));
    return;
  }
  if (WritingLosesLanguageText(old)) {
    reporter.show(
        "The file's XMP packet holds a second language's text that the XMP library would lose and is left "
        "as it is; " +
        ChangedElsewhere(doc, changes));
    return;
  }
  for (const Change& c : changes) packet.setValues(*c.property, c.values);
  // Identifier and its zero byte, the packet, the zero byte the writer ends it with.
  const std::size_t room = kSegmentPayload - (element.getAttribute("ns").size() + 1) - 1;
  // With an identifier of 28 characters, room is 65533 - 29 - 1 = 65503 bytes.
  std::optional<std::string> bytes = packet.serialize(old.size(), room);
  if (!bytes) {
    reporter.show("The file's XMP packet would no longer fit in its segment and is left as it is; " +
                  ChangedElsewhere(doc, changes));
    return;
  }
  // Equal bytes leave the element as it is, its attribute included.
  if (*bytes == old) return;
  // The toolkit writes UTF-8; a document of an earlier version holds every
  // packet byte as its Windows-1252 character.
  if (HoldsUnicodeText(element)) {
    element.removeAttribute(kWindows1252Attribute);
    element.setText(*bytes);
  } else {
    // Here "é", the UTF-8 bytes C3 A9, is stored as the two characters "Ã©".
    element.setText(cp1252::bytesToUtf8(*bytes));
  }
}

void SyncIptc(XmlDocument& doc, const std::vector<Change>& changes, ErrorReporter& reporter) {
  XmlNode element = IptcElement(doc);
  if (!element) return;
  const std::string old = HexTextBytes(element.text());
  IptcRecord record;
  // The result needs no check: IptcElement returns only an element whose bytes parse, and these
  // are the same bytes.
  record.parse(old);
  // A change without values removes the property's datasets from the record.
  for (const Change& c : changes) record.setValues(c.property->iptcDataset, c.values);
  const std::string payload = record.payload();
  // The payload includes the other image resources, so they count towards the limit too.
  if (payload.size() > kSegmentPayload) {
    reporter.show("The file's IPTC record would no longer fit in its segment and is left as it is; " + Names(changes) +
                  " changed in the other copies only.");
    return;
  }
  if (payload != old) element.setText(hextext::bytes(payload));
}

}  // namespace

ExifTexts TakeExifTexts(const XmlDocument& doc) {
  // Slots follow the table, property by tag. A missing entry stays unset and so differs from an
  // entry with empty text.
  ExifTexts texts;
  for (std::size_t p = 0; p < kFileProperties.size(); ++p) {
    for (std::size_t t = 0; t < kFileProperties[p].exifTags.size(); ++t) {
      const std::uint16_t tag = kFileProperties[p].exifTags[t];
      if (tag == 0) continue;
      if (XmlNode entry = doc.selectSingleNode(EntryXPath(ExifDirectory::Ifd0, tag))) texts.texts[p][t] = entry.text();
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
