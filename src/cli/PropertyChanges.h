#pragma once
// The changes set and delete are told to make, as PropertyEdits: --tag NAME
// or --path XPATH with --value TEXT, and NAME=VALUE operands (NAME= deletes).
// Everything that cannot be done is refused here, before any file is touched.
#include <optional>
#include <string>
#include <vector>

#include "actions/PropertyEdits.h"
#include "cli/CliDefinitions.h"
#include "common/Dom.h"

namespace tessaly::cli {

// The edit for one property named by choice; value none deletes it. None
// after printing why (an unknown or ambiguous name, a refused property or
// value, with "No file was changed.").
std::optional<PropertyEdit> ChosenEdit(const std::string& verb, const XmlDocument& definitions,
                                       const PropertyChoice& choice, const std::optional<std::string>& value);

// Takes the NAME=VALUE operands out of operands into edits: an operand is one
// when the text before its "=" names a property, or names no file and holds
// no "/" (then an unknown name is refused). False after printing why an edit
// is refused.
bool TakeAssignments(const std::string& verb, const XmlDocument& definitions, std::vector<std::string>& operands,
                     std::vector<PropertyEdit>& edits);

// The operands split as TakeAssignments splits them, where that needs no
// definitions: an operand without "=" is a file, one whose text before the
// "=" holds no "/" and that names no file is a change. None when an operand
// is neither (its name decides).
struct OperandSplit {
  std::vector<std::string> files;
  std::vector<std::string> assignments;
};
std::optional<OperandSplit> SplitWithoutDefinitions(const std::vector<std::string>& operands);

// TakeAssignments for operands that are all changes, as SplitWithoutDefinitions found.
bool TakeSplitAssignments(const std::string& verb, const XmlDocument& definitions,
                          const std::vector<std::string>& assignments, std::vector<PropertyEdit>& edits);

}  // namespace tessaly::cli
