// tessaly-cli show: the properties of JPEG files as a person reads them, the
// way the window's tree and node panel show them, or as JSON for scripts.
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CliDefinitions.h"
#include "cli/CliReporter.h"
#include "cli/CliVerb.h"
#include "cli/FileDocument.h"
#include "cli/JsonOutput.h"
#include "cli/PropertyListing.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"

namespace tessaly::cli {

namespace {

// VerbCommand gets this as a function, so the catalogue is asked only when the text is needed. The
// whole English text is the catalogue's key: after any change to it the old translation no longer
// matches.
std::string Usage() {
  return Tr(
      "Usage: tessaly-cli show [--raw] [--tag NAME]... [--json] [--definitions FILE]\n"
      "                        [--no-maker-notes] [--no-thumbnails] [--no-exif1]\n"
      "                        [--files-from LIST [-0]] [-r] [--stop-on-error] [--] FILE...\n"
      "\n"
      "Lists the properties of each JPEG file in the order of the window's tree, one\n"
      "line each, grouped under the labels of their directories:\n"
      "\n"
      "  Exif Block (Exif)\n"
      "    Camera Make (Make): Canon\n"
      "    Exif Directory (ExifIFD)\n"
      "      Exposure Time (ExposureTime): 1/160 s [1/160]\n"
      "\n"
      "Each line holds the label, the name (for --tag, set, get and delete), the value\n"
      "as a person reads it and, in brackets, the stored value where the two differ\n"
      "(its first 64 characters; --raw shows it whole).\n"
      "Dates read YYYY-MM-DD HH:MM:SS. The maker note, the thumbnail and other blocks\n"
      "of bytes show their size only. A line break inside a value is written as \\n.\n"
      "With several files, each file's path comes first and its properties below it.\n"
      "Technical data is listed too; what the definitions file hides entirely (vis 2)\n"
      "is not.\n"
      "\n"
      "  --raw               stored values only\n"
      "  --tag NAME          only this property (a directory with everything in it);\n"
      "                      may be given several times. NAME matches in every\n"
      "                      directory unless written DIRECTORY:NAME\n"
      "  --json              JSON instead of lines: an array of one object per file,\n"
      "                      {\"SourceFile\": PATH, \"IFD0:Make\": \"Canon\", ...}, keys as\n"
      "                      other tools write them (GROUP:NAME), values typed: the\n"
      "                      readable value (numbers as numbers), with --raw the stored\n"
      "                      one (numbers and lists of numbers as such)\n"
      "  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
      "  --no-maker-notes    leave out the maker note\n"
      "  --no-thumbnails     leave out the thumbnail directory and the thumbnail\n"
      "  --no-exif1          leave out FF E1 segments that are not Exif (XMP and others)\n"
      "  --files-from LIST   also the files named in LIST, one a line (- for standard\n"
      "                      input)\n"
      "  -0, --null          the items of LIST are separated by NUL (find -print0)\n"
      "  -r, --recursive     take the JPEG files of the folders given, and of their\n"
      "                      subfolders\n"
      "  --stop-on-error     stop at the first file that cannot be read\n"
      "  --help              show this text\n"
      "  --version           show the program's version\n"
      "  --                  the arguments after it are files\n"
      "\n"
      "Exit status: 0 when every file was shown; 1 when a file could not be read (the\n"
      "reason on standard error; the other files are shown); 2 for a wrong command line\n"
      "or a NAME that matches no property (the close names are listed), before any\n"
      "file is read.\n");
}

struct ShowOptions {
  bool raw = false;
  bool json = false;
  std::vector<std::string> tags;
  std::string definitionsFile;
  DecodeOptions decode;
};

// The properties asked for, each with the headings above it (once); a
// directory asked for brings everything inside it.
std::vector<Property> Selected(const std::vector<Property>& all, const std::vector<XmlNode>& wanted) {
  std::vector<Property> selected;
  // The entry at index d is the heading at depth d above the current property. The pointers lead
  // into all, which must not change meanwhile; the flag keeps a heading from being listed twice.
  std::vector<std::pair<const Property*, bool>> open;  // the headings above, by depth; listed yet?
  int wholeBelow = -1;                                 // the depth of a directory asked for, while inside it
  for (const Property& property : all) {
    // Drops the headings the listing has left: with headings open at depths 0, 1 and 2, a property
    // at depth 1 keeps only the one at depth 0.
    if (open.size() > static_cast<std::size_t>(property.depth)) open.resize(static_cast<std::size_t>(property.depth));
    // Must come before the test below: a directory asked for at depth 1 ends at the next property
    // of depth 1 or less, and that property would otherwise be taken as part of it.
    if (wholeBelow >= property.depth) wholeBelow = -1;
    // A property without a definition cannot match a name; it is listed only inside a directory
    // asked for or as a heading above a match.
    const bool isWanted = wholeBelow >= 0 || (property.definition && std::find(wanted.begin(), wanted.end(),
                                                                               property.definition) != wanted.end());
    if (isWanted) {
      // Headings wait until something below them is wanted, so a directory without a match leaves
      // no empty heading. For a match at depth 2, those at depths 0 and 1 go in first, outermost
      // first.
      for (auto& [heading, listed] : open) {
        if (!listed) selected.push_back(*heading);
        listed = true;
      }
    }
    if (property.isHeading) {
      open.emplace_back(&property, isWanted);
      // Only the outermost wanted directory sets the depth. If one at depth 2 inside another at
      // depth 1 raised it to 2, the next property at depth 2 would end the selection while still
      // inside the outer one.
      if (isWanted && wholeBelow < 0) wholeBelow = property.depth;
    }
    if (isWanted) selected.push_back(property);
  }
  return selected;
}

int runShow(const std::vector<std::string>& args) {
  ShowOptions options;
  VerbCommand command("show", Usage);
  CLI::App& app = command.app();
  app.add_flag("--raw", options.raw);
  app.add_flag("--json", options.json);
  // One value per --tag: in '--tag Make a.jpg' the a.jpg stays a file instead of becoming a second
  // name.
  app.add_option("--tag", options.tags)->allow_extra_args(false);
  app.add_option("--definitions", options.definitionsFile)->allow_extra_args(false);
  command.addDecodeOptions(options.decode);
  command.addFileOperands();
  if (std::optional<int> status = command.parse(args)) return *status;
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;

  XmlDocument& definitions = RunDefinitions();
  // Definitions and names are settled before the first file is read. The same document serves
  // ListProperties below, because Selected compares its nodes with those in wanted.
  if (!LoadDefinitions(options.definitionsFile, definitions)) return 2;
  bool unknown = false;
  const std::vector<XmlNode> wanted = ListedDefinitions("show", definitions, options.tags, unknown);
  if (unknown) return 2;

  BufferStandardOutput();
  CliReporter reporter;
  Json json = Json::array();
  const bool several = files.size() > 1;
  bool anyFailed = false;
  for (std::size_t f = 0; f < files.size(); ++f) {
    const std::string& file = files[f];
    XmlDocument doc;
    // A file that fails gets no entry in the JSON array and turns the exit status to 1. With
    // --stop-on-error the loop ends, yet what was gathered before is still written below.
    if (!ReadFileDocument(file, doc, reporter, options.decode)) {
      anyFailed = true;
      if (command.stopOnError()) break;
      continue;
    }
    std::vector<Property> properties = ListProperties(doc, definitions);
    // Tested on the options, because Selected with nothing wanted returns an empty list rather
    // than everything.
    if (!options.tags.empty()) properties = Selected(properties, wanted);
    if (options.json) {
      json.push_back(FileJson(file, properties, options.raw));
      continue;
    }
    std::string text;
    if (several) text += (f > 0 ? "\n" : "") + file + "\n";
    for (const Property& property : properties) text += PropertyLine(property, options.raw, several ? 2 : 0) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  if (options.json) WriteJson(json);
  std::fflush(stdout);
  return anyFailed ? 1 : 0;
}

// N_ only marks the text: the language is not chosen yet when this object is built at program
// start, so the translation has to wait for a later Tr().
const CliVerbRegistration registration{
    CliVerb{"show", N_("list the properties of JPEG files as a person reads them, or as JSON"), runShow}};

}  // namespace

}  // namespace tessaly::cli
