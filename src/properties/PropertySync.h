#pragma once
// Keeps the other copies of a file property in step with its Exif entries. A
// save that changes one of the properties of the table (its Exif text differs
// from the one the file had) writes the new value into the file's XMP packet
// and IPTC record where the file has them, into the property's other Exif
// tag where there is one, and a rating into the percentage Windows keeps in
// the packet where it has one; a file without a packet gains one, no record is
// created. A copy that cannot be changed (a packet continued in extended XMP,
// or one that would no longer fit in its segment) is left as it is, with a
// message. An Exif entry that was removed leaves the other copies alone.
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

// Whether the property's Exif text in now differs from the one in before, so
// that a sync writes it to the other copies: one of its tags holds a text it
// did not hold.
bool ExifTextChanged(const FileProperty& property, const ExifTexts& now, const ExifTexts& before);

// The same, measured against the file as it is on disk (the file the document
// is about to be written to). A file that cannot be read changes nothing.
void SyncPropertyCopies(XmlDocument& doc, const std::string& file, ErrorReporter& reporter);

}  // namespace tessaly
