// tessaly-cli get: the values of properties in each of the given files.
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "actions/TagNames.h"
#include "cli/CliArgs.h"
#include "cli/CliDefinitions.h"
#include "cli/CliReporter.h"
#include "cli/CliVerb.h"
#include "cli/FileDocument.h"
#include "cli/JsonOutput.h"
#include "cli/PropertyListing.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"
#include "common/NodeAccess.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  return Tr(
      "Usage: tessaly-cli get [OPTIONS] NAME... FILE...\n"
      "       tessaly-cli get [OPTIONS] (--tag NAME... | --path XPATH) FILE...\n"
      "\n"
      "Prints the values of properties of each JPEG file as a person reads them\n"
      "(\"f/7.1\", \"Inches\"; dates as YYYY-MM-DD HH:MM:SS), or with --raw as stored.\n"
      "set takes either form back. The first arguments that are property names (and\n"
      "no files) are the names; a plain NAME means the main image, IFD1:NAME the\n"
      "thumbnail's copy ('tessaly-cli tags' lists the names).\n"
      "\n"
      "With one file and one name the value is the whole line; with one file and\n"
      "several names each value is a line of its own, in the order of the names\n"
      "(empty where the file lacks the property);\n"
      "with several files each line is the file's path and its values, separated by\n"
      "tabs (empty where the file lacks the property; no line when it lacks all).\n"
      "\n"
      "  --tag NAME          a property by name; may be given several times\n"
      "  --path XPATH        the property by its definition's XPath\n"
      "  --raw               the stored values\n"
      "  --json              JSON instead of lines: an array of one object per file,\n"
      "                      {\"SourceFile\": PATH, \"IFD0:Make\": \"Canon\"}, as show --json\n"
      "                      writes it (without the keys the file lacks)\n"
      "  --files-from LIST   also the files named in LIST, one a line (- for standard\n"
      "                      input)\n"
      "  -0, --null          the items of LIST are separated by NUL (find -print0)\n"
      "  -r, --recursive     take the JPEG files of the folders given, and of their\n"
      "                      subfolders\n"
      "  --stop-on-error     stop at the first file that cannot be read or lacks a\n"
      "                      property\n"
      "  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
      "  --help              show this text\n"
      "  --version           show the program's version\n"
      "  --                  the arguments after it are files\n"
      "\n"
      "Exit status: 0 when every file has the properties; 1 when a file lacks one or\n"
      "cannot be read (said on standard error, starting with the file's name; the\n"
      "other files are printed); 2 for a wrong command line, an unknown or ambiguous\n"
      "NAME (the close names are listed), an XPATH that selects no definition or a\n"
      "directory, before any file is read.\n");
}

// A property asked for, resolved before any file is read. The definition serves to describe the
// value, the name is for messages, and the path finds the element in each file's document.
struct Wanted {
  XmlNode definition;
  std::string name;  // as the user wrote it
  std::string path;
};

// The leading operands that name properties (and no files) become names.
void TakeNames(const XmlDocument& definitions, std::vector<std::string>& operands, std::vector<std::string>& tags) {
  // Counts the operands to take from the front and stops at the first that is no property name or
  // is an existing file. For "Make Model a.jpg Make" the count ends at 2, and the second Make
  // stays among the files. A file that is itself called Make wins over the property.
  std::size_t names = 0;
  for (; names < operands.size(); ++names) {
    // With an error code, exists does not throw; a check that fails counts as no such file.
    std::error_code ec;
    if (FindTagDefinitions(definitions, operands[names]).empty() || std::filesystem::exists(operands[names], ec)) break;
    tags.push_back(operands[names]);
  }
  operands.erase(operands.begin(), operands.begin() + static_cast<std::ptrdiff_t>(names));
}

