// tessaly-cli set: sets properties to values in every given file, all of a
// file's changes in one save.
#include <future>
#include <iostream>

#include "common/ErrorReporter.h"

#include "actions/GpsCoordinates.h"
#include "cli/CliDefinitions.h"
#include "cli/CliVerb.h"
#include "cli/EditRun.h"
#include "cli/PropertyChanges.h"
#include "cli/Translation.h"

namespace tessaly::cli {

namespace {

std::string Usage() {
  return Tr("Usage: tessaly-cli set [OPTIONS] NAME=VALUE... FILE...\n"
            "       tessaly-cli set [OPTIONS] --gps LAT,LON[,ALT] FILE...\n"
            "       tessaly-cli set [OPTIONS] (--tag NAME | --path XPATH) --value TEXT FILE...\n"
            "\n"
            "Sets properties to values in every JPEG file, all of them in one save of each\n"
            "file; NAME= with nothing after it deletes the property. NAME is the property's\n"
            "name as 'tessaly-cli tags' lists it (Artist, DateTimeOriginal, or another\n"
            "usual name such as Title), letter case ignored. A plain NAME means the main\n"
            "image; IFD1:NAME the thumbnail's copy. Directory prefixes as other tools write\n"
            "them work too (IFD0:, ExifIFD:, GPS:, IFD1:, XMP-dc:, IPTC:). An argument\n"
            "NAME=VALUE is a change when NAME is a property's name, else a file.\n"
            "XPATH selects the property's definition in the definitions file instead, for\n"
            "example \"/JPEG/Exif/IFD[@id='9C9B']\" for the title.\n"
            "\n"
            "VALUE is taken as get and show print it: dates as 2008-05-30 15:56:01,\n"
            "2008:05:30 15:56:01 or 2008-05-30T15:56:01; 1/250 or 0.004 for an exposure\n"
            "time, 7.1 or f/7.1 for an F-number, a named value (Rotate 90 CW) or its number.\n"
            "A file without the property gets it (with the entries that point to it); a\n"
            "file where nothing changes is not rewritten.\n"
            "\n"
            "  --tag NAME          the property by name, with --value\n"
            "  --path XPATH        the property by its definition's XPath, with --value\n"
            "  --value TEXT        the value for --tag or --path\n"
            "  --gps LAT,LON[,ALT] the position in decimal degrees (negative for south and\n"
            "                      west) and metres: the GPS directory is written in full\n"
            "                      (version, references, degrees, altitude and its\n"
            "                      reference; an altitude not given is deleted)\n") +
         EditOptionsHelp() +
         Tr("  --definitions FILE  another definitions file than the program's own RozeRiri.xml\n"
            "  --help              show this text\n"
            "  --version           show the program's version\n"
            "  --                  the arguments after it are files or changes\n"
            "\n"
            "Messages start with the file's name; a summary (\"3 files updated, 1 unchanged,\n"
            "1 failed\") ends the run on standard error.\n"
            "\n"
            "Exit status: 0 when every file has the values; 1 when a file failed (the\n"
            "others are done unless --stop-on-error); 2 for a wrong command line, an unknown\n"
            "or ambiguous NAME (the close names are listed), an XPATH that selects no\n"
            "definition, a definition that has no data type, holds other definitions or is\n"
            "required, or a VALUE the property cannot hold (the form expected is named),\n"
            "always before any file is touched; 130 when stopped with Ctrl+C, after the\n"
            "file in hand.\n");
}

// Builds one list of edits and applies it to the files. The edits are made either before the files
// are opened or, when the operands can be told apart without the definitions, while workers
// already read; both ways use makeEdits and the same promise.
int runSet(const std::vector<std::string>& args) {
  VerbCommand command("set", Usage);
  CLI::App& app = command.app();
  PropertyChoice choice;
  std::string definitionsFile;
  // A vector rather than a string, so that a second --value is counted and refused below instead
  // of replacing the first.
  std::vector<std::string> values;
  app.add_option("--tag", choice.tag)->allow_extra_args(false);
  app.add_option("--path", choice.path)->allow_extra_args(false);
  app.add_option("--value", values)->allow_extra_args(false);
  app.add_option("--definitions", definitionsFile)->allow_extra_args(false);
  std::string gps;
  app.add_option("--gps", gps)->allow_extra_args(false);
  EditRunOptions options;
  AddEditOptions(command, options);
  if (std::optional<int> status = command.parse(args)) return *status;
  if (!choice.tag.empty() && !choice.path.empty()) return command.usageError(Tr("give either --path or --tag"));
  const bool chosen = !choice.tag.empty() || !choice.path.empty();
  // makeEdits relies on this check when it takes values.front().
  if (chosen && values.empty()) return command.usageError(Tr("no --value given"));
  if (!chosen && !values.empty()) return command.usageError(Tr("--value needs --tag or --path"));
  if (values.size() > 1) return command.usageError(Tr("--value given more than once"));

  XmlDocument& definitions = RunDefinitions();
  std::vector<PropertyEdit> edits;
  // The edits, from the definitions; false after saying why there are none.
  // assignments: the NAME=VALUE operands when they were told apart without
  // the definitions, else none and they are taken from the leading operands.
  const auto makeEdits = [&](const std::vector<std::string>* assignments) {
    // The definitions are loaded here and not earlier, so that in the parallel case the parsing
    // overlaps with the reading of files.
    if (!LoadDefinitions(definitionsFile, definitions)) return false;
    if (chosen) {
      std::optional<PropertyEdit> edit = ChosenEdit("set", definitions, choice, values.front());
      if (!edit) return false;
      edits.push_back(std::move(*edit));
    }
    if (!gps.empty()) {
      // "51.5074,-0.1278,35" is one position but gives several edits, as GpsPointEdits covers the
      // entries of the GPS directory that belong to it. They go after the edit of --tag or --path
      // and before the NAME=VALUE ones.
      const std::optional<GpsPoint> position = ParseGpsPoint(gps);
      if (!position) {
        std::cerr << "tessaly-cli set: "
                  << Fill(Tr("\"%1\" is not a position; expected LAT,LON or LAT,LON,ALT in decimal degrees (-90 to "
                             "90, -180 to 180) and metres, for example 51.5074,-0.1278,35.\n"),
                          {VisibleText(gps)})
                  << Tr("No file was changed.\n");
        return false;
      }
      for (PropertyEdit& edit : GpsPointEdits(definitions, *position)) edits.push_back(std::move(edit));
    }
    // With a list given, the operands were split beforehand and are just read. With none,
    // TakeAssignments also removes the changes from the leading operands, so that what is left
    // there is files.
    if (assignments != nullptr ? !TakeSplitAssignments("set", definitions, *assignments, edits)
                               : !TakeAssignments("set", definitions, command.leadingOperands(), edits)) {
      return false;
    }
    if (edits.empty()) {
      // Reached by "set a.jpg", for example. The status usageError returns is dropped, since
      // makeEdits can only say false; in the sequential case runSet turns that into 2.
      command.usageError(Tr("nothing to set: give NAME=VALUE, --tag NAME --value TEXT or --gps"));
      return false;
    }
    return true;
  };
  // The workers wait for the edits before they change a document.
  std::promise<bool> editsMade;
  // Shared, because the edit runs once for each file and calls get each time, which a plain
  // std::future allows only once.
  const std::shared_future<bool> ready = editsMade.get_future().share();
  // edits is captured by reference and may still be filling when a worker gets here. Setting the
  // promise orders those writes before the return of ready.get(), so edits must not be read before
  // it nor changed after the promise is set.
  const DocumentEdit edit = [&edits, ready](const std::string&, XmlDocument& doc, ErrorReporter& reporter,
                                            PendingFailure& failure) {
    if (!ready.get()) {
      // Raising a failure, and not just returning no changes, keeps a refused command line from
      // passing for a file that was already up to date.
      failure.raise(kFailureFile, "The command line was refused");
      return std::vector<ValueChange>{};
    }
    return ApplyPropertyEdits(doc, edits, reporter, failure);
  };

  // When the files are known without the definitions (no NAME=VALUE that
  // could be a file's name, no file list), the workers start reading them
  // while the definitions are parsed; a refused command line then only
  // stops the reading. A dry run, or one writing elsewhere, makes the edits
  // first, as it checks its files first.
  std::optional<OperandSplit> split = SplitWithoutDefinitions(command.leadingOperands());
  // "Artist=Ann a.jpg" splits into one change and one file when no file is called Artist=Ann.
  // "dir/x=1.jpg" has a slash before its "=", so there is no split and the definitions decide.
  // From here on, a split that is set means the parallel case.
  if (!split || split->files.empty() || command.hasFileLists() || options.edit.dryRun || !options.edit.out.empty()) {
    split.reset();
  }
  if (!split) {
    // Has to come before command.files, which would otherwise find the changes among the file
    // operands.
    const bool made = makeEdits(nullptr);
    // Set before RunEdits is called, so in this case the edit never has to wait.
    editsMade.set_value(made);
    if (!made) return 2;
  } else {
    // Leaves just the files for command.files. It is a copy, as split is still needed for its
    // assignments when whenStarted runs.
    command.leadingOperands() = split->files;
    // Captures locals by reference; that holds because RunEdits is called from this function,
    // while they are alive. The result tells RunEdits whether the edits were made.
    options.edit.whenStarted = [&] {
      bool made = false;
      try {
        made = makeEdits(&split->assignments);
      } catch (...) {
        // Workers may already be waiting in ready.get(). Without a value they would wait on while
        // the exception unwinds, so they are told false before it is passed on.
        editsMade.set_value(false);
        throw;
      }
      // Comes after makeEdits has returned, when edits has its final content.
      editsMade.set_value(made);
      return made;
    };
  }
  std::vector<std::string> files;
  if (std::optional<int> status = command.files(files)) return *status;
  return RunEdits(command, files, edit, options);
}

// Sits at namespace scope so that its constructor runs without a call from elsewhere in this code.
const CliVerbRegistration registration{CliVerb{"set", N_("set properties to values in JPEG files"), runSet}};

}  // namespace

}  // namespace tessaly::cli
