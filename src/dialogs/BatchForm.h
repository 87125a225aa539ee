#pragma once
// The batch dialog: one property of the definitions, set to a typed value or
// deleted, in every file of the main window's list. Shown without blocking the
// main window; a run always closes it, and the main window then loads its
// selected file again, as it now is on disk.
#include <QDialog>
#include <functional>

#include "common/Dom.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tessaly {

class Dialogs;
class ErrorReporter;
class ProgressForm;

// The main-window operations the dialog calls.
struct BatchFormHooks {
  // Saves unsaved changes of the current file, asking first; false when a save failed.
  std::function<bool(bool ask)> SaveIfChanged;
  // Loads the file selected in the list again.
  std::function<void()> FileSelect;
};

class BatchForm final : public QDialog {
  Q_OBJECT
 public:
  // mainWindow: the owner, also disabled while the batch runs. RozeRiri: the
  // definitions, alive as long as the dialog. FilesFoundList: the files to
  // change. progress: the shared progress dialog.
  BatchForm(QWidget& mainWindow, const XmlDocument& RozeRiri, QComboBox& FilesFoundList, ProgressForm& progress,
            Dialogs& dialogs, ErrorReporter& reporter, BatchFormHooks hooks);
  ~BatchForm() override;

  // Fills NodeList with the definitions offered (showTechnical: the check mark
  // of "Show Technical Data?"), selects its first entry and "Set to value",
  // empties the value and shows the dialog. An open dialog is only brought up.
  void Open(bool showTechnical);

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QComboBox* NodeList = nullptr;
  QRadioButton* ActionSetOpt = nullptr;
  QRadioButton* ActionDelOpt = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* NodeValue = nullptr;
  QPushButton* BatchStarter = nullptr;
  QPushButton* FormCanceller = nullptr;

 public slots:
  // Escape and the close box act as the Cancel button.
  void reject() override;

 private:
  void startBatch();
  void cancel();

  QWidget& mainWindow_;
  const XmlDocument& definitions_;
  QComboBox& list_;
  ProgressForm& progress_;
  Dialogs& dialogs_;
  ErrorReporter& reporter_;
  BatchFormHooks hooks_;
  // The definitions offered, from opening to closing; NodeList's item data indexes it.
  XmlNodeList nodes_;
  bool running_ = false;
};

}  // namespace tessaly
