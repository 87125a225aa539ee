// The save question's Cancel: whatever was about to leave the changed file
// (another file, a scan, the batch, the report, Exit) is abandoned, and the
// file stays shown with its edits, unsaved and still marked as changed.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialogs/BatchForm.h"
#include "mainwindow/BrowserCapForm.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/ReportCommand.h"
#include "support/MainWindowFixture.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {

// Names the entry as the tree does, while the XPath below finds the same entry in the document.
// The test clicks with one and reads the edit back with the other.
const QString kMakePath = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']");
constexpr const char* kMakeXPath = "/JPEG/Exif/IFD[@id='010F']";

using Command = std::function<void(MainWindowFixture&)>;

}  // namespace

// Qt Test carries column values in a QVariant, so the function type has to be registered. The
// macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)

class SaveQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row brings the command to run and the number of questions it should raise. A row with
  // more than one question has to queue its own answers.
  void cancelKeepsTheChangedFileShownAndAbandonsTheCommand_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("questions");
    QTest::newRow("another file") << Command([](MainWindowFixture& w) {
      w.controls().FilesFoundList->setCurrentIndex(1);
    }) << 1;
    QTest::newRow("scan") << Command([](MainWindowFixture& w) {
      auto* dialog = w.form().findChild<BrowserCapForm*>();
      QVERIFY(dialog);
      // The timer is set before FindFiles because the dialog runs its own event loop there; the
      // click arrives once that loop is turning.
      QTimer::singleShot(0, dialog, [dialog] { QTest::mouseClick(dialog->FolderSelector, Qt::LeftButton); });
      w.form().FindFiles();
    }) << 1;
    QTest::newRow("batch") << Command([](MainWindowFixture& w) {
      BatchForm& batch = w.form().batchForm();
      batch.Open(false);
      // The first entry, the whole file, is Required and never deleted.
      batch.NodeList->setCurrentIndex(batch.NodeList->findText("Image Description"));
      batch.ActionDelOpt->setChecked(true);
      // Drops whatever opening the form has recorded, so that only the two questions below are
      // counted.
      w.dialogs().clear();
      // The batch asks whether to go on first, then about the changed file.
      w.dialogs().answerYes();
      // The order matters, as answers are used in the order they were queued: Cancel given first
      // would stop the batch before it reached the save question.
      w.dialogs().answerCancel();
      batch.BatchStarter->click();
      QVERIFY(batch.isVisible());
    }) << 2;
    QTest::newRow("report") << Command([](MainWindowFixture& w) { w.controls().menuGenerate->trigger(); }) << 1;
    QTest::newRow("export") << Command([](MainWindowFixture& w) { w.controls().menuFileSaveXML->trigger(); }) << 1;
    QTest::newRow("exit") << Command([](MainWindowFixture& w) { w.form().menuCommands().Exit(); }) << 1;
    QTest::newRow("closing the window") << Command([](MainWindowFixture& w) { w.form().close(); }) << 1;
  }

  // Edits the first file, runs the command of the row, answers Cancel, and then checks the window,
  // the document and the file on disk in turn.
  void cancelKeepsTheChangedFileShownAndAbandonsTheCommand() {
    QFETCH(Command, command);
    QFETCH(int, questions);
    MainWindowFixture w;
    const QStringList files = w.listCopies({"Canon_40D.jpg", "Nikon_D70.jpg"});
    // Taken before the edit and compared at the end, so even a partial write to the file would
    // show.
    const QByteArray before = MainWindowFixture::fileBytes(files[0]);
    QVERIFY(w.clickNode(kMakePath));
    w.editValue(QStringLiteral("Changed"));
    QVERIFY(w.state().ChangesMade);

    // The batch row queues its answers itself, because a Cancel placed in front of them would
    // answer the wrong question.
    if (questions == 1) w.dialogs().answerCancel();
    command(w);
    // A QVERIFY that fails inside a command leaves only that lambda, so the failure has to be
    // picked up here.
    if (QTest::currentTestFailed()) return;

    const QStringList asked = w.dialogs().questions();
    QCOMPARE(asked.size(), questions);
    // The last question is taken because in the batch row the question whether to go on comes
    // before it.
    QCOMPARE(asked.last(), QStringLiteral("Save Changes to file ") + files[0] + QLatin1Char('?'));
    // An answer left over would mean that an expected question was not asked.
    QVERIFY(w.dialogs().scriptUsedUp());
    // Nothing went on: no file dialog, no report, no other message.
    for (const auto& shown : w.dialogs().shown()) {
      QVERIFY(shown.kind != test::ScriptedDialogs::Kind::OpenFile);
    }
    QVERIFY(w.dialogs().messages().isEmpty());
    QVERIFY(w.form().isVisible());
    QCOMPARE(w.state().CurrentFileName, files[0]);
    // Matters most in the row that selects entry 1: the list has to go back to the file still
    // shown.
    QCOMPARE(w.controls().FilesFoundList->currentIndex(), 0);
    QCOMPARE(w.controls().FilesFoundList->count(), 2);
    QVERIFY(w.state().ChangesMade);
    QVERIFY(w.controls().SaveWarning->isVisible());
    QCOMPARE(w.state().JpegDoc.selectSingleNode(kMakeXPath).text(), std::string("Changed"));
    QCOMPARE(w.controls().NodeText->toPlainText(), QStringLiteral("Changed"));
    QVERIFY(w.controls().NodeText->isEnabled());
    QCOMPARE(MainWindowFixture::fileBytes(files[0]), before);
    // Guards the export row, where going on after Cancel would leave an XML file beside the
    // picture.
    QVERIFY(!QFile::exists(files[0] + QStringLiteral(".XML")));
  }

  // The counterpart of the table test: with Yes the edit is written to the first file and the move
  // to the second goes ahead.
  void theQuestionOffersCancelAndYesStillSaves() {
    MainWindowFixture w;
    const QStringList files = w.listCopies({"Canon_40D.jpg", "Nikon_D70.jpg"});
    QVERIFY(w.clickNode(kMakePath));
    w.editValue(QStringLiteral("Changed"));
    w.dialogs().answerYes();
    w.controls().FilesFoundList->setCurrentIndex(1);
    QCOMPARE(w.state().CurrentFileName, files[1]);
    QVERIFY(!w.state().ChangesMade);
    // Looks on disk at the file that was left, not at the one now shown.
    QVERIFY(MainWindowFixture::fileBytes(files[0]).contains("Changed"));
  }
};

QTEST_MAIN(SaveQuestionTest)
#include "SaveQuestionTest.moc"
