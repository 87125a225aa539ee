#pragma once
// The menu commands that are not about editing: the current image opened in
// the desktop's viewer (also a left click on Image1), its file properties in
// the file manager (also any other button on Image1), the photo's position on
// a map, the help book, the about box, and Exit.
//
// Usage (ControlForm):
//   MenuCommands menu({menuImageOpen, menuImageProps, menuHelpContents, menuHelpAbout, menuFileExit, Image1,
//                      FileFinder},
//                     *this, state.CurrentFileName, programFolder, dialogs,
//                     {[this] { CommitPendingEdits(); }, [this](bool ask) { return SaveIfChanged(ask); }});
// The constructor connects the menu items and the picture box.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include "actions/GpsPosition.h"
#include "common/desktop/MapLink.h"

class QAction;
class QPushButton;
class QWidget;

namespace tessaly {

class Dialogs;
class HelpForm;
class PictureBox;

struct MenuCommandWidgets {
  QAction* menuImageOpen = nullptr;
  QAction* menuImageProps = nullptr;
  QAction* menuHelpContents = nullptr;
  QAction* menuHelpAbout = nullptr;
  QAction* menuFileExit = nullptr;
  PictureBox* Image1 = nullptr;
  QPushButton* FileFinder = nullptr;
  QAction* menuImageMap = nullptr;  // may be absent
};

struct MenuCommandHooks {
  std::function<void()> commitPendingEdits;
  std::function<bool(bool ask)> SaveIfChanged;
  // The desktop's file verb and the help book; tests put recorders here.
  // The verb gives false when the desktop has no program for it.
  std::function<bool(const QString& path, QWidget* owner, const QString& verb)> runShellVerb;
  std::function<void()> showHelp;
  // The shown document's position, if it has one; and how a map is opened.
  std::function<std::optional<GpsPosition>()> position;
  MapOpeners map;
};

class MenuCommands : public QObject {
  Q_OBJECT
 public:
  // window: the owner of every window shown, and the window Exit closes.
  // CurrentFileName is read at each command. Empty verb and help hooks are the desktop's own.
  MenuCommands(const MenuCommandWidgets& widgets, QWidget& window, const QString& CurrentFileName,
               const QString& programFolder, Dialogs& dialogs, MenuCommandHooks hooks, QObject* parent = nullptr);

  void ImageOpen();
  void OsProperties();
  // A mouse button released over Image1: the left one opens, any other shows the properties.
  void PictureReleased(Qt::MouseButton button);
  // Opens the photo's position in the desktop's map program or on OpenStreetMap.
  void ShowOnMap();
  // Enables Show on Map for a photo with a position.
  void UpdateMapItem();
  // The help book in the program's help window (Help > Contents, F1).
  void HelpContents();
  // The help window once it was opened, or nullptr.
  HelpForm* helpWindow() const;
  void About();
  // Stores what is being typed, asks about unsaved changes, closes the window.
  void Exit();

 private:
  bool runVerb(const QString& verb);

  MenuCommandWidgets w_;
  QWidget& window_;
  const QString& CurrentFileName_;
  QString programFolder_;
  Dialogs& dialogs_;
  MenuCommandHooks hooks_;
  // The missing file manager is told once; a right click on the picture runs the verb often.
  bool toldNoFileManager_ = false;
  QPointer<HelpForm> help_;  // a window of its own, owned by the main window
};

}  // namespace tessaly
