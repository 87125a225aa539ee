/*
 * Turns NAME=VALUE operands and property choices into checked edits, before any file is touched.
 * With the definitions at hand, TakeAssignments sorts the operands and builds the edits in one
 * pass. Without them, SplitWithoutDefinitions sorts by spelling and existing files alone, and
 * TakeSplitAssignments builds the edits later. Both routes end in ChosenEdit, which prints the
 * reason for a refusal itself, so callers need only stop.
 */
#include "cli/PropertyChanges.h"

#include <filesystem>
#include <iostream>

#include "actions/BatchAction.h"
#include "actions/TagNames.h"
#include "actions/WrittenValue.h"
#include "cli/CliReporter.h"
#include "cli/Translation.h"
#include "common/NodeAccess.h"
#include "writer/ValueCheck.h"

namespace tessaly::cli {

// A missing value means the property is to be deleted. The checks run from the definition to the
// value: whether it exists, whether it allows this kind of change, then whether the stored form
// fits.
std::optional<PropertyEdit> ChosenEdit(const std::string& verb, const XmlDocument& definitions,
                                       const PropertyChoice& choice, const std::optional<std::string>& value) {
  XmlNode definition = ChosenDefinition(verb, definitions, choice);
  if (!definition) {
    std::cerr << Tr("No file was changed.\n");
    return std::nullopt;
  }
  const BatchKind kind = value ? BatchKind::Set : BatchKind::Delete;
  if (std::string refusal = BatchRefusal(kind, definition); !refusal.empty()) {
    std::cerr << "tessaly-cli " << verb << ": " << NodePath(definition) << ": " << TranslatedEngineText(refusal) << "\n"
              << Tr("No file was changed.\n");
    return std::nullopt;
  }
  PropertyEdit edit{choice.tag.empty() ? choice.path : GroupedTagName(definition), definition, std::nullopt};
  if (value) {
    // Values as people write them ("2008-05-30 15:56", "1/250", "Rotate 90 CW") become the stored form.
    const std::string stored = StoredOf(*value, definition).value_or(*value);
    // A value no file could hold as meant is refused before any file is touched.
    if (const std::string tooLarge = ValueTooLarge(definition, stored); !tooLarge.empty()) {
      std::cerr << "tessaly-cli " << verb << ": " << tooLarge << "\n" << Tr("No file was changed.\n");
      return std::nullopt;
    }
    // An empty result means the value fits. The stored form is what gets checked, but the message
    // quotes the value as the user typed it.
    const std::string expected = ExpectedValueForm(definition, stored);
    if (!expected.empty()) {
      std::cerr << "tessaly-cli " << verb << ": " << NodePath(definition) << ": "
                << Fill(Tr("\"%1\" is not a value this property can hold; expected %2.\n"),
                        {*value, TranslatedEngineText(expected)})
                << Tr("No file was changed.\n");
      return std::nullopt;
    }
    edit.value = stored;
  }
  return edit;
}

namespace {

// The change NAME=VALUE made an edit; false after printing why it is refused.
bool TakeAssignment(const std::string& verb, const XmlDocument& definitions, const std::string& operand,
                    std::vector<PropertyEdit>& edits) {
  const std::size_t equals = operand.find('=');
  // The operand must contain "=". The first one divides it, so "Artist=a=b" has the value "a=b".
  std::optional<std::string> value = operand.substr(equals + 1);
  // "Make=" with nothing after it therefore deletes the property.
  if (value->empty()) value.reset();
  std::optional<PropertyEdit> edit = ChosenEdit(verb, definitions, PropertyChoice{"", operand.substr(0, equals)}, value);
  if (!edit) return false;
  edits.push_back(std::move(*edit));
  return true;
}

// Whether an operand with its "=" at equals is a change whatever the
// definitions say: no "/" before the "=" and no file of that name.
bool SurelyAssignment(const std::string& operand, std::size_t equals) {
  std::error_code ec;
  // Without a slash, find gives npos, the largest value, and the test holds. "Make=a/b" has its
  // slash at 6 after the "=" at 4 and is a change; "dir/a=b.jpg" has it at 3 before 5 and is not.
  return operand.find('/') >= equals && !std::filesystem::exists(operand, ec);
}

}  // namespace

bool TakeAssignments(const std::string& verb, const XmlDocument& definitions, std::vector<std::string>& operands,
                     std::vector<PropertyEdit>& edits) {
  std::vector<std::string> files;
  for (const std::string& operand : operands) {
    const std::size_t equals = operand.find('=');
    // A known name is a change even if a file is called the same. An unknown one such as
    // "Mkae=Canon" still counts when no such file exists, so it is refused as a name. "=x" is
    // always a file.
    const bool assignment = equals != std::string::npos && equals > 0 &&
                            (!FindTagDefinitions(definitions, operand.substr(0, equals)).empty() ||
                             SurelyAssignment(operand, equals));
    if (!assignment) {
      files.push_back(operand);
      continue;
    }
    if (!TakeAssignment(verb, definitions, operand, edits)) return false;
  }
  // Replaced only on success; after a refusal operands is unchanged, though edits may already hold
  // earlier changes.
  operands = std::move(files);
  return true;
}

std::optional<OperandSplit> SplitWithoutDefinitions(const std::vector<std::string>& operands) {
  OperandSplit split;
  for (const std::string& operand : operands) {
    const std::size_t equals = operand.find('=');
    if (equals == std::string::npos || equals == 0) {
      split.files.push_back(operand);
    } else if (SurelyAssignment(operand, equals)) {
      split.assignments.push_back(operand);
    } else {
      // Only the definitions can decide this operand, so the whole split is given up and nothing
      // is printed.
      return std::nullopt;
    }
  }
  return split;
}

bool TakeSplitAssignments(const std::string& verb, const XmlDocument& definitions,
                          const std::vector<std::string>& assignments, std::vector<PropertyEdit>& edits) {
  for (const std::string& operand : assignments) {
    if (!TakeAssignment(verb, definitions, operand, edits)) return false;
  }
  return true;
}

}  // namespace tessaly::cli
