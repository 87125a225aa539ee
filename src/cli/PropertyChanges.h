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

}  // namespace tessaly::cli
