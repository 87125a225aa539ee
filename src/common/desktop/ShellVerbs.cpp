#include "common/desktop/ShellVerbs.h"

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

// A running file manager, or one the session bus starts when it is called.
bool FileManagerAvailable(QDBusConnection& bus) {
  if (!bus.isConnected()) return false;
  QDBusConnectionInterface* services = bus.interface();
  if (!services) return false;
  const QString name = QLatin1String(kFileManager);
  if (services->isServiceRegistered(name)) return true;
  const QDBusReply<QStringList> activatable = services->activatableServiceNames();
  return activatable.isValid() && activatable.value().contains(name);
}

}  // namespace

bool RunShellVerb(const QString& path, QWidget*, const QString& verb) {
  std::error_code error;
  const std::filesystem::path name(FilePathBytes(path));
  if (!std::filesystem::exists(name, error)) return true;
  const QUrl url = FileUrl(FilePathText(std::filesystem::absolute(name, error).string()));
  if (verb.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0) return QDesktopServices::openUrl(url);
  if (verb.compare(QLatin1String("Properties"), Qt::CaseInsensitive) == 0) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!FileManagerAvailable(bus)) return false;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kFileManager), QStringLiteral("/org/freedesktop/FileManager1"),
                                       QLatin1String(kFileManager), QStringLiteral("ShowItemProperties"));
    call << QStringList{url.toString()} << QString();
    // No reply is awaited: the file manager shows its own window.
    return bus.send(call);
  }
  return false;
}

void ShowHelp(QWidget* owner, const QString& programFolder, Dialogs& dialogs) {
  const QString book = QDir(HelpFolder(programFolder, WindowLanguage())).filePath(QStringLiteral("index.html"));
  if (!QFileInfo(book).isFile()) {
    const QString title = owner ? owner->window()->windowTitle() : QStringLiteral("Tessaly");
    dialogs.message(QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
                    title, Dialogs::Icon::Information);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(book))) {
    dialogs.message(QStringLiteral("The desktop's browser could not be started to show ") + book);
  }
}

}  // namespace tessaly
