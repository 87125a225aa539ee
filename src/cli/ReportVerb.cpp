// tessaly-cli report: the collection of the given files' documents turned
// into a report by an XSL stylesheet.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "actions/Report.h"
#include "cli/CliArgs.h"
#include "cli/CliVerb.h"
#include "cli/EditRun.h"
#include "cli/TerminalProgress.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"

namespace tessaly::cli {

namespace {

// Must be kept in step with runReport: --xsl, --out and --collection are declared there, the other
// options come with the VerbCommand it sets up.
std::string Usage() {
  return Tr(
      "Usage: tessaly-cli report --xsl STYLESHEET [--out FILE] [--files-from LIST [-0]] [-r]\n"
      "                          [--collection XML]... [--no-maker-notes] [--no-thumbnails]\n"
      "                          [--no-exif1] [--] FILE...\n"
      "\n"
      "Reads every JPEG file into its document, puts the documents in the given order\n"
      "inside one JPEGs element (the collection the Generate Report command builds)\n"
      "and applies the XSL stylesheet to it. The output goes to FILE, or to standard\n"
      "output, as UTF-8. Example stylesheets are in the reports folder beside the\n"
      "program.\n"
      "\n"
      "  --xsl STYLESHEET  the stylesheet\n"
      "  --out FILE        write the output to FILE instead of standard output\n"
      "  --files-from LIST also report on the files named in LIST, one path a line\n"
      "                    (- for standard input), after those given as arguments;\n"
      "                    for more files than a command line holds, e.g.\n"
      "                    tessaly-cli find -r DIR | tessaly-cli report --xsl X --files-from -\n"
      "  --collection XML  put the documents of an earlier collection first (the\n"
      "                    Report.xml of a report, or the --out of a report with a\n"
      "                    stylesheet that copies its input), so that collections\n"
      "                    read on several machines make one report; may be given\n"
      "                    several times, in the order wanted\n"
      "  -0, --null        the items of LIST are separated by NUL (find -print0)\n"
      "  -r, --recursive   take the JPEG files of the folders given, and of their\n"
      "                    subfolders\n"
      "  --stop-on-error   accepted for the sake of the other verbs; the report reads\n"
      "                    every file it can\n"
      "  --no-maker-notes  leave out the maker notes\n"
      "  --no-thumbnails   leave out the thumbnails\n"
      "  --no-exif1        leave out FF E1 segments that are not Exif (XMP and others)\n"
      "  --help            show this text\n"
      "  --version         show the program's version\n"
      "  --                the arguments after it are files\n"
      "\n"
      "A file that cannot be read adds what could be read of it, without a message.\n"
      "Ctrl+C stops reading and reports on the files read so far. Exit status: 0 when\n"
      "the report was written; 1 when a file list or the stylesheet does not load,\n"
      "the transformation fails or the output cannot be written (the reason on\n"
      "standard error); 2 for a wrong command line.\n");
}

// Works in stages that each end the run on failure: command line, stylesheet, collection,
// transformation, output. The output file is opened last, so a failure before that leaves an
// earlier report of the same name as it was.
int runReport(const std::vector<std::string>& args) {
  std::string stylesheetPath, outPath;
  DecodeOptions options;
  std::vector<std::string> collections;
  VerbCommand command("report", Usage);
  // The options are bound by reference to the variables above, which get their values in parse;
  // they are declared before command so that they outlive it.
  command.app().add_option("--xsl", stylesheetPath)->allow_extra_args(false);
  command.app().add_option("--out", outPath)->allow_extra_args(false);
  // An option bound to a vector would otherwise take the arguments that follow as well: in
  // "--collection a.xml b.jpg" the photo would be read as a second collection.
  command.app().add_option("--collection", collections)->allow_extra_args(false);
  command.addDecodeOptions(options);
  command.addFileOperands();
  if (std::optional<int> status = command.parse(args)) return *status;
  std::vector<std::string> files;
  // Earlier collections alone are enough for a report, so files is told whether there are some;
  // the check further down refuses a run that has neither.
  if (std::optional<int> status = command.files(files, !collections.empty())) return *status;
  if (stylesheetPath.empty()) return command.usageError(Tr("no --xsl given"));
  if (files.empty() && collections.empty()) return command.usageError(Tr("no file given"));

  TerminalProgress progress;
  BarClearingReporter reporter(progress);
  XmlDocument stylesheet;
  // Loaded before any photo is read, so that a bad stylesheet costs no waiting, and because the
  // collection below needs it for its projection.
  if (!LoadStylesheet(stylesheet, stylesheetPath, reporter)) return 1;

  // Each file's text goes into the collection's tree as it is read, so the
  // collection is held once.
  std::optional<XsltOutput> output;
  {
    // The block around the collection frees its tree before the output is written; just the
    // resulting text, declared outside, lives on.
    XmlCollection collection(false, ReportProjection(stylesheet));
    PendingFailure failure;
    const bool loaded = CollectIntoTree(collections, files, options, progress, collection, failure);
    // The messages below go straight to std::cerr and not through the reporter, so the progress
    // bar has to be cleared by hand first.
    progress.clear();
    // Tested before loaded, so that a raised failure is reported by its own description and not as
    // a parse error of the collection.
    if (failure) {
      std::cerr << "tessaly-cli report: " << failure.description() << "\n";
      return 1;
    }
    if (!loaded) {
      // A reference into the collection, so the message has to be printed before the block ends.
      const XmlParseError& e = collection.parseError();
      std::cerr << "tessaly-cli report: " << Tr("the collection does not load:") << " " << e.reason
                << " line:" << e.line << " pos:" << e.linepos << "\n";
      return 1;
    }
    output = TransformCollection(collection, stylesheet, reporter);
  }
  // Nothing is printed here, as the transformation was handed the reporter for its messages.
  if (!output) return 1;
  const std::string& text = output->text;

  if (outPath.empty()) {
    // Written by size, so a NUL in the text does not cut it short. The flush comes before ferror
    // because a full disk or closed pipe may show up only when the buffer is written out.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return std::ferror(stdout) ? 1 : 0;
  }
  // Binary mode keeps the line ends of the transformation as they are on platforms that would turn
  // "\n" into CR LF.
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing writes out what is still buffered, so it has to come before the test; that one test
  // then covers opening, writing and closing.
  out.close();
  if (!out) {
    std::cerr << "tessaly-cli report: " << Fill(Tr("%1 cannot be written"), {VisibleText(outPath)}) << "\n";
    return 1;
  }
  return 0;
}

// Nothing here calls runReport by name: the constructor of this object is handed the verb's name,
// summary and function during static initialization.
const CliVerbRegistration registration{
    CliVerb{"report", N_("turn the metadata of JPEG files into a report with an XSL stylesheet"), runReport}};

}  // namespace

}  // namespace tessaly::cli
