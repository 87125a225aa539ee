#pragma once
// Where the program's data files (the definitions file, the keyword list, the
// help book, the report stylesheets and the sample pictures) lie: beside the
// executable in a build folder, or in the installed tree's data folder
// (../share/tessaly relative to the executable's folder). The current folder
// is never looked at.
#include <string>

namespace tessaly {

// The folder of the running executable; empty when the system does not tell.
std::string ExecutableFolder();

// The data folder for an executable in `executableFolder`: that folder itself
// when it holds RozeRiri.xml, otherwise the installed data folder beside it
// when that one does; failing both, the executable's folder again, so that
// the message about the missing definitions file names the build's place.
std::string DataFolder(const std::string& executableFolder);

}  // namespace tessaly
