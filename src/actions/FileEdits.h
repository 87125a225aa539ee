#pragma once
// The loop of the command line's writing verbs (set, delete, copy, strip,
// shift-dates, geotag, rewrite): each file is read with every decode option
// on, its document changed by the verb's edit and, when that changed
// something, rewritten. A file that fails is reported under its name and the
// others go on, unless told to stop at the first failure. The result can go
// elsewhere (the original stays as it was), keep the file's modification
// time, or be only listed (a dry run writes nothing).
//
// Several files are read, changed and written ahead on worker threads
// (OrderedRewrites); the edit must share nothing writable between calls.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "actions/Progress.h"
#include "actions/PropertyEdits.h"
#include "common/Dom.h"
#include "common/ErrorReporter.h"

namespace tessaly {

// The change to one file's document (file names it in messages): the changes
// it made (none: the file stays as it was); a failure it leaves pending fails
// the file.
using DocumentEdit = std::function<std::vector<ValueChange>(const std::string& file, XmlDocument& doc,
                                                            ErrorReporter& reporter, PendingFailure& failure)>;

struct FileEditOptions {
  bool stopOnError = false;
  bool dryRun = false;        // list the changes, write nothing
  bool preserveTime = false;  // the written file keeps the modification time of the original
  bool rewriteAlways = false; // write the file even when the edit changed nothing (rewrite)
  // Where the results go: "" for in place; a folder (existing, or when there
  // are several files) receives each result under the original's name, else
  // it is the one result's file name. The original is left as it was.
  std::string out;
  // Called on the caller's thread once the work on the first files has begun
  // (they are being read), before any is changed or taken: what the edit
  // needs can be made meanwhile, the edit waiting for it. False abandons the
  // run: no file is changed or reported, and the result says so.
  std::function<bool()> whenStarted;
};

struct FileEditResult {
  std::size_t updated = 0;    // written (or, in a dry run, to be written)
  std::size_t unchanged = 0;  // the edit found nothing to change
  std::size_t failed = 0;
  std::size_t notReached = 0;  // left after a stop at a failure or a cancel
  bool cancelled = false;
  bool abandoned = false;  // whenStarted said no
  bool allWell() const { return failed == 0 && !cancelled && !abandoned; }
};

// Told of each file in order with the changes made to it (in a dry run
// nothing is written).
using ChangeListener = std::function<void(const std::string& file, const std::vector<ValueChange>& changes)>;

// The file a result of source goes to (see FileEditOptions::out).
std::string EditTarget(const std::string& source, const std::string& out, bool severalFiles);

// Why the run cannot start ("" when it can): with out, two files whose
// results would go to the same place, or a result that would replace an
// existing file or its original.
std::string EditTargetsRefusal(const std::vector<std::string>& files, const std::string& out);

FileEditResult RunFileEdits(const std::vector<std::string>& files, const DocumentEdit& edit,
                            const FileEditOptions& options, Progress& progress, ErrorReporter& reporter,
                            const ChangeListener& listener = {});

}  // namespace tessaly
