/*
 * Connects menu actions and the picture box to handlers that act on the current photo or the main
 * window. Both the menu and a mouse release end in the same handlers, which call out through
 * hooks, so the desktop and the document stay behind replaceable functions. The file path and the
 * position are read when a command runs, not stored at construction. Failures come back as false
 * and become a message here.
 */
#include "mainwindow/MenuCommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "common/desktop/Dialogs.h"
#include "common/desktop/Language.h"
#include "common/desktop/PictureBox.h"
#include "common/desktop/ShellVerbs.h"
#include "dialogs/AboutForm.h"
#include "mainwindow/HelpForm.h"

namespace tessaly {

// CurrentFileName is kept as a reference, so the caller's string must outlive this object;
// programFolder is copied.
MenuCommands::MenuCommands(const MenuCommandWidgets& widgets, QWidget& window, const QString& CurrentFileName,
                           const QString& programFolder, Dialogs& dialogs, MenuCommandHooks hooks, QObject* parent)
    : QObject(parent),
      w_(widgets),
      window_(window),
      CurrentFileName_(CurrentFileName),
      programFolder_(programFolder),
      dialogs_(dialogs),
      hooks_(std::move(hooks)) {
  // The two defaults are filled in before any signal is connected, so runVerb and HelpContents
  // call these hooks without a check. The other function hooks may stay empty and are tested where
  // they are used.
  if (!hooks_.runShellVerb) hooks_.runShellVerb = RunShellVerb;
  if (!hooks_.showHelp) {
    hooks_.showHelp = [this] {
      const QString folder = HelpFolder(programFolder_, WindowLanguage());
      // Without a book the desktop's help says so.
      if (!QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).isFile()) {
        ShowHelp(&window_, programFolder_, dialogs_);
        return;
      }
      // help_ is a QPointer: it turns null when the window is destroyed, and the next call builds
      // a new one. While it lives, the same window is shown again.
      if (!help_) help_ = new HelpForm(folder, &window_);
      help_->ShowPage();
    };
  }
  connect(w_.menuImageOpen, &QAction::triggered, this, &MenuCommands::ImageOpen);
  connect(w_.menuImageProps, &QAction::triggered, this, &MenuCommands::OsProperties);
  connect(w_.menuHelpContents, &QAction::triggered, this, &MenuCommands::HelpContents);
  connect(w_.menuHelpAbout, &QAction::triggered, this, &MenuCommands::About);
  connect(w_.menuFileExit, &QAction::triggered, this, &MenuCommands::Exit);
  connect(w_.Image1, &PictureBox::released, this, &MenuCommands::PictureReleased);
  if (w_.menuImageMap) {
    connect(w_.menuImageMap, &QAction::triggered, this, &MenuCommands::ShowOnMap);
    // The open menu greys the item for a photo without a position; once it
    // closes the item is enabled again, so Ctrl+M keeps working on the next
    // photo (and tells when that one has no position).
    if (QMenu* menu = qobject_cast<QMenu*>(w_.menuImageMap->parent())) {
      connect(menu, &QMenu::aboutToShow, this, &MenuCommands::UpdateMapItem);
      connect(menu, &QMenu::aboutToHide, this, [this] { w_.menuImageMap->setEnabled(true); });
    }
  }
}

void MenuCommands::UpdateMapItem() {
  if (w_.menuImageMap) w_.menuImageMap->setEnabled(hooks_.position && hooks_.position().has_value());
}

void MenuCommands::ShowOnMap() {
  // Ctrl+M can arrive while the item is enabled for a photo without a position, so the position is
  // checked again here.
  const std::optional<GpsPosition> position = hooks_.position ? hooks_.position() : std::nullopt;
  if (!position) {
    dialogs_.message(
        tr("This photo holds no GPS position (GPS Latitude and GPS Longitude) to show on a map."),
        QStringLiteral("Tessaly"), Dialogs::Icon::Information);
    return;
  }
  // The qualifier is needed: inside this class the plain name finds the member, which takes no
  // arguments.
  if (!tessaly::ShowOnMap(position->latitude, position->longitude, hooks_.map)) {
    dialogs_.message(tr("The desktop has no map program or browser to show the position %1, %2.")
                         .arg(QString::number(position->latitude, 'f', 6), QString::number(position->longitude, 'f', 6)),
                     QStringLiteral("Tessaly"), Dialogs::Icon::Information);
  }
}

// True also means nothing was tried because the path is empty, so callers show no message then.
bool MenuCommands::runVerb(const QString& verb) {
  // Before the first load there is no file, and nothing to say.
  if (CurrentFileName_.isEmpty()) return true;
  return hooks_.runShellVerb(CurrentFileName_, &window_, verb);
}

void MenuCommands::ImageOpen() {
  if (!runVerb(QStringLiteral("Open"))) {
    dialogs_.message(
        tr("Open") + QLatin1Char(' ') + CurrentFileName_ + QStringLiteral("\r\n") + NoOpenProgramText(),
        QStringLiteral("Tessaly"), Dialogs::Icon::Information);
  }
}

void MenuCommands::OsProperties() {
  // The verb runs on every call; the flag holds back only the repeated message.
  if (!runVerb(QStringLiteral("Properties")) && !toldNoFileManager_) {
    toldNoFileManager_ = true;
    dialogs_.message(NoFileManagerText(), QStringLiteral("Tessaly"), Dialogs::Icon::Information);
  }
}

void MenuCommands::PictureReleased(Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    ImageOpen();
  } else {
    OsProperties();
  }
}

HelpForm* MenuCommands::helpWindow() const { return help_.data(); }

void MenuCommands::HelpContents() { hooks_.showHelp(); }

void MenuCommands::About() {
  AboutForm about(&window_);
  about.exec();
}

void MenuCommands::Exit() {
  // A menu command leaves the focus where it was: the box being typed in
  // stores its text explicitly before the question.
  if (w_.FileFinder) w_.FileFinder->setFocus();
  // Edits are committed before SaveIfChanged, so that its answer can take them into account.
  if (hooks_.commitPendingEdits) hooks_.commitPendingEdits();
  // False from the hook cancels the exit and leaves the window open.
  if (hooks_.SaveIfChanged && !hooks_.SaveIfChanged(true)) return;
  window_.close();
}

}  // namespace tessaly
