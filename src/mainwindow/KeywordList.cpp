/*
 * Reads a keyword file into a list widget and lets the user switch to another file. LoadOther
 * records the chosen path and calls LoadKeywordList, which reads the bytes, has KeywordEntries
 * decode and split them, and replaces the list's items.
 */
#include "mainwindow/KeywordList.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStringDecoder>
#include <string>

#include "common/Cp1252.h"
#include "common/ErrorReporter.h"
#include "common/Failure.h"
#include "common/desktop/Dialogs.h"
#include "common/desktop/Settings.h"

namespace tessaly {

namespace {

// UTF-8 is tried first because its check is strict: an "é" stored as the single byte E9 before a
// line end is invalid UTF-8, so that file takes the second way.
QString DecodeKeywordText(const QByteArray& bytes) {
  // Stateless makes a sequence cut off at the end of the bytes count as an error instead of
  // waiting for more input.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode() does its work when converted to QString, so the type must be spelled out here for
  // hasError() to see the result.
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) {
    // An editor's byte-order mark is no part of the first keyword.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
  }
  const std::string converted = cp1252::bytesToUtf8(std::string_view(bytes.constData(), bytes.size()));
  return QString::fromStdString(converted);
}

void Report(ErrorReporter& reporter, const QString& context, const QFile& file) {
  PendingFailure failure;
  failure.raise(kFailureFile, file.errorString().toStdString());
  reporter.ReportError(context.toStdString(), failure);
}

}  // namespace

QStringList KeywordEntries(const QByteArray& bytes) {
  QStringList entries;
  // Without this return, the append after the loop would give an empty file one empty entry.
  if (bytes.isEmpty()) return entries;
  const QString text = DecodeKeywordText(bytes);
  qsizetype start = 0;
  for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0; at = text.indexOf(QLatin1Char('\n'), start)) {
    // For "a", CR, LF, "b", LF the breaks are at 2 and 4: the first piece loses its CR and gives
    // "a", the second gives "b", and the rest from 5 is the empty last entry. The test at > start
    // prevents a look before the text when it begins with LF.
    const bool crlf = at > start && text[at - 1] == QLatin1Char('\r');
    entries << text.mid(start, at - start - (crlf ? 1 : 0));
    start = at + 1;
  }
  entries << text.mid(start);
  return entries;
}

void LoadKeywordList(const QString& path, QListWidget& list, ErrorReporter& reporter) {
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
    Report(reporter, KeywordLoader::tr("Open File") + QLatin1Char(' ') + path, file);
    return;
  }
  const QByteArray bytes = file.readAll();
  // readAll() returns only bytes, so the file's error state is what tells a broken read from a
  // complete one.
  const bool readFailed = file.error() != QFileDevice::NoError;
  list.clear();
  list.addItems(KeywordEntries(bytes));
  if (readFailed) Report(reporter, KeywordLoader::tr("Read File") + QLatin1Char(' ') + path, file);
}

// The list, the path string and the services are held by reference and must outlive this object.
KeywordLoader::KeywordLoader(QPushButton& button, QListWidget& list, QString& keywordsFile, Dialogs& dialogs,
                             Settings& settings, ErrorReporter& reporter, const QString& programFolder, QObject* parent)
    : QObject(parent),
      list_(list),
      keywordsFile_(keywordsFile),
      dialogs_(dialogs),
      settings_(settings),
      reporter_(reporter),
      programFolder_(programFolder) {
  connect(&button, &QPushButton::clicked, this, &KeywordLoader::LoadOther);
}

void KeywordLoader::LoadOther() {
  // Both spellings of the extension: Linux file names are case-sensitive.
  const QString path = dialogs_.openFile(tr("Load Keyword List"), programFolder_,
                                         QStringLiteral("*.TXT (*.TXT *.txt);;") + tr("All Files (*)"));
  if (path.isEmpty()) return;
  keywordsFile_ = path;
  settings_.setText(QStringLiteral("Keywords"), path);
  LoadKeywordList(path, list_, reporter_);
}

}  // namespace tessaly
