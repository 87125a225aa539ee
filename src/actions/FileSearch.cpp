/*
 * Runs a folder scan as one loop that takes folder listings from a FolderWalk and a verdict for
 * each listed file from a ContentFilter. Both come through a VerdictSource, so the loop is the
 * same whether the work is done on the calling thread or by ReadAhead. The loop must ask for
 * verdicts in listing order, once per file, because the threaded source hands them out by
 * position. The small path and text helpers also serve FolderWalk.
 */
#include "actions/FileSearch.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "actions/ContentFilter.h"
#include "actions/FolderWalk.h"
#include "actions/ReadAhead.h"
#include "common/WorkerThreads.h"

namespace tessaly {

// Parses patterns anew on each call; FolderWalk keeps one parsed FileNamePattern for its whole
// walk instead.
bool FileNameMatches(const std::string& name, const std::string& patterns) {
  return FileNamePattern(patterns).matches(name);
}

// The error_code overload makes a path that cannot be examined count as false instead of throwing.
bool FolderExists(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec);
}

// For "  a b " first is 2 and last is 4, so three characters, "a b", are kept; a text of blanks
// only gives "".
std::string TrimBlanks(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// A folder that ends in "/" gets no second one, so "/" and "a.jpg" give "/a.jpg".
std::string JoinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

unsigned DefaultReadAheadThreads() { return WorkerThreads(WorkKind::Reading); }

namespace {

// Where the loop gets the next folder's listing and each file's verdict: on
// the calling thread, or from the read-ahead threads.
class VerdictSource {
 public:
  virtual ~VerdictSource() = default;
  virtual std::optional<FolderListing> nextListing() = 0;
  virtual ContentFilter::Verdict verdict(const std::string& path) = 0;
};

class InlineSource final : public VerdictSource {
 public:
  InlineSource(const SearchFields& fields, const ContentFilter& filter) : walk_(fields), filter_(filter) {}
  std::optional<FolderListing> nextListing() override { return walk_.next(); }
  ContentFilter::Verdict verdict(const std::string& path) override { return filter_.check(path); }

 private:
  FolderWalk walk_;
  // A reference, so the filter must outlive this source.
  const ContentFilter& filter_;
};

class ThreadedSource final : public VerdictSource {
 public:
  ThreadedSource(const SearchFields& fields, const ContentFilter& filter, unsigned threads)
      : readAhead_(FolderWalk(fields), filter, threads) {}
  std::optional<FolderListing> nextListing() override { return readAhead_.nextListing(); }
  // The path is ignored: the result is simply the next in line.
  ContentFilter::Verdict verdict(const std::string&) override { return readAhead_.nextVerdict(); }

 private:
  ReadAhead readAhead_;
};

}  // namespace

ScanOutcome ScanFolders(const SearchFields& fields, Progress& progress, ErrorReporter& reporter,
                        const std::function<void(const std::string& path)>& found, unsigned readAheadThreads) {
  if (!FolderExists(fields.FolderNameSelected)) return ScanOutcome::FolderNotFound;

  // Declared before source, so it is destroyed after the source that refers to it.
  ContentFilter filter(fields);
  std::unique_ptr<VerdictSource> source;
  // Without search words nothing is read, so there is nothing to read ahead.
  if (readAheadThreads > 0 && filter.readsFiles()) {
    source = std::make_unique<ThreadedSource>(fields, filter, readAheadThreads);
  } else {
    source = std::make_unique<InlineSource>(fields, filter);
  }

  while (std::optional<FolderListing> listing = source->nextListing()) {
    const auto& files = listing->files;
    if (!files.empty()) {
      progress.setRange(0, static_cast<std::int64_t>(files.size()) - 1);
      progress.setValue(0);
      for (std::size_t i = 0; i < files.size(); ++i) {
        progress.setLabel(files[i]);
        progress.setValue(static_cast<std::int64_t>(i));
        progress.processEvents();
        if (progress.cancelled()) break;
        ContentFilter::Verdict verdict = source->verdict(files[i]);
        // A failure does not by itself drop the file; passes alone decides that.
        if (verdict.failure) reporter.ReportError(kCheckingFileContents, verdict.failure);
        if (verdict.passes) found(files[i]);
      }
    }
    // Only a failure of the listing itself is reported here; it is also why
    // the walk does not go into this folder's subfolders.
    if (listing->failure) reporter.ReportError(listing->folder + " " + fields.FilePattern, listing->failure);
    // After the break above, verdicts of this folder are left untaken, so going on to another
    // listing would pair files with the wrong ones. This also catches a cancel in a folder without
    // listed files.
    if (progress.cancelled()) return ScanOutcome::Cancelled;
  }
  return ScanOutcome::Completed;
}

}  // namespace tessaly
