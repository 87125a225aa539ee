/*
 * Assembles the main window from helper objects that work on one shared state_, and routes the
 * widgets' signals to them. The helpers get callbacks into the window, so they can commit typed
 * text, mark a change or refit the picture through it. LoadStartupState reads the definitions,
 * window placement and settings; StartUp shows the window and fills the file list. After that the
 * list's current index is the switch for what is displayed: found files, stepping and the slide
 * show set it, and its change signal leads to FileSelect. Edits come back through MarkChanged, and
 * FileSelect, SaveFile and SaveIfChanged commit half-typed text before they act.
 */
#include "mainwindow/ControlForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include "actions/GpsPosition.h"
#include "common/DefinitionTexts.h"
#include "common/NodeAccess.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/Language.h"
#include "common/desktop/Picture.h"
#include "common/desktop/PictureBox.h"
#include "common/desktop/Settings.h"
#include "dialogs/BatchForm.h"
#include "dialogs/NodeAddForm.h"
#include "dialogs/ProgressForm.h"
#include "mainwindow/BusyDisplay.h"
#include "mainwindow/CurrentFile.h"
#include "mainwindow/FileListModel.h"
#include "mainwindow/FilePropertiesPanel.h"
#include "mainwindow/FindFiles.h"
#include "mainwindow/KeywordList.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainSettings.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/NodeEditCommands.h"
#include "mainwindow/NodePanel.h"
#include "mainwindow/PropertyTree.h"
#include "mainwindow/ReportCommand.h"
#include "mainwindow/StartArguments.h"
#include "mainwindow/ThumbnailStrip.h"
#include "mainwindow/UndoCommands.h"
#include "slideshow/SlideShow.h"

