#include "actions/OptionRemovals.h"

#include <string>

#include "common/ExifTags.h"
#include "common/NodeAccess.h"

namespace tessaly {

namespace {

// The identifier an XMP packet's segment starts with.
constexpr const char* kXmpNamespace = "http://ns.adobe.com/xap/1.0/";

}  // namespace

std::vector<OptionRemoval> OptionRemovals(const XmlDocument& full, const DecodeOptions& options) {
  std::vector<OptionRemoval> removals;
  if (!options.makerNotes) {
    const std::string entry = EntryXPath(ExifDirectory::Exif, TagWith(ExifDirectory::Exif, kMakerNote));
    if (full.selectSingleNode(entry) || full.selectSingleNode(MakerNotePath())) {
      removals.push_back({RemovedPart::MakerNote, DecodeOption::MakerNotes, 1});
    }
  }
  if (!options.thumbnails &&
      full.selectSingleNode("/JPEG/Exif/" + std::string(DirectoryRow(ExifDirectory::Ifd1).element))) {
    removals.push_back({RemovedPart::Thumbnail, DecodeOption::Thumbnails, 1});
  }
  if (!options.exif1) {
    // Text packets are Exif1 elements; a binary one is kept as an APP1 element of the same marker.
    std::size_t xmp = 0;
    std::size_t others = full.selectNodes("/JPEG/APP1[@id='FFE1']").length();
    for (XmlNode segment : full.selectNodes("/JPEG/Exif1")) {
      (AttributeText(segment, "ns") == kXmpNamespace ? xmp : others) += 1;
    }
    if (xmp > 0) removals.push_back({RemovedPart::XmpPacket, DecodeOption::Exif1, xmp});
    if (others > 0) removals.push_back({RemovedPart::OtherSegments, DecodeOption::Exif1, others});
  }
  return removals;
}

}  // namespace tessaly
