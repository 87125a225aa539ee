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

// The environment of a run in English, whatever language the person running
// the tests works in: arguments for env(1).
inline constexpr const char* kEnglishEnvironment = "-u LANGUAGE -u LC_MESSAGES LC_ALL=C.UTF-8";

// arguments: the verb and its arguments, already quoted for the shell.
// folder: where it runs; the test's own working folder when empty.
// environment: arguments for env(1) that set the program's environment.
CliRun RunCli(const std::string& arguments, const std::filesystem::path& folder = {},
              const std::string& environment = kEnglishEnvironment);

}  // namespace tessaly::test
