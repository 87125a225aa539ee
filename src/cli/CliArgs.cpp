#include "cli/CliArgs.h"

#include <cstdio>
#include <iostream>

namespace tessaly::cli {

bool IsHelpOption(const std::string& arg) { return arg == "--help" || arg == "-h"; }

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
  std::cerr << "tessaly-cli " << verb << ": " << message << "\n\n" << usage;
  return 2;
}

void BufferStandardOutput() {
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

}  // namespace tessaly::cli
