/*
 * Runs exiftool through the shell, probing only once per process whether it can be started, and
 * collects its standard output; a failed run raises no error, so callers see empty or partial
 * text.
 */
#include "support/Exiftool.h"

#include <cstdio>
#include <cstdlib>

namespace tessaly::test {

bool HaveExiftool() {
  static const bool have = std::system("exiftool -ver > /dev/null 2>&1") == 0;
  return have;
}

std::string Exiftool(const std::string& options, const std::filesystem::path& file) {
  std::string out;
  const std::string command = "exiftool " + options + " '" + file.string() + "' 2>/dev/null";
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

}  // namespace tessaly::test
