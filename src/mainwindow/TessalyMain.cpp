// The desktop program: loads the definitions, shows the main window and runs
// the find-files command; cancelling that first dialog ends the program at
// once, without writing any setting.
#include <QApplication>
#include <QFont>

#include "common/desktop/QtDialogs.h"
#include "common/desktop/Settings.h"
#include "mainwindow/ControlForm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessaly"));
  QApplication::setOrganizationName(QStringLiteral("Korvane"));
  // The about box shows it.
  QApplication::setApplicationVersion(
      QStringLiteral("%1.%2.%3").arg(TESSALY_VERSION_MAJOR).arg(TESSALY_VERSION_MINOR).arg(TESSALY_VERSION_PATCH));
  // The windows are laid out in twips for a small dialog font with the widths
  // of Arial; the desktop's usual larger default would clip their captions.
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("Helvetica"), font.family()});
  font.setPointSizeF(8);
  QApplication::setFont(font);

  const QString programFolder = QCoreApplication::applicationDirPath();
  tessaly::QtDialogs dialogs;
  tessaly::Settings settings(programFolder);
  tessaly::ControlForm form(dialogs, settings, programFolder);
  dialogs.setParent(&form);

  if (!form.LoadStartupState()) return 1;
  if (!form.StartUp()) return 0;
  return QApplication::exec();
}
