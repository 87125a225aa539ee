#pragma once
// Simple XMP properties changed in the packet's text itself, for the jobs
// that reach beyond the file properties: the dates a clock shift moves, the
// GPS properties a strip removes. A property is found in either form a
// packet writes a simple value in: an attribute of rdf:Description
// (exif:GPSLatitude="51,30.4N") or an element of its own
// (<xmp:CreateDate>2008-05-30T15:56:01</xmp:CreateDate>), under its usual
// prefix. Every other byte of the packet stays where it was; a removed
// property becomes blanks of the same length, so nothing of it stays
// readable and the packet keeps its size. A packet kept in another encoding
// than UTF-8 is left alone.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/PropertyEdits.h"
#include "common/Dom.h"

namespace tessaly {

// Gives every value of the property qualifiedName ("xmp:CreateDate") the text
// edit returns for it (none leaves it); the changes made.
std::vector<ValueChange> EditXmpValues(XmlDocument& doc, std::string_view qualifiedName,
                                       const std::function<std::optional<std::string>(std::string_view)>& edit);

// Blanks every property whose qualified name starts with prefix ("exif:GPS");
// the properties removed.
std::vector<ValueChange> BlankXmpProperties(XmlDocument& doc, std::string_view prefix);

}  // namespace tessaly
