// tessaly-cli rewrite: reads each file into its document and writes it back,
// as a save in the main window does.
#include "cli/CliVerb.h"
#include "cli/EditRun.h"
#include "cli/Translation.h"

namespace tessaly::cli {

namespace {

// The help for the options shared with the other editing verbs is put in between, so it is worded
// in one place; the texts around it are translated as separate pieces.
std::string Usage() {
  return Tr("Usage: tessaly-cli rewrite [OPTIONS] [--] FILE...\n"
            "\n"
            "Reads each JPEG file with all decode options on and writes it back from its\n"
            "document: the segments from the document, the Exif block rebuilt in\n"
            "little-endian order, the image data copied unchanged. The new file is written\n"
            "beside the old one under a hidden temporary name (.NAME.tessaly-XXXXXXXX.tmp)\n"
            "and replaces it in one step only when it is complete; after a failure the old\n"
            "file stays as it was.\n"
            "\n") +
         EditOptionsHelp() +
         Tr("  --help              show this text\n"
            "  --version           show the program's version\n"
            "  --                  the arguments after it are files\n"
            "\n"
            "Exit status: 0 when every file was rewritten; 1 when a file failed (printed to\n"
            "standard error, after all files were tried unless --stop-on-error); 2 for a\n"
            "wrong command line; 130 when stopped with Ctrl+C.\n");
}

// Uses the same RunEdits as set and shift-dates, but with an edit that leaves the document alone,
// so what is written is the document just as it was read.
int runRewrite(const std::vector<std::string>& args) {
  VerbCommand command("rewrite", Usage);
  EditRunOptions options;
  AddEditOptions(command, options);
  // Needed because the edit below reports no changes, and a file without changes is otherwise not
  // rewritten. There is no option for it in the help; it is what makes this verb differ from an
  // empty edit.
  options.edit.rewriteAlways = true;
  if (std::optional<int> status = command.parse(args)) return *status;
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;
  return RunEdits(
      command, files,
      [](const std::string&, XmlDocument&, ErrorReporter&, PendingFailure&) { return std::vector<ValueChange>{}; },
      options);
}

// The summary is only marked for translation by N_, since this runs before a language can be
// relied on.
const CliVerbRegistration registration{
    CliVerb{"rewrite", N_("read JPEG files and write them back from their documents"), runRewrite}};

}  // namespace

}  // namespace tessaly::cli
