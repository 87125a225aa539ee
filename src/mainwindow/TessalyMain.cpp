// The desktop program: loads the definitions, shows the main window and runs
// the find-files command; cancelling that first dialog ends the program at
// once, without writing any setting. Started with file or folder names, it
// opens those instead of asking.
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <clocale>

#include "common/DataFolder.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/Language.h"
#include "common/desktop/QtDialogs.h"
#include "common/desktop/Settings.h"
#include "common/desktop/Twips.h"
#include "mainwindow/ControlForm.h"
#include "mainwindow/StartArguments.h"

namespace {
// The arguments after the program's name, each byte of a file name kept.
QStringList Arguments(int argc, char* argv[]) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << tessaly::FilePathText(argv[i]);
  return args;
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication::setApplicationName(QStringLiteral("Tessaly"));
  QApplication::setOrganizationName(QStringLiteral("Korvane"));
  // The about box and --version show it.
  QApplication::setApplicationVersion(
      QStringLiteral("%1.%2.%3").arg(TESSALY_VERSION_MAJOR).arg(TESSALY_VERSION_MINOR).arg(TESSALY_VERSION_PATCH));
  // The program's files: beside the program in a build, share/tessaly when installed.
  const QString programFolder = tessaly::FilePathText(tessaly::DataFolder(tessaly::ExecutableFolder()));
  // The windows speak the desktop's language where the program knows it.
  const QString language = tessaly::WindowLanguage(QLocale::system());
  // --help and --version work without a display, in that language too.
  if (tessaly::AsksForStartOption(Arguments(argc, argv))) {
    QCoreApplication console(argc, argv);
    tessaly::InstallTranslations(console, programFolder, language);
    return tessaly::PrintStartOptions(Arguments(argc, argv), false).value_or(0);
  }

  QApplication app(argc, argv);  // takes the toolkit's own options out of argv
  // QApplication put the C library into the user's locale; its numbers go
  // back to the C locale's, so that the XML libraries write 0.5 where German
  // writes 0,5 and a report says what the command line's says. The windows
  // format numbers through QLocale, which keeps the user's settings.
  std::setlocale(LC_NUMERIC, "C");
  tessaly::InstallTranslations(app, programFolder, language);
  const QStringList args = Arguments(argc, argv);
  if (const auto status = tessaly::PrintStartOptions(args, true)) return *status;
  // Lets the desktop match the windows with the desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.korvane.Tessaly"));
  // The installed theme's icon, else the drawing built into the program: both
  // are SVG, so they stay sharp at any scale.
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.korvane.Tessaly"),
                                               QIcon(QStringLiteral(":/icons/org.korvane.Tessaly.svg"))));
  tessaly::UseDesignFont();

  tessaly::QtDialogs dialogs;
  tessaly::Settings settings(programFolder);
  tessaly::ControlForm form(dialogs, settings, programFolder);
  dialogs.setParent(&form);

  if (!form.LoadStartupState()) return 1;
  if (!form.StartUp(tessaly::StartNames(args))) return 0;
  return QApplication::exec();
}
