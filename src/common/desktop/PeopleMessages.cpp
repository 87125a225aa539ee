/*
 * Translates engine failures into sentences by matching the text of their descriptions.
 * ReasonForPeople recognises a description and gives the file, reason and advice; MessageForPeople
 * adds the report's context, decides between "read" and "save" and builds the sentence. The
 * matching relies on the exact English wording of the descriptions, so a change of wording where
 * they are raised must be repeated here. An unrecognised failure gives no result, which leaves the
 * engine's own report to the caller.
 */
#include "common/desktop/PeopleMessages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <array>
#include <string_view>

#include "common/ErrorReporter.h"
#include "common/desktop/FilePath.h"

namespace tessaly {

namespace {

// Separates the reason from the file name in a description, both blanks included.
constexpr std::string_view kFileMark = "  file=";

// The sentences' translations.
struct People {
  // This context must equal the one in the QT_TRANSLATE_NOOP marks below; otherwise tr finds no
  // translation and the English text stays.
  Q_DECLARE_TR_FUNCTIONS(tessaly::PeopleMessages)
};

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
// The texts are only marked for translation here, as a constant table is built before a translator
// is installed; People::tr translates them at use.
constexpr std::array<SystemReason, 6> kSystemReasons = {{
    {"Permission denied",
     QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "the system refused access to it or to its folder"),
     QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Check the permissions of the file and of its folder.")},
    {"No space left on device", QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "the disk is full"),
     QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Make room on the disk, then try again.")},
    {"Disk quota exceeded", QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "your disk quota is used up"),
     QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Make room on the disk, then try again.")},
    {"Read-only file system", QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "its disk is read-only"),
     QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Save a copy on another disk.")},
    {"No such file or directory", QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "the file is no longer there"),
     QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Search for the files again.")},
    {"Input/output error", QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "the disk could not be read or written"),
     QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Check the disk, then try again.")},
}};

// The system's words, as strerror gives them in English.
constexpr std::array<const char*, 13> kSystemWords = {
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Permission denied"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Operation not permitted"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "No such file or directory"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Not a directory"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Is a directory"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Input/output error"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "No space left on device"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Read-only file system"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "File name too long"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Too many open files"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Too many levels of symbolic links"),
    QT_TRANSLATE_NOOP("tessaly::PeopleMessages", "Device or resource busy"),
};

}  // namespace

QString SystemReasonText(std::string_view why) {
  for (const char* words : kSystemWords) {
    // The table's own English words serve as the key for the translation.
    if (why == words) return People::tr(words);
  }
  // Unknown words are read as UTF-8.
  return QString::fromUtf8(why.data(), static_cast<qsizetype>(why.size()));
}

