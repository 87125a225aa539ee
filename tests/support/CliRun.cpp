#include "support/CliRun.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/TestPaths.h"

namespace tessaly::test {

CliRun RunCli(const std::string& arguments, const std::filesystem::path& folder, const std::string& environment) {
  TempDir dir;
  const auto out = dir / "out", err = dir / "err";
  std::string command = folder.empty() ? std::string() : "cd '" + folder.string() + "' && ";
  // A run that hangs (on a FIFO, say) ends after a minute with status 124.
  command += "env " + environment + " timeout 60 '" + (binDir() / "tessaly-cli").string() + "' " + arguments + " > '" +
             out.string() + "' 2> '" + err.string() + "'";
  CliRun r;
  const int raw = std::system(command.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = readFileBytes(out);
  r.err = readFileBytes(err);
  return r;
}

}  // namespace tessaly::test
