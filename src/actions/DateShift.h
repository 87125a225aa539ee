#pragma once
// Shifting the dates of a photo by one amount, the usual fix for a camera
// clock set wrong: the Exif dates (DateTimeOriginal, DateTimeDigitized,
// DateTime) and their copies in the XMP packet. Sub-seconds and time offsets
// are properties of their own and stay as they are; an XMP date keeps its
// fraction of a second and its zone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/PropertyEdits.h"
#include "common/DefinitionNode.h"
#include "common/Dom.h"

namespace tessaly {

// "[+|-][DAYS ]H:MM[:SS]" as seconds ("+1 2:00" is 93600, "-0:30" is -1800);
// none for any other text.
std::optional<std::int64_t> ParseDateShift(std::string_view text);

// A stored date and time "YYYY:MM:DD HH:MM:SS" as seconds since 1970-01-01
// 00:00:00 of the same clock; none for another text or an impossible date.
std::optional<std::int64_t> StoredDateSeconds(std::string_view stored);
// The seconds back as "YYYY:MM:DD HH:MM:SS".
std::string StoredDateOfSeconds(std::int64_t seconds);

// An XMP date ("2008-05-30T15:56:01.25+02:00", "2008-05-30T15:56") shifted by
// seconds, its fraction and zone kept; none when text is no date and time.
std::optional<std::string> ShiftedXmpDate(std::string_view text, std::int64_t seconds);

// The Exif dates a shift changes, as definitions of the definitions document.
std::vector<DefinitionNode> ShiftedDateDefinitions(const XmlDocument& definitions);

// Shifts the dates doc holds by seconds; the changes made. A date the file
// holds that is no date ("", zeros) is left as it is.
std::vector<ValueChange> ShiftDates(XmlDocument& doc, const std::vector<DefinitionNode>& dates, std::int64_t seconds,
                                    PendingFailure& failure);

}  // namespace tessaly
