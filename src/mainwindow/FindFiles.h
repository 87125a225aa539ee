#pragma once
// The find-files command of the main window: the scan options dialog, then
// the scan that fills FilesFoundList through the progress dialog. The main
// window hands in everything it uses, so tests can run it on bare widgets.
#include <QCoreApplication>
#include <QPointer>
#include <functional>

#include "actions/FileSearch.h"
#include "mainwindow/BrowserCapForm.h"

class QComboBox;
class QWidget;

namespace tessaly {

class Dialogs;
class ErrorReporter;
class ProgressForm;

// The main-window operations the scan calls around its loop.
struct FindFilesHooks {
  // Saves unsaved changes of the current file, asking first when ask is true.
  std::function<bool(bool ask)> SaveIfChanged;
  std::function<void()> ClearFileDisplay;
  std::function<void(bool enabled)> EnableFileControls;
};

class FindFiles {
  Q_DECLARE_TR_FUNCTIONS(tessaly::FindFiles)

 public:
  // mainWindow: disabled while the dialog is open and while the scan runs.
  // FilesFoundList: the list the scan fills; selecting its first entry at the
  // end goes through its currentIndexChanged signal, which loads the file.
  // fields: the main window's search fields, changed by the dialog.
  // progress: the shared progress dialog.
  FindFiles(QWidget& mainWindow, QComboBox& FilesFoundList, SearchFields& fields, Dialogs& dialogs,
            ErrorReporter& reporter, ProgressForm& progress, FindFilesHooks hooks);
  ~FindFiles();
  FindFiles(const FindFiles&) = delete;
  FindFiles& operator=(const FindFiles&) = delete;

  // The command: shows the scan options dialog and, when it is confirmed,
  // runs the scan. False when the dialog was cancelled (or a scan is running).
  bool run();
  // The scan with the current fields.
  void Scan();

  // The dialog, created with the command and reused for every scan.
  BrowserCapForm& dialog() { return *dialog_; }
  // Threads reading files ahead of the scan loop (0: none).
  void setReadAheadThreads(unsigned threads) { readAheadThreads_ = threads; }

 private:
  QWidget& mainWindow_;
  QComboBox& list_;
  SearchFields& fields_;
  Dialogs& dialogs_;
  ErrorReporter& reporter_;
  ProgressForm& progress_;
  FindFilesHooks hooks_;
  QPointer<BrowserCapForm> dialog_;  // a child of the main window
  unsigned readAheadThreads_ = DefaultReadAheadThreads();
  bool busy_ = false;  // no second command from within the scan's event processing
};

}  // namespace tessaly
