/*
 * Interprets the command line in two independent passes: one answers the options that print and
 * end the program, the other collects names and sorts them by what the file system holds. Both
 * passes stop looking for options at "--". What cannot be opened is kept in the request, so that
 * LeftOutMessage can tell the user about it.
 */
#include "mainwindow/StartArguments.h"

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>

#include "common/desktop/FilePath.h"

namespace tessaly {

namespace {
void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// A lone "-" is too short to be an option and counts as a name.
bool IsOption(const QString& arg) { return arg.size() > 1 && arg.startsWith(QLatin1Char('-')); }
}  // namespace

QString StartUsage() {
  return QCoreApplication::translate(
      "StartArguments",
      "Usage: tessaly [FILE...]\n"
      "       tessaly FOLDER\n"
      "\n"
      "Tessaly views and edits the metadata headers of JPEG files.\n"
      "\n"
      "Without arguments it asks for a folder to scan. Given files, it lists them\n"
      "and shows the first one; given one folder, it scans that folder with the\n"
      "scan options stored from the last run. A name that does not exist is\n"
      "reported and left out.\n"
      "\n"
      "  -h, --help  show this text\n"
      "  --version   show the version\n"
      "  --          every argument after it is a name\n");
}

// Has to recognise the same options as PrintStartOptions, so that a true result here means that
// function has something to print.
bool AsksForStartOption(const QStringList& args) {
  for (const QString& arg : args) {
    if (arg == QLatin1String("--")) return false;
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h") || arg == QLatin1String("--version")) return true;
  }
  return false;
}

std::optional<int> PrintStartOptions(const QStringList& args, bool refuseOthers) {
  for (const QString& arg : args) {
    if (arg == QLatin1String("--")) break;
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      print(stdout, StartUsage());
      return 0;
    }
    if (arg == QLatin1String("--version")) {
      print(stdout, QStringLiteral("tessaly %1\n").arg(QCoreApplication::applicationVersion()));
      return 0;
    }
    // The first match in argument order decides: "--help --foo" prints the usage and gives 0,
    // while "--foo --help" gives 2.
    if (refuseOthers && IsOption(arg)) {
      print(stderr, QCoreApplication::translate("StartArguments", "tessaly: unknown option '%1'").arg(arg) +
                       QStringLiteral("\n\n") + StartUsage());
      return 2;
    }
  }
  return std::nullopt;
}

QStringList StartNames(const QStringList& args) {
  QStringList names;
  bool optionsEnded = false;
  for (const QString& arg : args) {
    // Only the first "--" is dropped; "a -- -b --" yields "a", "-b" and "--".
    if (!optionsEnded && arg == QLatin1String("--")) {
      optionsEnded = true;
    } else if (optionsEnded || !IsOption(arg)) {
      names << arg;
    }
  }
  return names;
}

StartRequest ReadStartRequest(const QStringList& names) {
  StartRequest request;
  QStringList folders;
  for (const QString& name : names) {
    // By bytes, so that a name that is not UTF-8 is found too.
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(FilePathBytes(name), error).lexically_normal();
    // Normalizing keeps a trailing slash, which leaves the file name empty. Cutting it lets
    // "photos" and "photos/" count as one folder; the root has no relative path and stays as it
    // is.
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();  // "photos/" is "photos"
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    const bool exists = std::filesystem::exists(status);
    // Whatever exists and is not a directory is listed as a file.
    QStringList& into = !exists ? request.missing : std::filesystem::is_directory(status) ? folders : request.files;
    // A missing name keeps the user's spelling for the message, so two spellings of one missing
    // path are both reported.
    const QString entry = exists ? FilePathText(path.string()) : name;
    if (!into.contains(entry)) into << entry;
  }
  // Missing names do not count here: one folder beside a name that was not found is still scanned.
  // Two different folders, or a folder beside a file, are left out.
  if (request.files.isEmpty() && folders.size() == 1) {
    request.folder = folders.front();
  } else {
    request.folders = folders;
  }
  return request;
}

QString LeftOutMessage(const StartRequest& request) {
  QStringList lines;
  if (!request.missing.isEmpty()) lines << QCoreApplication::translate("StartArguments", "Not found:") << request.missing;
  if (!request.folders.isEmpty()) {
    lines << QCoreApplication::translate("StartArguments", "Folders are scanned only when given alone:") << request.folders;
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tessaly
