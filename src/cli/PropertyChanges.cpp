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

bool TakeAssignments(const std::string& verb, const XmlDocument& definitions, std::vector<std::string>& operands,
                     std::vector<PropertyEdit>& edits) {
  std::vector<std::string> files;
  for (const std::string& operand : operands) {
    const std::size_t equals = operand.find('=');
    const std::string name = operand.substr(0, equals);
    std::error_code ec;
    const bool assignment = equals != std::string::npos && equals > 0 &&
                            (!FindTagDefinitions(definitions, name).empty() ||
                             (name.find('/') == std::string::npos && !std::filesystem::exists(operand, ec)));
    if (!assignment) {
      files.push_back(operand);
      continue;
    }
    std::optional<std::string> value = operand.substr(equals + 1);
    if (value->empty()) value.reset();
    std::optional<PropertyEdit> edit = ChosenEdit(verb, definitions, PropertyChoice{"", name}, value);
    if (!edit) return false;
    edits.push_back(std::move(*edit));
  }
  operands = std::move(files);
  return true;
}

}  // namespace tessaly::cli
