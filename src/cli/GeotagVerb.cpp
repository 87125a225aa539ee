// tessaly-cli geotag: positions of photos from a GPX track.
#include <iostream>

#include "actions/DateShift.h"
#include "actions/GpxTrack.h"
#include "cli/CliDefinitions.h"
#include "cli/CliVerb.h"
#include "cli/EditRun.h"
#include "cli/Translation.h"
#include "common/ErrorReporter.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  // The help on the shared edit options is put between two texts of this verb, so the first must
  // end, and the second begin, as part of one list of options.
  return Tr("Usage: tessaly-cli geotag --gpx TRACK.gpx [--offset +HH:MM] [--max-gap SECONDS]\n"
            "                          [OPTIONS] FILE...\n"
            "\n"
            "Gives every JPEG file the position a GPX track had when the photo was taken,\n"
            "by its DateTimeOriginal: in universal time by its OffsetTimeOriginal, else by\n"
            "--offset, the camera clock's offset from universal time. The position lies\n"
            "between the two track points nearest in time, in proportion (the altitude too\n"
            "when both points have one), the GPS directory written in full as set writes\n"
            "a position. A photo taken before the track starts, after it ends or in a gap\n"
            "of the track is named on standard error and left as it is.\n"
            "\n"
            "  --gpx TRACK.gpx     the track (trkpt and rtept points with a time)\n"
            "  --offset +HH:MM     the camera clock's offset from universal time, for photos\n"
            "                      without OffsetTimeOriginal (+02:00, -05:00)\n"
            "  --max-gap SECONDS   the longest time between two track points a photo may be\n"
            "                      placed in (default 1800)\n") +
         EditOptionsHelp() +
         Tr("  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
            "  --help              show this text\n"
            "  --version           show the program's version\n"
            "  --                  the arguments after it are files\n"
            "\n"
            "Exit status: 0 when every file was placed or left alone as said; 1 when the\n"
            "track does not load, or a file failed (also one whose time zone is not known:\n"
            "give --offset); 2 for a wrong command line; 130 when stopped with Ctrl+C.\n");
}

// The stored date separates its parts by colons, and positions 4 and 7 are the two within the
// date: "2008:05:30 15:56:00" becomes "2008-05-30 15:56:00 UTC". The colons of the time stay.
std::string Clock(std::int64_t utc) {
  std::string text = StoredDateOfSeconds(utc);
  text[4] = text[7] = '-';
  return text + " UTC";
}

// Everything that concerns the whole run is settled first: options, definitions, file names and
// the track, each with its own exit status. Only then does RunEdits go through the files, with a
// callback that finds the time of a photo, its place on the track and the changes that follow.
int runGeotag(const std::vector<std::string>& args) {
  VerbCommand command("geotag", Usage);
  std::string gpx, offsetText, definitionsFile;
  // Half an hour, kept when --max-gap is not given.
  std::int64_t maxGap = 1800;
  command.app().add_option("--gpx", gpx)->allow_extra_args(false);
  command.app().add_option("--offset", offsetText)->allow_extra_args(false);
  command.app().add_option("--max-gap", maxGap)->allow_extra_args(false);
  command.app().add_option("--definitions", definitionsFile)->allow_extra_args(false);
  EditRunOptions options;
  AddEditOptions(command, options);
  if (std::optional<int> status = command.parse(args)) return *status;
  if (gpx.empty()) return command.usageError(Tr("no --gpx given"));
  // Zero is let through; only a negative gap is refused.
  if (maxGap < 0) return command.usageError(Tr("--max-gap takes a number of seconds"));
  // Stays empty without --offset, which PhotoTime must be able to tell from an offset of zero:
  // "+00:00" states that the camera ran on universal time.
  std::optional<std::int64_t> offset;
  if (!offsetText.empty()) {
    offset = ParseUtcOffset(offsetText);
    if (!offset)
      return command.usageError(Fill(Tr("\"%1\" is not an offset; expected +HH:MM or -HH:MM"), {offsetText}));
  }
  XmlDocument& definitions = RunDefinitions();
  if (!LoadDefinitions(definitionsFile, definitions)) return 2;
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;
  std::vector<TrackPoint> track;
  std::string error;
  // The track is read once, before any file is opened, so the message that no file was changed
  // holds.
  if (!LoadGpxTrack(gpx, track, error)) {
    std::cerr << "tessaly-cli geotag: " << VisibleText(gpx) << ": " << Tr("the track cannot be read:") << " "
              << VisibleText(error) << "\n"
              << Tr("No file was changed.\n");
    return 1;
  }
  // The callback has three ways out: a raised failure with no changes, a message with no changes
  // for a photo the track does not cover, or the list of changes. It refers to definitions, track,
  // offset and maxGap of this function, which must outlive the run.
  return RunEdits(
      command, files,
      [&](const std::string& file, XmlDocument& doc, ErrorReporter& reporter, PendingFailure& failure) {
        const std::optional<std::int64_t> taken = PhotoTime(doc, definitions, offset);
        // Raising a failure, rather than just showing a message, is what makes this file count as
        // failed.
        if (!taken) {
          failure.raise(kFailureFormat, Tr("The photo has no DateTimeOriginal, or no OffsetTimeOriginal and no "
                                           "--offset was given, so its universal time is not known"));
          return std::vector<ValueChange>{};
        }
        const TrackPosition position = PositionAt(track, *taken, maxGap);
        // Any fix other than Found leaves the photo alone, and one that is not Outside is worded
        // as a gap. The text for Outside reads the first and last points, so the track must hold
        // at least one point, and be in order of time for the range to read correctly.
        if (position.fix != TrackFix::Found) {
          // Only shown, with no failure raised, since a photo beyond the track is an expected case
          // that the usage text counts as success.
          reporter.show(file + ": taken at " + Clock(*taken) +
                        (position.fix == TrackFix::Outside ? ", outside the track (" + Clock(track.front().time) +
                                                                 " to " + Clock(track.back().time) + ")"
                                                           : ", in a gap of the track") +
                        "; left as it is");
          return std::vector<ValueChange>{};
        }
        // The track point is first expressed as property edits, which are then applied to doc by
        // the general edit function; failure carries any refusal back to RunEdits.
        return ApplyPropertyEdits(doc, GpsPointEdits(definitions, position.point), reporter, failure);
      },
      options);
}

// Constructed during static initialization, which is how runGeotag is handed over without a call
// here.
const CliVerbRegistration registration{
    CliVerb{"geotag", N_("give JPEG files the positions of a GPX track by their time"), runGeotag}};

}  // namespace

}  // namespace tessaly::cli
