#include "actions/ContentFilter.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cctype>
#include <cstring>

#include "common/LoadedLibrary.h"
#include "document/DocumentText.h"
#include "document/JpegXml.h"

namespace tessaly {

namespace {

// The number of a pattern the regular-expression engine rejects or cannot run.
constexpr std::int32_t kFailureRegExp = 5017;

// PCRE2's functions, bound when the first pattern is compiled.
struct Pcre2 {
  decltype(&pcre2_compile) compile = nullptr;
  decltype(&pcre2_code_free) codeFree = nullptr;
  decltype(&pcre2_jit_compile) jitCompile = nullptr;
  decltype(&pcre2_compile_context_create) compileContextCreate = nullptr;
  decltype(&pcre2_compile_context_free) compileContextFree = nullptr;
  decltype(&pcre2_set_newline) setNewline = nullptr;
  decltype(&pcre2_match_context_create) matchContextCreate = nullptr;
  decltype(&pcre2_match_context_free) matchContextFree = nullptr;
  decltype(&pcre2_jit_stack_create) jitStackCreate = nullptr;
  decltype(&pcre2_jit_stack_assign) jitStackAssign = nullptr;
  decltype(&pcre2_jit_stack_free) jitStackFree = nullptr;
  decltype(&pcre2_match_data_create_from_pattern) matchDataCreateFromPattern = nullptr;
  decltype(&pcre2_match_data_free) matchDataFree = nullptr;
  decltype(&pcre2_match) match = nullptr;
  decltype(&pcre2_get_error_message) getErrorMessage = nullptr;
  std::string reason;  // why the library cannot be used; empty when it can
};

Pcre2 loadPcre2() {
  Pcre2 f;
  LoadedLibrary library(TESSALY_PCRE2_SONAME);
  TESSALY_BIND(library, f, compile, pcre2_compile);
  TESSALY_BIND(library, f, codeFree, pcre2_code_free);
  TESSALY_BIND(library, f, jitCompile, pcre2_jit_compile);
  TESSALY_BIND(library, f, compileContextCreate, pcre2_compile_context_create);
  TESSALY_BIND(library, f, compileContextFree, pcre2_compile_context_free);
  TESSALY_BIND(library, f, setNewline, pcre2_set_newline);
  TESSALY_BIND(library, f, matchContextCreate, pcre2_match_context_create);
  TESSALY_BIND(library, f, matchContextFree, pcre2_match_context_free);
  TESSALY_BIND(library, f, jitStackCreate, pcre2_jit_stack_create);
  TESSALY_BIND(library, f, jitStackAssign, pcre2_jit_stack_assign);
  TESSALY_BIND(library, f, jitStackFree, pcre2_jit_stack_free);
  TESSALY_BIND(library, f, matchDataCreateFromPattern, pcre2_match_data_create_from_pattern);
  TESSALY_BIND(library, f, matchDataFree, pcre2_match_data_free);
  TESSALY_BIND(library, f, match, pcre2_match);
  TESSALY_BIND(library, f, getErrorMessage, pcre2_get_error_message);
  f.reason = library.reason();
  return f;
}

const Pcre2& pcre2() {
  static const Pcre2 loaded = loadPcre2();
  return loaded;
}

std::string pcre2Message(int code) {
  PCRE2_UCHAR buffer[256];
  int length = pcre2().getErrorMessage(code, buffer, sizeof buffer);
  if (length < 0) return "error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

// What one matching thread keeps between files: a match context with a JIT
// stack big enough for long document texts.
struct MatchResources {
  pcre2_match_context* context = nullptr;
  pcre2_jit_stack* jitStack = nullptr;
  MatchResources() {
    context = pcre2().matchContextCreate(nullptr);
    jitStack = pcre2().jitStackCreate(32 * 1024, 4 * 1024 * 1024, nullptr);
    if (context && jitStack) pcre2().jitStackAssign(context, nullptr, jitStack);
  }
  ~MatchResources() {
    pcre2().jitStackFree(jitStack);
    pcre2().matchContextFree(context);
  }
  MatchResources(const MatchResources&) = delete;
  MatchResources& operator=(const MatchResources&) = delete;
};

MatchResources& threadMatchResources() {
  thread_local MatchResources resources;
  return resources;
}

}  // namespace

// One compiled pattern: letter case ignored, "^" and "$" at every line break
// (the document's lines end in CR LF), UTF-8 text with Unicode letters as word
// characters for "\b", and ECMAScript's "\u" escapes.
class ContentFilter::Pattern {
 public:
  explicit Pattern(const std::string& text) {
    const Pcre2& f = pcre2();
    if (!f.reason.empty()) {
      compileFailure_ = Failure{kFailureRegExp, "The regular-expression engine cannot be loaded: " + f.reason};
      return;
    }
    pcre2_compile_context* context = f.compileContextCreate(nullptr);
    f.setNewline(context, PCRE2_NEWLINE_ANYCRLF);
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    code_ = f.compile(
        reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
        PCRE2_CASELESS | PCRE2_MULTILINE | PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_BSUX | PCRE2_MATCH_INVALID_UTF, &errorCode,
        &errorOffset, context);
    f.compileContextFree(context);
    if (!code_) {
      compileFailure_ = Failure{kFailureRegExp, "Syntax error in regular expression: " + pcre2Message(errorCode) +
                                                    " at offset " + std::to_string(errorOffset)};
      return;
    }
    // Without JIT the interpreter gives the same answers, only slower.
    f.jitCompile(code_, PCRE2_JIT_COMPLETE);
  }
  ~Pattern() {
    if (code_) pcre2().codeFree(code_);
  }
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  // Whether the pattern matches anywhere in text; a failure when it was
  // rejected at compile time or the engine gave up.
  bool matches(std::string_view text, PendingFailure& failure) const {
    if (!code_) {
      failure.raise(compileFailure_);
      return false;
    }
    const Pcre2& f = pcre2();
    pcre2_match_data* data = f.matchDataCreateFromPattern(code_, nullptr);
    if (!data) {
      failure.raise(kFailureRegExp, "Out of memory for the regular expression");
      return false;
    }
    int rc = f.match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data,
                         threadMatchResources().context);
    f.matchDataFree(data);
    if (rc >= 0) return true;
    if (rc != PCRE2_ERROR_NOMATCH) failure.raise(kFailureRegExp, "Regular expression failed: " + pcre2Message(rc));
    return false;
  }

