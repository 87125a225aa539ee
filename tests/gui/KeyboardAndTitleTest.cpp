// Finding one's way by the keyboard and the title bar: the shortcuts step
// through the files, add and delete properties (Delete only from the tree, so
// a text box keeps its own key), and the title names the shown file with a
// "*" while it has unsaved edits.
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "dialogs/NodeAddForm.h"
#include "support/MainWindowFixture.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {

const QString kMake = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']");

bool hasMake(MainWindowFixture& w) { return bool(w.state().JpegDoc.selectSingleNode(kMake.toStdString())); }

// The window active with the keyboard focus in the tree.
void focusTree(MainWindowFixture& w) {
  w.form().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w.form()));
  w.controls().NodeTree->setFocus();
}

}  // namespace

class KeyboardAndTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void theKeysStepThroughTheListedFiles() {
    MainWindowFixture w;
    w.listCopies({"gps/DSCN0010.jpg", "Canon_40D.jpg", "Nikon_D70.jpg"});
    focusTree(w);
    QComboBox& list = *w.controls().FilesFoundList;
    const QList<QPair<QKeyCombination, int>> steps{
        {Qt::Key_PageDown, 1}, {Qt::ALT | Qt::Key_Right, 2}, {Qt::Key_PageDown, 0},
        {Qt::Key_PageUp, 2},   {Qt::ALT | Qt::Key_Left, 1},
    };
    for (const auto& [key, index] : steps) {
      QTest::keyClick(w.controls().NodeTree, key.key(), key.keyboardModifiers());
      QCOMPARE(list.currentIndex(), index);
      // Moving on loads the file and leaves the keyboard in the window.
      QCOMPARE(w.state().CurrentFileName, list.currentText());
    }
    QVERIFY(w.dialogs().shown().empty());
  }

  void deleteRemovesThePropertyOnlyFromTheTree() {
    MainWindowFixture w;
    w.listCopies({"gps/DSCN0010.jpg"});
    focusTree(w);
    QVERIFY(w.clickNode(kMake));
    // In the value box Delete deletes a character.
    w.controls().NodeText->setFocus();
    w.controls().NodeText->moveCursor(QTextCursor::Start);
    QTest::keyClick(w.controls().NodeText, Qt::Key_Delete);
    QVERIFY(hasMake(w));
    QCOMPARE(w.controls().NodeText->toPlainText(), QStringLiteral("IKON"));
    w.controls().NodeTree->setFocus();
    QVERIFY(hasMake(w));
    w.controls().menuEditUndo->trigger();
    QVERIFY(w.clickNode(kMake));
    w.controls().NodeTree->setFocus();
    QTest::keyClick(w.controls().NodeTree, Qt::Key_Delete);
    QVERIFY(!hasMake(w));
    QVERIFY(w.state().ChangesMade);
  }

  void insertOpensTheNodeAddDialog() {
    MainWindowFixture w;
    w.listCopies({"gps/DSCN0010.jpg"});
    focusTree(w);
    NodeAddForm& dialog = w.form().nodeAddForm();
    bool shown = false;
    QTimer::singleShot(0, &dialog, [&] {
      shown = dialog.isVisible();
      dialog.FormCanceller->click();
    });
    QTest::keyClick(w.controls().NodeTree, Qt::Key_Insert);
    QVERIFY(shown);
    // Without a file there is nothing to add to: the key does nothing.
    w.form().EnableFileControls(false);
    shown = false;
    QTimer::singleShot(0, &dialog, [&] {
      shown = dialog.isVisible();
      dialog.FormCanceller->click();
    });
    w.controls().menuEditAdd->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!shown);
  }

  void theTitleNamesTheFileAndMarksUnsavedEdits() {
    MainWindowFixture w;
    QCOMPARE(w.form().windowTitle(), QStringLiteral("Tessaly File Properties"));
    w.listCopies({"gps/DSCN0010.jpg", "Canon_40D.jpg"});
    QCOMPARE(w.form().windowTitle(), QStringLiteral("DSCN0010.jpg[*] - Tessaly File Properties"));
    QVERIFY(!w.form().isWindowModified());
    QVERIFY(w.clickNode(kMake));
    w.editValue(QStringLiteral("Nikon"));
    QVERIFY(w.form().isWindowModified());
    w.controls().menuEditUndo->trigger();
    QVERIFY(!w.form().isWindowModified());
    w.editValue(QStringLiteral("Nikon"));
    w.controls().menuFileSave->trigger();
    QVERIFY(!w.state().ChangesMade);
    QVERIFY(!w.form().isWindowModified());
    w.controls().FilesFoundList->setCurrentIndex(1);
    QCOMPARE(w.form().windowTitle(), QStringLiteral("Canon_40D.jpg[*] - Tessaly File Properties"));
  }
};

QTEST_MAIN(KeyboardAndTitleTest)
#include "KeyboardAndTitleTest.moc"
