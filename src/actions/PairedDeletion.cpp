#include "actions/PairedDeletion.h"

#include <string>

#include "common/ExifTags.h"
#include "common/NodeAccess.h"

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

namespace {

bool Inside(XmlNode node, XmlNode ancestor) {
  for (XmlNode up = node; up; up = up.parentNode()) {
    if (up == ancestor) return true;
  }
  return false;
}

RemovedElement Contents(XmlNode element, bool partner, bool alsoFromTree) {
  RemovedElement removed{element, partner, alsoFromTree};
  auto mark = [&removed](XmlNode node) {
    if (node.nodeName() == kMakerNoteElement) {
      removed.makerNote = true;
    } else if (node.nodeName() == kThumbnailElement) {
      removed.thumbnail = true;
    } else {
      return false;
    }
    return true;
  };
  mark(element);
  for (XmlNode child : element.selectNodes(".//*")) {
    if (!mark(child)) ++removed.entries;
  }
  return removed;
}

}  // namespace

bool DeletionPlan::needsQuestion() const {
  if (removed.empty()) return false;
  const RemovedElement& first = removed.front();
  return removed.size() > 1 || first.entries > 0 || first.makerNote || first.thumbnail;
}

bool DeletionPlan::removesMakerNote() const {
  for (const RemovedElement& r : removed) {
    if (r.makerNote) return true;
  }
  return false;
}

DeletionPlan PlanDeletion(const XmlDocument& doc, XmlNode element, std::string_view path) {
  DeletionPlan plan;
  if (!element) return plan;
  plan.removed.push_back(Contents(element, false, false));
  for (const PairedDeletion* row : FindPairedDeletions(path)) {
    // The first match once the element is gone: one inside it goes with it anyway.
    for (XmlNode paired : doc.selectNodes(row->alsoRemoved)) {
      if (Inside(paired, element)) continue;
      bool planned = false;
      for (const RemovedElement& r : plan.removed) planned = planned || r.element == paired;
      if (!planned) {
        RemovedElement removed = Contents(paired, true, row->alsoFromTree);
        // A partner that holds the element: the maker note or thumbnail in it is the element, named once.
        if (Inside(element, paired)) {
          removed.makerNote = removed.makerNote && !plan.removed.front().makerNote;
          removed.thumbnail = removed.thumbnail && !plan.removed.front().thumbnail;
        }
        plan.removed.push_back(removed);
      }
      break;
    }
  }
  return plan;
}

bool ApplyDeletion(const DeletionPlan& plan, PendingFailure& failure) {
  for (const RemovedElement& r : plan.removed) {
    XmlNode parent = r.element.parentNode();
    // A partner that held the element is still in place; one gone already is not removed twice.
    if (!parent) {
      if (!r.partner) {
        failure.raise(kFailureNoNode, kNoNodeText);
        return false;
      }
      continue;
    }
    if (!parent.removeChild(r.element, failure)) {
      if (!failure) failure.raise(kFailureNoNode, kNoNodeText);
      return false;
    }
  }
  return true;
}

}  // namespace tessaly
