#pragma once
// Failures reported in a message box titled "Tessaly", without icon. A
// failure of a file that people can act on (read-only, not a JPEG file, disk
// full ...) is said in their words, with the engine's report under Details;
// any other shows the engine's report under its context in the windows'
// language.
#include "common/ErrorReporter.h"

namespace tessaly {

class Dialogs;

class DesktopErrorReporter final : public ErrorReporter {
 public:
  explicit DesktopErrorReporter(Dialogs& dialogs) : dialogs_(dialogs) {}
  void show(const std::string& message) override;
  void ReportError(const std::string& context, const PendingFailure& failure) override;

 private:
  Dialogs& dialogs_;
};

}  // namespace tessaly