 private:
  pcre2_code* code_ = nullptr;
  Failure compileFailure_;
};

std::vector<std::string> SearchWordList(const std::string& SearchWords, bool SearchWordsWhole) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = SearchWords.find(',', start);
    std::string word = TrimBlanks(SearchWords.substr(start, comma == std::string::npos ? comma : comma - start));
    words.push_back(SearchWordsWhole ? "\\b" + word + "\\b" : word);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return words;
}

std::string AnyWordPattern(const std::vector<std::string>& words) {
  std::string pattern;
  for (const auto& word : words) {
    if (!pattern.empty()) pattern += '|';
    pattern += word;
  }
  return pattern;
}

bool PatternSkipsHex(const std::string& pattern) {
  auto hexLike = [](unsigned char c) { return std::isxdigit(c) != 0 || c == '!' || c == '-'; };
  bool distinct = false;  // the alternative so far has a character neither hex nor of kHexLeftOut
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(pattern[i]);
    if (c == '|') {
      if (!distinct) return false;
      distinct = false;
    } else if (c == '\\') {
      if (++i == pattern.size()) return false;
      const unsigned char escaped = static_cast<unsigned char>(pattern[i]);
      if (escaped == 'b' || escaped == 'B') continue;
      // An escaped punctuation character is that character; a letter or a digit is a class or a code.
      if (escaped >= 0x80 || std::isalnum(escaped) != 0 || escaped == '<' || escaped == '>') return false;
      distinct = distinct || !hexLike(escaped);
    } else if (c == '^' || c == '$') {
      continue;
    } else if (c == 0 || std::strchr(".[](){}*+?<>", c) != nullptr) {
      return false;
    } else {
      // Every byte of a multi-byte character is above 0x7F, and no such character matches an ASCII one.
      distinct = distinct || !hexLike(c);
    }
  }
  return distinct;
}

ContentFilter::ContentFilter(const SearchFields& fields) {
  readsFiles_ = !fields.SearchWords.empty();
  if (!readsFiles_) return;
  std::vector<std::string> texts;
  if (fields.SearchRegExp) {
    texts.push_back(fields.SearchWords);
  } else {
    std::vector<std::string> words = SearchWordList(fields.SearchWords, fields.SearchWordsWhole);
    allWords_ = fields.SearchAllWords;
    if (allWords_) {
      texts = std::move(words);
    } else {
      texts.push_back(AnyWordPattern(words));
    }
  }
  bool skipsHex = true;
  for (const auto& text : texts) {
    patterns_.push_back(std::make_unique<Pattern>(text));
    skipsHex = skipsHex && PatternSkipsHex(text);
  }
  if (skipsHex) readOptions_.hexUpTo = kReadersHexUpTo;
}

ContentFilter::~ContentFilter() = default;

ContentFilter::Verdict ContentFilter::checkText(std::string_view text) const {
  Verdict verdict;
  if (!readsFiles_) {
    verdict.passes = true;
    return verdict;
  }
  if (allWords_) {
    // Word by word in the order written; the first word that does not match
    // (or cannot be tested) decides, silently.
    for (const auto& pattern : patterns_) {
      PendingFailure ignored;
      if (!pattern->matches(text, ignored)) return verdict;
    }
    verdict.passes = true;
    return verdict;
  }
  verdict.passes = patterns_.front()->matches(text, verdict.failure);
  return verdict;
}

ContentFilter::Verdict ContentFilter::check(const std::string& path) const {
  if (!readsFiles_) return Verdict{true, {}};
  // Each thread writes file after file into the same text, whose room then
  // stays allocated; a rare huge document gives its room back.
  constexpr std::size_t kRoomKept = 16 * 1024 * 1024;
  thread_local DocumentText text;
  text.clear();
  JpegXml reader;
  bool changesMade = false;
  reader.XMLtranslate(path, readOptions_, changesMade, text);
  Verdict verdict = reader.failure().isPending() ? Verdict{} : checkText(text.view());
  if (text.textSize() > kRoomKept) text = DocumentText();
  return verdict;
}

bool ContentFilter::FolderScanContains(const std::string& path, ErrorReporter& reporter) const {
  Verdict verdict = check(path);
  if (verdict.failure) reporter.ReportError(kCheckingFileContents, verdict.failure);
  return verdict.passes;
}

}  // namespace tessaly
