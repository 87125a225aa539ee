#pragma once
// Several changes to one file's document in one go, as the command line's set
// and delete make them: each sets one property (creating it, with the entries
// that point to it, where the file lacks it) or deletes it with what would
// point to nothing. The file's XMP packet and IPTC record follow a changed
// file property once, after all of them.
#include <optional>
#include <string>
#include <vector>

#include "common/DefinitionNode.h"
#include "common/Dom.h"
#include "common/ErrorReporter.h"

namespace tessaly {

struct PropertyEdit {
  std::string name;                  // how the change names the property in messages (IFD0:Artist)
  DefinitionNode definition;         // shared read-only by worker threads
  std::optional<std::string> value;  // the stored text to set; none deletes the property
};

// What one change did to a document: the stored texts before and after.
struct ValueChange {
  std::string name;
  std::optional<std::string> before;  // none: the property was not there
  std::optional<std::string> after;   // none: the property is gone
};

// "NAME: old -> new", "NAME: (none) -> new", "NAME: old -> (deleted)".
std::string DescribeChange(const ValueChange& change);

// Makes the edits in doc, in order; the changes that left the document
// different. A failure (a node that cannot be created, a directory given a
// value) stays pending and stops the edits.
std::vector<ValueChange> ApplyPropertyEdits(XmlDocument& doc, const std::vector<PropertyEdit>& edits,
                                            ErrorReporter& reporter, PendingFailure& failure);

// Deletes the element at path in doc with the elements that go with it; false
// (failure pending) when it cannot be taken out.
bool DeleteElement(XmlDocument& doc, XmlNode element, PendingFailure& failure);

}  // namespace tessaly
