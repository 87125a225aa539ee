#pragma once
// How the long loops (folder scan, batch action, report) show their progress
// and learn that the user asked to stop. The desktop passes one backed by the
// progress dialog, the command line one that draws on stderr, tests a recorder.
#include <cstdint>
#include <string>

namespace tessaly {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void setLabel(const std::string& text) = 0;
  virtual void setRange(std::int64_t minimum, std::int64_t maximum) = 0;
  virtual void setValue(std::int64_t value) = 0;
  // Lets pending user-interface events run once (a no-op outside a window).
  virtual void processEvents() = 0;
  // True once the user asked to stop.
  virtual bool cancelled() const = 0;
};

// Shows nothing and never cancels.
class NullProgress final : public Progress {
 public:
  void setLabel(const std::string&) override {}
  void setRange(std::int64_t, std::int64_t) override {}
  void setValue(std::int64_t) override {}
  void processEvents() override {}
  bool cancelled() const override { return false; }
};

}  // namespace tessaly
