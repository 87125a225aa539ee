#pragma once
// What the verbs of the command line read from their arguments in the same
// way, on top of CLI11: "--option=value" and "--option value", "--" ending the
// options, --help (the verb's own usage text) and --version, the three decode
// options, the file operands with --files-from, -0 and -r, --stop-on-error and
// the wrong-command-line message (exit status 2).
//
//   VerbCommand command("show", Usage);  // Usage() gives the translated text
//   command.app().add_flag("--raw", raw);
//   command.addFileOperands();
//   if (auto status = command.parse(args)) return *status;
//   std::vector<std::string> files;
//   if (auto status = command.files(files)) return *status;
#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "document/DecodeOptions.h"

namespace tessaly::cli {

// Prints "tessaly-cli VERSION" to standard output; returns 0.
int PrintVersion();

// Prints "tessaly-cli VERB: MESSAGE", an empty line and the usage text to
// standard error; returns 2, the exit status of a wrong command line.
int UsageError(const std::string& verb, const std::string& message, const std::string& usage);

// The verb's --help text in the user's language, made only when it is printed.
using UsageText = std::string (*)();

class VerbCommand {
 public:
  VerbCommand(std::string verb, UsageText usage);
  CLI::App& app() { return app_; }
  const std::string& verb() const { return verb_; }

  // --no-maker-notes, --no-thumbnails and --no-exif1 turn the options off.
  void addDecodeOptions(DecodeOptions& options);
  // FILE... operands, --files-from LIST (repeatable; "-" is standard input),
  // -0/--null for NUL-separated lists, -r/--recursive for the JPEG files of
  // folders given as operands, --stop-on-error.
  void addFileOperands();

  // Reads the arguments after the verb. A status when the verb is to stop
  // now: 0 after --help or --version, 2 after a wrong command line.
  std::optional<int> parse(const std::vector<std::string>& args);

  // The operands as given (files, or whatever the verb takes), those after
  // "--" included.
  std::vector<std::string> operands() const;
  // The operands before "--", where a verb may take names or changes
  // (get NAME..., set NAME=VALUE...); every argument after "--" is a file.
  std::vector<std::string>& leadingOperands() { return operands_; }

  // The files to work on: the operands, then the files of every list, each
  // folder replaced by its JPEG files with -r. A status (1 for a list that
  // cannot be read, 2 for no file at all unless none may be given) when the
  // verb is to stop.
  std::optional<int> files(std::vector<std::string>& files, bool noneAllowed = false) const;

  bool stopOnError() const { return stopOnError_; }
  // Whether --files-from named lists of files.
  bool hasFileLists() const { return !lists_.empty(); }

  int usageError(const std::string& message) const { return UsageError(verb_, message, usage_()); }

 private:
  std::string verb_;
  UsageText usage_;
  CLI::App app_;
  bool help_ = false, version_ = false;
  bool null_ = false, recursive_ = false, stopOnError_ = false;
  std::vector<std::string> lists_;
  std::vector<std::string> operands_;
  std::vector<std::string> afterDashes_;
};

// The lines of --help for the file options (--files-from, -0, -r,
// --stop-on-error) and, for the verbs that write files, the edit options
// (-n, -o, -P, -q) followed by the file options.
std::string FileOptionsHelp();
std::string EditOptionsHelp();

// Gives standard output a large buffer, for verbs that write much of it.
void BufferStandardOutput();

}  // namespace tessaly::cli
