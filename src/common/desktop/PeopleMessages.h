#pragma once
// The failures of our own engine that a photographer can meet, in their
// words: what happened to which file and what to do about it. The number and
// the engine's own text stay available for the message box's details, so
// nothing of what the engine said is lost. A failure this layer does not know
// keeps the engine's text as it is.
//
//   "Tessaly could not save r1.jpg because the file is read-only. Save a copy
//    elsewhere, or change its permissions."
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "common/Failure.h"

namespace tessaly {

// What was being done with the file when the failure came.
enum class FileTask { Read, Save };

struct FailureForPeople {
  std::string file;              // the file the failure names (as bytes), "" when it names none
  std::optional<FileTask> task;  // what the failure itself shows was being done, when it does
  QString reason;                // "the file is read-only", "it is not a JPEG file"
  QString advice;                // "Save a copy elsewhere, or change its permissions."; may be empty
};

// The system's own words for a failed open, read or write (as strerror gives
// them: "Permission denied"), in the windows' language; a text it does not
// know stays as it is.
QString SystemReasonText(std::string_view why);

// The reason of a failure the engine raises about a file; nothing for any other.
std::optional<FailureForPeople> ReasonForPeople(const Failure& failure);

struct PeopleMessage {
  QString text;     // the first sentence and the advice
  QString details;  // the technical text: the report as the engine gives it, with its number
};

// The message for a report (context text and failure) as the reporter would
// show it: task is what the caller knows was being done (the failure may say
// it better). Nothing when the failure is not one this layer knows.
std::optional<PeopleMessage> MessageForPeople(const std::string& context, const Failure& failure,
                                              std::optional<FileTask> task = std::nullopt);

}  // namespace tessaly
