// tessaly-cli get: the value of one property in each of the given files.
#include <cstdio>
#include <iostream>

#include "actions/TagNames.h"
#include "cli/CliArgs.h"
#include "cli/CliDefinitions.h"
#include "cli/CliVerb.h"
#include "cli/FileDocument.h"
#include "cli/JsonWriter.h"
#include "cli/PropertyListing.h"
#include "common/ErrorReporter.h"
#include "common/NodeAccess.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "Usage: tessaly-cli get (--tag NAME | --path XPATH) [--raw] [--json]\n"
    "                       [--definitions FILE] [--] FILE...\n"
    "\n"
    "Prints the value of one property of each JPEG file as a person reads it\n"
    "(\"f/7.1\", \"Inches\"; dates as YYYY-MM-DD HH:MM:SS), or with --raw as stored,\n"
    "the form set takes. With one file the value is the whole line; with several\n"
    "each line is the file's path, a tab and the value. NAME and XPATH name the\n"
    "property as for set ('tessaly-cli tags' lists the names).\n"
    "\n"
    "  --tag NAME          the property by name (DIRECTORY:NAME where it is used in\n"
    "                      two directories)\n"
    "  --path XPATH        the property by its definition's XPath\n"
    "  --raw               the stored value\n"
    "  --json              JSON instead of lines: for each file an object\n"
    "                      {\"file\": PATH, \"properties\": [...]} as show --json\n"
    "                      writes it (empty where the file lacks the property), an\n"
    "                      array of them for several files\n"
    "  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
    "  --help              show this text\n"
    "  --version           show the program's version\n"
    "  --                  the arguments after it are files\n"
    "\n"
    "Exit status: 0 when every file has the property; 1 when a file lacks it or\n"
    "cannot be read (said on standard error; the other files are printed); 2 for a\n"
    "wrong command line, an unknown or ambiguous NAME (the close names are listed),\n"
    "an XPATH that selects no definition or a directory, before any file is read.\n";

int runGet(const std::vector<std::string>& args) {
  PropertyChoice choice;
  std::string definitionsFile;
  bool raw = false, asJson = false;
  VerbArgs arguments(args, "get", kUsage);
  while (arguments.nextOption()) {
    if (arguments.is("--raw")) {
      raw = true;
    } else if (arguments.is("--json")) {
      asJson = true;
    } else if (arguments.is("--tag")) {
      choice.tag = arguments.value();
    } else if (arguments.is("--path")) {
      choice.path = arguments.value();
    } else if (arguments.is("--definitions")) {
      definitionsFile = arguments.value();
    } else {
      arguments.unknownOption();
    }
  }
  if (arguments.exitStatus()) return *arguments.exitStatus();
  const std::vector<std::string>& files = arguments.operands();
  if (choice.path.empty() == choice.tag.empty()) return arguments.usageError("give either --path or --tag");
  if (files.empty()) return arguments.usageError("no file given");

  XmlDocument definitions;
  if (!LoadDefinitionsFor(definitionsFile, choice, definitions)) return 2;
  XmlNode definition = ChosenDefinition("get", definitions, choice);
  if (!definition) return 2;
  if (HasChildElement(definition)) {
    // A directory's value is the text of all its entries run together.
    std::cerr << "tessaly-cli get: " << (choice.tag.empty() ? choice.path : choice.tag)
              << " is a directory; 'tessaly-cli show --tag " << QualifiedTagName(definition)
              << "' lists what is in it.\n";
    return 2;
  }
  const std::string path = NodePath(definition);
  const std::string name = choice.tag.empty() ? path : choice.tag;

  BufferStandardOutput();
  StderrErrorReporter reporter;
  JsonWriter json;
  const bool several = files.size() > 1;
  if (asJson && several) json.beginArray();
  bool anyMissing = false;
  for (const std::string& file : files) {
    XmlDocument doc;
    if (!ReadFileDocument(file, doc, reporter)) {
      anyMissing = true;
      continue;
    }
    XmlNode element = doc.selectSingleNode(path);
    if (!element) {
      std::fflush(stdout);
      std::cerr << "tessaly-cli get: " << file << " has no " << name << "\n";
      anyMissing = true;
    }
    std::vector<Property> found;
    if (element) found.push_back(DescribeProperty(element, definition, 0));
    if (asJson) {
      WriteFileJson(json, file, found);
      continue;
    }
    if (!element) continue;
    std::string line = several ? file + "\t" : "";
    line += ShownValue(found.front(), raw) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  if (asJson && several) json.endArray();
  if (asJson) std::fwrite(json.text().data(), 1, json.text().size(), stdout);
  std::fflush(stdout);
  return anyMissing ? 1 : 0;
}

const CliVerbRegistration registration{CliVerb{"get", "print the value of one property of JPEG files", runGet}};

}  // namespace

}  // namespace tessaly::cli
