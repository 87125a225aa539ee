#pragma once
// The scan options dialog "Select Folder...": a tree of the file system's
// folders on the left, the scan options on the right. The find-files command
// fills it from the search fields and opens it; "&Select Folder" copies the
// chosen folder and the options back and confirms, "Cancel", Escape and the
// close box cancel. Created once and reused for every scan. It is modal to the
// main window only, which is disabled while it is open.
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

  // True unless the dialog was last closed with "&Select Folder" (then its
  // result is Accepted; every other way of closing rejects it).
  bool Cancelled() const { return result() != QDialog::Accepted; }
  // The folder selected in the tree; empty when the item is no folder.
  const QString& SelectedFolder() const { return SelectedFolder_; }
  // The folder tree while the dialog is open, else null.
  QTreeView* folderTree() const { return tree_; }

  // objectNames are the control names ("lblFolder", "Label1" ...).
  QLabel* FoldersCaption = nullptr;   // lblFolder
  QWidget* FolderTreeHost = nullptr;  // picCapture
  QFrame* ScanFrame = nullptr;
  QCheckBox* SubFolderScanOpt = nullptr;
  QCheckBox* ListAppendOpt = nullptr;
  QLabel* FilePatternCaption = nullptr;  // Label1
  QLineEdit* FilePattern = nullptr;
  QFrame* ContentFrame = nullptr;
  QLabel* SearchWordsCaption = nullptr;  // Label8
  QLineEdit* SearchWords = nullptr;
  QLabel* SearchWordsHint = nullptr;  // Label9
  QCheckBox* SearchAllWordsOpt = nullptr;
  QCheckBox* SearchWordsWholeOpt = nullptr;
  QLabel* RegExpHint = nullptr;  // Label10
  QCheckBox* SearchRegExpOpt = nullptr;
  QPushButton* FolderSelector = nullptr;
  QPushButton* FormCanceller = nullptr;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fillControls(const SearchFields& fields);
  void copyBack(SearchFields& fields) const;
  void attachPicker(const QString& startFolder);
  void endPicker();
  void selectFolder();
  void closed();

  QString SelectedFolder_;
  SearchFields* fields_ = nullptr;  // the fields being edited while the dialog is open
  QFileSystemModel* model_ = nullptr;
  QTreeView* tree_ = nullptr;  // the picker link
};

}  // namespace tessaly
