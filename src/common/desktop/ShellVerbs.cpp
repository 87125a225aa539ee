#include "common/desktop/ShellVerbs.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

#include <filesystem>

#include "common/desktop/Dialogs.h"
#include "common/desktop/FilePath.h"

namespace tessaly {

void RunShellVerb(const QString& path, QWidget*, const QString& verb) {
  std::error_code error;
  const std::filesystem::path name(FilePathBytes(path));
  if (!std::filesystem::exists(name, error)) return;
  const QUrl url = FileUrl(FilePathText(std::filesystem::absolute(name, error).string()));
  if (verb.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0) {
    QDesktopServices::openUrl(url);
  } else if (verb.compare(QLatin1String("Properties"), Qt::CaseInsensitive) == 0) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItemProperties"));
    call << QStringList{url.toString()} << QString();
    // No reply is awaited: a desktop without a file manager simply shows nothing.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) bus.send(call);
  }
}

void ShowHelp(QWidget* owner, const QString& programFolder, Dialogs& dialogs) {
  const QString book = QDir(programFolder).filePath(QStringLiteral("help/index.html"));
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
