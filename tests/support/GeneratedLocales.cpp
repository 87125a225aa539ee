#include "support/GeneratedLocales.h"

#include <sys/wait.h>

#include <cstdlib>
#include <memory>

#include "support/TestPaths.h"

namespace tessaly::test {

namespace {

GeneratedLocales Generate(const std::filesystem::path& folder) {
  GeneratedLocales locales{folder, {}};
  if (std::system("command -v localedef >/dev/null 2>&1") != 0) {
    locales.reason = "localedef is not installed (Debian's libc-bin and locales)";
    return locales;
  }
  for (const char* language : {"de_DE", "fr_FR", "es_ES"}) {
    const std::string command = std::string("localedef -i ") + language + " -f UTF-8 '" +
                                (folder / (std::string(language) + ".UTF-8")).string() + "' >/dev/null 2>&1";
    // localedef warns with status 1 about some locales' sources and still writes them.
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
      locales.reason = std::string("localedef cannot generate ") + language + ".UTF-8 (is Debian's locales installed?)";
      return locales;
    }
  }
  return locales;
}

}  // namespace

const GeneratedLocales& generatedLocales() {
  // The folder lives as long as the test program.
  static const TempDir folder;
  static const GeneratedLocales locales = Generate(folder.path());
  return locales;
}

}  // namespace tessaly::test
