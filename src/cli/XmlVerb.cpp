// tessaly-cli xml: the document text of one JPEG file, or the collection of
// several, exactly as the reader returns it.
#include <iostream>

#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/CliVerb.h"
#include "cli/OutputBatch.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"
#include "common/OrderedWork.h"
#include "common/WorkerThreads.h"
#include "document/JpegXml.h"
#include "writer/FileIdentity.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  return Tr(
      "Usage: tessaly-cli xml [--no-maker-notes] [--no-thumbnails] [--no-exif1] [--changes]\n"
      "                       [--files-from LIST [-0]] [-r] [--stop-on-error] [--] FILE...\n"
      "\n"
      "Writes the document text of a JPEG file to standard output, exactly as the\n"
      "reader returns it, with no line break added; its root records the state of\n"
      "the file it was made from (fileStamp: the file's size and a hash of its\n"
      "metadata), which 'tessaly-cli apply' checks. Given several files, writes the\n"
      "collection the report is built on: <JPEGs>, each file's text in the given\n"
      "order, </JPEGs>.\n"
      "\n"
      "All three decode options are on unless turned off:\n"
      "  --no-maker-notes  leave out the maker note (entry 927C and MAKE)\n"
      "  --no-thumbnails   leave out IFD1 and the thumbnail\n"
      "  --no-exif1        leave out FF E1 segments that are not Exif (XMP and others)\n"
      "  --changes         print the line ChangesMade to standard error when an option\n"
      "                    left something out of a file\n"
      "  --files-from LIST  also the files named in LIST, one a line (- for standard\n"
      "                     input)\n"
      "  -0, --null         the items of LIST are separated by NUL (find -print0)\n"
      "  -r, --recursive    take the JPEG files of the folders given, and of their\n"
      "                     subfolders\n"
      "  --stop-on-error    stop at the first file that fails\n"
      "  --help            show this text\n"
      "  --version         show the program's version\n"
      "  --                the arguments after it are files\n"
      "\n"
      "Exit status: 0 when every file was read; 1 when the reader reported a failure\n"
      "(printed to standard error, after all files have been read); 2 for a wrong\n"
      "command line.\n");
}

// One file's document text, its root stamped with the file's state.
struct FileText {
  std::string text;
  // Carried to the writing side instead of being reported in ReadText, which runs on a worker
  // thread.
  PendingFailure failure;
  bool changesMade = false;
};

// Each call has its own reader, so calls on several threads share only the options, which they do
// not change.
FileText ReadText(const std::string& file, const DecodeOptions& options) {
  FileText read;
  JpegXml reader;
  // Has to be asked for before the translation, which is when the file is read; the stamp is
  // collected afterwards and put into the finished text.
  reader.stampContent(true);
  read.text = reader.XMLtranslate(file, options, read.changesMade);
  AddContentStamp(read.text, reader.contentStamp());
  read.failure = reader.failure();
  return read;
}

int runXml(const std::vector<std::string>& args) {
  DecodeOptions options;
  bool changes = false;
  VerbCommand command("xml", Usage);
  command.app().add_flag("--changes", changes);
  command.addDecodeOptions(options);
  command.addFileOperands();
  if (std::optional<int> status = command.parse(args)) return *status;
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;

  CliReporter reporter;
  OutputBatch out;
  // One file gives its bare document text; from two on, the texts need a common root to form one
  // document. The count is of the files gathered, not of the arguments, so a folder with a single
  // picture gives no collection.
  const bool collection = files.size() > 1;
  bool anyFailed = false;
  if (collection) out.add("<JPEGs>");
  // The files are read on worker threads; their texts, failures and
  // ChangesMade lines are written here, one file after the other.
  ForEachInOrder<FileText>(
      files.size(), WorkerThreads(WorkKind::Reading), OrderedWindow{},
      [&](std::size_t f) { return ReadText(files[f], options); }, [](const FileText& read) { return read.text.size(); },
      [&](std::size_t f, FileText& read) {
        // The text goes out even when a failure is pending, so whatever the reader returned for
        // the file keeps its place in the order.
        out.add(std::move(read.text));
        if (read.failure.isPending()) {
          // Flushed first, so that the text written so far precedes the error message when both
          // streams go to one terminal.
          out.flush();
          reporter.ReportError(files[f], read.failure);
          anyFailed = true;
          // Leaves before the ChangesMade test, so a file that stops the run gets no such line
          // even with --changes.
          if (command.stopOnError()) return false;
        }
        // Goes to standard error, so the marker does not mix into the document text.
        if (changes && read.changesMade) std::cerr << "ChangesMade\n";
        return true;
      });
  // Also reached after an early stop, so a collection that was opened is closed even when files
  // are left out.
  if (collection) out.add("</JPEGs>");
  out.flush();
  return anyFailed ? 1 : 0;
}

const CliVerbRegistration registration{
    CliVerb{"xml", N_("write the document text of JPEG files to standard output"), runXml}};

}  // namespace

}  // namespace tessaly::cli
