#pragma once
// The batch action: one change, setting one property to a value or deleting
// it, applied to every file of a list. Each file is read with all three decode
// options on, loaded into a document of its own, changed and rewritten; a file
// the change leaves as it was is not rewritten. The batch dialog and the
// command line both run this loop through the Progress interface.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "actions/Progress.h"
#include "common/DefinitionNode.h"
#include "common/Dom.h"
#include "common/ErrorReporter.h"

namespace tessaly {

inline constexpr const char* kNoDataTypeMessage =
    "I don't know what type of data this node requires - can't set its value.";
// A directory's text is the text of all its entries; setting it would drop them.
inline constexpr const char* kContainerValueMessage =
    "This node holds other nodes - its value can't be set, only the values of the nodes inside it.";

enum class BatchKind { Set, Delete };

struct BatchAction {
  BatchKind kind = BatchKind::Set;
  DefinitionNode definition;  // an element of the definitions document, shared read-only by the worker threads
  std::string value;          // the text to set (Set only), stored as typed
};

// The definitions the batch offers: every element that is not hidden while
// technical data is shown, else only those without a positive visibility.
std::string BatchDefinitionsXPath(bool showTechnical);
XmlNodeList BatchDefinitions(const XmlDocument& definitions, bool showTechnical);

// What the definitions protect with prot 2 ("Required": the main window
// disables Delete for it and shows its value read-only) a decoder needs; the
// batch neither deletes nor sets it.
inline constexpr const char* kRequiredDeleteMessage = "This node is Required - it can't be deleted.";
inline constexpr const char* kRequiredSetMessage = "This node is Required - its value can't be set.";

// Why the action cannot run on def at all, before any file is touched: a
// Required definition (either action); for Set also kNoDataTypeMessage for a
// definition without data type and kContainerValueMessage for one that holds
// other definitions. "" when it can run. The batch dialog and the command
// line ask it first; the batch itself refuses the same.
std::string BatchRefusal(BatchKind kind, DefinitionNode def);
// The Set part of BatchRefusal: why the value of def cannot be set.
std::string SetRefusal(DefinitionNode def);

enum class BatchOutcome {
  Completed,  // every file was visited (some may have been skipped or failed)
  Cancelled,  // the user asked to stop; the file in hand was finished first
  Failed,     // the action was refused, or a rewrite failed once writing had begun: the loop stopped there
};

// A file the batch could not change: its path and why.
struct BatchFailure {
  std::string file;
  std::string description;
  std::int32_t number = 0;  // the failure's number
  // The file could not be used at all (not a JPEG file, unreadable, read-only);
  // otherwise the change failed in it before anything was written.
  bool skipped = false;
};

// Every visited file is counted once: rewritten, left as it was, skipped or failed.
struct BatchResult {
  BatchOutcome outcome = BatchOutcome::Completed;
  std::size_t filesVisited = 0;    // files read (including the failed ones)
  std::size_t filesRewritten = 0;  // files written anew
  std::size_t filesUntouched = 0;  // files read that the change left as they were
  std::string failedFile;          // the file the batch stopped at
  // The files that were skipped or failed, in file order: the batch goes past
  // them, and the one it stopped at comes last.
  std::vector<BatchFailure> failures;
  std::size_t filesSkipped() const;
  // Files in the list the batch did not reach (it stopped or was cancelled).
  std::size_t filesNotReached(std::size_t listed) const { return listed - filesVisited; }
};

// Why the batch cannot use the file at all, in the texts the reader and the
// writer give the same failures (not a JPEG file, cannot be opened,
// read-only, in a folder that cannot be written to). Nothing pending when it
// can.
PendingFailure UnusableFile(const std::string& file);

enum class FileChange { Untouched, Rewritten, Failed };

// The change on one file. Reports a document that does not load (its parse
// error, then "loadXML" when a failure is pending) and goes on with what
// loaded. Failed leaves the failure pending in failure: the file cannot be
// used (UnusableFile), or the change or the rewrite failed (node creation and
// the rewrite have reported theirs already).
FileChange ApplyBatchAction(const std::string& file, const BatchAction& action, ErrorReporter& reporter,
                            PendingFailure& failure);

class PreparedRewrite;

// Puts one prepared rewrite in place, leaving its failure pending; the batch
// uses PreparedRewrite::commit unless told otherwise. It runs on the calling
// thread, in the order of the files.
using BatchCommit = std::function<void(PreparedRewrite&, PendingFailure&)>;

// Runs the action over files in order. The progress range is 0 .. count - 1;
// per file the label shows its path, the value its index, events run once and
// then the cancel flag is read. A file the batch cannot use (UnusableFile) is
// skipped, and one in which the change fails before anything is written is
// left as it was; the reporter shows the file's name with the reason once,
// and the loop goes on. When the action is refused, or a rewrite fails once
// writing has begun, the reporter shows the file's name with the failure and
// the loop stops: the files before it are done, those after it untouched.
//
// Several files are read, changed, written to their temporary files and
// flushed to disk at once on worker threads, ahead of the loop; their
// messages are held back until their turn, and what was done ahead of a
// failure or a cancel is removed unseen. Renames happen on the calling
// thread, one file after the other. So the reporter sees what it would see if
// the files were done one after the other, always on the calling thread. A
// file that is one in flight (under any name) or its temporary file waits
// until that file is done.
BatchResult RunBatch(const std::vector<std::string>& files, const BatchAction& action, Progress& progress,
                     ErrorReporter& reporter, const BatchCommit& commit = {});

}  // namespace tessaly