namespace tessaly {

namespace {
constexpr auto kDefaultPlacement = "0,0,11655,8505";
// How long a note stays in the status bar.
constexpr int kStatusNoteMs = 15000;
}  // namespace

// The order of construction matters. controls_ is made in the initialiser list because the helpers
// take its widgets. tree_ comes before the helpers that receive *tree_, panel_ and nodeAdd_ before
// nodeEdit_, and progress_ before the three helpers that report through it. The hooks capture only
// this and look up undo_ or osPanel_ when they run, so they may name helpers that do not exist
// yet.
ControlForm::ControlForm(Dialogs& dialogs, Settings& settings, const QString& programFolder, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      settings_(settings),
      programFolder_(programFolder),
      reporter_(dialogs),
      controls_(CreateMainControls(*this, Twips::of(*this))) {
  setObjectName(QStringLiteral("ControlForm"));
  setWindowTitle(tr("Tessaly File Properties"));
  const Twips design = Twips::of(*this);
  // The designed client area plus the menu bar.
  // The status bar is there from the start, so its first note does not move the controls.
  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  resize(design.toPixels(kDesignClientWidth),
         design.toPixels(kDesignClientHeight) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());

  // ShowTechnical goes in as a callback rather than a value, so the menu's check mark is read at
  // the moment of use and a later toggle counts.
  tree_ = std::make_unique<PropertyTree>(
      PropertyTreeWidgets{controls_.NodeTree, controls_.FileTitle, controls_.FileSubject, controls_.FileComments,
                          controls_.FileKeywords, controls_.FileAuthors, controls_.FileCopyright, controls_.FileRating},
      state_.RozeRiri, state_.JpegDoc, reporter_, [this] { return ShowTechnical(); }, [this] { ClearFileDisplay(); });
  panel_ = std::make_unique<NodePanel>(
      NodePanelWidgets{controls_.NodeID, controls_.NodeDataType, controls_.NodeHelp, controls_.NodeText,
                       controls_.ViewHexOpt, controls_.Image2, controls_.NodeDeleter, controls_.NodeReadable,
                       controls_.NodeEditor},
      *tree_, state_.RozeRiri, state_.JpegDoc, state_.DisplayBusy, [this] { MarkChanged(); }, dialogs_, reporter_);
  osPanel_ = std::make_unique<FilePropertiesPanel>(
      FilePropertiesWidgets{controls_.FileTitle, controls_.FileSubject, controls_.FileComments, controls_.FileKeywords,
                            controls_.FilePropPaster, controls_.KeywordList, controls_.FileAuthors,
                            controls_.FileCopyright, controls_.FileRating},
      *tree_, state_.RozeRiri, state_.JpegDoc, state_.DisplayBusy, state_, [this] { MarkChanged(); }, reporter_);
  keywordLoader_ = std::make_unique<KeywordLoader>(*controls_.KeywordLoader, *controls_.KeywordList,
                                                   state_.KeywordsFile, dialogs_, settings_, reporter_, programFolder_);
  nodeAdd_ = new NodeAddForm(
      state_.RozeRiri, state_.JpegDoc, [this] { return ShowTechnical(); }, reporter_, this);
  nodeEdit_ = std::make_unique<NodeEditCommands>(
      NodeEditWidgets{controls_.NodeAdder, controls_.NodeDeleter}, *tree_, *panel_, state_, *nodeAdd_,
      NodeEditHooks{[this] { CommitPendingEdits(); }, [this] { MarkChanged(); }, [this] { FitCurrentPicture(); },
                    [this](const QString& question) { return dialogs_.askYesNo(question); }});
  undo_ = std::make_unique<UndoCommands>(
      UndoWidgets{controls_.menuEditUndo, controls_.menuEditRedo, controls_.SaveWarning}, state_, *tree_,
      UndoHooks{[this] { CommitPendingEdits(); }, [this] { FitCurrentPicture(); }});
  menuCommands_ = std::make_unique<MenuCommands>(
      MenuCommandWidgets{controls_.menuImageOpen, controls_.menuImageProps, controls_.menuHelpContents,
                         controls_.menuHelpAbout, controls_.menuFileExit, controls_.Image1, controls_.FileFinder,
                         controls_.menuImageMap},
      *this, state_.CurrentFileName, programFolder_, dialogs_,
      MenuCommandHooks{[this] { CommitPendingEdits(); },
                       [this](bool ask) { return SaveIfChanged(ask); },
                       {},
                       {},
                       [this] { return PositionOf(state_.JpegDoc); },
                       {}});
  currentFile_ = std::make_unique<CurrentFile>(
      CurrentFileWidgets{controls_.FilesFoundList, controls_.FilePickerPrev, controls_.FilePickerNext,
                         controls_.NodeTree, controls_.Image1, controls_.FileSaver, controls_.SaveWarning},
      state_, *tree_, dialogs_, reporter_,
      CurrentFileHooks{[this] { LeaveFileDisplay(); }, [this](bool enabled) { EnableFileControls(enabled); },
                       [this] { FitCurrentPicture(); }, [this] { CommitPendingEdits(); },
                       [this] { return currentDecodeOptions(); },
                       [this] {
                         undo_->Settled();
                         osPanel_->Settled();
                       },
                       [this](const QString& note) { statusBar()->showMessage(note, kStatusNoteMs); },
                       [this] { osPanel_->Remember(state_); }});
  progress_ = new ProgressForm(this);
  progress_->setObjectName(QStringLiteral("ProgressForm"));
  // The qualified name is needed: inside this class plain FindFiles means the member function,
  // which hides the class of the same name.
  findFiles_ = std::make_unique<tessaly::FindFiles>(
      *this, *controls_.FilesFoundList, state_.Search, dialogs_, reporter_, *progress_,
      FindFilesHooks{[this](bool ask) { return SaveIfChanged(ask); }, [this] { LeaveFileDisplay(); },
                     [this](bool enabled) { EnableFileControls(enabled); }});
  batchForm_ = new BatchForm(*this, state_.RozeRiri, *controls_.FilesFoundList, *progress_, dialogs_, reporter_,
                             BatchFormHooks{[this](bool ask) { return SaveIfChanged(ask); }, [this] { FileSelect(); }});
  report_ = std::make_unique<ReportCommand>(
      *this, controls_.FileFinder, *controls_.FilesFoundList, *progress_, dialogs_, reporter_, programFolder_,
      ReportCommand::DefaultUserDataFolder(),
      ReportCommandHooks{
          [this](bool ask) { return SaveIfChanged(ask); }, [this] { return currentDecodeOptions(); }, {}});

  // Below this size the controls would overlap.
  const QSizeF minimum = MinimumClientSize(design.perPixel(), treeRows(), StripHeight());
  controls_.client->setMinimumSize(design.toPixels(minimum.width()), design.toPixels(minimum.height()));
  const QRectF image = DesignedPlace(QStringLiteral("Image1"));
  // Gives FitCurrentPicture a box to work with before the first layout pass. LayoutPass compares
  // its own result with this value and refits only on a difference.
  state_.MaxPicture = QSize(design.toPixels(image.width()), design.toPixels(image.height()));
  // Until a file is loaded the per-file controls cannot be used.
  EnableFileControls(false);
  // Comes after all helpers exist, because the handlers call through the helper pointers without a
  // null check.
  connectControls();
  controls_.client->installEventFilter(this);
}

// Defined here because deleting the unique_ptr members needs the helpers' complete types, which
// the includes above supply.
ControlForm::~ControlForm() = default;

// The check marks of the menu are the only place these four options are read from here, so there
// is no second copy to keep in step.
bool ControlForm::DecodeMaker() const { return controls_.menuDecodeMaker->isChecked(); }
bool ControlForm::DecodeThumb() const { return controls_.menuDecodeThumb->isChecked(); }
bool ControlForm::DecodeExif1() const { return controls_.menuDecodeExif1->isChecked(); }
bool ControlForm::ShowTechnical() const { return controls_.menuShowTechnical->isChecked(); }
// The three flags are passed by position and are all bool, so a swapped pair would still compile.
DecodeOptions ControlForm::currentDecodeOptions() const { return {DecodeMaker(), DecodeThumb(), DecodeExif1()}; }

void ControlForm::connectControls() {
  const MainControls& c = controls_;
  // The flag is tested at the time of the signal. Code that changes the list under a BusyDisplay
  // guard therefore does not load a file for each intermediate index.
  connect(c.FilesFoundList, &QComboBox::currentIndexChanged, this, [this] {
    if (!state_.DisplayBusy) FileSelect();
  });
  connect(c.FileFinder, &QPushButton::clicked, this, [this] { FindFiles(); });
  connect(c.FilePickerNext, &QToolButton::clicked, this, [this] { ShowNext(); });
  connect(c.FilePickerPrev, &QToolButton::clicked, this, [this] { ShowPrevious(); });
  connect(c.FileSaver, &QPushButton::clicked, this, [this] { SaveFile(); });
  connect(c.FileReset, &QPushButton::clicked, this, [this] { ReloadCurrentFile(); });
  // Menu commands move the focus to a button first, so that a box being edited stores its text.
  connect(c.menuFileSave, &QAction::triggered, this, [this] {
    controls_.FileSaver->setFocus();
    CommitPendingEdits();
    SaveFile();
  });
  connect(c.menuFileReset, &QAction::triggered, this, [this] {
    controls_.FileReset->setFocus();
    ReloadCurrentFile();
  });
  connect(c.menuFileSaveXML, &QAction::triggered, this, [this] { SaveXml(); });
  // The keyboard's way to the buttons: only what the button could do now.
  const auto clickIfEnabled = [](QAbstractButton* button) {
    // isVisibleTo(window) is false when the button or a parent below the window was hidden,
    // whether or not the window itself is on screen. click() emits the button's own clicked
    // signal, so menu and button run the same handler.
    return [button] {
      if (button->isEnabled() && button->isVisibleTo(button->window())) button->click();
    };
  };
  connect(c.menuImageNext, &QAction::triggered, this, clickIfEnabled(c.FilePickerNext));
  connect(c.menuImagePrevious, &QAction::triggered, this, clickIfEnabled(c.FilePickerPrev));
  connect(c.menuEditAdd, &QAction::triggered, this, clickIfEnabled(c.NodeAdder));
  connect(c.menuEditDelete, &QAction::triggered, this, clickIfEnabled(c.NodeDeleter));
  // The title names the shown file and marks it while it has unsaved edits.
  c.SaveWarning->installEventFilter(this);
  connect(c.BatchShower, &QPushButton::clicked, this, [this] { batchForm_->Open(ShowTechnical()); });
  connect(c.menuGenerate, &QAction::triggered, this, [this] { report_->menuGenerate(); });
  connect(c.SlideShower, &QPushButton::clicked, this, [this] {
    QComboBox* list = controls_.FilesFoundList;
    OpenSlideShow(
        [list] {
          // A snapshot taken when the callback runs: the text of each entry plus the current
          // index. With three files and the second one shown it holds three paths and 1; with
          // nothing selected the index is -1.
          SlideList shown{{}, list->currentIndex()};
          for (int i = 0; i < list->count(); ++i) shown.files << list->itemText(i);
          return shown;
        },
        settings_, dialogs_, this,
        [list](const QString& last) {
          // The list may have changed during the show: the file is looked up by its path.
          if (const int entry = list->findText(last); entry >= 0) list->setCurrentIndex(entry);
        });
  });
}

// --- start-up and shutdown ---

bool ControlForm::LoadStartupState() {
  // Only a failure to load RozeRiri.xml ends in false. The translated texts come after it because
  // they are loaded into that same document, and a failure there is reported and start-up goes on.
  // The keyword list is read last, from the path state_.KeywordsFile holds once the settings have
  // been read.
  PendingFailure failure;
  LoadDocument(state_.RozeRiri, FilePathBytes(QDir(programFolder_).filePath(QStringLiteral("RozeRiri.xml"))), failure);
  if (failure) {
    reporter_.ReportError("RozeRiri.xml", failure);
    return false;
  }
  // The labels and help texts in the window's language; a broken translation leaves them English.
  const std::string language = WindowLanguage().toStdString();
  LoadDefinitionTexts(state_.RozeRiri, FilePathBytes(programFolder_), language, failure);
  if (failure) {
    reporter_.ReportError(DefinitionTextsFileName(language), failure);
    failure.clear();
  }
  // The key has to stay the same as the one WriteSettings passes to SavePlacement, or the saved
  // placement is not found again.
  LoadPlacement(*this, settings_, QStringLiteral("ControlForm"), QLatin1String(kDefaultPlacement));
  ReadMainSettings(settings_, state_, controls_);
  LoadKeywordList(state_.KeywordsFile, *controls_.KeywordList, reporter_);
  return true;
}

// Files win over a folder: the folder is scanned only when no files were given. A request that is
// not empty makes the result true at once; otherwise the short-circuit falls through to FindFiles,
// whose answer is returned.
bool ControlForm::StartUp(const QStringList& names) {
  show();
  const StartRequest request = ReadStartRequest(names);
  if (!request.files.isEmpty()) {
    ShowFoundFiles(request.files, false);
  } else if (!request.folder.isEmpty()) {
    // The folder reaches findFiles_ through state_.Search, which it was constructed with.
    state_.Search.FolderNameSelected = FilePathBytes(request.folder);
    findFiles_->Scan();
  }
  if (const QString leftOut = LeftOutMessage(request); !leftOut.isEmpty()) dialogs_.message(leftOut);
  return !request.empty() || FindFiles();
}

void ControlForm::WriteSettings() {
  SavePlacement(*this, settings_, QStringLiteral("ControlForm"));
  WriteMainSettings(settings_, state_, controls_);
  settings_.sync();
}

void ControlForm::closeEvent(QCloseEvent* event) {
  // Whatever closes the window, a box still being edited stores its text first.
  controls_.FileFinder->setFocus();
  CommitPendingEdits();
  // Cancel (or a save that failed) keeps the window open with the edits.
  if (!SaveIfChanged(true)) {
    event->ignore();
    return;
  }
  // Written only once the close can no longer be cancelled, so a refused close leaves the stored
  // settings as they were.
  WriteSettings();
  event->accept();
  // Closing the main window ends the program, whatever other windows are open.
  QCoreApplication::quit();
}

// --- the current file ---

// Leaving or saving the file first stores what is still being typed: the
// previous and next buttons take no focus, and a program's focus change sends
// no focus-out while the window is inactive.
void ControlForm::FileSelect() {
  // When the list's signal leads here the index has already moved, but the panels still show the
  // file being left. The commit must come before currentFile_ replaces that display, or the typed
  // text would have no document to go to.
  CommitPendingEdits();
  currentFile_->FileSelect();
  UpdateTitle();
}

void ControlForm::UpdateTitle() {
  const QString caption = tr("Tessaly File Properties");
  // Both tests are needed, since the list can stand at -1 while a file name is still recorded.
  const bool shown = !state_.CurrentFileName.isEmpty() && controls_.FilesFoundList->currentIndex() >= 0;
  // Qt replaces "[*]" with an asterisk while the window is marked modified and with nothing
  // otherwise. The title is set before the mark because Qt warns about a modified window whose
  // title lacks the placeholder.
  setWindowTitle(shown ? QFileInfo(state_.CurrentFileName).fileName() + QStringLiteral("[*] - ") + caption : caption);
  // The SaveWarning label decides, not state_.ChangesMade. Asking relative to client gives the
  // label's own shown state even while the window is hidden.
  setWindowModified(shown && controls_.SaveWarning->isVisibleTo(controls_.client));
}
// The commit comes first because it may itself be what changes the document, and a check made
// earlier would miss the last typed text. A false result means the file must stay current, so
// callers stop there.
bool ControlForm::SaveIfChanged(bool ask) {
  CommitPendingEdits();
  return currentFile_->SaveIfChanged(ask);
}
bool ControlForm::SaveFile() {
  CommitPendingEdits();
  return currentFile_->SaveFile();
}
// Must stand being repeated with nothing left to store: the Save menu command runs it directly and
// again through SaveFile, and several helpers hold it as a hook.
void ControlForm::CommitPendingEdits() {
  panel_->CommitPendingEdits();
  osPanel_->LeaveAll();
}
void ControlForm::ReloadCurrentFile() { currentFile_->Reset(); }
void ControlForm::SaveXml() { currentFile_->SaveXml(); }

// --- file list and display ---

void ControlForm::ShowFoundFiles(const QStringList& paths, bool append) {
  QComboBox& list = *controls_.FilesFoundList;
  {
    // A combo box changes its index by itself when it is cleared or gets its first entry; the
    // guard keeps those changes from loading a file.
    const BusyDisplay busy(state_.DisplayBusy);
    if (!append) list.clear();
    AppendFiles(list, paths);
    list.setToolTip(tr("List of files found (%1)").arg(list.count()));
    // Resetting to -1 makes the later move to 0 a real change. Without it a freshly filled list
    // would already stand at 0, no signal would come and the first file would not be loaded. After
    // an append, too, the display starts again at the first entry.
    list.setCurrentIndex(-1);
  }
  // Runs after the guard's block has ended, so this one change does reach FileSelect.
  if (list.count() > 0) list.setCurrentIndex(0);
  // With an empty list FileSelect does not run, and the title would otherwise keep the name of the
  // earlier file.
  UpdateTitle();
}

// Wraps at the end: with three files the index goes 0, 1, 2, 0. From -1 it goes to the first
// entry. With a single file the index stays 0, so no signal is sent and nothing is reloaded.
void ControlForm::ShowNext() {
  if (!SaveIfChanged(false)) return;
  QComboBox& list = *controls_.FilesFoundList;
  const int n = list.count();
  if (n == 0) return;
  const int i = list.currentIndex();
  list.setCurrentIndex(i != n - 1 ? i + 1 : 0);
}

// Wraps the other way: with three files, 0 leads to 2. Without a selection, which includes the
// empty list, it does nothing, whereas ShowNext would go to the first entry.
void ControlForm::ShowPrevious() {
  if (!SaveIfChanged(false)) return;
  QComboBox& list = *controls_.FilesFoundList;
  const int i = list.currentIndex();
  if (i < 0) return;
  list.setCurrentIndex(i != 0 ? i - 1 : list.count() - 1);
}

// Empties the display but keeps the undo steps. tree_ holds this method as a callback, so
// tree_->Clear() must not call it in turn or the two would recurse. The helpers are cleared before
// the widgets because NodeTree->clear() deletes the tree's items.
void ControlForm::ClearFileDisplay() {
  const BusyDisplay busy(state_.DisplayBusy);
  const MainControls& c = controls_;
  // The tree empties the file-properties boxes with its nodes.
  tree_->Clear();
  panel_->Clear();
  c.NodeTree->clear();
  c.Image1->clear();
  c.Image2->clear();
  c.NodeText->clear();
  c.NodeHelp->clear();
  c.NodeID->clear();
  c.NodeDataType->clear();
}

// For leaving a document altogether: beyond emptying the display it drops what osPanel_ and undo_
// keep about it.
void ControlForm::LeaveFileDisplay() {
  ClearFileDisplay();
  osPanel_->Forget();
  // The steps of Undo belong to the document being left.
  undo_->Forget();
}

void ControlForm::EnableFileControls(bool enabled) {
  const MainControls& c = controls_;
  // Qt disables a widget's children along with it, so listing OSFrame and NodeFrame covers the
  // controls inside them.
  for (QWidget* w : std::initializer_list<QWidget*>{c.NodeTree, c.Image1, c.OSFrame, c.NodeFrame, c.KeywordList,
                                                    c.FilePickerNext, c.FilePickerPrev, c.FileSaver})
    w->setEnabled(enabled);
  // Ditto repeats the texts of a shown file; until one was left there are none.
  c.FilePropPaster->setEnabled(enabled && state_.PrevRemembered);
  undo_->setAvailable(enabled);
}

// Showing the hidden label sends it ShowToParent, which eventFilter turns into a title update. On
// further edits the label is already shown, so no event comes and the title keeps its mark.
void ControlForm::MarkChanged() {
  controls_.SaveWarning->show();
  state_.ChangesMade = true;
  undo_->Changed();
}

bool ControlForm::FindFiles() { return findFiles_->run(); }

// --- layout ---

bool ControlForm::eventFilter(QObject* watched, QEvent* event) {
  // The client is watched rather than the window because its size is what remains beside the menu
  // and status bars. The event is only observed here and goes on to the base class.
  if (watched == controls_.client && event->type() == QEvent::Resize) LayoutPass();
  if (watched == controls_.SaveWarning &&
      (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    UpdateTitle();
  return QMainWindow::eventFilter(watched, event);
}

// Converts the client's pixels to twips for ComputeMainLayout and the resulting picture box back
// to pixels. A minimised window is skipped, so the last real layout and picture size stay.
void ControlForm::LayoutPass() {
  if (isMinimized()) return;
  const Twips t = twips();
  const QSize client = controls_.client->size();
  const MainLayout layout = ComputeMainLayout(QSizeF(t.toTwips(client.width()), t.toTwips(client.height())),
                                              t.perPixel(), treeRows(), StripHeight());
  ApplyMainLayout(layout, controls_, t);
  const QSize box(t.toPixels(layout.maxPicture.width()), t.toPixels(layout.maxPicture.height()));
  if (box != state_.MaxPicture) {
    // Stored before the test for a shown file, so a file loaded later is fitted to the new box
    // even when there is nothing to refit now.
    state_.MaxPicture = box;
    // A file that could not be shown has no picture to fit again.
    if (!state_.CurrentFileName.isEmpty() && state_.JpegDoc.documentElement() &&
        controls_.FilesFoundList->currentIndex() >= 0)
      FitCurrentPicture();
  }
}

// In twips, like the other layout measures. isHidden() asks whether the strip itself is switched
// off, not whether the window is on screen, so the constructor can use it before the window is
// shown.
double ControlForm::StripHeight() const {
  return controls_.Thumbnails->isHidden() ? 0 : DesignedPlace(QStringLiteral("ThumbnailStrip")).height();
}

double ControlForm::treeRows() const {
  // A row as the tree draws one in its font and style, measured on a tree of one row.
  QTreeWidget probe;
  probe.setFont(controls_.NodeTree->font());
  probe.setStyle(controls_.NodeTree->style());
  // The probe owns this item and deletes it when it goes out of scope.
  new QTreeWidgetItem(&probe, QStringList{QStringLiteral("Camera Make")});
  // The font's line height is the lower bound, should the row's size hint be smaller.
  const int row = std::max(probe.sizeHintForRow(0), probe.fontMetrics().height());
  // Ten rows, the frame, and the scroll bar of a tree that scrolls sideways.
  const QTreeWidget& tree = *controls_.NodeTree;
  // The result is a height, not a count: rows of 20 pixels, a frame of 1 and a scroll bar of 16
  // give 200 + 2 + 16 = 218 pixels, returned in twips.
  const int pixels = 10 * row + 2 * tree.frameWidth() + tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return twips().toTwips(pixels);
}

// Takes the path from the list's current entry, not from state_.CurrentFileName. An empty path or
// a box without area leaves the picture as it is.
void ControlForm::FitCurrentPicture() {
  const QString path = controls_.FilesFoundList->currentText();
  if (path.isEmpty() || state_.MaxPicture.width() <= 0 || state_.MaxPicture.height() <= 0) return;
  FitPicture(*controls_.Image1, path, state_.MaxPicture.width(), state_.MaxPicture.height(), reporter_);
}

}  // namespace tessaly
