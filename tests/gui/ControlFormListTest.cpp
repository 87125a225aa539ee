// The main window's file list: stepping with wrap-around, saving on the way,
// entries whose files have gone, and the display operations around loading.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "common/desktop/PictureBox.h"
#include "mainwindow/NodePanel.h"
#include "slideshow/SlideForm.h"
#include "slideshow/SlideShowOptionForm.h"
#include "support/MainWindowFixture.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {
// Runs a real main window through MainWindowFixture: copies of sample files are put in the list,
// the buttons, the combo box or the form's methods are worked, and the outcome is read from the
// controls, from state() and from the dialogs recorded. Each test builds its own fixture, so no
// list, selection or busy flag carries over from one to the next. Listing the copies also loads
// the first one, and the tests start from there. Where a test expects no message, it compares the
// number of dialogs shown with zero. Expected files are found by index in the list of copies, so
// the order of the names here matters.
const QStringList kThreeFiles{"Canon_40D.jpg", "Nikon_D70.jpg", "Kodak_CX7530.jpg"};
const QString kMakePath = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']");
}  // namespace

// Qt Test runs the private slots as tests and pairs a slot ending in _data with the slot of the
// same name without that ending. Renaming one of such a pair alone leaves the test without its
// rows.
class ControlFormListTest : public QObject {
  Q_OBJECT

 private slots:
  void stepsWrapAroundTheList_data();
  void stepsWrapAroundTheList();
  void stepsInAnEmptyListOrWithoutSelectionChangeNothing();
  void nextSavesTheChangedFileWithoutAsking();
  void entryWhoseFileHasGoneIsRemovedAndTheNextLoaded_data();
  void entryWhoseFileHasGoneIsRemovedAndTheNextLoaded();
  void selectionWhileDisplayBusyLoadsNothing();
  void clearFileDisplayEmptiesTheDisplayAndKeepsTheBusyFlag();
  void enableFileControlsSwitchesExactlyThePerFileControls();
  void slideShowStartsAtTheFileSelectedAtOkAndEndsOnTheFileShownLast();
};

void ControlFormListTest::stepsWrapAroundTheList_data() {
  QTest::addColumn<int>("files");
  QTest::addColumn<int>("from");
  QTest::addColumn<bool>("next");
  QTest::addColumn<int>("to");
  QTest::newRow("next from the last wraps to the first") << 3 << 2 << true << 0;
  QTest::newRow("previous from the first wraps to the last") << 3 << 0 << false << 2;
  QTest::newRow("next") << 3 << 0 << true << 1;
  QTest::newRow("previous") << 3 << 2 << false << 1;
  // With one entry both directions wrap onto the entry itself: index 0 stays 0 and the file stays
  // loaded.
  QTest::newRow("next with one entry") << 1 << 0 << true << 0;
  QTest::newRow("previous with one entry") << 1 << 0 << false << 0;
}

