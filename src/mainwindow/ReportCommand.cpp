/*
 * Turns the menu command into a finished report: settle pending edits, choose a stylesheet, hand a
 * job of file paths to the report loop, then open the result. The menu path ends in the member
 * MakeReport, which can also be called directly, and both refuse to start while busy_ is set.
 */
#include "mainwindow/ReportCommand.h"

#include <QComboBox>
#include <QStandardPaths>
#include <QWidget>
#include <string>
#include <vector>

#include "common/ErrorReporter.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/ShellVerbs.h"
#include "dialogs/ProgressForm.h"

namespace tessaly {

ReportCommand::ReportCommand(QWidget& mainWindow, QWidget* focusButton, QComboBox& FilesFoundList,
                             ProgressForm& progress, Dialogs& dialogs, ErrorReporter& reporter, QString programFolder,
                             QString userDataFolder, ReportCommandHooks hooks)
    : mainWindow_(mainWindow),
      focusButton_(focusButton),
      list_(FilesFoundList),
      progress_(progress),
      dialogs_(dialogs),
      reporter_(reporter),
      programFolder_(std::move(programFolder)),
      userDataFolder_(std::move(userDataFolder)),
      hooks_(std::move(hooks)) {
  // The default captures this, so the command object has to stay at the same address for as long
  // as the hook can run.
  if (!hooks_.OpenReport) {
    hooks_.OpenReport = [this](const QString& report) {
      return RunShellVerb(report, &mainWindow_, QStringLiteral("Open"));
    };
  }
}

// Qt builds this path from the organization and application names, so both must be set before the
// call.
QString ReportCommand::DefaultUserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void ReportCommand::menuGenerate() {
  if (busy_) return;
  if (focusButton_) focusButton_->setFocus();
  // A false result ends the command before the dialog; an unset hook counts as consent. The job
  // carries only paths, so edits have to be on disk by then.
  if (hooks_.SaveIfChanged && !hooks_.SaveIfChanged(true)) return;
  const QString stylesheet =
      dialogs_.openFile(tr("Open Report"), programFolder_, QStringLiteral("XSL (*.xsl);;") + tr("All Files (*)"));
  if (stylesheet.isEmpty()) return;
  MakeReport(stylesheet);
}

QString ReportCommand::MakeReport(const QString& stylesheet) {
  if (busy_) return QString();
  busy_ = true;
  ReportJob job;
  job.stylesheet = FilePathBytes(stylesheet);
  for (int i = 0; i < list_.count(); ++i) job.files.push_back(FilePathBytes(list_.itemText(i)));
  job.folder = ReportFolder(FilePathBytes(programFolder_), FilePathBytes(userDataFolder_));
  if (hooks_.Options) job.options = hooks_.Options();

  // The first callback locks the window and the second undoes it.
  ReportHooks loop{[this] {
                     dialogs_.setBusy(true);
                     mainWindow_.setEnabled(false);
                     progress_.start();
                   },
                   [this] {
                     mainWindow_.setEnabled(true);
                     progress_.finish();
                     // The normal pointer again before any message that follows.
                     dialogs_.setBusy(false);
                   }};
  // The tessaly:: prefix is needed: unqualified, the name would find this member instead of the
  // free function.
  const QString report = FilePathText(tessaly::MakeReport(job, progress_, reporter_, loop));
  busy_ = false;
  // Without a program for it the user learns where the report is, to open it himself.
  if (!report.isEmpty() && !hooks_.OpenReport(report)) {
    PendingFailure failure;
    failure.raise(kFailureFile, NoOpenProgramText().toStdString());
    reporter_.ReportError(tr("Open").toStdString() + ' ' + FilePathBytes(report), failure);
  }
  // The path is returned even if opening failed, since the report itself exists.
  return report;
}

}  // namespace tessaly
