#pragma once
// Every control and menu item of the main window, created once with its
// caption, tooltip, shortcut and designed place. Each widget's objectName is
// its control name ("FilesFoundList", "NodeTree", "menuFileSave" ...).
#include <QRectF>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace tessaly {

class FileListModel;
class PictureBox;
class StarRating;
class ThumbnailStrip;
class Twips;
class ValueEditor;

struct MainControls {
  QWidget* client = nullptr;  // the client area below the menu bar

  // Directly on the window.
  QComboBox* FilesFoundList = nullptr;
  FileListModel* FoundFiles = nullptr;   // FilesFoundList's entries: one path per row, no item objects
  ThumbnailStrip* Thumbnails = nullptr;  // the listed files' thumbnails, below the button row
  QPushButton* FileFinder = nullptr;
  QToolButton* FilePickerPrev = nullptr;
  QPushButton* FileSaver = nullptr;
  QToolButton* FilePickerNext = nullptr;
  QFrame* SaveWarning = nullptr;
  QPushButton* FileReset = nullptr;
  QPushButton* SlideShower = nullptr;
  QPushButton* BatchShower = nullptr;
  QPushButton* KeywordLoader = nullptr;
  QListWidget* KeywordList = nullptr;
  QTreeWidget* NodeTree = nullptr;
  PictureBox* Image1 = nullptr;
  QGroupBox* OSFrame = nullptr;
  QGroupBox* NodeFrame = nullptr;

  // Inside OSFrame.
  QLabel* Label2 = nullptr;
  QLineEdit* FileTitle = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* FileSubject = nullptr;
  QLabel* Label5 = nullptr;
  QPlainTextEdit* FileComments = nullptr;
  QLabel* Label7 = nullptr;
  QPlainTextEdit* FileKeywords = nullptr;
  QLabel* AuthorsLabel = nullptr;
  QLineEdit* FileAuthors = nullptr;
  QLabel* CopyrightLabel = nullptr;
  QLineEdit* FileCopyright = nullptr;
  QLabel* RatingLabel = nullptr;
  StarRating* FileRating = nullptr;
  QPushButton* FilePropPaster = nullptr;

  // Inside NodeFrame.
  QLabel* Label3 = nullptr;
  QCheckBox* ViewHexOpt = nullptr;
  QPlainTextEdit* NodeText = nullptr;
  PictureBox* Image2 = nullptr;
  QPlainTextEdit* NodeHelp = nullptr;
  QLabel* NodeReadable = nullptr;     // the value as a person reads it, beside the stored value
  ValueEditor* NodeEditor = nullptr;  // the value as a person edits it, in NodeReadable's place
  QLabel* NodeIDL = nullptr;
  QLabel* NodeID = nullptr;
  QLabel* NodeDatatypeLabel = nullptr;
  QLabel* NodeDataType = nullptr;
  QPushButton* NodeAdder = nullptr;
  QPushButton* NodeDeleter = nullptr;

  // Menus and their items.
  QMenu* menuFile = nullptr;
  QAction* menuFileSave = nullptr;
  QAction* menuFileSaveXML = nullptr;
  QAction* menuFileReset = nullptr;
  QAction* menuGenerate = nullptr;
  QAction* menuFileExit = nullptr;
  QMenu* menuEdit = nullptr;
  QAction* menuEditUndo = nullptr;
  QAction* menuEditRedo = nullptr;
  QAction* menuEditAdd = nullptr;     // NodeAdder from the keyboard (Insert)
  QAction* menuEditDelete = nullptr;  // NodeDeleter from the keyboard (Delete, while the tree has the focus)
  QMenu* menuOptions = nullptr;
  QAction* menuDecodeMaker = nullptr;
  QAction* menuDecodeThumb = nullptr;
  QAction* menuDecodeExif1 = nullptr;
  QAction* menuShowTechnical = nullptr;
  QMenu* menuImage = nullptr;
  QAction* menuImageOpen = nullptr;
  QAction* menuImageProps = nullptr;
  QAction* menuImageNext = nullptr;      // FilePickerNext (Alt+Right, Page Down)
  QAction* menuImagePrevious = nullptr;  // FilePickerPrev (Alt+Left, Page Up)
  QAction* menuImageMap = nullptr;       // the photo's position on a map
  QMenu* menuHelp = nullptr;
  QAction* menuHelpAbout = nullptr;
  QAction* menuHelpContents = nullptr;
};

// The client area as designed, in twips.
inline constexpr double kDesignClientWidth = 12345;
inline constexpr double kDesignClientHeight = 7440;

// Creates every control and menu item on the window, placed as designed.
MainControls CreateMainControls(QMainWindow& window, const Twips& twips);

// The designed place (left, top, width, height in twips) of a control, relative
// to the client area or to the frame that holds it; an empty rectangle for a
// name without one.
QRectF DesignedPlace(const QString& controlName);

}  // namespace tessaly
