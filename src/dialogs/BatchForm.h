#pragma once
// The batch dialog: one property of the definitions, set to a typed value or
// deleted, in every file of the main window's list. Shown without blocking the
// main window. A typed value the property cannot hold is refused at once; the
// user confirms the change of every file, and at its end learns in one box how
// many files were changed, left as they were, skipped and failed; which files
// and why are under the box's Details, so no file stops the run with a box. A run always closes the dialog,
// and the main window then loads its selected file again, as it now is on disk.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "actions/BatchAction.h"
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

  // The property's name for the user: its label, else its element path.
  static QString PropertyLabel(XmlNode def);
  // The question asked before a run: "Set Title on 49 files?", "Delete Title from 49 files?".
  static QString ConfirmationText(BatchKind kind, const QString& label, int files);
  // What a run did to the listed files: how many it changed, left as they
  // were, skipped, failed on and did not reach.
  static QString SummaryText(BatchKind kind, const QString& label, const BatchResult& result, std::size_t listed);
  // The summary's details: each file skipped or failed with why, one line
  // each, then the messages the run recorded (with their numbers).
  static QString SummaryDetails(const BatchResult& result, const std::vector<std::string>& messages);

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
