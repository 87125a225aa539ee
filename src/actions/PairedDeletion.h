#pragma once
// Deleting some elements leaves others that would point to nothing or could no
// longer be linked: a directory's pointer entry, the maker note entry, the
// thumbnail's directory, the interoperability directory whose pointer lived in
// the deleted Exif directory. The table names, for each such element path, the
// elements that go with it; the batch action and the main window's delete
// command both use it. The rows come from the Exif tables (ExifTags.h).
#include <string>
#include <string_view>
#include <vector>

#include "common/Dom.h"

namespace tessaly {

struct PairedDeletion {
  std::string deleted;      // the path of the deleted element, compared exactly
  std::string alsoRemoved;  // an XPath; the first element it selects goes too
  bool alsoFromTree;        // the main window also removes that element's tree node
};

// The rows for the deleted element's path, in table order; empty when nothing goes with it.
std::vector<const PairedDeletion*> FindPairedDeletions(std::string_view deletedPath);

struct RemovedPartner {
  XmlNode element;  // detached, still valid while the document lives
  bool alsoFromTree;
};

// After the element at deletedPath was removed from doc: removes every element
// that goes with it and that doc holds, and returns them in table order.
std::vector<RemovedPartner> RemovePairedElements(const XmlDocument& doc, std::string_view deletedPath);

}  // namespace tessaly
