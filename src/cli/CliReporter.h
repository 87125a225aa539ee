#pragma once
// How the command line tells a failure: as the engine reports it (context,
// line break, number, " : ", description, on standard error), with the
// engine's fixed sentences in the user's language. A sentence the command
// line does not know, and the system's reasons (which the C library already
// gives in the user's language), are printed as they come; the numbers, the
// paths and the "  file=" mark never change.
#include <string>

#include "common/ErrorReporter.h"

namespace tessaly::cli {

// text in the user's language when it is one of the engine's fixed
// sentences (a file name or a number inside it kept); text itself otherwise.
// A failure description "REASON  file=PATH" has its reason translated.
std::string TranslatedEngineText(const std::string& text);

class CliReporter : public ErrorReporter {
 public:
  // Prints the message to standard error, line breaks as plain line feeds.
  void show(const std::string& message) override;
  void ReportError(const std::string& context, const PendingFailure& failure) override;
};

}  // namespace tessaly::cli
