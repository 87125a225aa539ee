#pragma once
// The file properties that other programs read from several places of a JPEG
// file, and where each copy lives: the Exif tags of IFD0, the property of the
// XMP packet and the dataset of the IPTC record (record 2).
// Subject (9C9F) and Comments (9C9C) have no other copy and are not listed.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The shape of the XMP property: a text with language alternatives (only the
// x-default one is ours), an unordered bag or an ordered sequence of items,
// or one plain value (an attribute of rdf:Description or an element's text).
enum class XmpForm { AltText, Bag, Seq, Simple };

// How the property's second Exif tag holds the value: the same text as the
// first, or a star rating (0 to 5) as the percentage Windows writes.
enum class SecondTag { SameText, RatingPercent };

inline constexpr std::string_view kDublinCoreNamespace = "http://purl.org/dc/elements/1.1/";
inline constexpr std::string_view kXmpBasicNamespace = "http://ns.adobe.com/xap/1.0/";

// Where a reader who wants one value of the property looks first.
enum class CopyPlace { Exif, Xmp, Iptc };

struct FileProperty {
  std::string_view name;
  // IFD0 tags, the first one the property's own; 0 where there is no second.
  std::array<std::uint16_t, 2> exifTags;
  std::string_view exifName;  // how the first tag is called for the user
  SecondTag secondTag;
  std::string_view xmpNamespace;
  std::string_view xmpPrefix;  // for a namespace the packet does not bind yet, and for the user
  std::string_view xmpName;
  XmpForm xmpForm;
  std::uint8_t iptcDataset;  // in IPTC record 2; 0 where the property has no IPTC copy
  std::string_view iptcName;
  std::uint16_t iptcMaxBytes;  // the most bytes the dataset (each one of a list) may hold
  // Several values: the Exif text holds them between ";", XMP and IPTC one
  // item or dataset each.
  bool listed;
  // The order in which Windows looks for the value it shows.
  std::array<CopyPlace, 3> windowsOrder;
};

inline constexpr std::array<FileProperty, 6> kFileProperties = {{
    {"Title",
     {0x9C9B, 0},
     "XPTitle",
     SecondTag::SameText,
     kDublinCoreNamespace,
     "dc",
     "title",
     XmpForm::AltText,
     5,
     "Object Name",
     64,
     false,
     {CopyPlace::Exif, CopyPlace::Xmp, CopyPlace::Iptc}},
    {"Keywords",
     {0x9C9E, 0},
     "XPKeywords",
     SecondTag::SameText,
     kDublinCoreNamespace,
     "dc",
     "subject",
     XmpForm::Bag,
     25,
     "Keywords",
     64,
     true,
     {CopyPlace::Xmp, CopyPlace::Iptc, CopyPlace::Exif}},
    {"Image Description",
     {0x010E, 0},
     "ImageDescription",
     SecondTag::SameText,
     kDublinCoreNamespace,
     "dc",
     "description",
     XmpForm::AltText,
     120,
     "Caption",
     2000,
     false,
     {CopyPlace::Xmp, CopyPlace::Iptc, CopyPlace::Exif}},
    {"Artist",
     {0x013B, 0x9C9D},
     "Artist",
     SecondTag::SameText,
     kDublinCoreNamespace,
     "dc",
     "creator",
     XmpForm::Seq,
     80,
     "By-line",
     32,
     true,
     {CopyPlace::Xmp, CopyPlace::Iptc, CopyPlace::Exif}},
    {"Copyright",
     {0x8298, 0},
     "Copyright",
     SecondTag::SameText,
     kDublinCoreNamespace,
     "dc",
     "rights",
     XmpForm::AltText,
     116,
     "Copyright Notice",
     128,
     false,
     {CopyPlace::Xmp, CopyPlace::Iptc, CopyPlace::Exif}},
    {"Rating",
     {0x4746, 0x4749},
     "Rating",
     SecondTag::RatingPercent,
     kXmpBasicNamespace,
     "xmp",
     "Rating",
     XmpForm::Simple,
     0,
     "",
     0,
     false,
     {CopyPlace::Xmp, CopyPlace::Exif, CopyPlace::Iptc}},
}};

// Windows keeps the rating once more in the XMP packet, as the percentage it
// writes (MicrosoftPhoto:Rating beside xmp:Rating), and reads that copy before
// xmp:Rating. Files bind its namespace with and without the closing "/".
inline constexpr std::string_view kMicrosoftPhotoNamespace = "http://ns.microsoft.com/photo/1.0/";
inline constexpr std::array<FileProperty, 2> kWindowsXmpRatings = {{
    {"Rating",
     {0, 0},
     "",
     SecondTag::SameText,
     kMicrosoftPhotoNamespace,
     "MicrosoftPhoto",
     "Rating",
     XmpForm::Simple,
     0,
     "",
     0,
     false,
     {CopyPlace::Xmp, CopyPlace::Exif, CopyPlace::Iptc}},
    {"Rating",
     {0, 0},
     "",
     SecondTag::SameText,
     kMicrosoftPhotoNamespace.substr(0, kMicrosoftPhotoNamespace.size() - 1),
     "MicrosoftPhoto",
     "Rating",
     XmpForm::Simple,
     0,
     "",
     0,
     false,
     {CopyPlace::Xmp, CopyPlace::Exif, CopyPlace::Iptc}},
}};

// The property whose first Exif tag is tag; nullptr for any other tag.
const FileProperty* FilePropertyOfTag(std::uint16_t tag);

// The values of an Exif text: for a listed property the pieces between ";",
// without the blanks around them and without empty ones; otherwise the text.
std::vector<std::string> ExifItems(const FileProperty& property, std::string_view text);
// The Exif text of values: joined by ";" for a listed property.
std::string ExifText(const FileProperty& property, const std::vector<std::string>& items);

// The text of the property's second tag for the text of its first, and the
// way back; none for a text that is no rating. A percentage Windows did not
// write is read as the nearest star (1 to 12 is 1 star ... 88 to 100 is 5).
std::optional<std::string> SecondTagText(const FileProperty& property, std::string_view first);
std::optional<std::string> FirstTagText(const FileProperty& property, std::string_view second);

// A star rating's percentage as Windows writes it (1, 25, 50, 75, 99; 0 for
// none) and the stars of a percentage; none outside 0 to 5 and 0 to 100.
std::optional<int> RatingPercentOf(int stars);
std::optional<int> RatingOfPercent(int percent);

}  // namespace tessaly
