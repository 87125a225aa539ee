#pragma once
// The file search: walks a folder tree, lists the files whose names match the
// patterns, passes each through the content filter and hands every file that
// passes to the caller, in scan order. The folder's own files come first,
// then its subfolders, depth first; names are sorted so a scan is
// reproducible. The desktop's find-files command and the command line both
// run this one loop through the Progress interface.
#include <functional>
#include <string>
#include <string_view>

#include "actions/Progress.h"
#include "common/ErrorReporter.h"

namespace tessaly {

inline constexpr const char* kDefaultFilePattern = "*.jpg;*.jpeg";

// What the next scan looks for and where. The main window keeps one of these;
// the scan options dialog fills it, the settings store and restore it (all but
// FilePattern and ListAppend, which start afresh in every run).
struct SearchFields {
  std::string FolderNameSelected;                 // the folder the scan starts from
  bool SubFolderScan = true;                      // scan subfolders too
  bool ListAppend = false;                        // add to the list instead of replacing it
  std::string FilePattern = kDefaultFilePattern;  // file-name patterns, separated by ";"
  std::string SearchWords;                        // content filter text; empty = no filter
  bool SearchAllWords = false;                    // every word must occur (else any of them)
  bool SearchWordsWhole = false;                  // words match whole words only
  bool SearchRegExp = false;                      // SearchWords is one regular expression

  bool operator==(const SearchFields&) const = default;
};

// True if name matches one of the ";"-separated patterns, where "*" stands for
// any run of characters and "?" for one, compared without regard to letter case.
bool FileNameMatches(const std::string& name, const std::string& patterns);

// True if folder names an existing folder; false for an empty text.
bool FolderExists(const std::string& folder);

// text without its leading and trailing blanks (only blanks, not tabs), as
// search words and file-name patterns are taken.
std::string TrimBlanks(std::string_view text);

// The full path of a file in a folder: the folder, "/" and the name.
std::string JoinPath(const std::string& folder, const std::string& name);

enum class ScanOutcome {
  Completed,       // the whole tree was visited
  Cancelled,       // the user asked to stop; what was found so far has been handed over
  FolderNotFound,  // FolderNameSelected is no folder; nothing was done
};

// How many threads read and filter files ahead of the loop by default.
unsigned DefaultReadAheadThreads();

// Runs the scan of fields.FolderNameSelected. For every folder with listed
// files the progress range becomes 0 .. count - 1; per file the label shows its
// full path and the value its index, events run once and the cancel flag is
// read before the file's result is used. Every file that passes the content
// filter goes to found(path) at once. Failures of the content filter are
// reported with the context "Checking file contents"; a folder that cannot be
// listed is reported with the context folder + " " + FilePattern after its
// files, and its subfolders are skipped.
//
// With readAheadThreads > 0 files are read and filtered on that many worker
// threads ahead of the loop; order, progress, cancel point and messages stay
// the same. 0 does everything on the calling thread. found, progress and
// reporter are only ever called on the calling thread.
ScanOutcome ScanFolders(const SearchFields& fields, Progress& progress, ErrorReporter& reporter,
                        const std::function<void(const std::string& path)>& found,
                        unsigned readAheadThreads = DefaultReadAheadThreads());

}  // namespace tessaly
