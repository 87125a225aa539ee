#pragma once
// Keeps the other copies of a file property in step with its Exif entries. A
// save that changes one of the properties of the table (its Exif text differs
// from the one the file had) writes the new value into the file's XMP packet
// and IPTC record where the file has them, and into the property's other Exif
// tag where there is one; no packet and no record is created. A copy that
// cannot be changed (a packet continued in extended XMP, or one that would no
// longer fit in its segment) is left as it is, with a message. An Exif entry
// that was removed leaves the other copies alone.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "properties/FileProperty.h"

namespace tessaly {

// The Exif texts of every tag of the table, as a document holds them.
struct ExifTexts {
  std::array<std::array<std::optional<std::string>, 2>, kFileProperties.size()> texts;
};

ExifTexts TakeExifTexts(const XmlDocument& doc);

// Brings the copies in doc in step with every property whose Exif text
// changed since before.
void SyncPropertyCopies(XmlDocument& doc, const ExifTexts& before, ErrorReporter& reporter);

// Writes values (none: removes the property) into the XMP packet and the IPTC
// record where the file has them, the way a changed Exif text would; the Exif
// entries are the caller's. For a property whose Exif entries go away with
// its other copies, as a cleared star rating does.
void SetOtherCopies(XmlDocument& doc, const FileProperty& property, const std::vector<std::string>& values,
                    ErrorReporter& reporter);

// The same, measured against the file as it is on disk (the file the document
// is about to be written to). A file that cannot be read changes nothing.
void SyncPropertyCopies(XmlDocument& doc, const std::string& file, ErrorReporter& reporter);

}  // namespace tessaly
