#pragma once
// What several verbs of the command-line companion read from their arguments
// in the same way: the help option, options told from operands, the three
// decode options, and the wrong-command-line message.
#include <string>

#include "actions/Report.h"

namespace tessaly::cli {

// "--help" or "-h".
bool IsHelpOption(const std::string& arg);

// An argument that starts with "-" and is not "-" alone.
bool IsOption(const std::string& arg);

// Turns off the decode option "--no-maker-notes", "--no-thumbnails" or
// "--no-exif1" when arg is one of them; false for any other argument.
bool TakeDecodeOption(const std::string& arg, DecodeOptions& options);

// Prints "tessaly-cli VERB: MESSAGE", an empty line and the usage text to
// standard error; returns 2, the exit status of a wrong command line.
int UsageError(const std::string& verb, const std::string& message, const char* usage);

// Gives standard output a large buffer, for verbs that write much of it.
void BufferStandardOutput();

}  // namespace tessaly::cli
