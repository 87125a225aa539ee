#pragma once
// While the program fills controls itself, DisplayBusy tells the selection and
// edit handlers to do nothing. BusyDisplay sets it for the life of the guard
// and gives it back the value it had, so guarded steps nest and an early
// return cannot leave the display deaf to the user.
#include <utility>

namespace tessaly {

class BusyDisplay {
 public:
  explicit BusyDisplay(bool& DisplayBusy) : flag_(DisplayBusy), earlier_(std::exchange(DisplayBusy, true)) {}
  ~BusyDisplay() { flag_ = earlier_; }
  BusyDisplay(const BusyDisplay&) = delete;
  BusyDisplay& operator=(const BusyDisplay&) = delete;

 private:
  bool& flag_;
  bool earlier_;
};

}  // namespace tessaly
