/*
 * Applies a list of property edits to a document in order and returns the changes that really
 * happened. An edit without a value deletes its element through the paired deletion plan; one with
 * a value creates the element if needed and sets its text. The first failure ends the run: the
 * edits already made stay in the document, and the returned list names them.
 */
#include "actions/PropertyEdits.h"

#include "actions/BatchAction.h"
#include "actions/PairedDeletion.h"
#include "common/NodeAccess.h"
#include "properties/PropertySync.h"
#include "writer/CreateNode.h"

namespace tessaly {

std::string DescribeChange(const ValueChange& change) {
  return change.name + ": " + change.before.value_or("(none)") + " -> " + change.after.value_or("(deleted)");
}

bool DeleteElement(XmlDocument& doc, XmlNode element, PendingFailure& failure) {
  return ApplyDeletion(PlanDeletion(doc, element, NodePath(element)), failure);
}

std::vector<ValueChange> ApplyPropertyEdits(XmlDocument& doc, const std::vector<PropertyEdit>& edits,
                                            ErrorReporter& reporter, PendingFailure& failure) {
  // Must be taken before the first edit, since the sync at the end is given the texts as they
  // were.
  const ExifTexts before = TakeExifTexts(doc);
  std::vector<ValueChange> changes;
  for (const PropertyEdit& edit : edits) {
    // Looked up afresh for each edit, because an earlier deletion may have taken this element
    // along as a partner.
    XmlNode target = doc.selectSingleNode(edit.definition.path());
    ValueChange change{edit.name, target ? std::optional(target.text()) : std::nullopt, edit.value};
    if (!edit.value) {
      if (!target) continue;
      if (HasChildElement(target)) change.before = "(directory)";
      if (!DeleteElement(doc, target, failure)) return changes;
      changes.push_back(change);
      continue;
    }
    if (!target) {
      target = CreateNode(doc, edit.definition, reporter, failure);
      // CreateNode reported its failures itself.
      if (failure) return changes;
    }
    // A directory found in the file keeps its entries whatever its definition says.
    if (HasChildElement(target)) {
      failure.raise(kFailureFormat, kContainerValueMessage);
      return changes;
    }
    // An equal text is no change and is not listed. A newly created element has no before, so it
    // gets past this test even when its value is empty.
    if (change.before && *change.before == *edit.value) continue;
    if (!target.setText(*edit.value, failure)) {
      if (!failure) failure.raise(kFailureFormat, "The value cannot be stored in the document");
      return changes;
    }
    changes.push_back(change);
  }
  // The file's XMP packet and IPTC record follow a changed file property.
  if (!changes.empty()) SyncPropertyCopies(doc, before, reporter);
  return changes;
}

}  // namespace tessaly
