// tessaly-cli find: the file search of the main window on the command line.
// Prints the full path of every file found, one per line, in scan order.
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "actions/FileSearch.h"
#include "actions/WhereFilter.h"
#include "cli/CliArgs.h"
#include "cli/CliDefinitions.h"
#include "cli/CliReporter.h"
#include "cli/CliVerb.h"
#include "cli/EditRun.h"
#include "cli/FileDocument.h"
#include "cli/JsonOutput.h"
#include "cli/PropertyListing.h"
#include "cli/TerminalProgress.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"
#include "common/NodeAccess.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  return Tr(
      "Usage: tessaly-cli find [-r|--subfolders] [--pattern PATTERNS] [--words WORDS]\n"
      "                        [--all-words] [--whole-words] [--regexp] [--where EXPR]...\n"
      "                        [--print NAME]... [--json] [--definitions FILE] [--] FOLDER\n"
      "\n"
      "Lists the image files of FOLDER, one full path per line: first the folder's own\n"
      "files, then (with --subfolders) each subfolder in turn, depth first, names in\n"
      "sorted order. Hidden files and folders are left out.\n"
      "\n"
      "  -r, --subfolders, --recursive\n"
      "                   scan every subfolder as well\n"
      "  --pattern P      file-name patterns separated by \";\", \"*\" and \"?\" as\n"
      "                   wildcards, letter case ignored (default \"*.jpg;*.jpeg\")\n"
      "  --words W        only files whose metadata contain one of the words,\n"
      "                   separated by \",\"; each word is a regular-expression\n"
      "                   fragment, letter case ignored. The whole document of the\n"
      "                   file is searched, markup and the file's path included.\n"
      "  --all-words      every word must occur, not just one of them\n"
      "  --whole-words    words match whole words only\n"
      "  --regexp         W is one regular expression (\"^\" and \"$\" match at line breaks)\n"
      "  --where EXPR     only files whose property values meet EXPR; may be given\n"
      "                   several times, all must hold. EXPR is NAME (the file has\n"
      "                   the property: GPSLatitude for \"has a position\"), NAME=VALUE,\n"
      "                   NAME!=VALUE, NAME<VALUE, NAME<=VALUE, NAME>VALUE, NAME>=VALUE\n"
      "                   (dates as dates, DateTimeOriginal>=2020-01-01, else numbers)\n"
      "                   or NAME~REGEX (the readable value holds a match, letter case\n"
      "                   ignored): Make=Canon, FNumber<4, Model~EOS\n"
      "  --print NAME     print the value of NAME after each path, separated by tabs\n"
      "                   (empty where the file lacks it); may be given several times\n"
      "  --json           a JSON array of the paths instead of lines, written when the\n"
      "                   scan ends; with --print an array of one object per file,\n"
      "                   {\"SourceFile\": PATH, \"IFD0:Make\": ...}, as show --json\n"
      "  --definitions FILE\n"
      "                   another definitions file than the program's own RozeRiri.xml\n"
      "  --help           show this text\n"
      "  --version        show the program's version\n"
      "  --               the argument after it is the folder\n"
      "\n"
      "While it works a progress bar is drawn on standard error when that is a\n"
      "terminal; Ctrl+C stops the scan and keeps what was printed. Failures are\n"
      "printed to standard error. Exit status: 0 when the scan ran to its end\n"
      "(whether or not anything was found), 1 when FOLDER is not a folder, 2 for a\n"
      "wrong command line (an EXPR that is no condition, a NAME that is unknown),\n"
      "130 when stopped with Ctrl+C.\n");
}

// The folder as a full path, without a trailing "/" (except for the root).
std::string fullFolderPath(const std::string& folder) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(folder, ec);
  // When no full path can be made, the folder stays as the user wrote it.
  if (ec) return folder;
  // This works on the text alone and follows no links: /a/./b/../c/ becomes /a/c/, and the loop
  // below takes off the last slash. Its size check keeps the root "/" from becoming empty.
  std::string text = full.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Runs in three stages: the command line is read and checked, the definitions are loaded and the
