#pragma once
// What the verbs of the command-line companion read from their arguments in
// the same way: options told from operands, "--" ending the options, --help
// and --version, the three decode options, and the wrong-command-line message.
#include <optional>
#include <string>
#include <vector>

#include "actions/Report.h"

namespace tessaly::cli {

// "--help" or "-h".
bool IsHelpOption(const std::string& arg);

// "--version"; every verb answers it with PrintVersion.
bool IsVersionOption(const std::string& arg);

// Prints "tessaly-cli VERSION" to standard output; returns 0.
int PrintVersion();

// An argument that starts with "-" and is not "-" alone.
bool IsOption(const std::string& arg);

// Turns off the decode option "--no-maker-notes", "--no-thumbnails" or
// "--no-exif1" when arg is one of them; false for any other argument.
bool TakeDecodeOption(const std::string& arg, DecodeOptions& options);

// Prints "tessaly-cli VERB: MESSAGE", an empty line and the usage text to
// standard error; returns 2, the exit status of a wrong command line.
int UsageError(const std::string& verb, const std::string& message, const char* usage);

// The arguments of one verb, read the way every verb reads them: operands are
// collected, "--" makes every later argument an operand, --help prints the
// usage and --version the version (exit status 0), an option without its
// value or an unknown one is a wrong command line (exit status 2).
//
//   VerbArgs args(arguments, "show", kUsage);
//   while (args.nextOption()) {
//     if (args.is("--raw")) raw = true;
//     else if (args.is("--tag")) tags.push_back(args.value());
//     else args.unknownOption();
//   }
//   if (args.exitStatus()) return *args.exitStatus();
class VerbArgs {
 public:
  VerbArgs(const std::vector<std::string>& args, std::string verb, const char* usage);
  // Moves to the next option the verb has to look at; false at the end and
  // once the verb is to stop.
  bool nextOption();
  const std::string& option() const { return args_[at_]; }
  bool is(const char* name) const { return option() == name; }
  // The argument after the option, which it takes as its value.
  std::string value();
  void unknownOption() { usageError("unknown option '" + option() + "'"); }
  // Prints the message with the usage; the exit status becomes 2.
  int usageError(const std::string& message);
  // Set when the verb is to stop now.
  std::optional<int> exitStatus() const { return exitStatus_; }
  const std::vector<std::string>& operands() const { return operands_; }

 private:
  const std::vector<std::string>& args_;
  std::string verb_;
  const char* usage_;
  std::size_t at_ = 0;
  bool started_ = false, optionsEnded_ = false;
  std::vector<std::string> operands_;
  std::optional<int> exitStatus_;
};

// Gives standard output a large buffer, for verbs that write much of it.
void BufferStandardOutput();

}  // namespace tessaly::cli
