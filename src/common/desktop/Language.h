#pragma once
// The language the windows speak, and the files of that language: the
// program's and Qt's translations, the definitions' texts and the help book.
// English is the source language: a text without a translation stays English.
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tessaly {

// The languages the program is translated into, besides English.
QStringList TranslatedLanguages();

// The first of the locale's languages for its user interface (for the
// system locale those of LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that the
// program speaks: "de", "fr" or "es"; "" for English, for the C locale and
// for any language the program is not translated into.
QString WindowLanguage(const QLocale& locale = QLocale());

// Installs the program's translation of the language (translations/
// tessaly_<language>.qm in the data folder) and Qt's own (qtbase_<language>.qm
// from Qt's translations folder) into the application. Nothing for "".
// Gives whether the program's own translation was found.
bool InstallTranslations(QCoreApplication& app, const QString& dataFolder, const QString& language);

// The file of the language beside an English data file: keywords.de.txt for
// keywords.txt in German, where it exists; the English file otherwise.
QString LanguageFile(const QString& englishFile, const QString& language);

// The help book's folder for the language: help/<language> of the data
// folder when that holds a contents page, help otherwise.
QString HelpFolder(const QString& dataFolder, const QString& language);

}  // namespace tessaly
