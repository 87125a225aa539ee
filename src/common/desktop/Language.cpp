/*
 * Chooses the windows' language and finds what belongs to it. WindowLanguage gives a short code,
 * and the other functions take that code, where an empty one means English and leads to the
 * untranslated file or folder. A missing translation falls back to English too.
 */
#include "common/desktop/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace tessaly {

QStringList TranslatedLanguages() { return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}; }

QString WindowLanguage(const QLocale& locale) {
  const QStringList translated = TranslatedLanguages();
  for (const QString& name : locale.uiLanguages()) {
    // "de-DE", "de_AT" and "de" all speak German.
    const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    // English ends the search: with "en-GB, de" the windows stay English although German is
    // translated.
    if (language == QLatin1String("en")) return {};
    if (translated.contains(language)) return language;
  }
  return {};
}

QString LanguageFile(const QString& englishFile, const QString& language) {
  if (language.isEmpty()) return englishFile;
  const QFileInfo english(englishFile);
  // Only the last suffix is split off: "a.b.txt" in "de" becomes "a.b.de.txt".
  const QString translated = english.dir().filePath(english.completeBaseName() + QLatin1Char('.') + language +
                                                    QLatin1Char('.') + english.suffix());
  return QFileInfo(translated).isFile() ? translated : englishFile;
}

bool InstallTranslations(QCoreApplication& app, const QString& dataFolder, const QString& language) {
  if (language.isEmpty()) return false;
  // Qt's standard dialogs and buttons (Yes, No, Cancel, the file dialog).
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  // Qt asks the translator installed last first, so the program's own texts win over Qt's. If
  // loading fails here, Qt's translation stays installed although the result is false.
  auto* own = new QTranslator(&app);
  if (!own->load(QStringLiteral("tessaly_") + language, QDir(dataFolder).filePath(QStringLiteral("translations")))) {
    delete own;
    return false;
  }
  QCoreApplication::installTranslator(own);
  return true;
}

QString HelpFolder(const QString& dataFolder, const QString& language) {
  const QDir data(dataFolder);
  if (!language.isEmpty()) {
    const QString folder = data.filePath(QStringLiteral("help/") + language);
    // A folder without its contents page does not count.
    if (QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).isFile()) return folder;
  }
  return data.filePath(QStringLiteral("help"));
}

}  // namespace tessaly
