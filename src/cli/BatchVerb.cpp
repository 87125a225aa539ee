#include "cli/BatchVerb.h"

#include <filesystem>
#include <iostream>
#include <optional>

#include "common/DataFolder.h"
#include "common/NodeAccess.h"

namespace tessaly::cli {

std::string ProgramFolder() { return DataFolder(ExecutableFolder()); }

int RunBatchVerb(BatchKind kind, const std::vector<std::string>& args, const char* usage) {
  const std::string verb = kind == BatchKind::Set ? "set" : "delete";
  auto fail = [&](const std::string& text) {
    std::cerr << "tessaly-cli " << verb << ": " << text << "\n\n" << usage;
    return 2;
  };
  std::string path, definitionsFile;
  std::optional<std::string> value;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      files.push_back(arg);
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      std::cout << usage;
      return 0;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const bool takesValue = arg == "--path" || arg == "--definitions" || (kind == BatchKind::Set && arg == "--value");
    if (!takesValue) return fail("unknown option '" + arg + "'");
    if (i + 1 >= args.size()) return fail("'" + arg + "' needs a value");
    const std::string& next = args[++i];
    if (arg == "--path") path = next;
    if (arg == "--definitions") definitionsFile = next;
    if (arg == "--value") value = next;
  }
  if (path.empty()) return fail("no --path given");
  if (kind == BatchKind::Set && !value) return fail("no --value given");
  if (files.empty()) return fail("no file given");

  if (definitionsFile.empty()) definitionsFile = (std::filesystem::path(ProgramFolder()) / "RozeRiri.xml").string();
  XmlDocument definitions;
  PendingFailure failure;
  LoadDocument(definitions, definitionsFile, failure);
  if (failure) {
    StderrErrorReporter().ReportError(definitionsFile, failure);
    return 2;
  }
  XmlNode definition = definitions.selectSingleNode(path, failure);
  if (failure) {
    StderrErrorReporter().ReportError("tessaly-cli " + verb + ": the path " + path, failure);
    return 2;
  }
  if (!definition || !definition.isElement()) {
    std::cerr << "tessaly-cli " << verb << ": " << definitionsFile << " has no definition at " << path
              << "; no file was changed.\n";
    return 2;
  }
  if (kind == BatchKind::Set) {
    if (std::string refusal = SetRefusal(definition); !refusal.empty()) {
      std::cerr << "tessaly-cli set: " << path << ": " << refusal << "\nNo file was changed.\n";
      return 2;
    }
  }

  TerminalProgress progress;
  BarClearingReporter reporter(progress);
  BatchAction action{kind, definition, value.value_or("")};
  BatchResult result = RunBatch(files, action, progress, reporter);
  progress.clear();
  switch (result.outcome) {
    case BatchOutcome::Completed:
      return 0;
    case BatchOutcome::Cancelled:
      std::cerr << "tessaly-cli " << verb << ": interrupted after " << result.filesVisited << " of " << files.size()
                << " files\n";
      return 130;
    case BatchOutcome::Failed:
      break;
  }
  return 1;
}

}  // namespace tessaly::cli