// Resolves the names to definitions first, then expands the file operands, then prints file by
// file. The order matters: names and files share one list of operands, so the names must be taken
// out of it before command.files reads the rest.
int runGet(const std::vector<std::string>& args) {
  VerbCommand command("get", Usage);
  CLI::App& app = command.app();
  std::vector<std::string> tags;
  std::string path, definitionsFile;
  bool raw = false, asJson = false;
  app.add_flag("--raw", raw);
  app.add_flag("--json", asJson);
  app.add_option("--tag", tags)->allow_extra_args(false);
  app.add_option("--path", path)->allow_extra_args(false);
  app.add_option("--definitions", definitionsFile)->allow_extra_args(false);
  command.addFileOperands();
  if (std::optional<int> status = command.parse(args)) return *status;
  if (!tags.empty() && !path.empty()) return command.usageError(Tr("give either --path or --tag"));

  // One name, the common case of scripts, reads its one definition from the
  // definitions cache; a name operand does so when a file follows it.
  const std::vector<std::string> operands = command.operands();
  // Filled only when the command line plainly asks for a single name. "get Make a.jpg" sets it to
  // Make; in "get Make Model a.jpg" the second operand is no file, so it stays empty.
  PropertyChoice one;
  if (path.empty() && tags.size() == 1) one.tag = tags.front();
  std::error_code ec;
  // This only looks ahead: the operand stays in the list, and TakeNames below decides whether it
  // really is a name.
  if (path.empty() && tags.empty() && operands.size() >= 2 && std::filesystem::is_regular_file(operands[1], ec)) {
    one.tag = operands[0];
  }
  XmlDocument& definitions = RunDefinitions();
  if (!LoadDefinitionsFor(definitionsFile, one, definitions)) return 2;
  // leadingOperands gives access to the command's own list, so the names erased there no longer
  // turn up as files. The copy in operands is not affected.
  if (tags.empty() && path.empty()) TakeNames(definitions, command.leadingOperands(), tags);
  // Still empty when there were no operands, or when the first one is not a known property or is a
  // file.
  if (tags.empty() && path.empty())
    return command.usageError(Tr("give the names of the properties, or --path or --tag"));

  std::vector<PropertyChoice> choices;
  // Path and tags exclude each other by the check above, so choices holds either the one path or
  // the names in the order given.
  if (!path.empty()) choices.push_back(PropertyChoice{path, ""});
  for (const std::string& tag : tags) choices.push_back(PropertyChoice{"", tag});
  std::vector<Wanted> wanted;
  for (const PropertyChoice& choice : choices) {
    XmlNode definition = ChosenDefinition("get", definitions, choice);
    if (!definition) return 2;
    const std::string name = choice.tag.empty() ? choice.path : choice.tag;
    if (HasChildElement(definition)) {
      // A directory's value is the text of all its entries run together.
      std::cerr << "tessaly-cli get: "
                << Fill(Tr("%1 is a directory; 'tessaly-cli show --tag %2' lists what is in it.\n"),
                        {name, QualifiedTagName(definition)});
      return 2;
    }
    wanted.push_back(Wanted{definition, name, NodePath(definition)});
  }
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;

  BufferStandardOutput();
  CliReporter reporter;
  Json json = Json::array();
  // Counted after lists and folders were expanded: a folder with a single photo prints bare
  // values, with two photos each line starts with the path.
  const bool several = files.size() > 1;
  bool anyMissing = false;
  for (const std::string& file : files) {
    XmlDocument doc;
    // A file that cannot be read gives neither a line nor a JSON object, but it makes the exit
    // status 1.
    if (!ReadFileDocument(file, doc, reporter)) {
      anyMissing = true;
      if (command.stopOnError()) break;
      continue;
    }
    std::vector<Property> found;
    std::string line = several ? file : "";
    bool missing = false;
    for (const Wanted& w : wanted) {
      XmlNode element = doc.selectSingleNode(w.path);
      if (!element) {
        // Sends out the buffered lines of earlier files first, so that they come before this
        // message when both streams go to the same place.
        std::fflush(stdout);
        std::cerr << Fill(Tr("%1 has no %2"), {VisibleText(file), VisibleText(w.name)}) << "\n";
        missing = true;
      } else {
        found.push_back(DescribeProperty(element, w.definition, 0));
      }
      // JSON is built from found alone, so the text line is not needed.
      if (asJson) continue;
      const std::string value = element ? ShownValue(found.back(), raw) : "";
      // Two files asked for Make and Model give lines such as "a.jpg", tab, "Canon", tab, the
      // model. A single file gives each value its own line break at once. For one file and one
      // name that is missing, nothing is added.
      if (several) {
        line += "\t" + value;
      } else if (element || wanted.size() > 1) {
        // Several names keep their lines, empty where the file lacks one.
        line += value + "\n";
      }
    }
    anyMissing = anyMissing || missing;
    if (asJson) {
      // Added even when found is empty, unlike the text form, so every file that was read has its
      // object in the array.
      json.push_back(FileJson(file, found, raw));
    } else if (!found.empty()) {
      // A file that lacks every property asked for gives no line.
      if (several) line += "\n";
      // Values of a single file already end in line breaks, so only the lines of several files get
      // one here.
      std::fwrite(line.data(), 1, line.size(), stdout);
    }
    // Tested after the output, so the properties this file does have are still printed before the
    // run stops.
    if (missing && command.stopOnError()) break;
  }
  // Also reached after an early stop, so the output is a complete array of the files handled so
  // far.
  if (asJson) WriteJson(json);
  std::fflush(stdout);
  return anyMissing ? 1 : 0;
}

// Constructed during static initialization; this hands over runGet under the name typed on the
// command line.
const CliVerbRegistration registration{CliVerb{"get", N_("print the values of properties of JPEG files"), runGet}};

}  // namespace

}  // namespace tessaly::cli
