#pragma once
// The report command of the main window: the stylesheet dialog, then the
// report over every listed file through the progress dialog, and the report
// opened in the program the desktop associates with its extension. The main
// window hands in everything it uses, so tests run it on bare widgets.
#include <QCoreApplication>
#include <QString>
#include <functional>

#include "actions/Report.h"

class QComboBox;
class QWidget;

namespace tessaly {

class Dialogs;
class ErrorReporter;
class ProgressForm;

struct ReportCommandHooks {
  // Saves unsaved changes of the current file, asking first when ask is true.
  std::function<bool(bool ask)> SaveIfChanged;
  // The check marks of the Options menu's decode options.
  std::function<DecodeOptions()> Options;
  // Opens the finished report; by default the desktop's "Open" verb. False
  // when the desktop has no program for it.
  std::function<bool(const QString& report)> OpenReport;
};

class ReportCommand {
  Q_DECLARE_TR_FUNCTIONS(tessaly::ReportCommand)

 public:
  // mainWindow: disabled while the files are read. focusButton: takes the
  // focus first, so a box being edited stores its text (FileFinder).
  // programFolder: where the stylesheet dialog starts and the report goes;
  // userDataFolder: where the report goes instead when the program's folder
  // cannot be written (an installed program).
  ReportCommand(QWidget& mainWindow, QWidget* focusButton, QComboBox& FilesFoundList, ProgressForm& progress,
                Dialogs& dialogs, ErrorReporter& reporter, QString programFolder, QString userDataFolder,
                ReportCommandHooks hooks);

  // The user's data folder of the program (QStandardPaths::AppDataLocation).
  static QString DefaultUserDataFolder();

  // The menu command: focus, save question, stylesheet dialog, the report.
  void menuGenerate();
  // The report with the stylesheet at path; gives the report file's path, or
  // an empty text when none was written.
  QString MakeReport(const QString& stylesheet);

 private:
  QWidget& mainWindow_;
  QWidget* focusButton_;
  QComboBox& list_;
  ProgressForm& progress_;
  Dialogs& dialogs_;
  ErrorReporter& reporter_;
  QString programFolder_;
  QString userDataFolder_;
  ReportCommandHooks hooks_;
  bool busy_ = false;  // no second report from within the loop's event processing
};

}  // namespace tessaly
