// Edit > Undo and Redo in the main window: every kind of change to the shown
// document goes back and comes again, one step per command, until the file is
// saved or left; the history itself (EditHistory) on its own.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "mainwindow/EditHistory.h"
#include "mainwindow/NodePanel.h"
#include "support/MainWindowFixture.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {

const QString kMakePath = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']");
const QString kGpsPath = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFDG");
const QString kArtistPath = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='013B']");

// The document without what the tree's rebuild adds: the keys, which every
// rebuild numbers anew, and the labels.
QString Document(MainWindowFixture& w) {
  return QString::fromStdString(w.state().JpegDoc.xml())
      .remove(QRegularExpression(QStringLiteral(" (leafIndex|label)=\"[^\"]*\"")));
}

std::string Text(MainWindowFixture& w, const char* xpath) {
  const XmlNode node = w.state().JpegDoc.selectSingleNode(xpath);
  return node ? node.text() : "<none>";
}

using Change = std::function<void(MainWindowFixture&)>;

}  // namespace

Q_DECLARE_METATYPE(Change)

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void historyStepsBackAndForward() {
    EditHistory history;
    QVERIFY(!history.Changed("ignored without a document"));
    history.Reset("a", false);
    QVERIFY(!history.Changed("a"));  // nothing changed: no step
    QVERIFY(history.Changed("b"));
    QVERIFY(history.Changed("c"));
    QCOMPARE(history.Undo()->document, std::string("b"));
    const auto first = history.Undo();
    QCOMPARE(first->document, std::string("a"));
    QVERIFY(!first->changesMade);
    QVERIFY(!history.Undo());
    QCOMPARE(history.Redo()->document, std::string("b"));
    QVERIFY(history.Redo()->changesMade);
    QVERIFY(!history.Redo());
    // A new change after an undo drops the steps forward.
    history.Undo();
    QVERIFY(history.Changed("d"));
    QVERIFY(!history.CanRedo());
    QCOMPARE(history.Undo()->document, std::string("b"));
    history.Clear();
    QVERIFY(!history.CanUndo() && !history.CanRedo());
  }

  void everyKindOfChangeGoesBackAndComesAgain_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("value edit") << Change([](MainWindowFixture& w) {
      QVERIFY(w.clickNode(kMakePath));
      w.editValue(QStringLiteral("Changed"));
    });
    QTest::newRow("file-property box") << Change([](MainWindowFixture& w) {
      w.controls().FileTitle->setFocus();
      w.controls().FileTitle->setText(QStringLiteral("Harbour"));
      w.form().CommitPendingEdits();
    });
    QTest::newRow("Ditto of four boxes") << Change([](MainWindowFixture& w) {
      w.state().PrevTitle = QStringLiteral("Sunset");
      w.state().PrevSubject = QStringLiteral("Sea");
      w.state().PrevComments = QStringLiteral("one\r\ntwo");
      w.state().PrevKeywords = QStringLiteral("sun sea");
      w.state().PrevRemembered = true;
      w.form().EnableFileControls(true);
      w.controls().FilePropPaster->click();
    });
    QTest::newRow("added node") << Change([](MainWindowFixture& w) { w.addThroughDialog(kArtistPath); });
    QTest::newRow("deleted directory") << Change([](MainWindowFixture& w) {
      QVERIFY(w.clickNode(kGpsPath));
      w.dialogs().answerYes();
      w.controls().NodeDeleter->click();
    });
  }

  void everyKindOfChangeGoesBackAndComesAgain() {
    QFETCH(Change, change);
    MainWindowFixture w;
    w.controls().menuShowTechnical->setChecked(true);
    w.listCopies({QStringLiteral("gps/DSCN0010.jpg")});
    QAction* undo = w.controls().menuEditUndo;
    QAction* redo = w.controls().menuEditRedo;
    QVERIFY(!undo->isEnabled());
    const QString loaded = Document(w);

    change(w);
    if (QTest::currentTestFailed()) return;
    const QString changed = Document(w);
    QVERIFY(changed != loaded);
    QVERIFY(w.state().ChangesMade);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // One command is one step: a single undo gives the file's state back.
    undo->trigger();
    QCOMPARE(Document(w), loaded);
    QVERIFY(!w.state().ChangesMade);
    QVERIFY(w.controls().SaveWarning->isHidden());
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    // The tree and the boxes show the document they now have.
    QVERIFY(w.nodeAt(kGpsPath));
    QCOMPARE(w.controls().FileTitle->text(), QString());

    redo->trigger();
    QCOMPARE(Document(w), changed);
    QVERIFY(w.state().ChangesMade);
    QVERIFY(w.controls().SaveWarning->isVisible());
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QVERIFY(w.dialogs().messages().isEmpty());
  }

  void stepsGoBackOneAtATimeAndTheShownNodeStaysInView() {
    MainWindowFixture w;
    w.listCopies({QStringLiteral("Canon_40D.jpg")});
    QVERIFY(w.clickNode(kMakePath));
    w.editValue(QStringLiteral("First"));
    w.editValue(QStringLiteral("Second"));
    // What is still being typed is the last step.
    w.controls().NodeText->setFocus();
    w.controls().NodeText->setPlainText(QStringLiteral("Third, still typed"));

    // Ctrl+Z from the tree, as the user presses it.
    w.controls().NodeTree->setFocus();
    QTest::keyClick(w.controls().NodeTree, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text(w, "/JPEG/Exif/IFD[@id='010F']"), std::string("Second"));
    QCOMPARE(w.controls().NodeText->toPlainText(), QStringLiteral("Second"));
    w.controls().menuEditUndo->trigger();
    QCOMPARE(Text(w, "/JPEG/Exif/IFD[@id='010F']"), std::string("First"));
    QVERIFY(w.state().ChangesMade);
    QTest::keyClick(w.controls().NodeTree, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Text(w, "/JPEG/Exif/IFD[@id='010F']"), std::string("Second"));
    QCOMPARE(w.controls().NodeText->toPlainText(), QStringLiteral("Second"));
    // The node edited is still the one in the frame.
    QCOMPARE(w.form().panel().CurrentNode, w.state().JpegDoc.selectSingleNode("/JPEG/Exif/IFD[@id='010F']"));
  }

  void savingOrLeavingTheFileEndsTheHistory() {
    MainWindowFixture w;
    w.listCopies({QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg")});
    QVERIFY(w.clickNode(kMakePath));
    w.editValue(QStringLiteral("Saved"));
    QVERIFY(w.form().SaveFile());
    QVERIFY(!w.controls().menuEditUndo->isEnabled());
    w.controls().menuEditUndo->trigger();
    QCOMPARE(Text(w, "/JPEG/Exif/IFD[@id='010F']"), std::string("Saved"));

    w.editValue(QStringLiteral("Left"));
    QVERIFY(w.controls().menuEditUndo->isEnabled());
    w.dialogs().answerNo();
    w.controls().FilesFoundList->setCurrentIndex(1);
    QVERIFY(!w.controls().menuEditUndo->isEnabled());
    QVERIFY(!w.controls().menuEditRedo->isEnabled());

    // Reset reads the file again: nothing to undo.
    QVERIFY(w.clickNode(kMakePath));
    w.editValue(QStringLiteral("Reset"));
    w.form().ReloadCurrentFile();
    QVERIFY(!w.controls().menuEditUndo->isEnabled());
  }
};

QTEST_MAIN(UndoTest)
#include "UndoTest.moc"
