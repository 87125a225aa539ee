#pragma once
// A failure is a signed 32-bit number and a description. Operations that run in
// continue-on-failure mode hold one PendingFailure: a failing step replaces what
// is pending and the operation goes on; at its checkpoints it asks whether a
// failure is pending and reports it.
#include <cstdint>
#include <string>
#include <utility>

namespace tessaly {

// The number the system uses for its own failures (file access, parse errors).
inline constexpr std::int32_t kFailureFile = -2147221504;
// The number of a structural failure in a JPEG file.
inline constexpr std::int32_t kFailureFormat = -2147221503;

// The description of a failure to open, read or write a file: the system's
// reason, two blanks, "file=" and the path.
inline std::string FileFailureText(const std::string& reason, const std::string& path) {
  return reason + "  file=" + path;
}
// The reason of such a description, without its path; all of it for any other.
inline std::string FileFailureReason(const std::string& description) {
  return description.substr(0, description.find("  file="));
}

struct Failure {
  std::int32_t number = 0;
  std::string description;
};

class PendingFailure {
 public:
  bool isPending() const { return pending_; }
  explicit operator bool() const { return pending_; }

  // Number and description of the pending failure; 0 and "" when none is pending.
  std::int32_t number() const { return pending_ ? failure_.number : 0; }
  const std::string& description() const {
    static const std::string none;
    return pending_ ? failure_.description : none;
  }
  const Failure& failure() const { return failure_; }

  void raise(std::int32_t number, std::string description) {
    failure_ = Failure{number, std::move(description)};
    pending_ = true;
  }
  void raise(const Failure& failure) { raise(failure.number, failure.description); }
  void clear() {
    failure_ = Failure{};
    pending_ = false;
  }

 private:
  Failure failure_;
  bool pending_ = false;
};

}  // namespace tessaly
