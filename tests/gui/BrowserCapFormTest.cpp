// The scan options dialog: its controls, filling from and copying back to the
// search fields, and every way of closing it.
#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/desktop/Twips.h"
#include "mainwindow/BrowserCapForm.h"
#include "support/TestPaths.h"

using namespace tessaly;

// Open does not return until the dialog is closed, so whatever a test does to the open dialog is
// passed to openAnd as a function and runs inside that wait. Each such function has to end by
// closing the dialog, or the test would hang. Afterwards the test compares the fields, the return
// value and the state of form and owner.
class BrowserCapFormTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<QWidget> owner_;
  BrowserCapForm* form_ = nullptr;

  // Gives the same values at each call within a test, so a fresh copy can serve as the expected
  // result when nothing may have changed.
  SearchFields startFields() const {
    SearchFields fields;
    fields.FolderNameSelected = (dir_->path() / "photos").string();
    fields.SubFolderScan = true;
    fields.ListAppend = false;
    fields.FilePattern = "*.jpg";
    fields.SearchWords = "sunset";
    fields.SearchAllWords = false;
    fields.SearchWordsWhole = true;
    fields.SearchRegExp = false;
    return fields;
  }
  // Opens the dialog on fields and runs act while it waits.
  bool openAnd(SearchFields& fields, const std::function<void()>& act) {
    // Has to be set up before Open, which blocks. The timer fires as soon as the dialog's event
    // loop runs, and with the form as its context it would be dropped if the form were gone.
    QTimer::singleShot(0, form_, act);
    owner_->setEnabled(false);  // as the find-files command does
    // True only after Select Folder. By the time it returns, the dialog has enabled the owner
    // again and the fields hold either the confirmed values or the old ones.
    return form_->Open(fields);
  }

 private slots:
  void init() {
    dir_ = std::make_unique<test::TempDir>();
    // mkpath creates the missing parents too, so this makes both photos, the starting folder, and
    // 2019 inside it.
    QDir().mkpath(QString::fromStdString((dir_->path() / "photos" / "2019").string()));
    owner_ = std::make_unique<QWidget>();
    owner_->show();
    form_ = new BrowserCapForm(owner_.get());
  }
  // The form is a child of the owner and is deleted with it. form_ is not valid again until the
  // next init sets it.
  void cleanup() { owner_.reset(); }

  void controlsSitWhereDesignedWithTheirTexts() {
    const Twips twips = Twips::of(*owner_);
    QCOMPARE(form_->windowTitle(), QStringLiteral("Select Folder..."));
    // Designed sizes are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips,
    // which makes this 519 by 334 pixels.
    QCOMPARE(form_->size(), QSize(twips.toPixels(7785), twips.toPixels(5010)));
    struct Control {
      QWidget* widget;
      const char* name;
      QString caption;
      QString tip;
      // Relative to the parent widget, so controls inside a frame count from the frame's corner
      // and not from the dialog's.
      QRect place;
    };
    // The order of the tests matters. A QLabel is also a QFrame, so labels are dealt with first
    // and plain frames are then recognised by their exact class. A frame has no text of its own
    // and gives its accessible name instead.
    auto caption = [](QWidget* w) {
      if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
      if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
      if (w->metaObject() == &QFrame::staticMetaObject) return w->accessibleName();
      if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
      return QString();
    };
    const Control controls[] = {
        {form_->FoldersCaption, "lblFolder", "Folders / Directories", "", twips.rect(90, 45, 2895, 195)},
        {form_->FolderTreeHost, "picCapture", "", "", twips.rect(90, 390, 4800, 3960)},
        {form_->ScanFrame, "ScanFrame", "Scan Options", "", twips.rect(5085, 60, 2475, 1590)},
        {form_->SubFolderScanOpt, "SubFolderScanOpt", "Scan Subfolders as well?", "Scan Subfolders of selected folder?",
         twips.rect(225, 255, 2085, 195)},
        {form_->ListAppendOpt, "ListAppendOpt", "Add files found to list?", "Add to list of files found (or clear)?",
         twips.rect(390, 570, 1920, 195)},
        {form_->FilePatternCaption, "Label1", "Filename Pattern", "", twips.rect(150, 855, 1335, 255)},
        {form_->FilePattern, "FilePattern", "*.jpg;*.jpeg", "list of file extensions separated by semicolon;",
         twips.rect(165, 1065, 2145, 285)},
        {form_->ContentFrame, "ContentFrame", "Content Filter", "", twips.rect(5085, 1740, 2475, 2640)},
        {form_->SearchWordsCaption, "Label8", "Containing words", "", twips.rect(105, 210, 1335, 255)},
        {form_->SearchWords, "SearchWords", "", "Words to search for, or regular expression",
         twips.rect(120, 420, 2145, 285)},
        {form_->SearchWordsHint, "Label9", "(separate words with commas)", "", twips.rect(105, 720, 2265, 255)},
        {form_->SearchAllWordsOpt, "SearchAllWordsOpt", "Must find ALL words?",
         "File must have all words, or any of them?", twips.rect(345, 1035, 1920, 195)},
        {form_->SearchWordsWholeOpt, "SearchWordsWholeOpt", "Find whole words only?",
         "Look for whole words only or part of word", twips.rect(255, 1320, 2010, 195)},
        {form_->RegExpHint, "Label10",
         "Or, if you know how to write regular expressions, then enter your RegExp above and tick this box.", "",
         twips.rect(135, 1635, 2100, 825)},
        {form_->SearchRegExpOpt, "SearchRegExpOpt", "", "Treat the text above as a Regular Expression",
         twips.rect(1695, 2235, 555, 195)},
        {form_->FolderSelector, "FolderSelector", "&Select Folder", "", twips.rect(5025, 4500, 1215, 375)},
        {form_->FormCanceller, "FormCanceller", "Cancel", "", twips.rect(6375, 4500, 1215, 375)},
    };
    for (const auto& c : controls) {
      QVERIFY2(c.widget, c.name);
      QCOMPARE(c.widget->objectName(), QLatin1String(c.name));
      QCOMPARE(caption(c.widget), c.caption);
      QCOMPARE(c.widget->toolTip(), c.tip);
      const QRect at = c.widget->geometry();
      // This label and the box beside it have to be picked out before the general branch for
      // labels and check boxes, which would hold them to different limits.
      if (c.widget == form_->RegExpHint) {
        // The several-line label may grow downwards to fit the font's lines,
        QCOMPARE(at.topLeft(), c.place.topLeft());
        QCOMPARE(at.width(), c.place.width());
        QVERIFY(at.height() >= c.place.height());
      } else if (c.widget == form_->SearchRegExpOpt) {
        // the box beside it may move down or right to the end of its text,
        QCOMPARE(at.width(), c.place.width());
        // The 60 twips allowed are 4 pixels at 96 dots per inch.
        QVERIFY(at.height() >= c.place.height() && at.height() <= c.place.height() + twips.toPixels(60));
        QVERIFY(at.y() >= c.place.y());
      } else if (qobject_cast<QLabel*>(c.widget) || qobject_cast<QCheckBox*>(c.widget)) {
        // a caption gets its room to the right, moving a pixel or two left
        // where its frame ends too soon; a label ends where its text box
        // begins, and a check box is as high as its indicator.
        QCOMPARE(at.y(), c.place.y());
        // The shift allowed is 45 twips, 3 pixels at 96 dots per inch, and to the left only.
        QVERIFY(at.x() <= c.place.x() && at.x() >= c.place.x() - twips.toPixels(45));
        QVERIFY(at.width() >= c.place.width());
        // QRect::right() is the last column inside the rectangle, so the caption may touch the
        // inner edge of its parent but not cross it.
        QVERIFY(at.right() < c.widget->parentWidget()->contentsRect().right() + 1);
        if (qobject_cast<QLabel*>(c.widget)) {
          QVERIFY(at.height() <= c.place.height() && at.height() >= c.place.height() - twips.toPixels(60));
        } else {
          QVERIFY(at.height() >= c.place.height() && at.height() <= c.place.height() + twips.toPixels(60));
        }
      } else {
        // Frames, buttons, text boxes and the tree's host have to match the design to the pixel.
        QCOMPARE(at, c.place);
      }
    }
    QCOMPARE(form_->SubFolderScanOpt->parentWidget(), form_->ScanFrame);
    // A frame's caption sits on its top line.
    for (QFrame* frame : {form_->ScanFrame, form_->ContentFrame}) {
      auto* title = frame->findChild<QLabel*>(frame->objectName() + "Caption");
      QVERIFY(title);
      QCOMPARE(title->text(), frame->accessibleName());
      // Tests a point just inside the title's left edge, at the height of the frame's top line:
      // the title has to cover that line there.
      QVERIFY(title->geometry().contains(title->x() + 1, frame->frameRect().top()));
    }
    QCOMPARE(form_->SearchRegExpOpt->parentWidget(), form_->ContentFrame);
    // The form counts as cancelled before it has ever been opened, so a caller that asks too early
    // does not take it for confirmed.
    QVERIFY(form_->Cancelled());
  }

  void selectFolderCopiesTheStartingFolderAndEveryOption() {
    SearchFields fields = startFields();
    // Filled in while the dialog is open, since the tree no longer exists once Open has returned.
    bool filled = false;
    const bool confirmed = openAnd(fields, [&] {
      // The controls show the fields, and the tree fills its host at the starting folder.
      filled = form_->SubFolderScanOpt->isChecked() && !form_->ListAppendOpt->isChecked() &&
               form_->FilePattern->text() == "*.jpg" && form_->SearchWords->text() == "sunset" &&
               !form_->SearchAllWordsOpt->isChecked() && form_->SearchWordsWholeOpt->isChecked() &&
               !form_->SearchRegExpOpt->isChecked() && form_->folderTree() &&
               form_->folderTree()->geometry() == form_->FolderTreeHost->rect() &&
               form_->SelectedFolder() == QString::fromStdString(startFields().FolderNameSelected) &&
               form_->isEnabled() && !owner_->isEnabled();
      // Every option is turned to the opposite of its starting value and both texts are changed,
      // so a control that is not copied back shows up in the comparison. Only the folder stays the
      // same.
      form_->SubFolderScanOpt->setChecked(false);
      form_->ListAppendOpt->setChecked(true);
      form_->FilePattern->setText("*.jpeg");
      form_->SearchWords->setText("red,blue");
      form_->SearchAllWordsOpt->setChecked(true);
      form_->SearchWordsWholeOpt->setChecked(false);
      form_->SearchRegExpOpt->setChecked(true);
      QTest::mouseClick(form_->FolderSelector, Qt::LeftButton);
    });
    QVERIFY(filled);
    QVERIFY(confirmed);
    QVERIFY(!form_->Cancelled());
    SearchFields expected;
    expected.FolderNameSelected = startFields().FolderNameSelected;
    expected.SubFolderScan = false;
    expected.ListAppend = true;
    expected.FilePattern = "*.jpeg";
    expected.SearchWords = "red,blue";
    expected.SearchAllWords = true;
    expected.SearchWordsWhole = false;
    expected.SearchRegExp = true;
    QVERIFY(fields == expected);
    QVERIFY(!form_->isVisible());
    // The owner was disabled before Open; the dialog enables it again however it is closed.
    QVERIFY(owner_->isEnabled());
    QVERIFY(!form_->folderTree());
  }

  void choosingAnotherFolderInTheTree() {
    SearchFields fields = startFields();
    const QString sub = QString::fromStdString((dir_->path() / "photos" / "2019").string());
    QVERIFY(openAnd(fields, [&] {
      auto* model = qobject_cast<QFileSystemModel*>(form_->folderTree()->model());
      // Moving the tree's current index is enough to choose a folder; the selected folder follows
      // it.
      form_->folderTree()->setCurrentIndex(model->index(sub));
      QTest::mouseClick(form_->FolderSelector, Qt::LeftButton);
    }));
    QCOMPARE(QString::fromStdString(fields.FolderNameSelected), sub);
  }

  void anItemThatIsNoFolderGivesAnEmptySelection() {
    SearchFields fields = startFields();
    QVERIFY(openAnd(fields, [&] {
      // An invalid index stands for an item without a folder. The dialog can still be confirmed,
      // so a caller has to expect true together with an empty folder name.
      form_->folderTree()->setCurrentIndex(QModelIndex());
      QTest::mouseClick(form_->FolderSelector, Qt::LeftButton);
    }));
    QCOMPARE(fields.FolderNameSelected, std::string());
  }

  void aMissingStartingFolderStartsAtHome() {
    SearchFields fields = startFields();
    // This folder is never created. The dialog falls back to the home folder, and confirming
    // without another choice writes that into the fields.
    fields.FolderNameSelected = (dir_->path() / "gone").string();
    QVERIFY(openAnd(fields, [&] { QTest::mouseClick(form_->FolderSelector, Qt::LeftButton); }));
    QCOMPARE(QString::fromStdString(fields.FolderNameSelected), QDir::homePath());
  }

  void everyOtherWayOfClosingCancelsAndChangesNothing_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Escape") << 2;
    QTest::newRow("tree gone") << 3;
  }
  void everyOtherWayOfClosingCancelsAndChangesNothing() {
    QFETCH(int, way);
    SearchFields fields = startFields();
    const bool confirmed = openAnd(fields, [&] {
      // The controls are changed first, so that a way of closing that copied them back would be
      // noticed.
      form_->SubFolderScanOpt->setChecked(false);
      form_->SearchWords->setText("changed");
      form_->SearchRegExpOpt->setChecked(true);
      if (way == 0) QTest::mouseClick(form_->FormCanceller, Qt::LeftButton);
      if (way == 1) form_->close();
      if (way == 2) QTest::keyClick(form_, Qt::Key_Escape);
      // Without its tree the dialog cannot offer a folder, so losing the tree while open ends the
      // wait and counts as a cancel.
      if (way == 3) delete form_->folderTree();
    });
    QVERIFY(!confirmed);
    QVERIFY(form_->Cancelled());
    QVERIFY(fields == startFields());
    QVERIFY(!form_->isVisible());
    QVERIFY(owner_->isEnabled());
  }

  void enterDoesNotConfirm() {
    SearchFields fields = startFields();
    QVERIFY(!openAnd(fields, [&] {
      // Return is tried in the text box and in the tree. Both have to leave the dialog open, and
      // the click on Cancel then ends the wait.
      QTest::keyClick(form_->SearchWords, Qt::Key_Return);
      QTest::keyClick(form_->folderTree(), Qt::Key_Return);
      QVERIFY(form_->isVisible());
      QTest::mouseClick(form_->FormCanceller, Qt::LeftButton);
    }));
  }

  void aConfirmedDialogOpenedAgainStartsCancelled() {
    SearchFields fields = startFields();
    QVERIFY(openAnd(fields, [&] { QTest::mouseClick(form_->FolderSelector, Qt::LeftButton); }));
    QVERIFY(!form_->Cancelled());
    bool cancelledWhileOpen = false;
    QVERIFY(!openAnd(fields, [&] {
      // The activation event is sent by hand, so the test does not depend on the window system to
      // deliver one. The earlier confirmation must not show through while the dialog is open
      // again.
      QEvent activate(QEvent::WindowActivate);
      QCoreApplication::sendEvent(form_, &activate);
      cancelledWhileOpen = form_->Cancelled();
      form_->close();
    }));
    QVERIFY(cancelledWhileOpen);
    QVERIFY(form_->Cancelled());
  }

  void reopeningShowsWhatTheLastConfirmationLeft() {
    SearchFields fields = startFields();
    // The confirmation writes "second" into fields, and the next Open gets the same object, so the
    // text comes back by way of the fields.
    QVERIFY(openAnd(fields, [&] {
      form_->SearchWords->setText("second");
      QTest::mouseClick(form_->FolderSelector, Qt::LeftButton);
    }));
    QString shown;
    QVERIFY(!openAnd(fields, [&] {
      // Read while the dialog is open, before Cancel closes it.
      shown = form_->SearchWords->text();
      QTest::mouseClick(form_->FormCanceller, Qt::LeftButton);
    }));
    QCOMPARE(shown, QStringLiteral("second"));
  }
};

QTEST_MAIN(BrowserCapFormTest)
#include "BrowserCapFormTest.moc"
