#pragma once
// The desktop program's command line: --help and --version, which print and
// end the program, and the names it was started with (what a file manager's
// "Open with" passes): files to list, or one folder to scan.
#include <QString>
#include <QStringList>
#include <optional>

namespace tessaly {

// The text `tessaly --help` prints.
QString StartUsage();

// Whether --help, -h or --version comes before "--" in the arguments after
// the program's name.
bool AsksForStartOption(const QStringList& args);

// Prints the usage or the version to standard output (exit status 0) for the
// first of --help, -h or --version before "--". With refuseOthers, any other
// option is an error: the usage goes to standard error (exit status 2).
// Nothing when the program is to start. Needs no display: the program asks
// AsksForStartOption before it opens one, and prints in the desktop's language
// once its translations are installed.
std::optional<int> PrintStartOptions(const QStringList& args, bool refuseOthers);

// The names after the program's name, options and "--" taken away (the
// toolkit's own options are gone already).
QStringList StartNames(const QStringList& args);

// What the main window does with the names it was started with.
struct StartRequest {
  QStringList files;    // absolute paths, in the given order, each once
  QString folder;       // a folder given alone: scanned with the stored options
  QStringList missing;  // names that do not exist, each once
  QStringList folders;  // folders given beside other names: left out
  bool empty() const { return files.isEmpty() && folder.isEmpty(); }
};

// Sorts the names into files, a folder and those left out; relative names are
// taken relative to the current folder, as a shell gives them.
StartRequest ReadStartRequest(const QStringList& names);

// The one message about the names that were left out; empty when none was.
QString LeftOutMessage(const StartRequest& request);

}  // namespace tessaly
