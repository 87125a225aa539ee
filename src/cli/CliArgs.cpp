/*
 * Walks a verb's arguments once, with one position shared by nextOption and value. nextOption
 * gathers operands, answers --help and --version itself and returns only for an option the verb
 * must handle. Once an exit status is set the walk ends, and the verb is expected to return that
 * status.
 */
#include "cli/CliArgs.h"

#include <cstdio>
#include <iostream>

#include "common/ErrorReporter.h"

namespace tessaly::cli {

bool IsHelpOption(const std::string& arg) { return arg == "--help" || arg == "-h"; }

bool IsVersionOption(const std::string& arg) { return arg == "--version"; }

int PrintVersion() {
  std::cout << "tessaly-cli " << TESSALY_VERSION << "\n";
  return 0;
}

bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

bool TakeDecodeOption(const std::string& arg, DecodeOptions& options) {
  if (arg == "--no-maker-notes") {
    options.makerNotes = false;
  } else if (arg == "--no-thumbnails") {
    options.thumbnails = false;
  } else if (arg == "--no-exif1") {
    options.exif1 = false;
  } else {
    return false;
  }
  return true;
}

int UsageError(const std::string& verb, const std::string& message, const char* usage) {
  std::cerr << "tessaly-cli " << verb << ": " << VisibleText(message) << "\n\n" << usage;
  return 2;
}

VerbArgs::VerbArgs(const std::vector<std::string>& args, std::string verb, const char* usage)
    : args_(args), verb_(std::move(verb)), usage_(usage) {}

bool VerbArgs::nextOption() {
  // Later calls step past the option or the value taken for it: in "--tag Title a.jpg", value
  // leaves at_ at 1, so the next call resumes at 2.
  for (at_ = started_ ? at_ + 1 : 0, started_ = true; at_ < args_.size() && !exitStatus_; ++at_) {
    const std::string& arg = args_[at_];
    if (optionsEnded_ || !IsOption(arg)) {
      operands_.push_back(arg);
    } else if (arg == "--") {
      optionsEnded_ = true;
    } else if (IsHelpOption(arg)) {
      std::cout << usage_;
      exitStatus_ = 0;
    } else if (IsVersionOption(arg)) {
      exitStatus_ = PrintVersion();
    } else {
      return true;
    }
  }
  return false;
}

// Takes the next argument even when it begins with "-", so "--value -5" works.
std::string VerbArgs::value() {
  if (at_ + 1 >= args_.size()) {
    usageError("'" + option() + "' needs a value");
    return "";
  }
  return args_[++at_];
}

int VerbArgs::usageError(const std::string& message) {
  // Only the first problem is printed; later ones keep its status.
  if (!exitStatus_) exitStatus_ = UsageError(verb_, message, usage_);
  return *exitStatus_;
}

void BufferStandardOutput() {
  // Static because stdout goes on using the buffer after this function returns.
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

}  // namespace tessaly::cli
