/*
 * Runs the set and delete verbs over a list of files. The arguments are read first, then the
 * property's definition is looked up, and the kind of change and any value are checked against it.
 * Only when all of that passes does RunBatch get the files, so a refusal up to then leaves every
 * file as it was. The batch's outcome decides the exit status.
 */
#include "cli/BatchVerb.h"

#include <iostream>
#include <optional>

#include "cli/CliArgs.h"
#include "common/NodeAccess.h"
#include "writer/ValueCheck.h"

namespace tessaly::cli {

int RunBatchVerb(BatchKind kind, const std::vector<std::string>& args, const char* usage) {
  const std::string verb = kind == BatchKind::Set ? "set" : "delete";
  PropertyChoice choice;
  std::string definitionsFile;
  std::optional<std::string> value;
  VerbArgs arguments(args, verb, usage);
  while (arguments.nextOption()) {
    if (arguments.is("--path")) {
      choice.path = arguments.value();
    } else if (arguments.is("--tag")) {
      choice.tag = arguments.value();
    } else if (arguments.is("--definitions")) {
      // Handed to LoadDefinitions as it is, empty when the option is not given.
      definitionsFile = arguments.value();
    } else if (kind == BatchKind::Set && arguments.is("--value")) {
      // Kept as an optional so that an empty text given with --value differs from no --value at
      // all. For delete the option counts as unknown.
      value = arguments.value();
    } else {
      arguments.unknownOption();
    }
  }
  if (arguments.exitStatus()) return *arguments.exitStatus();
  const std::vector<std::string>& files = arguments.operands();
  // The two sides are equal when both options are given or neither is; exactly one must be.
  if (choice.path.empty() == choice.tag.empty()) return arguments.usageError("give either --path or --tag");
  if (kind == BatchKind::Set && !value) return arguments.usageError("no --value given");
  if (files.empty()) return arguments.usageError("no file given");

  XmlDocument definitions;
  if (!LoadDefinitions(definitionsFile, definitions)) return 2;
  XmlNode definition = ChosenDefinition(verb, definitions, choice);
  if (!definition) {
    std::cerr << "No file was changed.\n";
    return 2;
  }
  // An empty refusal means the definition allows this kind of change.
  if (std::string refusal = BatchRefusal(kind, definition); !refusal.empty()) {
    std::cerr << "tessaly-cli " << verb << ": " << NodePath(definition) << ": " << refusal
              << "\nNo file was changed.\n";
    return 2;
  }
  if (kind == BatchKind::Set) {
    // A value no file could hold as meant is refused before any file is touched.
    if (const std::string tooLarge = ValueTooLarge(definition, *value); !tooLarge.empty()) {
      std::cerr << "tessaly-cli set: " << tooLarge << "\nNo file was changed.\n";
      return 2;
    }
    const std::string expected = ExpectedValueForm(definition, *value);
    if (!expected.empty()) {
      std::cerr << "tessaly-cli set: " << NodePath(definition) << ": \"" << *value
                << "\" is not a value this property can hold; expected " << expected << ".\nNo file was changed.\n";
      return 2;
    }
  }

  TerminalProgress progress;
  // The reporter keeps a reference to progress, so progress must be declared first and outlive it.
  BarClearingReporter reporter(progress);
  BatchAction action{kind, definition, value.value_or("")};
  BatchResult result = RunBatch(files, action, progress, reporter);
  // Takes the bar off the screen before the message about an interruption is printed.
  progress.clear();
  switch (result.outcome) {
    case BatchOutcome::Completed:
      return 0;
    case BatchOutcome::Cancelled:
      std::cerr << "tessaly-cli " << verb << ": interrupted after " << result.filesVisited << " of " << files.size()
                << " files\n";
      // 128 plus 2, the number of SIGINT, as shells report an interrupted command.
      return 130;
    case BatchOutcome::Failed:
      break;
  }
  return 1;
}

}  // namespace tessaly::cli
