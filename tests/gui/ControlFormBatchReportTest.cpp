// The main window's Batch button and Generate Report command reach their
// dialogs: the batch changes every listed file and the window shows the
// current file as it now is; the report asks for its stylesheet.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "actions/BatchAction.h"
#include "dialogs/BatchForm.h"
#include "mainwindow/ControlForm.h"
#include "mainwindow/PropertyTree.h"
#include "support/MainWindowFixture.h"
#include "support/TestPaths.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {
const QString kTitlePath = QStringLiteral("/JPEG/Exif/IFD[@id='9C9B']");

QString TitleOnDisk(const QString& path) {
  XmlDocument doc;
  if (!doc.loadXML(MainWindowFixture::readDocument(path))) return QStringLiteral("(no document)");
  return QString::fromStdString(doc.selectSingleNode(kTitlePath.toStdString()).text());
}
}  // namespace

class ControlFormBatchReportTest : public QObject {
  Q_OBJECT

 private slots:
  void batchButtonSetsTheTitleOfEveryListedFileAndReloadsTheCurrentOne() {
    MainWindowFixture w;
    const QStringList files = w.listCopies({QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")});
    w.controls().BatchShower->click();
    BatchForm& batch = w.form().batchForm();
    QVERIFY(batch.isVisible());
    QVERIFY(!batch.isModal());
    const int title = batch.NodeList->findText(QStringLiteral("Title (Windows)"));
    QVERIFY(title >= 0);
    batch.NodeList->setCurrentIndex(title);
    batch.ActionSetOpt->setChecked(true);
    batch.NodeValue->setText(QStringLiteral("Harbour at dawn"));
    w.dialogs().answerYes();
    batch.BatchStarter->click();
    QCOMPARE(w.dialogs().questions(), QStringList{QStringLiteral("Set Title (Windows) on 2 files?")});
    QCOMPARE(
        w.dialogs().messages(),
        QStringList{QStringLiteral("Set Title (Windows) on 2 files:\r\n2 changed\r\n0 left as they were\r\n0 failed")});
    for (const QString& file : files) QCOMPARE(TitleOnDisk(file), QStringLiteral("Harbour at dawn"));
    // The window loaded its file again, so its Title box shows the new text.
    QCOMPARE(w.controls().FileTitle->text(), QStringLiteral("Harbour at dawn"));
    QVERIFY(!w.state().ChangesMade);
  }

  // The batch dialog leaves the shown file and its edits alone while it is
  // open; they are saved (after the question) only when the batch starts.
  void theShownFileStaysWithItsEditsWhileTheBatchDialogIsOpen() {
    MainWindowFixture w;
    w.listCopies({QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")});
    QVERIFY(w.clickNode(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']")));
    w.editValue(QStringLiteral("Changed"));
    w.controls().BatchShower->click();
    BatchForm& batch = w.form().batchForm();
    QVERIFY(batch.isVisible());
    QVERIFY(w.controls().NodeTree->topLevelItemCount() > 0);
    QCOMPARE(w.controls().NodeText->toPlainText(), QStringLiteral("Changed"));
    QVERIFY(w.state().ChangesMade);
    batch.FormCanceller->click();
    QVERIFY(!batch.isVisible());
    QCOMPARE(w.dialogs().shown().size(), size_t(0));
    QVERIFY(w.state().ChangesMade);
    QCOMPARE(w.state().JpegDoc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']").text(), std::string("Changed"));
  }

  // With the program's own definitions the batch refuses what the main
  // window's Delete refuses, in the same words, before any file is touched.
  void theBatchRefusesToDeleteTheExifBlock() {
    MainWindowFixture w;
    const QStringList files = w.listCopies({QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")});
    QByteArray before;
    for (const QString& file : files) before += test::readFileBytes(file.toStdString());
    w.controls().BatchShower->click();
    BatchForm& batch = w.form().batchForm();
    const int exif = batch.NodeList->findText(QStringLiteral("Exif Block"));
    QVERIFY(exif >= 0);
    batch.NodeList->setCurrentIndex(exif);
    batch.ActionDelOpt->setChecked(true);
    batch.BatchStarter->click();
    QCOMPARE(w.dialogs().messages(), QStringList{QString::fromLatin1(kRequiredDeleteMessage)});
    QVERIFY(w.dialogs().questions().isEmpty());
    QByteArray after;
    for (const QString& file : files) after += test::readFileBytes(file.toStdString());
    QCOMPARE(after, before);
  }

  void generateReportAsksForTheStylesheet() {
    MainWindowFixture w;
    w.listCopies({QStringLiteral("Canon_40D.jpg")});
    w.dialogs().answerFile(QString());  // the user cancels the stylesheet dialog
    w.controls().menuGenerate->trigger();
    QVERIFY(w.dialogs().scriptUsedUp());
    QCOMPARE(w.dialogs().shown().back().text, QStringLiteral("Open Report"));
  }
};

QTEST_MAIN(ControlFormBatchReportTest)
#include "ControlFormBatchReportTest.moc"
