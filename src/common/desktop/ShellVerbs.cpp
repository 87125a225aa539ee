/*
 * Hands files and the help book over to the desktop: Qt opens files and pages in their default
 * programs, and the session bus carries the request for file properties to the file manager.
 * RunShellVerb reports failure only through its result, and the two text functions supply the
 * words for its callers. ShowHelp instead tells the user itself through the dialogs it is given.
 */
#include "common/desktop/ShellVerbs.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include <filesystem>

#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/Language.h"

namespace tessaly {

namespace {

constexpr auto kFileManager = "org.freedesktop.FileManager1";

struct Verbs {
  Q_DECLARE_TR_FUNCTIONS(tessaly::ShellVerbs)
};

// A running file manager, or one the session bus starts when it is called.
bool FileManagerAvailable(QDBusConnection& bus) {
  // Without a session bus there is nobody to ask, so the answer is no.
  if (!bus.isConnected()) return false;
  QDBusConnectionInterface* services = bus.interface();
  if (!services) return false;
  const QString name = QLatin1String(kFileManager);
  if (services->isServiceRegistered(name)) return true;
  // The service need not be running: the bus starts an activatable one when the first call reaches
  // it.
  const QDBusReply<QStringList> activatable = services->activatableServiceNames();
  return activatable.isValid() && activatable.value().contains(name);
}

}  // namespace

QString NoOpenProgramText() { return Verbs::tr("The desktop has no program set up to open this kind of file."); }

QString NoFileManagerText() {
  return Verbs::tr(
      "OS Properties needs a file manager that shows the properties of files (the desktop service "
      "org.freedesktop.FileManager1), and none is available on this desktop.");
}

// Verbs are compared without regard to case, and an unknown one gives false. The file is looked
// for first, so a missing file gives true whatever the verb.
bool RunShellVerb(const QString& path, QWidget*, const QString& verb) {
  std::error_code error;
  const std::filesystem::path name(FilePathBytes(path));
  // This overload does not throw; a check that fails also gives false and ends here.
  if (!std::filesystem::exists(name, error)) return true;
  // A file URL needs a full path, since the program that receives it may have another working
  // folder.
  const QUrl url = FileUrl(FilePathText(std::filesystem::absolute(name, error).string()));
  if (verb.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0) return QDesktopServices::openUrl(url);
  if (verb.compare(QLatin1String("Properties"), Qt::CaseInsensitive) == 0) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!FileManagerAvailable(bus)) return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kFileManager), QStringLiteral("/org/freedesktop/FileManager1"),
                                       QLatin1String(kFileManager), QStringLiteral("ShowItemProperties"));
    // The method takes a list of URLs and then a startup id; both must be sent for the signature
    // to match. The result of send() tells only that the message was queued, not that a window
    // appeared.
    call << QStringList{url.toString()} << QString();
    // No reply is awaited: the file manager shows its own window.
    return bus.send(call);
  }
  return false;
}

void ShowHelp(QWidget* owner, const QString& programFolder, Dialogs& dialogs) {
  const QString book = QDir(HelpFolder(programFolder, WindowLanguage())).filePath(QStringLiteral("index.html"));
  // Checked before opening, so that a missing book gets its own message and not the one about the
  // browser. isFile() is also false for a folder of that name.
  if (!QFileInfo(book).isFile()) {
    // The owner may be a child widget, so the caption is taken from its top-level window.
    const QString title = owner ? owner->window()->windowTitle() : QStringLiteral("Tessaly");
    dialogs.message(Verbs::tr("Unable to display Help Contents. There is no Help associated with this project."),
                    title, Dialogs::Icon::Information);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(book))) {
    dialogs.message(Verbs::tr("The desktop's browser could not be started to show %1").arg(book));
  }
}

}  // namespace tessaly
