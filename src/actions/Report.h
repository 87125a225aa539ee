#pragma once
// The report over a list of files: every file is read into its document text,
// the texts go one after another inside <JPEGs> ... </JPEGs> into the
// collection file Report.xml (UTF-16 with a byte-order mark), a stylesheet is
// applied to the collection and its output becomes the report file
// "Report." + an extension taken from the output's start. The desktop's report
// command and the command line share these steps; the loop runs through the
// Progress interface.
//
// A report may cover a whole archive, so the collection is held once: each
// file's text is parsed into the collection's tree as it is written, and
// neither the text nor the file is read back.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/Progress.h"
#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "common/Failure.h"
#include "common/XmlCollection.h"
#include "document/DecodeOptions.h"

namespace tessaly {

inline constexpr const char* kCollectionFileName = "Report.xml";

enum class CollectOutcome { Completed, Cancelled };

struct CollectResult {
  CollectOutcome outcome = CollectOutcome::Completed;
  std::size_t filesRead = 0;
};

// Writes "<JPEGs>", the document text of every file in order and "</JPEGs>"
// through write, with nothing between them; each file's text is gone once
// write has taken it; the closing tag also after a
// cancel, so the collection then covers the files read so far. Progress: range
// 0 .. count - 1, per file its path and index, events once, then the cancel
// flag. A failure the reader leaves is dropped: a file it rejects at the start
// adds nothing, one it stops reading later adds what was read. When options
// leave hex out and again() says so after a file's text was written, the file
// is read again whole and that text written too, to replace the first.
CollectResult CollectDocuments(const std::vector<std::string>& files, const DecodeOptions& options, Progress& progress,
                               const std::function<void(std::string_view text)>& write,
                               const std::function<bool()>& again = {});

// The documents of files as one tree in collection, parsed as their texts
// come so that the collection is held once; each text also goes to alsoTo when
// one is given. False when the collection does not load: its parse error says
// why. A collection that keeps part of each document, and whose texts go
// nowhere else, is read without the hex of larger binary values; a document
// where the kept part held such a value is read again whole.
bool CollectIntoTree(const std::vector<std::string>& files, const DecodeOptions& options, Progress& progress,
                     XmlCollection& collection, const std::function<void(std::string_view text)>& alsoTo = {});

// The documents of earlier collections first (collection files: the
// children of their root element, as Report.xml or a report's --collection
// holds them, in UTF-8 or in UTF-16 with its byte-order mark; read in parts,
// never whole), then those of files, as one tree, as CollectIntoTree makes
// it. False with failure raised when a collection file cannot be read; false
// with the collection's parse error when the tree does not load.
bool CollectIntoTree(const std::vector<std::string>& collectionFiles, const std::vector<std::string>& files,
                     const DecodeOptions& options, Progress& progress, XmlCollection& collection,
                     PendingFailure& failure);

// What the report's collection keeps of each document for a loaded
// stylesheet (see StylesheetReach); everything when TESSALY_REPORT_WHOLE is
// set, for comparing the two.
DocumentProjection ReportProjection(const XmlDocument& stylesheet);

// The encodings a report's files are stored in, each with its byte-order mark.
enum class TextEncoding { Utf8, Utf16 };

// A text file written as UTF-8 or as UTF-16 little-endian, with a byte-order
// mark; the text comes in as UTF-8. A failure on the way stays in failure()
// and makes the later writes do nothing.
class TextFile {
 public:
  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Creates (or empties) the file and writes the byte-order mark.
  bool create(const std::string& path, TextEncoding encoding);
  bool write(std::string_view utf8);
  // Flushes and closes; false when anything on the way failed.
  bool close();
  bool isOpen() const { return file_ != nullptr; }
  const PendingFailure& failure() const { return failure_; }

 private:
  bool flush();
  std::FILE* file_ = nullptr;
  TextEncoding encoding_ = TextEncoding::Utf16;
  std::string buffer_;
  PendingFailure failure_;
};

// Loads an XSL stylesheet (validated on parse, its white space kept for the
// XSLT engine to strip by its own rules, so xsl:text keeps a line break); when
// it does not load, reports its path with the loader's details and gives false.
bool LoadStylesheet(XmlDocument& stylesheet, const std::string& path, ErrorReporter& reporter);

// The stylesheet's output over a loaded collection; reports "Transform XML"
// and gives nothing when the transformation fails.
std::optional<XsltOutput> TransformCollection(const XmlCollection& collection, const XmlDocument& stylesheet,
                                              ErrorReporter& reporter);

// The report file's extension: the three characters after a leading "<", else
// "txt". Leading markup that is no element (an XML declaration, a document
// type, comments, processing instructions) is passed over first, so an XHTML
// page gives "htm". A "/" (which would name a folder) becomes "_".
std::string ReportExtension(std::string_view output);
// "Report." + the extension; an "xml" output (in any letter case) is named
// "Report.out.xml", so it never overwrites the collection it was made from.
std::string ReportFileName(std::string_view output);

// The encoding the report file is stored in, so that it agrees with what the
// output declares: xml and html output name UTF-8 in their XML declaration or
// meta element, and is stored so; text output declares nothing and is stored
// as UTF-16, like the collection.
TextEncoding ReportEncoding(const XsltOutput& output);

// Where the collection and the report go: the program's folder while it is
// writable, else userDataFolder (created when missing; the folder an installed
// program keeps its users' files in).
std::string ReportFolder(const std::string& programFolder, const std::string& userDataFolder);

struct ReportJob {
  std::string stylesheet;          // the stylesheet's path
  std::vector<std::string> files;  // the listed files, in list order
  std::string folder;              // where Report.xml and the report go
  DecodeOptions options;
};

// Around the reading loop: the desktop disables its window and shows the
// progress dialog before, and undoes both after (also after a cancel).
struct ReportHooks {
  std::function<void()> loopStarting;
  std::function<void()> loopEnded;
};

// The whole report: the stylesheet ("" and the path reported when it does not
// load), the collection file (its path reported when it cannot be written; the
// loop still reads every file), the loop, the transformation and the report
// file ("Create file " / "Write file " + its path). Gives the report file's
// path, or "" when no report was written.
std::string MakeReport(const ReportJob& job, Progress& progress, ErrorReporter& reporter,
                       const ReportHooks& hooks = {});

}  // namespace tessaly
