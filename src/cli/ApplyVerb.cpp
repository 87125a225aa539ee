// tessaly-cli apply: writes a document (an exported and edited one, say) into
// the JPEG file it was made from.
#include <iostream>
#include <iterator>
#include <optional>

#include "cli/CliArgs.h"
#include "cli/CliReporter.h"
#include "cli/CliVerb.h"
#include "cli/FileDocument.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"
#include "common/NodeAccess.h"
#include "properties/PropertySync.h"
#include "writer/FileIdentity.h"
#include "writer/ValueText.h"
#include "writer/WriteJpeg.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  return Tr(
      "Usage: tessaly-cli apply [--force] [--] DOC.xml FILE\n"
      "       tessaly-cli apply [--force] - FILE\n"
      "\n"
      "Writes the document in DOC.xml (for example one exported with \"Save XML\" and\n"
      "edited with any XML tool) into the JPEG file FILE: the segments and the Exif\n"
      "block come from the document, the image data from FILE. The document must\n"
      "have been made from FILE as it is now: the offset and length of its IMG\n"
      "element must be those of FILE's image data, or nothing is written. A document\n"
      "made by 'tessaly-cli xml' or \"Save XML\" records the state of the file it was\n"
      "made from; when FILE has changed since (another program wrote it), nothing is\n"
      "written either, so that change is not undone. A document without that record\n"
      "is written with a warning.\n"
      "A DOC.xml of - reads the document from standard input.\n"
      "\n"
      "  --force    write the document even into a file changed since it was made\n"
      "  --help     show this text\n"
      "  --version  show the program's version\n"
      "  --         the arguments after it are the document and the file\n"
      "\n"
      "Exit status: 0 when the file was written; 1 when the document does not load,\n"
      "the file does not read, the document was not made from it as it is now or the\n"
      "write failed (the file then stays as it was; the reason is printed to standard\n"
      "error); 2 for a wrong command line.\n");
}

// Where the image data lies. A missing or unreadable number stays empty, and two empty spans
// compare equal, so equality alone does not prove that there is image data.
struct ImageSpan {
  std::optional<std::int64_t> offset;
  std::optional<std::int64_t> length;
  bool operator==(const ImageSpan&) const = default;
};

// Used for the given document and for the file as just read, so both spans come from the same
// attributes.
ImageSpan SpanOf(const XmlDocument& doc) {
  XmlNode img = doc.selectSingleNode("/JPEG/IMG");
  if (!img) return ImageSpan{};
  return ImageSpan{ParseNumber(img.getAttribute("offset")), ParseNumber(img.getAttribute("length"))};
}

// Words a span for the mismatch message; with either number missing there is no place to name.
std::string Describe(const ImageSpan& span) {
  if (!span.offset || !span.length) return Tr("no image data");
  return Fill(Tr("offset %1 and length %2"), {std::to_string(*span.offset), std::to_string(*span.length)});
}

// Loads the document, locks and reads the file, and lets two checks pass before anything is
// written: the image span must match, then the recorded stamp. A wrong command line gives 2, every
// later failure 1.
int runApply(const std::vector<std::string>& args) {
  VerbCommand command("apply", Usage);
  bool force = false;
  command.app().add_flag("--force", force);
  if (std::optional<int> status = command.parse(args)) return *status;
  // The operands before and after "--" are joined, so the document and the file may stand on
  // either side of it.
  const std::vector<std::string> operands = command.operands();
  if (operands.size() != 2) return command.usageError(Tr("give the document and the file"));
  const std::string& docPath = operands[0];
  const std::string& file = operands[1];
  CliReporter reporter;

  XmlDocument doc;
  // Both settings have to be made before the load below, since they govern how the text is parsed.
  doc.setValidateOnParse(true);
  doc.setPreserveWhiteSpace(true);
  const bool loaded =
      docPath == "-" ? doc.loadXML(std::string(std::istreambuf_iterator<char>(std::cin), {})) : doc.load(docPath);
  // Standard input has been read to its end and cannot be loaded a second time, so the message is
  // built from the error this parse left.
  if (!loaded && docPath == "-") {
    const XmlParseError& e = doc.parseError();
    std::cerr << "-: " << Tr("the document does not load:") << " " << e.reason << " line:" << e.line
              << " pos:" << e.linepos << "\n";
    return 1;
  }
  if (!loaded) {
    // The loader's own account of the parse error.
    XmlDocument failed;
    // A named file can be read again: this second load is made only to fill failure for the
    // reporter.
    PendingFailure failure;
    LoadDocument(failed, docPath, failure);
    reporter.ReportError(docPath, failure);
    return 1;
  }

  // Held from this read until the document is in place: nothing of ours
  // writes the file in between, and a change by any other program makes the
  // write fail instead of being undone.
  PhotoLock lock;
  PendingFailure busy;
  // The lock comes before ReadFileDocument, so the state compared below is the one the write
  // starts from.
  if (!lock.take(file, busy)) {
    reporter.ReportError(lock.target(), busy);
    return 1;
  }
  XmlDocument current;
  if (!ReadFileDocument(file, current, reporter)) return 1;
  ImageSpan wanted = SpanOf(doc);
  ImageSpan actual = SpanOf(current);
  // The offset is tested as well because a document and a file that both lack image data have
  // equal, empty spans. The test also makes it certain that actual.offset holds a number when the
  // stamp is computed from it. --force does not skip this check.
  if (!(wanted == actual) || !actual.offset) {
    std::cerr << "tessaly-cli apply: "
              << Fill(Tr("%1 gives %2 for the image data, but %3 has its image data at %4.\n"
                         "The document was not made from this file as it is now; nothing was written.\n"),
                      {VisibleText(docPath), Describe(wanted), VisibleText(file), Describe(actual)});
    return 1;
  }

  // The document must describe the file as it is now, or the changes made to
  // the file since would be undone.
  const std::string recorded = doc.documentElement().getAttribute(kFileStampAttribute);
  // Without a record there is nothing to compare, so this branch only warns and goes on to the
  // write. With one, the stamp is computed afresh from the locked file's own descriptor and
  // compared as text; --force skips just that comparison.
  if (recorded.empty()) {
    std::cerr << "tessaly-cli apply: "
              << Fill(Tr("warning: %1 does not record the state of the file it was made from (it was made by an "
                         "earlier version or by hand); it is written all the same.\n"),
                      {VisibleText(docPath)});
  } else if (!force && recorded != ContentStampOf(lock.file().fd.get(), *actual.offset)) {
    std::cerr << "tessaly-cli apply: "
              << Fill(Tr("%1 has changed since %2 was made from it (another program wrote it); nothing was "
                         "written.\n"
                         "Make the document again from the file as it is now, or give --force to write it all the "
                         "same.\n"),
                      {VisibleText(file), VisibleText(docPath)});
    return 1;
  }

  PendingFailure failure;
  // The file's XMP packet and IPTC record follow a changed file property.
  SyncPropertyCopies(doc, TakeExifTexts(current), reporter);
  // The copies are brought up to date in doc first, because doc is what gets written. The lock is
  // handed over here and must not be used afterwards.
  WriteJpeg(doc, std::move(lock), reporter, failure);
  // Failures of the write arrive through failure, not as a return value; a pending one becomes
  // status 1.
  return failure.isPending() ? 1 : 0;
}

// Constructing this object at program start is what makes the verb known; runApply is not called
// by name in this file. N_ only marks the description for translation, as is usual with gettext.
const CliVerbRegistration registration{
    CliVerb{"apply", N_("write a document (an edited XML export) into its JPEG file"), runApply}};

}  // namespace

}  // namespace tessaly::cli
