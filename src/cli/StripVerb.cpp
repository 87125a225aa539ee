// tessaly-cli strip: removes the position, the thumbnail or all metadata.
#include "actions/StripSelection.h"
#include "cli/CliVerb.h"
#include "cli/EditRun.h"
#include "cli/Translation.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  return Tr("Usage: tessaly-cli strip (--location | --thumbnail | --all) [OPTIONS] FILE...\n"
            "\n"
            "Removes metadata from every JPEG file, so that what is removed stays readable\n"
            "nowhere in the file:\n"
            "\n"
            "  --location          the position: the GPS directory and the XMP packet's\n"
            "                      exif:GPS properties\n"
            "  --thumbnail         the thumbnail with its directory\n"
            "  --all               all metadata but what changes how the picture looks:\n"
            "                      the main directory keeps its Orientation; the colour\n"
            "                      profile, the JFIF header and what decoders need stay;\n"
            "                      the Exif, GPS and thumbnail directories, the maker note,\n"
            "                      XMP, IPTC, comments and other application segments go\n") +
         EditOptionsHelp() +
         Tr("  --help              show this text\n"
            "  --version           show the program's version\n"
            "  --                  the arguments after it are files\n"
            "\n"
            "Exit status: 0 when every file was stripped (or had nothing to strip); 1 when\n"
            "a file failed; 2 for a wrong command line; 130 when stopped with Ctrl+C.\n");
}

// Settles the command line before the files are gathered, then leaves the run to RunEdits, whose
// result is the exit status; what this verb adds is the edit made on each document.
int runStrip(const std::vector<std::string>& args) {
  VerbCommand command("strip", Usage);
  bool location = false, thumbnail = false, all = false;
  command.app().add_flag("--location", location);
  command.app().add_flag("--thumbnail", thumbnail);
  command.app().add_flag("--all", all);
  EditRunOptions options;
  AddEditOptions(command, options);
  if (std::optional<int> status = command.parse(args)) return *status;
  // The flags add up as 0 or 1 each: a sum of 0 means none was given, 2 or 3 that they conflict,
  // and both cases are refused rather than settled by precedence.
  if (location + thumbnail + all != 1) return command.usageError(Tr("give one of --location, --thumbnail and --all"));
  // The sum is 1 here, so the order of the tests decides nothing, and Thumbnail is what remains
  // when neither of the other flags is set.
  const StripKind kind = all ? StripKind::All : location ? StripKind::Location : StripKind::Thumbnail;
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;
  // The edit works on the document alone: the file's path and the reporter go unused, and
  // StripMetadata gets the failure argument to record what went wrong. kind is captured by value,
  // so the callable does not depend on this function's local.
  return RunEdits(
      command, files,
      [kind](const std::string&, XmlDocument& doc, ErrorReporter&, PendingFailure& failure) {
        return StripMetadata(doc, kind, failure);
      },
      options);
}

const CliVerbRegistration registration{
    CliVerb{"strip", N_("remove the position, the thumbnail or all metadata from JPEG files"), runStrip}};

}  // namespace

}  // namespace tessaly::cli
