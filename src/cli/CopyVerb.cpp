// tessaly-cli copy: the properties of one photo given to others.
#include <filesystem>
#include <iostream>

#include "actions/PropertyTransfer.h"
#include "actions/TagNames.h"
#include "cli/CliDefinitions.h"
#include "cli/CliReporter.h"
#include "cli/CliVerb.h"
#include "cli/EditRun.h"
#include "cli/FileDocument.h"
#include "cli/Translation.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  // EditOptionsHelp stands between two texts because the options it describes are shared by the
  // verbs that edit files.
  return Tr("Usage: tessaly-cli copy --from SOURCE [OPTIONS] [NAME...] FILE...\n"
            "\n"
            "Copies the properties of the JPEG file SOURCE into every FILE, all in one save\n"
            "of each: without NAME every entry of the main image's directories (IFD0, Exif,\n"
            "GPS, interoperability), the maker note and the thumbnail excepted; with NAMEs\n"
            "only those (a directory with everything in it: GPS, MakerNote, IFD1). The first\n"
            "arguments that are property names (and no files) are the names. A property\n"
            "SOURCE lacks is left as it is in FILE. The file properties' XMP and IPTC copies\n"
            "follow in FILE as for set.\n"
            "\n"
            "  --from SOURCE       the photo to copy from\n") +
         EditOptionsHelp() +
         Tr("  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
            "  --help              show this text\n"
            "  --version           show the program's version\n"
            "  --                  the arguments after it are files\n"
            "\n"
            "Exit status: 0 when every file got the properties; 1 when SOURCE cannot be read\n"
            "or a file failed; 2 for a wrong command line or an unknown NAME; 130 when\n"
            "stopped with Ctrl+C.\n");
}

// Settles everything that can go wrong on the command line first, then reads SOURCE once and turns
// it into one list of edits that is applied to every FILE.
int runCopy(const std::vector<std::string>& args) {
  VerbCommand command("copy", Usage);
  std::string from, definitionsFile;
  command.app().add_option("--from", from)->allow_extra_args(false);
  command.app().add_option("--definitions", definitionsFile)->allow_extra_args(false);
  EditRunOptions options;
  AddEditOptions(command, options);
  if (std::optional<int> status = command.parse(args)) return *status;
  if (from.empty()) return command.usageError(Tr("no --from given"));
  XmlDocument& definitions = RunDefinitions();
  if (!LoadDefinitions(definitionsFile, definitions)) return 2;
  std::vector<XmlNode> named;
  std::vector<std::string>& operands = command.leadingOperands();
  std::size_t names = 0;
  for (; names < operands.size(); ++names) {
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined gives false
    // and is then tried as a name.
    if (std::filesystem::exists(operands[names], ec)) break;
    const std::vector<XmlNode> found = FindTagDefinitions(definitions, operands[names]);
    // Not an error yet: an operand that is neither a file nor a name stays in the list as a file.
    if (found.empty()) break;
    // The name is known to match by now; ChosenDefinition still refuses it, with a message, when
    // it matches in several directories.
    XmlNode definition = ChosenDefinition("copy", definitions, PropertyChoice{"", operands[names]});
    if (!definition) return 2;
    named.push_back(definition);
  }
  // operands refers to the command's own list, so the names have to leave it before files is
  // called, or they would be taken as files.
  operands.erase(operands.begin(), operands.begin() + static_cast<std::ptrdiff_t>(names));
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;

  XmlDocument source;
  CliReporter reporter;
  // Done before RunEdits, so a SOURCE that cannot be read leaves every FILE untouched.
  if (!ReadFileDocument(from, source, reporter)) return 1;
  // An empty named list is how a command line without NAME arrives here.
  const std::vector<PropertyEdit> edits = TransferEdits(source, definitions, named);
  return RunEdits(
      command, files,
      [&edits](const std::string&, XmlDocument& doc, ErrorReporter& reporter, PendingFailure& failure) {
        // This reporter is the parameter, which hides the local one: messages about a FILE go to
        // the reporter of the run. The edits are const and are captured by reference, which holds
        // because RunEdits returns before they go out of scope.
        return ApplyPropertyEdits(doc, edits, reporter, failure);
      },
      options);
}

const CliVerbRegistration registration{CliVerb{"copy", N_("copy the properties of one JPEG file to others"), runCopy}};

}  // namespace

}  // namespace tessaly::cli
