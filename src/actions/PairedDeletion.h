#pragma once
// Deleting some elements leaves others that would point to nothing or could no
// longer be linked: a directory's pointer entry, the maker note entry, the
// thumbnail's directory, the interoperability directory whose pointer lived in
// the deleted Exif directory. The table names, for each such element path, the
// elements that go with it; the batch action and the main window's delete
// command both use it. The rows come from the Exif tables (ExifTags.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/Dom.h"
#include "common/Failure.h"

namespace tessaly {

struct PairedDeletion {
  std::string deleted;      // the path of the deleted element, compared exactly
  std::string alsoRemoved;  // an XPath; the first element it selects goes too
  bool alsoFromTree;        // the main window also removes that element's tree node
};

// The rows for the deleted element's path, in table order; empty when nothing goes with it.
std::vector<const PairedDeletion*> FindPairedDeletions(std::string_view deletedPath);

// One element a deletion takes out of the document, with what it holds.
struct RemovedElement {
  XmlNode element;
  bool partner = false;       // goes with the deleted element (the first one in a plan is that element)
  bool alsoFromTree = false;  // the main window also removes the partner's tree node
  std::size_t entries = 0;    // elements inside it other than the maker note and the thumbnail
  bool makerNote = false;     // it is, or holds, the maker note
  bool thumbnail = false;     // it is, or holds, the thumbnail
};

// Everything deleting element (whose element path is path) removes: the
// element first, then each partner the document holds that is not inside it
// (a partner may hold the element: the thumbnail's directory). The question
// before a deletion and the deletion itself both read this one list, so what
// the user is told is what goes.
struct DeletionPlan {
  std::vector<RemovedElement> removed;
  // True when the plan takes more than one entry without contents: the main window asks first.
  bool needsQuestion() const;
  // The maker note is among what goes: no save can make it again.
  bool removesMakerNote() const;
};

DeletionPlan PlanDeletion(const XmlDocument& doc, XmlNode element, std::string_view path);

// Removes every element of the plan from its parent, in plan order; false
// (with failure pending) when one could not be removed.
bool ApplyDeletion(const DeletionPlan& plan, PendingFailure& failure);

}  // namespace tessaly
