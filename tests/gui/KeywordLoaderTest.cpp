// Keyword list files: how their bytes become entries, what a missing file
// leaves, and loading another list through the KeywordLoader button.
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/ErrorReporter.h"
#include "mainwindow/KeywordList.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporarySettings.h"

using tessaly::KeywordEntries;
using tessaly::LoadKeywordList;

namespace {

// The file is opened without the Text flag, so line breaks reach the disk exactly as given. A
// short write counts as a failure, and qFatal() ends the program since no test can go on without
// its file. The file is closed on return, before the caller uses the path.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    qFatal("cannot write %s", qPrintable(path));
  return path;
}

QStringList Entries(const QListWidget& list) {
  QStringList entries;
  for (int i = 0; i < list.count(); ++i) entries << list.item(i)->text();
  return entries;
}

}  // namespace

// The first test checks the splitting of bytes on its own, the next two the loading into a list,
// and the last one the button that also stores the choice.
class KeywordLoaderTest : public QObject {
  Q_OBJECT

 private slots:
  void entriesOfAFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    // The text after the last break counts as an entry even when it is empty, so two lines give
    // three entries.
    QTest::newRow("CR LF, final break") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b", ""};
    QTest::newRow("line feeds") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("mixed, empty line kept") << QByteArray("a\r\n\nb") << QStringList{"a", "", "b"};
    QTest::newRow("lone CR is no break") << QByteArray("a\rb") << QStringList{"a\rb"};
    // Splitting an empty string would give one empty entry, so no bytes at all is a case of its
    // own.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\r\nna\xC3\xAFve") << QStringList{"caf\u00e9", "na\u00efve"};
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBFsea") << QStringList{"sea"};
    // E9 followed by a CR is not valid UTF-8, so the bytes are read as Windows-1252, where E9 is é
    // and 80 is the euro sign. A hex escape swallows all hex digits after it, so the letter that
    // follows must not be one; here it is u.
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n\x80uro") << QStringList{"caf\u00e9", "\u20acuro"};
  }
  void entriesOfAFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QCOMPARE(KeywordEntries(bytes), entries);
  }

  void loadingReplacesTheEntriesInFileOrder() {
    QTemporaryDir dir;
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    tessaly::RecordingErrorReporter reporter;
    LoadKeywordList(WriteFile(dir, "k.txt", "sea;\r\nsun;\r\n"), list, reporter);
    // The semicolons belong to the entries and are not cut off.
    QCOMPARE(Entries(list), (QStringList{"sea;", "sun;", ""}));
    QVERIFY(reporter.messages.empty());
  }

  void missingFileIsReportedAndTheListKeepsItsEntries() {
    QTemporaryDir dir;
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    tessaly::RecordingErrorReporter reporter;
    // filePath() only joins the names, so no such file exists.
    const QString path = dir.filePath(QStringLiteral("gone.txt"));
    LoadKeywordList(path, list, reporter);
    QCOMPARE(Entries(list), QStringList{"old"});
    QCOMPARE(reporter.messages.size(), std::size_t(1));
    // The rest of the message comes after the break and is not compared.
    QVERIFY(QString::fromStdString(reporter.messages[0]).startsWith(QStringLiteral("Open File ") + path + "\r\n"));
  }

  void loaderStoresTheChosenFileAsTheSetting() {
    QTemporaryDir dir;
    QListWidget list;
    QPushButton button;
    QString keywordsFile;
    tessaly::test::ScriptedDialogs dialogs;
    tessaly::test::TemporarySettings settings(dir.path());
    tessaly::RecordingErrorReporter reporter;
    // The last argument is the folder the file dialog opens in, as the check of lastFileFolder()
    // below shows.
    tessaly::KeywordLoader loader(button, list, keywordsFile, dialogs, settings.settings(), reporter, dir.path());

    // Cancelling changes nothing and says nothing.
    list.addItem(QStringLiteral("old"));
    // A null string is how the scripted dialog answers when the user cancels.
    dialogs.answerFile(QString());
    button.click();
    QCOMPARE(Entries(list), QStringList{"old"});
    QVERIFY(!settings.settings().contains(QStringLiteral("Keywords")));
    QCOMPARE(dialogs.lastFileFolder(), dir.path());

    const QString path = WriteFile(dir, "mine.TXT", "harbour\nboats");
    dialogs.answerFile(path);
    button.click();
    QCOMPARE(Entries(list), (QStringList{"harbour", "boats"}));
    // The loader also updates the caller's variable, not only the stored setting.
    QCOMPARE(keywordsFile, path);
    // QSettings may keep a new value in memory for a while, so it is written out before the stored
    // value is read.
    settings.settings().sync();
    QCOMPARE(settings.stored(QStringLiteral("Keywords")), path);
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY(reporter.messages.empty());
  }
};

QTEST_MAIN(KeywordLoaderTest)
#include "KeywordLoaderTest.moc"