// conditions and columns resolved if there are any, then the folders are scanned with a callback
// that filters and prints each path. A wrong condition or name ends the run in the second stage,
// before anything is printed to standard output.
int runFind(const std::vector<std::string>& args) {
  SearchFields fields;
  // CLI11 leaves a bound variable alone when its flag is not given, so this value is the default:
  // the folder's own files only.
  fields.SubFolderScan = false;
  bool asJson = false;
  VerbCommand command("find", Usage);
  CLI::App& app = command.app();
  app.add_flag("--json", asJson);
  app.add_flag("-r,--subfolders,--recursive", fields.SubFolderScan);
  app.add_flag("--all-words", fields.SearchAllWords);
  app.add_flag("--whole-words", fields.SearchWordsWhole);
  app.add_flag("--regexp", fields.SearchRegExp);
  app.add_option("--pattern", fields.FilePattern)->allow_extra_args(false);
  app.add_option("--words", fields.SearchWords)->allow_extra_args(false);
  std::vector<std::string> whereTexts, printed;
  std::string definitionsFile;
  // A CLI11 option bound to a vector takes the plain arguments after it as further values by
  // default. With extra arguments off, each --where or --print takes one, so "--print Make photos"
  // leaves photos as the folder.
  app.add_option("--where", whereTexts)->allow_extra_args(false);
  app.add_option("--print", printed)->allow_extra_args(false);
  app.add_option("--definitions", definitionsFile)->allow_extra_args(false);
  if (std::optional<int> status = command.parse(args)) return *status;
  const std::vector<std::string> operands = command.operands();
  if (operands.size() > 1) return command.usageError(Tr("more than one folder given"));
  if (operands.empty()) return command.usageError(Tr("no folder given"));
  fields.FolderNameSelected = operands.front();
  if (!FolderExists(fields.FolderNameSelected)) {
    std::cerr << Tr("Folder not found") << "\n";
    return 1;
  }
  // The usage text promises full paths, so the folder is made full before the scan starts from it.
  fields.FolderNameSelected = fullFolderPath(fields.FolderNameSelected);

  // The property filter and the values printed need the definitions.
  XmlDocument& definitions = RunDefinitions();
  std::vector<WhereCondition> conditions;
  std::vector<std::pair<XmlNode, std::string>> columns;  // definition, element path
  // A plain listing skips this block, so it neither waits for the definitions nor fails when they
  // do not load. conditions and columns are then empty, which the scan callback uses to tell that
  // it need not open the files.
  if (!whereTexts.empty() || !printed.empty()) {
    if (!LoadDefinitions(definitionsFile, definitions)) return 2;
    for (const std::string& text : whereTexts) {
      std::string error;
      std::optional<WhereCondition> condition = ParseWhere(text, definitions, error);
      // The condition is repeated in the message, since several --where options may be given and
      // only one of them is wrong.
      if (!condition) return command.usageError("--where " + text + ": " + TranslatedEngineText(error));
      conditions.push_back(std::move(*condition));
    }
    for (const std::string& name : printed) {
      XmlNode definition = ChosenDefinition("find", definitions, PropertyChoice{"", name});
      if (!definition) return 2;
      // The element path is worked out once here and then looked up in the document of every file
      // that passes the conditions.
      columns.emplace_back(definition, NodePath(definition));
    }
  }

  BufferStandardOutput();
  // On a terminal the bar and the paths share the screen, so each path clears the bar first and is
  // flushed at once. Into a pipe or a file the paths may gather in the buffer.
  const bool outputIsTerminal = ::isatty(STDOUT_FILENO) == 1;
  TerminalProgress progress;
  BarClearingReporter barReporter(progress);

  Json json = Json::array();
  // Called with the path of each file found. A return inside this callback drops or finishes that
  // one file only; the scan goes on.
  ScanOutcome outcome = ScanFolders(fields, progress, barReporter, [&](const std::string& path) {
    std::string line = path;
    if (!conditions.empty() || !columns.empty()) {
      XmlDocument doc;
      RecordingErrorReporter unread;
      // A file that does not read meets no condition; the scan reported it.
      if (!ReadFileDocument(path, doc, unread)) return;
      // Conditions are joined by "and": the first one that does not hold drops the file.
      for (const WhereCondition& condition : conditions) {
        if (!Matches(doc, condition)) return;
      }
      // found holds only the properties the file has, while line gets a tab for every column, so
      // the columns stay aligned. With --print Make --print Model, a file without Make gives the
      // path, two tabs and the model.
      std::vector<Property> found;
      for (const auto& [definition, elementPath] : columns) {
        XmlNode element = doc.selectSingleNode(elementPath);
        if (element) found.push_back(DescribeProperty(element, definition, 0));
        // found.back() is this column's property, because it was added just above whenever element
        // is set.
        line += "\t" + (element ? ShownValue(found.back(), false) : "");
      }
      // Only --print turns the entries into objects. With --where alone the file falls through to
      // the plain path below, so one array never mixes both kinds.
      if (asJson && !columns.empty()) {
        json.push_back(FileJson(path, found, false));
        return;
      }
    }
    if (asJson) {
      json.push_back(path);
      return;
    }
    line += "\n";
    if (outputIsTerminal) progress.clear();
    std::fwrite(line.data(), 1, line.size(), stdout);
    if (outputIsTerminal) std::fflush(stdout);
  });
  // Also reached after a cancelled scan: the array then holds the files found up to that point and
  // is still complete JSON.
  if (asJson) WriteJson(json);
  std::fflush(stdout);
  progress.clear();
  // 130 is the shell convention for a program ended by Ctrl+C, 128 plus signal number 2. Any other
  // outcome gives 0, even when nothing was found.
  return outcome == ScanOutcome::Cancelled ? 130 : 0;
}

// Constructed during static initialization, so no call in this code is needed to make the verb
// known. N_ is the customary gettext mark for a text that is collected for translation but not
// translated at this place.
const CliVerbRegistration registration{
    CliVerb{"find", N_("list the JPEG files of a folder tree, filtered by content"), runFind}};

}  // namespace

}  // namespace tessaly::cli
