#include "cli/EditRun.h"

#include <malloc.h>

#include <cstdio>
#include <iostream>

#include "cli/Translation.h"

namespace tessaly::cli {

void BarClearingReporter::show(const std::string& message) {
  std::fflush(stdout);
  bar_.clear();
  CliReporter::show(message);
}

void AddEditOptions(VerbCommand& command, EditRunOptions& options) {
  command.addFileOperands();
  CLI::App& app = command.app();
  app.add_flag("-n,--dry-run", options.edit.dryRun);
  app.add_option("-o,--out", options.edit.out)->allow_extra_args(false);
  app.add_flag("-P,--preserve-time", options.edit.preserveTime);
  app.add_flag("-q,--quiet", options.quiet);
}

std::string EditSummary(const FileEditResult& result, bool dryRun) {
  const auto counted = [](const std::string& pattern, std::size_t count) {
    return Fill(pattern, {std::to_string(count)});
  };
  std::string text = counted(dryRun ? TrN("%1 file would be updated", "%1 files would be updated", result.updated)
                                    : TrN("%1 file updated", "%1 files updated", result.updated),
                             result.updated);
  // TRANSLATORS: the files that needed no change, after "3 files updated, ".
  text += ", " + counted(TrN("%1 unchanged", "%1 unchanged", result.unchanged), result.unchanged);
  if (result.failed > 0) text += ", " + counted(TrN("%1 failed", "%1 failed", result.failed), result.failed);
  if (result.notReached > 0) {
    text += ", " + counted(TrN("%1 not reached", "%1 not reached", result.notReached), result.notReached);
  }
  return text;
}

namespace {

// The workers' memory grows in large steps and keeps what was freed: each
// worker thread allocates from its own arena, and an arena grown or trimmed a
// page range at a time (or a large buffer mapped and unmapped for each file)
// takes the process's memory-map lock, which every page fault of the other
// threads waits for. 16 MiB steps and no trimming drop the map changes of a
// batch of the sample photos from about 400 to about 40; what a batch holds
// at most stays the same.
void GrowMemoryInLargeSteps() {
  mallopt(M_TOP_PAD, 16 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}  // namespace

int RunEdits(const VerbCommand& command, const std::vector<std::string>& files, const DocumentEdit& edit,
             const EditRunOptions& options) {
  if (std::string refusal = EditTargetsRefusal(files, options.edit.out); !refusal.empty()) {
    std::cerr << "tessaly-cli " << command.verb() << ": " << VisibleText(TranslatedEngineText(refusal)) << "\n";
    return 2;
  }
  GrowMemoryInLargeSteps();
  FileEditOptions run = options.edit;
  run.stopOnError = command.stopOnError();
  TerminalProgress progress;
  BarClearingReporter reporter(progress);
  BufferStandardOutput();
  const FileEditResult result = RunFileEdits(
      files, edit, run, progress, reporter, [&](const std::string& file, const std::vector<ValueChange>& changes) {
        if (!run.dryRun) return;
        progress.clear();
        std::string text;
        for (const ValueChange& change : changes) text += file + ": " + DescribeChange(change) + "\n";
        if (changes.empty())
          text += file + ": " + (run.rewriteAlways ? Tr("would be rewritten") : Tr("nothing to change")) + "\n";
        std::fwrite(text.data(), 1, text.size(), stdout);
      });
  std::fflush(stdout);
  progress.clear();
  // The verb refused its command line once the work had begun, and said why.
  if (result.abandoned) return 2;
  if (result.cancelled) std::cerr << "tessaly-cli " << command.verb() << ": " << Tr("interrupted") << "\n";
  if (!options.quiet) std::cerr << EditSummary(result, run.dryRun) << "\n";
  if (result.cancelled) return 130;
  return result.allWell() ? 0 : 1;
}

}  // namespace tessaly::cli
