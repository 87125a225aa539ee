#pragma once
// What the set and delete verbs share: the argument reading, the definition
// looked up in the definitions file, and the batch loop with a terminal bar.
#include <string>
#include <vector>

#include "actions/BatchAction.h"
#include "cli/CliDefinitions.h"
#include "cli/TerminalProgress.h"
#include "common/ErrorReporter.h"

namespace tessaly::cli {

// Prints messages to stderr after taking the progress bar off the screen.
class BarClearingReporter final : public ErrorReporter {
 public:
  explicit BarClearingReporter(TerminalProgress& bar) : bar_(bar) {}
  void show(const std::string& message) override {
    bar_.clear();
    inner_.show(message);
  }

 private:
  TerminalProgress& bar_;
  StderrErrorReporter inner_;
};

// Runs "set" or "delete" on the arguments after the verb; gives the exit status.
int RunBatchVerb(BatchKind kind, const std::vector<std::string>& args, const char* usage);

}  // namespace tessaly::cli
