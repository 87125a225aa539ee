#pragma once
// The content filter of the file search: does a file's document text contain
// the search words, or match the regular expression? The text is the whole
// document the reader makes of the file with every decode option on, markup
// included, so a word of the markup or of the folder's path matches too.
//
// The patterns are compiled once when the filter is made and shared by every
// check; checks may run on several threads at once.
//
// Most of a document's text is the hex of binary values (the thumbnail, the
// maker note, unknown segments), and making it is most of a read's time. When
// no pattern can match text that touches such hex, the filter reads documents
// with the larger binary values left out (DecodeOptions::hexUpTo): the
// verdicts are the same, as the patterns cannot tell the two texts apart.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actions/FileSearch.h"
#include "common/ErrorReporter.h"
#include "common/Failure.h"
#include "document/DecodeOptions.h"

namespace tessaly {

inline constexpr const char* kCheckingFileContents = "Checking file contents";

// The search words, split at every "," (empty words remain) and trimmed of
// leading and trailing blanks; wrapped in "\b" marks for whole words.
std::vector<std::string> SearchWordList(const std::string& SearchWords, bool SearchWordsWhole);

// The one pattern of the any-word test: the words joined by "|", where an
// empty word adds nothing while the pattern built so far is still empty.
std::string AnyWordPattern(const std::vector<std::string>& words);

// Whether pattern can match nowhere in or beside the hex of a binary value,
// nor in the kHexLeftOut that may stand in its place: every alternative is
// literal characters (and the assertions \b, \B, ^, $), none of them "<" or
// ">", at least one neither a hex digit nor "!" nor "-". A match of such an
// alternative ends before the ">" that precedes a value and starts after the
// "<" that follows it, so it is the same match in either text.
bool PatternSkipsHex(const std::string& pattern);

class ContentFilter {
 public:
  explicit ContentFilter(const SearchFields& fields);
  ~ContentFilter();
  ContentFilter(const ContentFilter&) = delete;
  ContentFilter& operator=(const ContentFilter&) = delete;

  // The outcome for one file: whether it passes, and the failure to report
  // with the context "Checking file contents", if one is pending.
  struct Verdict {
    bool passes = false;
    PendingFailure failure;
  };

  // False when there are no search words: every file passes unread.
  bool readsFiles() const { return readsFiles_; }

  // Reads the file (all decode options on) and tests its document text. A file
  // the reader cannot read fails silently.
  Verdict check(const std::string& path) const;
  // Tests a document text that is already at hand.
  Verdict checkText(std::string_view text) const;
  // How check reads a file: every decode option on, and the larger binary
  // values without their hex when no pattern can match it.
  const DecodeOptions& readOptions() const { return readOptions_; }

  // check, with the report (if any) shown through reporter.
  bool FolderScanContains(const std::string& path, ErrorReporter& reporter) const;

 private:
  class Pattern;
  bool readsFiles_ = false;
  bool allWords_ = false;
  DecodeOptions readOptions_;
  // Regular-expression mode and any-word mode use one pattern, all-word mode one per word.
  std::vector<std::unique_ptr<Pattern>> patterns_;
};

}  // namespace tessaly
