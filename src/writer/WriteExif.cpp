#include "writer/WriteExif.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "writer/CompactPlan.h"
#include "writer/ExifPatch.h"
#include "writer/NewExifBlock.h"
#include "writer/OldExifBlock.h"

namespace tessaly {

namespace {

// The segment around a TIFF block: marker, length, identifier, the block.
void WriteSegmentOf(JpegWriter& writer, const std::string& tiff) {
  writer.WriteHexString("FFE1");
  writer.WriteInteger(static_cast<std::int64_t>(tiff.size()) + 8);
  writer.WriteHexString("457869660000");
  writer.writeBytes(tiff);
  if (writer.failed()) writer.report("Exif write failed");
}

// Writes the planned block; the document receives its layout once the new
// file has taken the old one's place.
void WritePlanned(JpegWriter& writer, ExifPatchPlan plan) {
  WriteSegmentOf(writer, plan.tiff);
  plan.tiff.clear();
  writer.onSaved([layout = std::move(plan)] { StoreLayout(layout); });
}

}  // namespace

void WriteExif(JpegWriter& writer, XmlNode exif, int oldFile) {
  // What the old file held: the block a save patches, and for a block laid
  // out compactly the counts of its texts and the bytes nothing claimed, for
  // a maker note kept in place.
  const std::optional<OldExifBlock> oldBlock = oldFile >= 0 ? ReadOldExifBlock(oldFile) : std::nullopt;
  const OldExifBlock* old = oldBlock ? &*oldBlock : nullptr;
  // A document whose byte order the user changed is laid out in that order.
  if (old && exif.getAttribute("byteSeq") == old->tiff.substr(0, 2)) {
    const FailureScope scope(writer);
    std::optional<ExifPatchPlan> plan = PlanExifPatch(writer, exif, *old);
    if (scope.failed()) {
      writer.report("Exif write failed");
      return;
    }
    if (plan && static_cast<std::int64_t>(plan->tiff.size()) <= kMaxExifTiffSize) {
      WritePlanned(writer, std::move(*plan));
      return;
    }
    if (plan) {
      writer.notice(
          "The Exif block no longer fits in its segment with every part in its old place; it was laid out "
          "afresh, the maker note kept where it was");
    }
  }
  // A block the file did not have gets what every block must hold.
  if (oldFile >= 0 && !old) CompleteNewExifBlock(writer, exif);
  if (std::optional<ExifPatchPlan> plan = PlanCompactExif(writer, exif, old)) WritePlanned(writer, std::move(*plan));
}

}  // namespace tessaly