void ControlFormListTest::stepsWrapAroundTheList() {
  QFETCH(int, files);
  QFETCH(int, from);
  QFETCH(bool, next);
  QFETCH(int, to);
  MainWindowFixture w;
  // Taking names from the front keeps copies[to] in step with the list index; with files = 1 just
  // the first name is listed.
  const QStringList copies = w.listCopies(kThreeFiles.mid(0, files));
  // For rows with from = 0 the index does not change, so the combo box sends no signal; those rows
  // rely on the first file being loaded by the listing.
  w.controls().FilesFoundList->setCurrentIndex(from);
  // The cast gives both branches of the conditional one type, QWidget*, which is what mouseClick
  // takes.
  QTest::mouseClick(next ? static_cast<QWidget*>(w.controls().FilePickerNext) : w.controls().FilePickerPrev,
                    Qt::LeftButton);
  QCOMPARE(w.controls().FilesFoundList->currentIndex(), to);
  QCOMPARE(w.state().CurrentFileName, copies[to]);
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

void ControlFormListTest::stepsInAnEmptyListOrWithoutSelectionChangeNothing() {
  MainWindowFixture w;
  // With no entries there is no index to wrap to, so both steps have to leave the combo box at -1.
  w.form().ShowNext();
  w.form().ShowPrevious();
  QCOMPARE(w.controls().FilesFoundList->currentIndex(), -1);

  w.listCopies(kThreeFiles);
  // The busy flag keeps the form from acting on the change to -1, so the test reaches a filled
  // list without a selection and without side effects. It is lowered again before the steps, which
  // are to run as usual.
  w.state().DisplayBusy = true;
  w.controls().FilesFoundList->setCurrentIndex(-1);
  w.state().DisplayBusy = false;
  // The order matters: going back from -1 must stay at -1, while going on from -1 gives 0. With
  // ShowNext first, ShowPrevious would start from a selected entry.
  w.form().ShowPrevious();
  QCOMPARE(w.controls().FilesFoundList->currentIndex(), -1);
  w.form().ShowNext();
  QCOMPARE(w.controls().FilesFoundList->currentIndex(), 0);
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

void ControlFormListTest::nextSavesTheChangedFileWithoutAsking() {
  MainWindowFixture w;
  const QStringList copies = w.listCopies(kThreeFiles);
  // The node has to be shown in the frame before its value can be edited.
  QVERIFY(w.clickNode(kMakePath));
  w.editValue(QStringLiteral("Saved on the way"));
  QTest::mouseClick(w.controls().FilePickerNext, Qt::LeftButton);
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
  QCOMPARE(w.state().CurrentFileName, copies[1]);
  // The mark must be gone by the time the second file is loaded, or the saved change would count
  // against that file.
  QVERIFY(!w.state().ChangesMade);
  // Reads the first copy back from disk, which proves the edit went into the file that was left
  // and not just into the window.
  QVERIFY(MainWindowFixture::readDocument(copies[0]).find("Saved on the way") != std::string::npos);
}

void ControlFormListTest::entryWhoseFileHasGoneIsRemovedAndTheNextLoaded_data() {
  QTest::addColumn<int>("gone");
  QTest::addColumn<int>("loaded");  // index into the original list
  // Taking entry 1 out of three moves the old entry 2 to index 1, so the same position now holds
  // the next file.
  QTest::newRow("middle entry: the one after it") << 1 << 2;
  // Taking out entry 2 leaves indexes 0 and 1; position 2 is past the end, so the choice wraps to
  // 0.
  QTest::newRow("last entry: the first") << 2 << 0;
}

void ControlFormListTest::entryWhoseFileHasGoneIsRemovedAndTheNextLoaded() {
  QFETCH(int, gone);
  QFETCH(int, loaded);
  MainWindowFixture w;
  QStringList copies = w.listCopies(kThreeFiles);
  // The file goes after the listing, so its name is still in the combo box when it is selected.
  QVERIFY(QFile::remove(copies[gone]));
  // This one change of selection sets off the whole sequence: the missing file is noticed, its
  // entry dropped and another file loaded.
  w.controls().FilesFoundList->setCurrentIndex(gone);
  QCOMPARE(w.controls().FilesFoundList->count(), 2);
  QCOMPARE(w.controls().FilesFoundList->findText(copies[gone]), -1);
  // copies still has all three names, so loaded counts in the list as it was before the removal.
  QCOMPARE(w.state().CurrentFileName, copies[loaded]);
  QCOMPARE(w.controls().FilesFoundList->currentText(), copies[loaded]);
  // The tree must be usable again once the replacement is loaded, not left disabled by the failed
  // attempt.
  QVERIFY(w.controls().NodeTree->isEnabled());
  QCOMPARE(w.dialogs().shown().size(), size_t(0));
}

void ControlFormListTest::selectionWhileDisplayBusyLoadsNothing() {
  MainWindowFixture w;
  const QStringList copies = w.listCopies(kThreeFiles);
  w.state().DisplayBusy = true;
  w.controls().FilesFoundList->setCurrentIndex(2);
  // The combo box has moved to index 2, yet the loaded file is still the one from the listing.
  QCOMPARE(w.state().CurrentFileName, copies[0]);
}

void ControlFormListTest::clearFileDisplayEmptiesTheDisplayAndKeepsTheBusyFlag() {
  MainWindowFixture w;
  w.listCopies({"written/xp_tags_le.jpg"});
  const MainControls& c = w.controls();
  // Makes sure the display has something to lose; otherwise the checks for empty fields below
  // would prove nothing.
  QVERIFY(!c.FileTitle->text().isEmpty());
  QTreeWidgetItem* root = c.NodeTree->topLevelItem(0);
  QVERIFY(root);
  w.form().panel().NodeClick(root);
  QVERIFY(!c.NodeHelp->toPlainText().isEmpty());
  w.form().MarkChanged();

  // Both values are tried because the method has to leave the flag as it found it. With false
  // alone, a version that always lowers the flag would pass too.
  for (bool busy : {false, true}) {
    w.state().DisplayBusy = busy;
    w.form().ClearFileDisplay();
    QCOMPARE(w.state().DisplayBusy, busy);
  }
  QCOMPARE(c.NodeTree->topLevelItemCount(), 0);
  QVERIFY(c.Image1->pixmap().isNull());
  for (QLineEdit* box : {c.FileTitle, c.FileSubject}) QVERIFY(box->text().isEmpty());
  for (QPlainTextEdit* box : {c.FileComments, c.FileKeywords, c.NodeText, c.NodeHelp})
    QVERIFY(box->toPlainText().isEmpty());
  QVERIFY(c.NodeID->text().isEmpty());
  QVERIFY(c.NodeDataType->text().isEmpty());
  // The list and the unsaved-changes mark stay.
  QCOMPARE(c.FilesFoundList->count(), 1);
  QVERIFY(w.state().ChangesMade);
  QVERIFY(c.SaveWarning->isVisible());
}

void ControlFormListTest::enableFileControlsSwitchesExactlyThePerFileControls() {
  MainWindowFixture w;
  w.listCopies({"Canon_40D.jpg"});
  const MainControls& c = w.controls();
  const std::initializer_list<QWidget*> perFile{c.NodeTree,    c.Image1,         c.OSFrame,        c.NodeFrame,
                                                c.KeywordList, c.FilePickerNext, c.FilePickerPrev, c.FileSaver};
  const std::initializer_list<QWidget*> others{c.FileFinder,  c.FilesFoundList, c.FileReset,
                                               c.BatchShower, c.SlideShower,    c.KeywordLoader};
  w.form().EnableFileControls(false);
  // The control's object name is the failure message, since the loop alone would not tell which
  // one was wrong.
  for (QWidget* control : perFile) QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
  // Checked while the per-file controls are off: finding files, choosing another one and starting
  // a scan or show must still work then.
  for (QWidget* control : others) QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
  w.form().EnableFileControls(true);
  for (QWidget* control : perFile) QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
}

void ControlFormListTest::slideShowStartsAtTheFileSelectedAtOkAndEndsOnTheFileShownLast() {
  MainWindowFixture w;
  const QStringList files = w.listCopies({"Canon_40D.jpg", "Nikon_D70.jpg", "Kodak_CX7530.jpg"});
  const MainControls& c = w.controls();
  QTest::mouseClick(c.SlideShower, Qt::LeftButton);
  auto* options = w.form().findChild<SlideShowOptionForm*>();
  QVERIFY(options);
  // While the options are open the user picks another file.
  c.FilesFoundList->setCurrentIndex(2);
  options->findChild<QCheckBox*>(QStringLiteral("FullscreenOpt"))->setChecked(false);
  QTest::mouseClick(options->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
  auto* show = w.form().findChild<SlideForm*>();
  QVERIFY(show);
  // The show starts at index 2, picked while the options were open, and not at index 0, which was
  // current when the button was clicked.
  QCOMPARE(show->currentFile(), files[2]);

  // A scan during the show puts that file elsewhere in the list; the show ends on it.
  w.form().ShowFoundFiles({files[1], files[2]}, false);
  QTest::keyClick(show, Qt::Key_Escape);
  // The new list puts files[2] at index 1 instead of 2, so the entry has to be found by name; the
  // old index would be past the end.
  QCOMPARE(c.FilesFoundList->currentText(), files[2]);
  QCOMPARE(w.state().CurrentFileName, files[2]);
}

QTEST_MAIN(ControlFormListTest)
#include "ControlFormListTest.moc"
