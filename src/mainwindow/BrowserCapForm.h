#pragma once
// The scan options dialog "Select Folder...": a tree of the file system's
// folders on the left, the scan options on the right. The find-files command
// fills it from the search fields and opens it; "&Select Folder" copies the
// chosen folder and the options back and confirms, "Cancel", Escape and the
// close box cancel. Created once and reused for every scan.
#include <QDialog>
#include <QString>

#include "actions/FileSearch.h"

class QCheckBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace tessaly {

class BrowserCapForm final : public QDialog {
  Q_OBJECT
 public:
  // owner: the main window, disabled while the dialog is open and enabled again when it closes.
  explicit BrowserCapForm(QWidget* owner);
  ~BrowserCapForm() override;

  // Sets the controls from fields, shows the dialog with the folder tree at
  // fields.FolderNameSelected and returns when it has closed. On "&Select
  // Folder" the folder and the options have been written into fields.
  // Returns !Cancelled().
  bool Open(SearchFields& fields);

  // True unless the dialog was last closed with "&Select Folder".
  bool Cancelled() const { return Cancelled_; }
  // The folder selected in the tree; empty when the item is no folder.
  const QString& SelectedFolder() const { return SelectedFolder_; }
  // The folder tree while the dialog is open, else null.
  QTreeView* folderTree() const { return tree_; }

  QLabel* lblFolder = nullptr;
  QWidget* picCapture = nullptr;
  QFrame* ScanFrame = nullptr;
  QCheckBox* SubFolderScanOpt = nullptr;
  QCheckBox* ListAppendOpt = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* FilePattern = nullptr;
  QFrame* ContentFrame = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* SearchWords = nullptr;
  QLabel* Label9 = nullptr;
  QCheckBox* SearchAllWordsOpt = nullptr;
  QCheckBox* SearchWordsWholeOpt = nullptr;
  QLabel* Label10 = nullptr;
  QCheckBox* SearchRegExpOpt = nullptr;
  QPushButton* FolderSelector = nullptr;
  QPushButton* FormCanceller = nullptr;

 public slots:
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fillControls(const SearchFields& fields);
  void copyBack(SearchFields& fields) const;
  void attachPicker(const QString& startFolder);
  void endPicker();
  void selectFolder();
  void closeDialog();

  bool Cancelled_ = true;
  QString SelectedFolder_;
  SearchFields* fields_ = nullptr;  // the fields being edited while the dialog is open
  QFileSystemModel* model_ = nullptr;
  QTreeView* tree_ = nullptr;  // the picker link
  bool closing_ = false;
  bool open_ = false;
};

}  // namespace tessaly
