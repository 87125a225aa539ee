#pragma once
// The one way of telling the user that something failed: a context text, a line
// break, the failure's number, " : " and its description. The desktop shows it
// in a message box titled "Tessaly", the command line prints it to stderr, and
// tests record it.
#include <string>
#include <string_view>
#include <vector>

#include "common/Failure.h"

namespace tessaly {

// context + CRLF + number + " : " + description; "0 : " when nothing is pending.
// Both texts go through VisibleText.
std::string ErrorMessage(const std::string& context, const PendingFailure& failure);

// A text for a message: control characters (below 32 apart from tab, line
// feed and carriage return; DEL; U+0080 to U+009F) become escapes such as
// \x1b, so a file name with an ESC in it shows every character and a terminal
// runs none of them. A backslash stays as it is.
std::string VisibleText(std::string_view text);

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Shows one finished message and returns when the user has seen it.
  virtual void show(const std::string& message) = 0;

  // Reports the pending failure under the context text; does not clear it.
  // A front end may say it in other words; the default shows ErrorMessage.
  virtual void ReportError(const std::string& context, const PendingFailure& failure) {
    show(ErrorMessage(context, failure));
  }
};

// Prints each message to standard error, line breaks as plain line feeds.
class StderrErrorReporter final : public ErrorReporter {
 public:
  void show(const std::string& message) override;
};

// Keeps every message, in order, for tests and for callers that report later.
class RecordingErrorReporter final : public ErrorReporter {
 public:
  void show(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

}  // namespace tessaly
