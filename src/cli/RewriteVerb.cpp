// tessaly-cli rewrite: reads each file into its document and writes it back,
// as a save in the main window does.
#include <iostream>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliVerb.h"
#include "cli/FileDocument.h"
#include "common/ErrorReporter.h"
#include "writer/OrderedRewrites.h"

namespace tessaly::cli {

namespace {

constexpr const char* kUsage =
    "Usage: tessaly-cli rewrite [--] FILE...\n"
    "\n"
    "Reads each JPEG file with all decode options on and writes it back from its\n"
    "document: the segments from the document, the Exif block rebuilt in\n"
    "little-endian order, the image data copied unchanged. The new file is written\n"
    "beside the old one under a hidden temporary name (.NAME.tessaly-XXXXXXXX.tmp)\n"
    "and replaces it in one step only when it is complete; after a failure the old\n"
    "file stays as it was.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the program's version\n"
    "  --         the arguments after it are files\n"
    "\n"
    "Exit status: 0 when every file was rewritten; 1 when a file failed (printed to\n"
    "standard error, after all files were tried); 2 for a wrong command line.\n";

// The outcome of a file that did not read; its failure is reported already.
constexpr int kNotRead = 1;

int runRewrite(const std::vector<std::string>& args) {
  VerbArgs arguments(args, "rewrite", kUsage);
  while (arguments.nextOption()) arguments.unknownOption();
  if (arguments.exitStatus()) return *arguments.exitStatus();
  const std::vector<std::string>& files = arguments.operands();
  if (files.empty()) return arguments.usageError("no file given");

  // Several files are read, written and flushed to disk at once; each is
  // renamed over its file and its messages printed in the order of the files.
  StderrErrorReporter stderrReporter;
  OrderedRewrites rewrites(files, [](const std::string& file, FileWork& work) {
    PhotoLock lock;
    if (!lock.take(file, work.failure)) {
      work.messages.ReportError(lock.target(), work.failure);
      work.outcome = kNotRead;
      return;
    }
    XmlDocument doc;
    if (ReadFileDocument(file, doc, work.messages)) {
      work.prepared = PrepareRewrite(doc, std::move(lock), work.messages);
    } else {
      work.outcome = kNotRead;
    }
  });
  bool anyFailed = false;
  for (std::size_t i = 0; i < files.size(); ++i) {
    FileWork& work = *rewrites.next();
    rewrites.commit(files[i], work);
    for (const std::string& message : work.messages.messages) stderrReporter.show(message);
    if (work.stopped) stderrReporter.ReportError(files[i], work.failure);
    anyFailed = anyFailed || work.outcome == kNotRead || work.failure;
  }
  return anyFailed ? 1 : 0;
}

const CliVerbRegistration registration{
    CliVerb{"rewrite", "read JPEG files and write them back from their documents", runRewrite}};

}  // namespace

}  // namespace tessaly::cli
