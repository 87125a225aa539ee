#include "cli/EditRun.h"

#include <cstdio>
#include <iostream>

namespace tessaly::cli {

void BarClearingReporter::show(const std::string& message) {
  std::fflush(stdout);
  bar_.clear();
  inner_.show(message);
}

void AddEditOptions(VerbCommand& command, EditRunOptions& options) {
  command.addFileOperands();
  CLI::App& app = command.app();
  app.add_flag("-n,--dry-run", options.edit.dryRun);
  app.add_option("-o,--out", options.edit.out)->allow_extra_args(false);
  app.add_flag("-P,--preserve-time", options.edit.preserveTime);
  app.add_flag("-q,--quiet", options.quiet);
}

namespace {
std::string Files(std::size_t count) { return std::to_string(count) + (count == 1 ? " file" : " files"); }
}  // namespace

std::string EditSummary(const FileEditResult& result, bool dryRun) {
  std::string text = Files(result.updated) + (dryRun ? " would be updated" : " updated") + ", " +
                     std::to_string(result.unchanged) + " unchanged";
  if (result.failed > 0) text += ", " + std::to_string(result.failed) + " failed";
  if (result.notReached > 0) text += ", " + std::to_string(result.notReached) + " not reached";
  return text;
}

int RunEdits(const VerbCommand& command, const std::vector<std::string>& files, const DocumentEdit& edit,
             const EditRunOptions& options) {
  if (std::string refusal = EditTargetsRefusal(files, options.edit.out); !refusal.empty()) {
    std::cerr << "tessaly-cli " << command.verb() << ": " << VisibleText(refusal) << "\n";
    return 2;
  }
  FileEditOptions run = options.edit;
  run.stopOnError = command.stopOnError();
  TerminalProgress progress;
  BarClearingReporter reporter(progress);
  BufferStandardOutput();
  const FileEditResult result =
      RunFileEdits(files, edit, run, progress, reporter, [&](const std::string& file, const std::vector<ValueChange>& changes) {
        if (!run.dryRun) return;
        progress.clear();
        std::string text;
        for (const ValueChange& change : changes) text += file + ": " + DescribeChange(change) + "\n";
        if (changes.empty()) text += file + (run.rewriteAlways ? ": would be rewritten\n" : ": nothing to change\n");
        std::fwrite(text.data(), 1, text.size(), stdout);
      });
  std::fflush(stdout);
  progress.clear();
  if (result.cancelled) std::cerr << "tessaly-cli " << command.verb() << ": interrupted\n";
  if (!options.quiet) std::cerr << EditSummary(result, run.dryRun) << "\n";
  if (result.cancelled) return 130;
  return result.allWell() ? 0 : 1;
}

}  // namespace tessaly::cli
