#pragma once
// What the DOM classes share about libxml2 and libxslt: the one-time set-up
// (no error ever printed, no network, nothing read through a DTD: no external
// subset, no external entity or parameter entity), and the collection of the
// libraries' errors during one operation.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <libxml/tree.h>

#include "common/Failure.h"

namespace tessaly::xmllib {

// Sets libxml2 up once per process; every DOM entry point calls it.
void ensureInitialized();

// libxslt's functions, the library loaded and set up like libxml2 on the first
// call; null, with the reason raised, when it cannot be loaded.
struct XsltFunctions;
const XsltFunctions* xslt(PendingFailure& failure);

// One error or warning reported by libxml2 or libxslt.
struct CollectedError {
  int domain = 0;
  int code = 0;
  int level = 0;  // xmlErrorLevel; libxslt's messages count as errors
  std::string message;
  std::string file;
  long line = 0;
  long column = 0;
  bool hasSourceLine = false;
  std::string sourceLine;  // the start of the failing line (kExcerptBytes at most), when the parser could tell
};

// A failing line is kept as its first bytes only: a document of one long line
// with many errors would otherwise hold a copy of the line per error.
inline constexpr std::size_t kExcerptBytes = 160;
// A message is kept up to this length.
inline constexpr std::size_t kMessageBytes = 1000;
// The errors kept of one operation; the first of each level is kept beyond.
inline constexpr std::size_t kKeptErrors = 8;

// The first bytes of text, at most limit, not cutting a UTF-8 character.
std::string excerpt(const std::string& text, std::size_t limit);

// Collects the first errors raised while it lives; scopes nest, the innermost
// one collects. Nothing is printed.
class ErrorScope {
 public:
  ErrorScope();
  ~ErrorScope();
  ErrorScope(const ErrorScope&) = delete;
  ErrorScope& operator=(const ErrorScope&) = delete;

  const std::vector<CollectedError>& errors() const { return errors_; }
  // All messages, one per line, for a failure description; fallback when none
  // was raised.
  std::string summary(const std::string& fallback) const;

  // Whether an error of that level is kept; the others are only counted.
  bool keeps(int level) const;
  void add(CollectedError error);
  // A piece of a printf-style message; pieces are joined until a line feed.
  void addText(const char* text);
  void countDropped() { ++dropped_; }
  // How many errors were raised and not kept.
  std::size_t dropped() const { return dropped_; }

  // The entity loader refused to read something a document named (an external
  // DTD, entity or parameter entity); the load fails with this reason.
  void refuse(std::string reason);
  const std::string& refusal() const { return refusal_; }

 private:
  std::vector<CollectedError> errors_;
  std::size_t dropped_ = 0;
  std::string refusal_;
  ErrorScope* previous_;
};

// The node after node in document order within the elements below the
// document (descending into an element's children first); null at the end.
// A walk with it keeps no stack, so no depth of nesting can exhaust one.
inline xmlNodePtr nextInTree(xmlNodePtr node) {
  if (node->type == XML_ELEMENT_NODE && node->children != nullptr) return node->children;
  while (node != nullptr && node->next == nullptr) {
    node = node->parent;
    if (node != nullptr && node->type != XML_ELEMENT_NODE) node = nullptr;
  }
  return node != nullptr ? node->next : nullptr;
}

// libxml2 string -> std::string, freeing it.
std::string takeString(xmlChar* text);
inline std::string toString(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : std::string(); }
inline const xmlChar* xmlText(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

// True when text is valid UTF-8 holding only characters XML 1.0 allows, so a
// saved document reads back.
bool isXmlText(std::string_view text);

// Drops the text nodes that hold only white space among parent's children
// from first up to, not including, stop (nullptr: to the end), and those inside
// the elements among them; xml:space="preserve" keeps them. This is how a
// document that does not preserve white space shows its text.
void dropWhiteSpaceText(xmlNodePtr parent, xmlNodePtr first, xmlNodePtr stop);

// Frees a document and its tree. The attributes of the report's collection may
// share the text node of their value, which then has no parent (see
// XmlCollection); they let go of it first, as the collection frees it.
void freeDocument(xmlDocPtr doc);

// Reads a whole local file; false with errno's text in error when it cannot.
bool readFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace tessaly::xmllib
