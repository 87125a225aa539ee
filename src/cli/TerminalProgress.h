#pragma once
// The Progress of the command line: a one-line bar on standard error, drawn
// only when standard error is a terminal, redrawn at most a few times a
// second. Ctrl+C asks the loop to stop at its next check instead of killing
// the program, so what was found so far is still printed.
#include <chrono>
#include <cstdint>
#include <string>

#include "actions/Progress.h"

namespace tessaly::cli {

class TerminalProgress final : public Progress {
 public:
  TerminalProgress();
  ~TerminalProgress() override;
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  void setLabel(const std::string& text) override;
  void setRange(std::int64_t minimum, std::int64_t maximum) override;
  void setValue(std::int64_t value) override;
  void processEvents() override;
  bool cancelled() const override;

  // Removes the bar from the screen; call before writing a line to a terminal.
  void clear();

  // The bar line for a given width, without drawing it.
  static std::string render(const std::string& label, std::int64_t minimum, std::int64_t maximum, std::int64_t value,
                            int width);

 private:
  void draw();

  bool enabled_;
  bool shown_ = false;
  std::string label_;
  std::int64_t minimum_ = 0, maximum_ = 0, value_ = 0;
  std::chrono::steady_clock::time_point lastDraw_{};
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace tessaly::cli
