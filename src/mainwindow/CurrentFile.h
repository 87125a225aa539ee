#pragma once
// The life cycle of the current file: loading the selected entry of the file
// list (reader, document, tree, picture), saving, the save question when
// leaving a changed file, reset and the XML export.
//
// Usage (ControlForm), after the tree:
//   CurrentFile file({FilesFoundList, FilePickerPrev, FilePickerNext, NodeTree, Image1, FileSaver, SaveWarning},
//                    state, tree, dialogs, reporter,
//                    {[this] { ClearFileDisplay(); }, [this](bool on) { EnableFileControls(on); },
//                     [this] { FitCurrentPicture(); },
//                     [this] { CommitPendingEdits(); }, [this] { return DecodeOptions{...}; }});
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <vector>

#include <optional>
#include <string>

#include "actions/Report.h"
#include "writer/FileIdentity.h"

class QComboBox;
class QFrame;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace tessaly {

class Dialogs;
class ErrorReporter;
class PictureBox;
class PropertyTree;
struct MainState;
class PhotoLock;
struct OptionRemoval;

struct CurrentFileWidgets {
  QComboBox* FilesFoundList = nullptr;
  QToolButton* FilePickerPrev = nullptr;
  QToolButton* FilePickerNext = nullptr;
  QTreeWidget* NodeTree = nullptr;
  PictureBox* Image1 = nullptr;
  QPushButton* FileSaver = nullptr;
  QFrame* SaveWarning = nullptr;
};

struct CurrentFileHooks {
  std::function<void()> ClearFileDisplay;
  std::function<void(bool)> EnableFileControls;
  // Shows the current file's picture in Image1, fitted into its box.
  std::function<void()> showPicture;
  // Stores the edits still open in the value box and the file-property boxes.
  std::function<void()> commitPendingEdits;
  // The Options menu's decode items as they are checked now.
  std::function<DecodeOptions()> decodeOptions;
  // The document is what its file holds now (just loaded or saved): the steps
  // of Undo before this point are forgotten.
  std::function<void()> documentSettled;
  // A short note in the window's status bar.
  std::function<void(const QString&)> showStatus;
  // Remembers the file-property boxes of the shown file being left, for Ditto.
  std::function<void()> rememberProperties;
};

class CurrentFile {
  Q_DECLARE_TR_FUNCTIONS(tessaly::CurrentFile)

 public:
  CurrentFile(const CurrentFileWidgets& widgets, MainState& state, PropertyTree& tree, Dialogs& dialogs,
              ErrorReporter& reporter, CurrentFileHooks hooks);

  void FileSelect();
  // Remembers the file-property boxes of a shown file (for Ditto); saves
  // unsaved edits, after asking Yes, No or Cancel when ask is true. A file only
  // shown, whatever the Options left out of it, has nothing to save. False when the user cancelled
  // or the save failed: the file stays shown with its edits and the caller
  // does not go on.
  bool SaveIfChanged(bool ask);
  bool SaveFile();
  void Reset();
  void SaveXml();

  // What a save removes because of the Options: "the maker note and the XMP
  // packet will be removed because Keep Maker Notes and Keep Non-standard Exif
  // are off" (or "was removed", "were removed"); "" when nothing.
  enum class Tense { Future, Past };
  static QString RemovalSentence(const std::vector<OptionRemoval>& removals, Tense tense = Tense::Future);
  // The status bar's note on a file shown without those parts.
  static QString LeftOutNote(const std::vector<OptionRemoval>& removals);

  // The export's file name for a picture file: its whole name + ".XML".
  static QString ExportName(const QString& fileName) { return fileName + QStringLiteral(".XML"); }

 private:
  void hideSaveWarning();
  // Remembers what the shown document was read from (its file's stamp taken
  // before the read) and the document as read, which the user's edits are
  // made against.
  void rememberRead(const std::optional<FileStamp>& stamp);
  // The file changed on disk since it was read: asks the user whether to read
  // it again and carry the edits over, write the shown document over it, or
  // not save. Takes the photo's lock again for the save; false when the save
  // does not go on (cancelled, or reported why).
  bool resolveChangedOnDisk(PhotoLock& lock);

  CurrentFileWidgets w_;
  MainState& state_;
  PropertyTree& tree_;
  Dialogs& dialogs_;
  ErrorReporter& reporter_;
  CurrentFileHooks hooks_;
  // What the shown document was read from; no stamp when its file could not be found.
  std::optional<FileStamp> readStamp_;
  std::string readText_;
  // The metadata bytes read (size and hash of everything before the image
  // data): a file whose times moved (a chmod, a touch) but whose bytes did not
  // is no change to ask about.
  std::string readContent_;
  std::int64_t readImageOffset_ = 0;
  bool changedSinceRead(const PhotoLock& lock) const;
};

}  // namespace tessaly
