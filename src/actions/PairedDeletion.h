#pragma once
// Deleting some elements leaves another one that would point to nothing: a
// directory's pointer entry, the maker note entry, the thumbnail's directory.
// The table names, for each such element path, the element that goes with it;
// the batch action and the main window's delete command both use it.
#include <string_view>

#include "common/Dom.h"

namespace tessaly {

struct PairedDeletion {
  std::string_view deleted;      // the path of the deleted element, compared exactly
  std::string_view alsoRemoved;  // an XPath; the first element it selects goes too
  bool alsoFromTree;             // the main window also removes that element's tree node
};

// The row for the deleted element's path, or nullptr when nothing goes with it.
const PairedDeletion* FindPairedDeletion(std::string_view deletedPath);

// After the element at deletedPath was removed from doc: removes the element
// that goes with it, when doc holds one, and returns it (detached, still valid
// while doc lives); none otherwise.
XmlNode RemovePairedElement(const XmlDocument& doc, std::string_view deletedPath);

}  // namespace tessaly
