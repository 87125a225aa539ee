#pragma once
// The main window: owns the definitions, the current file's document and the
// list of found files, creates every control, and wires their events to the
// parts that handle them (tree, node panel, file life cycle, file list,
// layout). Its dependencies come in through the constructor, so tests drive it
// with scripted dialogs and a temporary settings store.
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>

#include "actions/Report.h"
#include "common/desktop/DesktopErrorReporter.h"
#include "common/desktop/Twips.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/MainState.h"

namespace tessaly {

class BatchForm;
class CurrentFile;
class Dialogs;
class FilePropertiesPanel;
class FindFiles;
class KeywordLoader;
class MenuCommands;
class NodeAddForm;
class NodeEditCommands;
class ProgressForm;
class NodePanel;
class PropertyTree;
class ReportCommand;
class Settings;
class UndoCommands;

class ControlForm : public QMainWindow {
  Q_OBJECT
 public:
  ControlForm(Dialogs& dialogs, Settings& settings, const QString& programFolder, QWidget* parent = nullptr);
  ~ControlForm() override;

  // --- start-up and shutdown ---
  // Loads the definitions file, restores the placement and reads the settings;
  // false when the definitions cannot be loaded (reported; the program ends).
  bool LoadStartupState();
  // Shows the window and runs the find-files command; false when the user
  // cancelled it (the program ends at once, nothing is written). Started with
  // names (see StartRequest), it lists the files they give, or scans the one
  // folder, instead of asking; names left out are reported in one message.
  bool StartUp(const QStringList& names = {});
  // Writes the placement and every setting of the window (second closing stage).
  void WriteSettings();

  // --- the shared state and the parts' dependencies ---
  MainState& state() { return state_; }
  const MainState& state() const { return state_; }
  const MainControls& controls() const { return controls_; }
  Dialogs& dialogs() { return dialogs_; }
  ErrorReporter& reporter() { return reporter_; }
  Settings& settings() { return settings_; }
  const QString& programFolder() const { return programFolder_; }
  Twips twips() const { return Twips::of(*this); }
  // The property tree (SelectedPath, TitleNode ... KeywordsNode) and the
  // current-node frame (CurrentNode, CurrentProt).
  PropertyTree& tree() { return *tree_; }
  NodePanel& panel() { return *panel_; }
  // The OS Properties boxes, the node-add dialog, the node add and delete
  // commands and the image, help and exit commands.
  FilePropertiesPanel& osPanel() { return *osPanel_; }
  NodeAddForm& nodeAddForm() { return *nodeAdd_; }
  NodeEditCommands& nodeEdit() { return *nodeEdit_; }
  MenuCommands& menuCommands() { return *menuCommands_; }
  // The batch dialog (BatchShower) and the report command (menuGenerate).
  BatchForm& batchForm() { return *batchForm_; }
  ReportCommand& reportCommand() { return *report_; }

  // The check marks of the Options menu.
  bool DecodeMaker() const;
  bool DecodeThumb() const;
  bool DecodeExif1() const;
  bool ShowTechnical() const;
  DecodeOptions currentDecodeOptions() const;

  // --- commands of the current file ---
  // Loads the file selected in FilesFoundList.
  void FileSelect();
  // Remembers the four file-property texts; saves unsaved changes, after
  // asking when `ask` is true. False when the user cancelled the question or
  // the save failed: the caller then stays on the file with its edits.
  bool SaveIfChanged(bool ask);
  // Writes JpegDoc into CurrentFileName; true when it was written.
  bool SaveFile();
  // Stores the edits still open in the boxes of the window. Commands that save,
  // export or close call it besides moving the focus to a button, because a
  // focus change made by the program sends no focus-out while the window is
  // inactive.
  void CommitPendingEdits();
  // Reads the current file again, dropping every edit since the last save.
  void ReloadCurrentFile();
  // Writes the document, without tree keys and layout attributes, to CurrentFileName + ".XML".
  void SaveXml();

  // --- file list and display ---
  // Replaces (or extends) the list of found files and selects the first entry,
  // which loads it; with an empty result the display stays empty.
  void ShowFoundFiles(const QStringList& paths, bool append);
  void ShowNext();
  void ShowPrevious();
  void ClearFileDisplay();
  // Clears the display for another file or a scan and forgets the steps of Undo.
  void LeaveFileDisplay();
  void EnableFileControls(bool enabled);
  void MarkChanged();
  // The caption: the shown file's name, "*" while it has unsaved edits.
  void UpdateTitle();
  // The find-files command; false when the user cancelled.
  bool FindFiles();

  // --- layout ---
  // Moves and resizes the controls for the current client size and refits the picture.
  void LayoutPass();
  // Shows the current file's picture in Image1, fitted into the maximum box.
  void FitCurrentPicture();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void connectControls();
  // The height in twips the tree needs to show ten rows.
  double treeRows() const;
  // The thumbnail strip's height in twips (0 while it is hidden).
  double StripHeight() const;
  void readSettings();

  Dialogs& dialogs_;
  Settings& settings_;
  QString programFolder_;
  DesktopErrorReporter reporter_;
  MainState state_;
  MainControls controls_;
  std::unique_ptr<PropertyTree> tree_;
  std::unique_ptr<NodePanel> panel_;
  std::unique_ptr<FilePropertiesPanel> osPanel_;
  std::unique_ptr<KeywordLoader> keywordLoader_;
  NodeAddForm* nodeAdd_ = nullptr;  // a child of the window, kept for its list
  std::unique_ptr<NodeEditCommands> nodeEdit_;
  std::unique_ptr<UndoCommands> undo_;
  std::unique_ptr<MenuCommands> menuCommands_;
  std::unique_ptr<CurrentFile> currentFile_;
  ProgressForm* progress_ = nullptr;  // a child of the window
  std::unique_ptr<tessaly::FindFiles> findFiles_;
  BatchForm* batchForm_ = nullptr;  // a child of the window, shown without blocking it
  std::unique_ptr<ReportCommand> report_;
};

}  // namespace tessaly