// The order of the tests matters: descriptions without a file mark are recognised first, then the
// mark is required and the text before it compared. An empty file in the result tells
// MessageForPeople to name the context instead.
std::optional<FailureForPeople> ReasonForPeople(const Failure& failure) {
  const std::string& d = failure.description;
  if (failure.number == kFailureFile && EndsWith(d, " is read-only")) {
    // 13 is the length of " is read-only" with its leading blank: "/p/r1.jpg is read-only" leaves
    // "/p/r1.jpg".
    return FailureForPeople{d.substr(0, d.size() - 13), FileTask::Save, People::tr("the file is read-only"),
                            People::tr("Save a copy elsewhere, or change its permissions.")};
  }
  if (constexpr std::string_view start = "Not a JPEG file - hFFD8 expected at start of file ";
      failure.number == kFailureFormat && StartsWith(d, start)) {
    // Everything after the fixed start is taken as the file name.
    return FailureForPeople{d.substr(start.size()), FileTask::Read, People::tr("it is not a JPEG file"),
                            People::tr("It may be another kind of picture with a .jpg name; open it in a "
                                       "picture program and save it as JPEG.")};
  }
  // Matched by its text alone, whatever the failure's number, and it names no file.
  if (StartsWith(d, "The document has no start-of-scan segment")) {
    return FailureForPeople{"", FileTask::Save, People::tr("its picture data is missing or damaged"),
                            People::tr("The file can be viewed in the tree, but a save could not copy its "
                                       "picture; keep the file as it is.")};
  }
  // Splits at the last mark: "Permission denied  file=/p/r1.jpg" gives the reason "Permission
  // denied" and the file "/p/r1.jpg".
  const std::size_t mark = d.rfind(kFileMark);
  if (failure.number != kFailureFile || mark == std::string::npos) return std::nullopt;
  const std::string file = d.substr(mark + kFileMark.size());
  const std::string_view why = std::string_view(d).substr(0, mark);
  // Only the start is compared here and in the next tests, so further words before the mark do no
  // harm.
  if (StartsWith(why, "The photo changed on disk since it was read")) {
    return FailureForPeople{file, FileTask::Save, People::tr("another program changed it after Tessaly read it"),
                            People::tr("Press Reset to read it again, then make your edits once more.")};
  }
  if (StartsWith(why, "The photo is busy")) {
    return FailureForPeople{file, FileTask::Save, People::tr("another save of it has not finished"),
                            People::tr("Wait a moment, then save again.")};
  }
  if (StartsWith(why, "The folder cannot be written to")) {
    return FailureForPeople{file, FileTask::Save, People::tr("its folder cannot be written to"),
                            People::tr("Check the permissions of the folder, or save a copy elsewhere.")};
  }
  if (StartsWith(why, "The file changed while it was opened")) {
    return FailureForPeople{file, FileTask::Save, People::tr("another program changed it while Tessaly opened it"),
                            People::tr("Wait a moment, then save again.")};
  }
  // Both ends of the phrase are tested because what stands between them can vary.
  if (StartsWith(why, "The photo has ") && why.find("(hard links)") != std::string_view::npos) {
    return FailureForPeople{file, FileTask::Save,
                            People::tr("it has other names (hard links) that would keep the old photo"),
                            People::tr("Nothing was written. Edit a copy, or remove the other names first.")};
  }
  if (StartsWith(why, "Not a regular file")) {
    // No task is given, since this can be met when reading as well as when saving;
    // MessageForPeople then settles it.
    return FailureForPeople{file, std::nullopt, People::tr("it is not a regular file but a device or a pipe"),
                            People::tr("Choose a photo file.")};
  }
  for (const SystemReason& r : kSystemReasons) {
    // The whole text must match here. "Too many open files" is not in this table, so it gets the
    // general sentence below, with its words translated by SystemReasonText and no advice.
    if (why == r.text) {
      return FailureForPeople{file, std::nullopt, People::tr(r.reason), People::tr(r.advice)};
    }
  }
  // Another reason of the system: said as it is.
  return FailureForPeople{
      file, std::nullopt, People::tr("of an error of the system (%1)").arg(SystemReasonText(why)), {}};
}

std::optional<PeopleMessage> MessageForPeople(const std::string& context, const Failure& failure,
                                              std::optional<FileTask> task) {
  std::optional<FailureForPeople> reason = ReasonForPeople(failure);
  if (!reason) return std::nullopt;
  // A report names the file it is about as its context when the failure does not.
  // The writer names the photo it saves as its context; the failure may name
  // its hidden temporary file instead.
  const bool contextIsFile = !context.empty() && context.front() == '/';
  // A context that is an absolute path wins over the failure's file: with "/p/r1.jpg" as context
  // and "/p/x.tmp" in the failure, the message names r1.jpg.
  std::string file = contextIsFile || reason->file.empty() ? context : reason->file;
  if (file.empty()) return std::nullopt;
  // The writer names the file it saves as its context, or the rename it made.
  if (!task && !context.empty()) {
    // Guessed only when the caller gave no task. A path as context equals file by now and so
    // counts as a save; another context counts as a read unless it starts with the rename text.
    task = (context == file || StartsWith(context, "Rename file ")) ? FileTask::Save : FileTask::Read;
  }
  // What the failure itself shows comes first, then the caller's task or the guess, then Read. So
  // "Not a JPEG file" is reported as a read even under a path as context.
  const FileTask done = reason->task.value_or(task.value_or(FileTask::Read));
  // FilePathText keeps bytes that are not UTF-8, and only the last part of the path is shown.
  const QString name = QFileInfo(FilePathText(file)).fileName();
  // Both values go into one arg call, which replaces them in a single pass: a file name containing
  // "%2" stays as it is. Two chained calls would put the reason into the name.
  QString text = (done == FileTask::Save ? People::tr("Tessaly could not save %1 because %2.")
                                         : People::tr("Tessaly could not read %1 because %2."))
                     .arg(name, reason->reason);
  if (!reason->advice.isEmpty()) text += QLatin1Char(' ') + reason->advice;
  // ErrorMessage takes a PendingFailure, so the failure is raised again in a local one to get the
  // full report for the details.
  PendingFailure pending;
  pending.raise(failure);
  return PeopleMessage{text, QString::fromStdString(ErrorMessage(context, pending))};
}

}  // namespace tessaly
