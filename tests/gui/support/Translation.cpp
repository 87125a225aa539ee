/*
 * Sets the default locale first and installs a translator only when its file loads, so after a
 * failed load the locale stays changed until the destructor puts United States English back.
 */
#include "support/Translation.h"

#include <QCoreApplication>
#include <QLocale>

#include "support/TestPaths.h"

namespace tessaly::test {

Translation::Translation(const QString& language) {
  if (language.isEmpty()) return;
  QLocale::setDefault(QLocale(language));
  const QString folder = QString::fromStdString((binDir() / "translations").string());
  if (translator_.load(QStringLiteral("tessaly_") + language, folder)) {
    QCoreApplication::installTranslator(&translator_);
    loaded_ = true;
  }
}

Translation::~Translation() {
  QCoreApplication::removeTranslator(&translator_);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace tessaly::test
