#pragma once
// Failures reported in a message box titled "Tessaly", without icon.
#include "common/ErrorReporter.h"

namespace tessaly {

class Dialogs;

class DesktopErrorReporter final : public ErrorReporter {
 public:
  explicit DesktopErrorReporter(Dialogs& dialogs) : dialogs_(dialogs) {}
  void show(const std::string& message) override;

 private:
  Dialogs& dialogs_;
};

}  // namespace tessaly
