// The OS Properties boxes in the main window: a typed title reaches the file
// however the user leaves it, Ditto repeats the previous file's texts, and the
// keyword list is there from start-up.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "mainwindow/KeywordList.h"
#include "support/MainWindowFixture.h"
#include "support/TestPaths.h"

using tessaly::test::MainWindowFixture;

namespace {

// Neither file has Windows file properties.
const QStringList kFiles{QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("gps/DSCN0021.jpg")};

QString Exiftool(const QString& tag, const QString& file) {
  QProcess tool;
  tool.start(QStringLiteral("exiftool"), {QStringLiteral("-s3"), "-" + tag, file});
  if (!tool.waitForFinished(30000)) return QStringLiteral("<exiftool did not finish>");
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Types into a box the way the user does: focus, then keys.
void Type(QWidget* box, const QString& text) {
  box->setFocus();
  QTest::keyClicks(box, text);
}

}  // namespace

class FilePropertiesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void typedTitleIsWrittenIntoTheFile() {
    MainWindowFixture w;
    const QStringList files = w.listCopies(kFiles);
    QCOMPARE(Exiftool("XPTitle", files[0]), QString());
    Type(w.controls().FileTitle, QStringLiteral("Harbour "));
    // Characters beyond ASCII come through the input method.
    w.controls().FileTitle->insert(QString::fromUtf8("\u00e0 l'aube \u6e2f"));
    w.controls().NodeTree->setFocus();
    QVERIFY(w.state().ChangesMade);
    w.controls().FileSaver->click();
    QVERIFY(!w.state().ChangesMade);
    QCOMPARE(Exiftool("XPTitle", files[0]), QString::fromUtf8("Harbour \u00e0 l'aube \u6e2f"));
    QVERIFY(w.dialogs().messages().isEmpty());
  }

  // The picture buttons take no focus, so the box is never left before they act.
  void textStillInTheBoxIsSavedByNextAndPrevious_data() {
    QTest::addColumn<bool>("next");
    QTest::addColumn<QString>("box");
    QTest::newRow("next, title") << true << "FileTitle";
    QTest::newRow("previous, comments") << false << "FileComments";
  }
  void textStillInTheBoxIsSavedByNextAndPrevious() {
    QFETCH(bool, next);
    QFETCH(QString, box);
    MainWindowFixture w;
    const QStringList files = w.listCopies(kFiles);
    QWidget* typed = w.form().findChild<QWidget*>(box);
    Type(typed, QStringLiteral("Boats"));
    QToolButton* button = next ? w.controls().FilePickerNext : w.controls().FilePickerPrev;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.controls().FilesFoundList->currentIndex(), 1);
    QCOMPARE(Exiftool(box == "FileTitle" ? "XPTitle" : "XPComment", files[0]), QStringLiteral("Boats"));
    // These buttons save without asking.
    QVERIFY(w.dialogs().questions().isEmpty());
  }

  void selectingAnotherFileAsksAboutTheTextStillInTheBox() {
    MainWindowFixture w;
    const QStringList files = w.listCopies(kFiles);
    Type(w.controls().FileSubject, QStringLiteral("Coast"));
    w.dialogs().answerYes();
    w.controls().FilesFoundList->setCurrentIndex(1);
    QCOMPARE(w.dialogs().questions(), QStringList{"Save Changes to file " + files[0] + "?"});
    QCOMPARE(Exiftool("XPSubject", files[0]), QStringLiteral("Coast"));
  }

  void dittoRepeatsThePreviousFilesTexts() {
    MainWindowFixture w;
    const QStringList files = w.listCopies(kFiles);
    // On the first file nothing is remembered yet: the boxes stay empty and no tag is made.
    w.controls().FilePropPaster->click();
    QCOMPARE(w.controls().FileTitle->text(), QString());
    QVERIFY(!w.state().JpegDoc.selectSingleNode("//IFD[@id='9C9B']"));
    w.state().ChangesMade = false;

    Type(w.controls().FileTitle, QStringLiteral("Alpha"));
    Type(w.controls().FileKeywords, QStringLiteral("sea;"));
    QTest::mouseClick(w.controls().FilePickerNext, Qt::LeftButton);
    QCOMPARE(w.controls().FileTitle->text(), QString());
    w.controls().FilePropPaster->click();
    QCOMPARE(w.controls().FileTitle->text(), QStringLiteral("Alpha"));
    QCOMPARE(w.controls().FileKeywords->toPlainText(), QStringLiteral("sea;"));
    QVERIFY(w.state().ChangesMade);
    QVERIFY(w.form().SaveFile());
    QCOMPARE(Exiftool("XPTitle", files[1]), QStringLiteral("Alpha"));
    QCOMPARE(Exiftool("XPKeywords", files[1]), QStringLiteral("sea;"));
  }

  void keywordListIsLoadedAtStartUpAndFeedsTheKeywordsBox() {
    MainWindowFixture w;
    QFile starter(QString::fromStdString((tessaly::test::binDir() / "keywords.txt").string()));
    QVERIFY(starter.open(QIODevice::ReadOnly));
    const QStringList entries = tessaly::KeywordEntries(starter.readAll());
    QListWidget* list = w.controls().KeywordList;
    QCOMPARE(list->count(), int(entries.size()));
    QCOMPARE(list->item(0)->text(), entries[0]);

    w.listCopies({kFiles[0]});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(w.controls().FileKeywords->toPlainText(), entries[1] + " " + entries[0]);
    w.controls().NodeTree->setFocus();
    QCOMPARE(QString::fromStdString(w.state().JpegDoc.selectSingleNode("//IFD[@id='9C9E']").text()),
             entries[1] + " " + entries[0]);
  }
};

QTEST_MAIN(FilePropertiesWindowTest)
#include "FilePropertiesWindowTest.moc"
