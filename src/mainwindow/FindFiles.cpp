#include "mainwindow/FindFiles.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QWidget>

#include "common/ErrorReporter.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"
#include "dialogs/ProgressForm.h"
#include "mainwindow/FileListModel.h"

namespace tessaly {

FindFiles::FindFiles(QWidget& mainWindow, QComboBox& FilesFoundList, SearchFields& fields, Dialogs& dialogs,
                     ErrorReporter& reporter, ProgressForm& progress, FindFilesHooks hooks)
    : mainWindow_(mainWindow),
      list_(FilesFoundList),
      fields_(fields),
      dialogs_(dialogs),
      reporter_(reporter),
      progress_(progress),
      hooks_(std::move(hooks)),
      dialog_(new BrowserCapForm(&mainWindow)) {}

FindFiles::~FindFiles() { delete dialog_.data(); }

bool FindFiles::run() {
  if (busy_) return false;
  busy_ = true;
  // The dialog enables the main window again when it closes, however it closes.
  mainWindow_.setEnabled(false);
  const bool confirmed = dialog_->Open(fields_);
  mainWindow_.setEnabled(true);
  busy_ = false;
  if (confirmed) Scan();
  return confirmed;
}

void FindFiles::Scan() {
  if (busy_) return;
  busy_ = true;
  // Cancel, or a save that failed, keeps the file shown with its edits and scans nothing.
  if (hooks_.SaveIfChanged && !hooks_.SaveIfChanged(true)) {
    busy_ = false;
    return;
  }
  if (hooks_.ClearFileDisplay) hooks_.ClearFileDisplay();
  if (hooks_.EnableFileControls) hooks_.EnableFileControls(false);

  if (!FolderExists(fields_.FolderNameSelected)) {
    dialogs_.message(tr("Folder not found"));
    busy_ = false;
    return;
  }
  if (!fields_.ListAppend) {
    const QSignalBlocker quiet(list_);
    list_.clear();
  }

  // Whatever happens in the loop, the pointer, the dialog and the window come back.
  struct Restore {
    FindFiles& self;
    ~Restore() {
      self.mainWindow_.setEnabled(true);
      self.progress_.finish();
      self.dialogs_.setBusy(false);
    }
  };
  {
    dialogs_.setBusy(true);
    progress_.start();
    Restore restore{*this};
    mainWindow_.setEnabled(false);
    // The list is filled in one step at the end, so 100,000 files cost no
    // more than one change of the list.
    QStringList found;
    ScanFolders(
        fields_, progress_, reporter_, [&found](const std::string& path) { found << FilePathText(path); },
        readAheadThreads_);
    // Filling the list loads nothing; the first entry is selected below.
    const QSignalBlocker quiet(list_);
    AppendFiles(list_, found);
  }

  if (list_.count() == 0) {
    dialogs_.message(tr("No files found with search criteria specified.  Click 'Find Files' button to try again."));
  } else {
    {
      const QSignalBlocker quiet(list_);
      list_.setCurrentIndex(-1);
    }
    list_.setCurrentIndex(0);
  }
  list_.setToolTip(tr("List of files found (%n)", nullptr, list_.count()));
  busy_ = false;
}

}  // namespace tessaly
