// The desktop program: loads the definitions, shows the main window and runs
// the find-files command; cancelling that first dialog ends the program at
// once, without writing any setting.
#include <QApplication>

#include "common/desktop/QtDialogs.h"
#include "common/desktop/Settings.h"
#include "mainwindow/ControlForm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tessaly"));
  QApplication::setOrganizationName(QStringLiteral("Korvane"));

  const QString programFolder = QCoreApplication::applicationDirPath();
  tessaly::QtDialogs dialogs;
  tessaly::Settings settings(programFolder);
  tessaly::ControlForm form(dialogs, settings, programFolder);
  dialogs.setParent(&form);

  if (!form.LoadStartupState()) return 1;
  if (!form.StartUp()) return 0;
  return QApplication::exec();
}
