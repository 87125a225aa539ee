#pragma once
// What the writing verbs share: the options of the run (-n, -o, -P, -q),
// the loop over the files with a terminal bar, the dry run's listing on
// standard output, the closing summary on standard error
// ("3 files updated, 1 unchanged, 1 failed") and the exit status.
#include <string>
#include <vector>

#include "actions/FileEdits.h"
#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/TerminalProgress.h"
#include "common/ErrorReporter.h"

namespace tessaly::cli {

// Prints messages to stderr after taking the progress bar off the screen.
class BarClearingReporter final : public CliReporter {
 public:
  explicit BarClearingReporter(TerminalProgress& bar) : bar_(bar) {}
  void show(const std::string& message) override;

 private:
  TerminalProgress& bar_;
};

struct EditRunOptions {
  FileEditOptions edit;
  bool quiet = false;
};

// -n/--dry-run, -o/--out, -P/--preserve-time, -q/--quiet, besides the file operands.
void AddEditOptions(VerbCommand& command, EditRunOptions& options);

// The summary line: "3 files updated, 1 unchanged, 1 failed" (parts that are
// 0 left out, but for the first two), "would be updated" in a dry run.
std::string EditSummary(const FileEditResult& result, bool dryRun);

// Runs edit over files; gives the exit status: 0 when every file went well,
// 1 when one failed, 2 when the targets of --out are refused, 130 when
// stopped with Ctrl+C.
int RunEdits(const VerbCommand& command, const std::vector<std::string>& files, const DocumentEdit& edit,
             const EditRunOptions& options);

}  // namespace tessaly::cli
