#pragma once
// The list of favourite keywords beside the Keywords box: read from a plain
// text file, one keyword per line, whose path is the setting "Keywords".
//
// Keyword files come from Windows (Windows-1252, CR LF) and from Linux editors
// (UTF-8, LF), so a file is taken as UTF-8 when it is valid UTF-8 and as
// Windows-1252 otherwise, and lines end at CR LF and also at a lone LF. Every
// piece between two line ends is one entry, an empty one included: a file that
// ends with a line break has an empty last entry. An empty file has none.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace tessaly {

class Dialogs;
class ErrorReporter;
class Settings;

// The entries of a keyword file's bytes.
QStringList KeywordEntries(const QByteArray& bytes);

// Fills the list from the keyword file. A file that cannot be opened is
// reported as "Open File " + path and the list keeps its entries; a failure
// while reading is reported as "Read File " + path after the list was filled
// with what could be read.
void LoadKeywordList(const QString& path, QListWidget& list, ErrorReporter& reporter);

// The KeywordLoader button: the user picks another keyword file, which becomes
// the setting "Keywords" and fills the list.
class KeywordLoader : public QObject {
  Q_OBJECT
 public:
  KeywordLoader(QPushButton& button, QListWidget& list, QString& keywordsFile, Dialogs& dialogs, Settings& settings,
                ErrorReporter& reporter, const QString& programFolder, QObject* parent = nullptr);

  // The click: file-open dialog (filters "*.TXT" and "All Files") in the
  // program's folder; cancelling does nothing.
  void LoadOther();

 private:
  QListWidget& list_;
  QString& keywordsFile_;
  Dialogs& dialogs_;
  Settings& settings_;
  ErrorReporter& reporter_;
  QString programFolder_;
};

}  // namespace tessaly
