#pragma once
// The one way of telling the user that something failed: a context text, a line
// break, the failure's number, " : " and its description. The desktop shows it
// in a message box titled "Tessaly", the command line prints it to stderr, and
// tests record it.
#include <string>
#include <vector>

#include "common/Failure.h"

namespace tessaly {

// context + CRLF + number + " : " + description; "0 : " when nothing is pending.
std::string ErrorMessage(const std::string& context, const PendingFailure& failure);

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Shows one finished message and returns when the user has seen it.
  virtual void show(const std::string& message) = 0;

  // Reports the pending failure under the context text; does not clear it.
  void ReportError(const std::string& context, const PendingFailure& failure) {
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
