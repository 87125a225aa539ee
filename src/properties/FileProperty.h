#pragma once
// The file properties that other programs read from several places of a JPEG
// file, and where each copy lives: the Exif tags of IFD0, the Dublin Core
// property of the XMP packet and the dataset of the IPTC record (record 2).
// Subject (9C9F) and Comments (9C9C) have no other copy and are not listed.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The shape of the XMP property: a text with language alternatives (only the
// x-default one is ours), an unordered bag or an ordered sequence of items.
enum class XmpForm { AltText, Bag, Seq };

// Where a reader who wants one value of the property looks first.
enum class CopyPlace { Exif, Xmp, Iptc };

struct FileProperty {
  std::string_view name;
  // IFD0 tags, the first one the property's own; 0 where there is no second.
  std::array<std::uint16_t, 2> exifTags;
  std::string_view exifName;  // how the first tag is called for the user
  std::string_view xmpName;   // in the Dublin Core namespace
  XmpForm xmpForm;
  std::uint8_t iptcDataset;  // in IPTC record 2
  std::string_view iptcName;
  std::uint16_t iptcMaxBytes;  // the most bytes the dataset (each one of a list) may hold
  // Several values: the Exif text holds them between ";", XMP and IPTC one
  // item or dataset each.
  bool listed;
  // The order in which Windows looks for the value it shows.
  std::array<CopyPlace, 3> windowsOrder;
};

inline constexpr std::array<FileProperty, 5> kFileProperties = {{
    {"Title",
     {0x9C9B, 0},
     "XPTitle",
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
     "rights",
     XmpForm::AltText,
     116,
     "Copyright Notice",
     128,
     false,
     {CopyPlace::Xmp, CopyPlace::Iptc, CopyPlace::Exif}},
}};

// The property whose first Exif tag is tag; nullptr for any other tag.
const FileProperty* FilePropertyOfTag(std::uint16_t tag);

// The values of an Exif text: for a listed property the pieces between ";",
// without the blanks around them and without empty ones; otherwise the text.
std::vector<std::string> ExifItems(const FileProperty& property, std::string_view text);
// The Exif text of values: joined by ";" for a listed property.
std::string ExifText(const FileProperty& property, const std::vector<std::string>& items);

}  // namespace tessaly
