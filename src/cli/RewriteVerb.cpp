// tessaly-cli rewrite: reads each file into its document and writes it back,
// as a save in the main window does.
#include <iostream>

#include "cli/CliVerb.h"
#include "cli/FileDocument.h"
#include "common/ErrorReporter.h"
#include "writer/WriteJpeg.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "Usage: tessaly-cli rewrite FILE...\n"
    "\n"
    "Reads each JPEG file with all decode options on and writes it back from its\n"
    "document: the segments from the document, the Exif block rebuilt in\n"
    "little-endian order, the image data copied unchanged. The new file is written\n"
    "beside the old one as \"~\" + name and replaces it in one step only when it is\n"
    "complete; after a failure the old file stays as it was.\n"
    "\n"
    "  --help  show this text\n"
    "\n"
    "Failures are printed to standard error; the exit status is then 1 (after all\n"
    "files were tried), otherwise 0.\n";

int runRewrite(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (const auto& arg : args) {
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--help" || arg == "-h") {
        std::cout << kUsage;
        return 0;
      }
      if (arg != "--") {
        std::cerr << "tessaly-cli rewrite: unknown option '" << arg << "'\n\n" << kUsage;
        return 2;
      }
      optionsEnded = true;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::cerr << "tessaly-cli rewrite: no file given\n\n" << kUsage;
    return 2;
  }

  StderrErrorReporter reporter;
  bool anyFailed = false;
  for (const auto& file : files) {
    XmlDocument doc;
    if (!ReadFileDocument(file, doc, reporter)) {
      anyFailed = true;
      continue;
    }
    PendingFailure failure;
    WriteJpeg(doc, file, reporter, failure);
    anyFailed = anyFailed || failure.isPending();
  }
  return anyFailed ? 1 : 0;
}

const CliVerbRegistration registration{
    CliVerb{"rewrite", "read JPEG files and write them back from their documents", runRewrite}};

}  // namespace

}  // namespace tessaly::cli
