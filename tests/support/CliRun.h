#pragma once
// Runs tessaly-cli as a user runs it from a shell, with standard output and
// standard error captured (neither is a terminal).
#include <filesystem>
#include <string>

namespace tessaly::test {

struct CliRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally, 124 when it hung
  std::string out, err;
};

// arguments: the verb and its arguments, already quoted for the shell.
// folder: where it runs; the test's own working folder when empty.
CliRun RunCli(const std::string& arguments, const std::filesystem::path& folder = {});

}  // namespace tessaly::test
