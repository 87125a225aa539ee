#pragma once
// exiftool, run on a file as a user runs it, for tests that compare what we
// write with what the field's reference tool reads.
#include <filesystem>
#include <string>

namespace tessaly::test {

// Whether exiftool is installed (tools/packages.sh installs it).
bool HaveExiftool();

// exiftool's standard output (standard error discarded) for the file;
// options are passed to the shell as given.
std::string Exiftool(const std::string& options, const std::filesystem::path& file);

}  // namespace tessaly::test
