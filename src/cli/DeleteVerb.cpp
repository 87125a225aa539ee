// tessaly-cli delete: deletes properties from every given file.
#include "cli/CliDefinitions.h"
#include "cli/CliVerb.h"
#include "cli/EditRun.h"
#include "cli/PropertyChanges.h"
#include "cli/Translation.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  return Tr("Usage: tessaly-cli delete [OPTIONS] (--tag NAME... | --path XPATH) FILE...\n"
            "\n"
            "Deletes properties, each with everything inside it, from every JPEG file, as\n"
            "the Batch Action dialog does, all of them in one save of each file. NAME is\n"
            "the property's name as 'tessaly-cli tags' lists it (ThumbnailImage, MakerNote,\n"
            "GPS, UserComment...), letter case ignored; a plain NAME means the main image,\n"
            "IFD1:NAME the thumbnail's copy. XPATH selects the property's definition in the\n"
            "definitions file instead, for example \"/JPEG/Exif[@id='FFE1']/IFD1/THUM\" for\n"
            "the thumbnail. What would point to nothing goes too: the pointer entry of a\n"
            "deleted directory, the maker note entry, the thumbnail's directory. A file\n"
            "without the properties is not rewritten.\n"
            "\n"
            "  --tag NAME          a property by name; may be given several times\n"
            "  --path XPATH        the property by its definition's XPath\n") +
         EditOptionsHelp() +
         Tr("  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
            "  --help              show this text\n"
            "  --version           show the program's version\n"
            "  --                  the arguments after it are files\n"
            "\n"
            "Exit status: 0 when no file holds the properties any more; 1 when a file\n"
            "failed (the others are done unless --stop-on-error); 2 for a wrong command\n"
            "line, an unknown or ambiguous NAME (the close names are listed), an XPATH that\n"
            "selects no definition or a property that is required (the file cannot do\n"
            "without it), always before any file is touched; 130 when stopped with Ctrl+C,\n"
            "after the file in hand.\n");
}

// Turns each --tag, or the one --path, into an edit before any file is opened, so a wrong name
// among several cannot leave some files changed. The whole list is then applied to each file in
// turn.
int runDelete(const std::vector<std::string>& args) {
  VerbCommand command("delete", Usage);
  CLI::App& app = command.app();
  std::vector<std::string> tags;
  std::string path, definitionsFile;
  // Limits each --tag to one value. An option bound to a vector would otherwise go on taking
  // arguments, and in "--tag GPS a.jpg" the file would become a second name.
  app.add_option("--tag", tags)->allow_extra_args(false);
  app.add_option("--path", path)->allow_extra_args(false);
  app.add_option("--definitions", definitionsFile)->allow_extra_args(false);
  EditRunOptions options;
  AddEditOptions(command, options);
  if (std::optional<int> status = command.parse(args)) return *status;
  // Equal in two cases, both refused: neither option given (true and true) and both given (false
  // and false).
  if (tags.empty() == path.empty()) return command.usageError(Tr("give either --path or --tag"));

  XmlDocument& definitions = RunDefinitions();
  // The full load, not LoadDefinitionsFor: that one may bring only the definition of a single
  // name, and several may be asked for here.
  if (!LoadDefinitions(definitionsFile, definitions)) return 2;
  std::vector<PropertyEdit> edits;
  std::vector<PropertyChoice> choices;
  // After the check above, just one of these two lines adds anything: one choice for a path, or
  // one for each tag in the order given.
  if (!path.empty()) choices.push_back(PropertyChoice{path, ""});
  for (const std::string& tag : tags) choices.push_back(PropertyChoice{"", tag});
  for (const PropertyChoice& choice : choices) {
    std::optional<PropertyEdit> edit = ChosenEdit("delete", definitions, choice, std::nullopt);
    // The first choice that gives no edit ends the run, and the choices after it are not looked
    // at.
    if (!edit) return 2;
    edits.push_back(std::move(*edit));
  }
  std::vector<std::string> files;
  // Called after the edits are settled, so an unknown name is reported before any trouble with the
  // list of files.
  if (std::optional<int> status = command.files(files)) return *status;

  return RunEdits(
      command, files,
      [&edits](const std::string&, XmlDocument& doc, ErrorReporter& reporter, PendingFailure& failure) {
        // All edits go to the document in one call, which is how several tags need only one save
        // of the file. The list is shared by the calls for all files and must not be changed while
        // RunEdits runs.
        return ApplyPropertyEdits(doc, edits, reporter, failure);
      },
      options);
}

// The verb's name appears three times, here, in VerbCommand and in the call of ChosenEdit; only
// this one decides what main answers to, while the one given to ChosenEdit is for its messages.
const CliVerbRegistration registration{CliVerb{"delete", N_("delete properties from JPEG files"), runDelete}};

}  // namespace

}  // namespace tessaly::cli
