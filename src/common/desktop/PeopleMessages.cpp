#include "common/desktop/PeopleMessages.h"

#include <QFileInfo>
#include <array>
#include <string_view>

#include "common/ErrorReporter.h"
#include "common/desktop/FilePath.h"

namespace tessaly {

namespace {

constexpr std::string_view kFileMark = "  file=";

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The system's reasons for a failed open, read or write that people can act on.
struct SystemReason {
  std::string_view text;  // as strerror gives it
  const char* reason;
  const char* advice;
};
constexpr std::array<SystemReason, 6> kSystemReasons = {{
    {"Permission denied", "the system refused access to it or to its folder",
     "Check the permissions of the file and of its folder."},
    {"No space left on device", "the disk is full", "Make room on the disk, then try again."},
    {"Disk quota exceeded", "your disk quota is used up", "Make room on the disk, then try again."},
    {"Read-only file system", "its disk is read-only", "Save a copy on another disk."},
    {"No such file or directory", "the file is no longer there", "Search for the files again."},
    {"Input/output error", "the disk could not be read or written", "Check the disk, then try again."},
}};

}  // namespace

std::optional<FailureForPeople> ReasonForPeople(const Failure& failure) {
  const std::string& d = failure.description;
  if (failure.number == kFailureFile && EndsWith(d, " is read-only")) {
    return FailureForPeople{d.substr(0, d.size() - 13), FileTask::Save, QStringLiteral("the file is read-only"),
                            QStringLiteral("Save a copy elsewhere, or change its permissions.")};
  }
  if (constexpr std::string_view start = "Not a JPEG file - hFFD8 expected at start of file ";
      failure.number == kFailureFormat && StartsWith(d, start)) {
    return FailureForPeople{d.substr(start.size()), FileTask::Read, QStringLiteral("it is not a JPEG file"),
                            QStringLiteral("It may be another kind of picture with a .jpg name; open it in a "
                                           "picture program and save it as JPEG.")};
  }
  if (StartsWith(d, "The document has no start-of-scan segment")) {
    return FailureForPeople{"", FileTask::Save, QStringLiteral("its picture data is missing or damaged"),
                            QStringLiteral("The file can be viewed in the tree, but a save could not copy its "
                                           "picture; keep the file as it is.")};
  }
  const std::size_t mark = d.rfind(kFileMark);
  if (failure.number != kFailureFile || mark == std::string::npos) return std::nullopt;
  const std::string file = d.substr(mark + kFileMark.size());
  const std::string_view why = std::string_view(d).substr(0, mark);
  if (StartsWith(why, "The photo changed on disk since it was read")) {
    return FailureForPeople{file, FileTask::Save, QStringLiteral("another program changed it after Tessaly read it"),
                            QStringLiteral("Press Reset to read it again, then make your edits once more.")};
  }
  if (StartsWith(why, "The photo is busy")) {
    return FailureForPeople{file, FileTask::Save, QStringLiteral("another save of it has not finished"),
                            QStringLiteral("Wait a moment, then save again.")};
  }
  if (StartsWith(why, "Not a regular file")) {
    return FailureForPeople{file, std::nullopt, QStringLiteral("it is not a regular file but a device or a pipe"),
                            QStringLiteral("Choose a photo file.")};
  }
  for (const SystemReason& r : kSystemReasons) {
    if (why == r.text) {
      return FailureForPeople{file, std::nullopt, QString::fromUtf8(r.reason), QString::fromUtf8(r.advice)};
    }
  }
  // Another reason of the system: said as it is.
  return FailureForPeople{
      file,
      std::nullopt,
      QStringLiteral("of an error of the system (%1)").arg(QString::fromStdString(std::string(why))),
      {}};
}

std::optional<PeopleMessage> MessageForPeople(const std::string& context, const Failure& failure,
                                              std::optional<FileTask> task) {
  std::optional<FailureForPeople> reason = ReasonForPeople(failure);
  if (!reason) return std::nullopt;
  // A report names the file it is about as its context when the failure does not.
  // The writer names the photo it saves as its context; the failure may name
  // its hidden temporary file instead.
  const bool contextIsFile = !context.empty() && context.front() == '/';
  std::string file = contextIsFile || reason->file.empty() ? context : reason->file;
  if (file.empty()) return std::nullopt;
  // The writer names the file it saves as its context, or the rename it made.
  if (!task && !context.empty()) {
    task = (context == file || StartsWith(context, "Rename file ")) ? FileTask::Save : FileTask::Read;
  }
  const FileTask done = reason->task.value_or(task.value_or(FileTask::Read));
  const QString name = QFileInfo(FilePathText(file)).fileName();
  QString text =
      QStringLiteral("Tessaly could not %1 %2 because %3.")
          .arg(done == FileTask::Save ? QStringLiteral("save") : QStringLiteral("read"), name, reason->reason);
  if (!reason->advice.isEmpty()) text += QLatin1Char(' ') + reason->advice;
  PendingFailure pending;
  pending.raise(failure);
  return PeopleMessage{text, QString::fromStdString(ErrorMessage(context, pending))};
}

}  // namespace tessaly
