// tessaly-cli tags: the names of the properties, with their labels and types.
#include <cstdio>
#include <iostream>

#include "actions/ReadableValue.h"
#include "actions/TagNames.h"
#include "cli/CliArgs.h"
#include "cli/CliDefinitions.h"
#include "cli/CliVerb.h"
#include "cli/JsonOutput.h"
#include "cli/Translation.h"
#include "writer/ValueText.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  return Tr(
      "Usage: tessaly-cli tags [--directory DIRECTORY] [--json] [--definitions FILE]\n"
      "\n"
      "Lists every property the definitions file names, one per line: the name as\n"
      "DIRECTORY:NAME, the data type a new property gets, the label and the other\n"
      "names it answers to. Where set, get, delete and show take a NAME, it may be\n"
      "given with or without its directory, in any letter case. The directories are\n"
      "JPEG (the file's segments), Exif (also IFD0: the main directory), IFDE\n"
      "(ExifIFD), IFDI (InteropIFD), IFDG (GPS) and IFD1 (the thumbnail's).\n"
      "\n"
      "  --directory D       only the properties of directory D\n"
      "  --json              a JSON array of {\"name\", \"directory\", \"group\", \"label\",\n"
      "                      \"type\", \"aliases\"} instead of lines; the group is the\n"
      "                      prefix of the property's key in show --json\n"
      "  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
      "  --help              show this text\n"
      "  --version           show the program's version\n"
      "\n"
      "Exit status: 0; 2 for a wrong command line, a definitions file that does not\n"
      "load or a directory that holds no named property.\n");
}

// Pads to width but adds at least one space, so a long entry pushes the next column along instead
// of touching it: with width 16, a text of 5 bytes becomes 16 long and one of 20 becomes 21. The
// width counts bytes, not characters.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(text.size() + 1, width), ' ');
  return text;
}

int runTags(const std::vector<std::string>& args) {
  std::string directory, definitionsFile;
  bool asJson = false;
  VerbCommand command("tags", Usage);
  command.app().add_flag("--json", asJson);
  command.app().add_option("--directory", directory)->allow_extra_args(false);
  command.app().add_option("--definitions", definitionsFile)->allow_extra_args(false);
  if (std::optional<int> status = command.parse(args)) return *status;
  // No file operands are declared for this verb, so a stray argument is looked for by hand after
  // the parse.
  if (!command.operands().empty()) return command.usageError(Tr("tags takes no file"));
  XmlDocument& definitions = RunDefinitions();
  if (!LoadDefinitions(definitionsFile, definitions)) return 2;
  const std::vector<XmlNode> named = NamedDefinitions(definitions, directory);
  // An empty list is an error, not an empty listing: a mistyped directory would otherwise look
  // like one with nothing in it. The test comes before anything is written to standard output.
  if (named.empty()) {
    std::cerr << "tessaly-cli tags: "
              << Fill(Tr("no property lies in a directory named '%1'; the directories are JPEG, Exif (IFD0), IFDE "
                         "(ExifIFD), IFDI (InteropIFD), IFDG (GPS) and IFD1.\n"),
                      {directory});
    return 2;
  }
  BufferStandardOutput();
  std::string text;
  Json json = Json::array();
  for (XmlNode definition : named) {
    const std::string type = TypeNameOfCode(definition.getAttribute("d"));
    const std::string aliases = definition.getAttribute("alias");
    if (asJson) {
      // Starts as an explicit array, so a property without aliases gets [] and the key has the
      // same type in each object.
      Json names = Json::array();
      for (std::string_view alias : SplitItems(aliases, ' ')) {
        // An empty piece is no name, so it must not reach the array as an empty string.
        if (!alias.empty()) names.push_back(alias);
      }
      json.push_back(Json{{"name", TagName(definition)},
                          {"directory", TagDirectory(definition)},
                          {"group", TagGroup(definition)},
                          {"label", definition.getAttribute("label")},
                          {"type", type},
                          {"aliases", names}});
      continue;
    }
    // The label comes last because its length is open. It starts at the 59th byte (42 + 16 before
    // it) as long as the name stays under 42 bytes and the type under 16.
    text += Padded(QualifiedTagName(definition), 42) + Padded(type, 16) + definition.getAttribute("label");
    if (!aliases.empty()) text += " (also " + aliases + ")";
    text += "\n";
  }
  // In JSON mode text is still empty here, since the loop skipped the lines; filling it now lets
  // one write serve both forms.
  if (asJson) text = JsonText(json);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  return 0;
}

const CliVerbRegistration registration{
    CliVerb{"tags", N_("list the property names with their labels and types"), runTags}};

}  // namespace

}  // namespace tessaly::cli
