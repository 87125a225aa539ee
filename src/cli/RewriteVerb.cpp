// tessaly-cli rewrite: reads each file into its document and writes it back,
// as a save in the main window does.
#include "cli/CliVerb.h"
#include "cli/EditRun.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "Usage: tessaly-cli rewrite [OPTIONS] [--] FILE...\n"
    "\n"
    "Reads each JPEG file with all decode options on and writes it back from its\n"
    "document: the segments from the document, the Exif block rebuilt in\n"
    "little-endian order, the image data copied unchanged. The new file is written\n"
    "beside the old one under a hidden temporary name (.NAME.tessaly-XXXXXXXX.tmp)\n"
    "and replaces it in one step only when it is complete; after a failure the old\n"
    "file stays as it was.\n"
    "\n"
    "  -n, --dry-run       list the files that would be rewritten, write nothing\n"
    "  -o, --out FILE|DIR  write the result to FILE (or into folder DIR under the\n"
    "                      same name) and leave the original as it is\n"
    "  -P, --preserve-time the file keeps its modification time\n"
    "  --files-from LIST   also the files named in LIST, one a line (- for standard\n"
    "                      input)\n"
    "  -0, --null          the items of LIST are separated by NUL (find -print0)\n"
    "  -r, --recursive     take the JPEG files of the folders given, and of their\n"
    "                      subfolders\n"
    "  --stop-on-error     stop at the first file that fails\n"
    "  -q, --quiet         no summary at the end\n"
    "  --help              show this text\n"
    "  --version           show the program's version\n"
    "  --                  the arguments after it are files\n"
    "\n"
    "Exit status: 0 when every file was rewritten; 1 when a file failed (printed to\n"
    "standard error, after all files were tried unless --stop-on-error); 2 for a\n"
    "wrong command line; 130 when stopped with Ctrl+C.\n";

int runRewrite(const std::vector<std::string>& args) {
  VerbCommand command("rewrite", kUsage);
  EditRunOptions options;
  AddEditOptions(command, options);
  options.edit.rewriteAlways = true;
  if (std::optional<int> status = command.parse(args)) return *status;
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;
  return RunEdits(command, files, [](XmlDocument&, ErrorReporter&, PendingFailure&) { return std::vector<ValueChange>{}; },
                  options);
}

const CliVerbRegistration registration{
    CliVerb{"rewrite", "read JPEG files and write them back from their documents", runRewrite}};

}  // namespace

}  // namespace tessaly::cli
