#pragma once
// What the DOM classes share about libxml2 and libxslt: the one-time set-up
// (no error ever printed, no network, no external entity read), and the
// collection of the libraries' errors during one operation.
#include <string>
#include <utility>
#include <vector>

#include <libxml/tree.h>

namespace tessaly::xmllib {

// Sets the libraries up once per process; every DOM entry point calls it.
void ensureInitialized();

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
  std::string sourceLine;  // the text of the failing line, when the parser could tell
};

// Collects every error raised while it lives; scopes nest, the innermost one
// collects. Nothing is printed.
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

  void add(CollectedError error) { errors_.push_back(std::move(error)); }
  // A piece of a printf-style message; pieces are joined until a line feed.
  void addText(const char* text);

 private:
  std::vector<CollectedError> errors_;
  ErrorScope* previous_;
};

// libxml2 string -> std::string, freeing it.
std::string takeString(xmlChar* text);
inline std::string toString(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : std::string(); }
inline const xmlChar* xmlText(const std::string& text) { return reinterpret_cast<const xmlChar*>(text.c_str()); }

// True when text is valid UTF-8 holding only characters XML 1.0 allows, so a
// saved document reads back.
bool isXmlText(const std::string& text);

// Reads a whole local file; false with errno's text in error when it cannot.
bool readFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace tessaly::xmllib
