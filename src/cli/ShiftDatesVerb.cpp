// tessaly-cli shift-dates: moves the dates of photos by one amount, the fix
// for a camera clock set wrong.
#include <iostream>

#include "actions/DateShift.h"
#include "cli/CliDefinitions.h"
#include "cli/CliVerb.h"
#include "cli/EditRun.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  return Tr("Usage: tessaly-cli shift-dates --by [+|-][DAYS ]H:MM[:SS] [OPTIONS] FILE...\n"
            "\n"
            "Shifts the dates of every JPEG file by the same amount: DateTimeOriginal,\n"
            "DateTimeDigitized and DateTime, and their copies in the XMP packet\n"
            "(exif:DateTimeOriginal, exif:DateTimeDigitized, xmp:CreateDate, xmp:ModifyDate,\n"
            "photoshop:DateCreated). Sub-seconds and time offsets stay as they are. A\n"
            "date the file does not hold, or holds empty, is left alone.\n"
            "\n"
            "  --by SHIFT          the amount: +1:00 one hour later, -0:30 half an hour\n"
            "                      earlier, \"+1 2:00:00\" one day and two hours later\n") +
         EditOptionsHelp() +
         Tr("  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
            "  --help              show this text\n"
            "  --version           show the program's version\n"
            "  --                  the arguments after it are files\n"
            "\n"
            "Exit status: 0 when every file was shifted (or held no date); 1 when a file\n"
            "failed; 2 for a wrong command line or a SHIFT that is none of the forms above;\n"
            "130 when stopped with Ctrl+C.\n");
}

// The shift and the definitions are checked before the file operands are worked out, so a wrong
// --by or a definitions file that does not load ends the run with no photo opened.
int runShiftDates(const std::vector<std::string>& args) {
  VerbCommand command("shift-dates", Usage);
  std::string by, definitionsFile;
  command.app().add_option("--by", by)->allow_extra_args(false);
  command.app().add_option("--definitions", definitionsFile)->allow_extra_args(false);
  EditRunOptions options;
  AddEditOptions(command, options);
  if (std::optional<int> status = command.parse(args)) return *status;
  if (by.empty()) return command.usageError(Tr("no --by given"));
  // The forms in the help boil down to one signed count of seconds: "-0:30" is -1800 and "+1
  // 2:00:00" is 86400 + 7200 = 93600.
  const std::optional<std::int64_t> seconds = ParseDateShift(by);
  // Tests whether there is a result, not its value: a shift of zero that parses is not refused
  // here.
  if (!seconds) {
    return command.usageError(
        Fill(Tr("\"%1\" is not a shift; expected [+|-][DAYS ]H:MM[:SS], for example +1:00"), {by}));
  }
  XmlDocument& definitions = RunDefinitions();
  if (!LoadDefinitions(definitionsFile, definitions)) return 2;
  // Looked up once and used for all files. The edit below holds dates and seconds by reference, so
  // both have to live until RunEdits returns.
  const std::vector<DefinitionNode> dates = ShiftedDateDefinitions(definitions);
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;
  return RunEdits(
      command, files,
      [&](const std::string&, XmlDocument& doc, ErrorReporter&, PendingFailure& failure) {
        // The reporter is left unnamed because problems go into failure; the changes returned are
        // what RunEdits learns about the file.
        return ShiftDates(doc, dates, *seconds, failure);
      },
      options);
}

// Pairs the name typed on the command line with runShiftDates; the same name is given to
// VerbCommand there and the two should stay equal.
const CliVerbRegistration registration{
    CliVerb{"shift-dates", N_("shift the dates of JPEG files by one amount"), runShiftDates}};

}  // namespace

}  // namespace tessaly::cli
