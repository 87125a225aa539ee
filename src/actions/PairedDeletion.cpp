#include "actions/PairedDeletion.h"

#include <string>

#include "common/ExifTags.h"

namespace tessaly {

namespace {

std::vector<PairedDeletion> BuildPairedDeletions() {
  std::vector<PairedDeletion> rows;
  for (const ExifDirectoryRow& row : kExifDirectories) {
    // Deleting the Exif element itself takes everything with it.
    if (row.directory == ExifDirectory::Ifd0) continue;
    const std::string path = DirectoryPath(row.directory);
    for (const LinkEntry& link : LinkEntriesOf(path))
      rows.push_back({path, EntryXPath(link.directory, link.tag), false});
    // A directory whose pointer lived in the deleted one cannot be linked any
    // more, and no save would succeed with it.
    for (const ExifDirectoryRow& inner : kExifDirectories) {
      if (inner.pointerTag != 0 && inner.pointerIn == row.directory) {
        rows.push_back({path, "/JPEG/Exif/" + std::string(inner.element), true});
      }
    }
  }
  rows.push_back({MakerNotePath(), EntryXPath(ExifDirectory::Exif, TagWith(ExifDirectory::Exif, kMakerNote)), false});
  // The thumbnail's directory holds nothing but its location once the bytes are gone.
  rows.push_back({ThumbnailPath(), "/JPEG/Exif/" + std::string(DirectoryRow(ExifDirectory::Ifd1).element), true});
  // Usually already gone with its parent.
  rows.push_back(
      {DirectoryPath(ExifDirectory::Ifd1),
       "/JPEG/Exif/" + std::string(DirectoryRow(ExifDirectory::Ifd1).element) + "/" + std::string(kThumbnailElement),
       true});
  return rows;
}

const std::vector<PairedDeletion>& PairedDeletions() {
  static const std::vector<PairedDeletion> rows = BuildPairedDeletions();
  return rows;
}

}  // namespace

std::vector<const PairedDeletion*> FindPairedDeletions(std::string_view deletedPath) {
  std::vector<const PairedDeletion*> rows;
  for (const PairedDeletion& row : PairedDeletions()) {
    if (row.deleted == deletedPath) rows.push_back(&row);
  }
  return rows;
}

std::vector<RemovedPartner> RemovePairedElements(const XmlDocument& doc, std::string_view deletedPath) {
  std::vector<RemovedPartner> removed;
  for (const PairedDeletion* row : FindPairedDeletions(deletedPath)) {
    XmlNode paired = doc.selectSingleNode(row->alsoRemoved);
    XmlNode parent = paired ? paired.parentNode() : XmlNode();
    if (!parent) continue;
    removed.push_back({parent.removeChild(paired), row->alsoFromTree});
  }
  return removed;
}

}  // namespace tessaly
