#pragma once
// The verbs of the command-line companion. Each verb lives in a file of its own
// and registers itself with one static CliVerbRegistration; main dispatches on
// the first argument.
#include <functional>
#include <string>
#include <vector>

namespace tessaly::cli {

struct CliVerb {
  std::string name;
  std::string summary;  // one line for the overall --help
  // Runs the verb on the arguments after its name; returns the exit status.
  std::function<int(const std::vector<std::string>& args)> run;
};

const std::vector<CliVerb>& allVerbs();

struct CliVerbRegistration {
  explicit CliVerbRegistration(CliVerb verb);
};

}  // namespace tessaly::cli
