// The find-files command: the scan options dialog, then the scan filling the
// list through the progress dialog, with its messages and the list's tooltip.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/ErrorReporter.h"
#include "dialogs/ProgressForm.h"
#include "mainwindow/BrowserCapForm.h"
#include "mainwindow/FindFiles.h"
#include "support/JpegBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/TestPaths.h"

using namespace tessaly;

namespace {

// Builds the JPEG in memory with a single Exif entry, 0x010E, holding description. The word
// searches below hit or miss on that text.
std::string jpegWith(const std::string& description) {
  test::TiffBuilder tiff(false);
  auto ifd0 = tiff.directory();
  tiff.at(ifd0).ascii(0x010E, description);
  return test::JpegBuilder().app0().exif(tiff).finish().bytes();
}

}  // namespace

// Each test starts from the folder, window and command that init() makes. It drives the dialog
// through confirm() or runWith(), then reads the list, its tooltip and the records in hookCalls_,
// selections_, dialogs_ and reporter_.
class FindFilesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<QWidget> window_;
  // list_ and progress_ are children of window_, which deletes them. Both pointers dangle from
  // cleanup() until the next init().
  QComboBox* list_ = nullptr;
  ProgressForm* progress_ = nullptr;
  std::unique_ptr<test::ScriptedDialogs> dialogs_;
  std::unique_ptr<RecordingErrorReporter> reporter_;
  std::unique_ptr<FindFiles> command_;
  SearchFields fields_;
  QStringList hookCalls_;
  QList<int> selections_;  // every index the list reported as selected

  QString path(const std::string& name) const { return QString::fromStdString((dir_->path() / name).string()); }
  BrowserCapForm& dialog() { return command_->dialog(); }
  // Runs the command and, while its dialog waits, act (which must close it).
  bool runWith(const std::function<void()>& act) {
    // The timer has to be set before run(), because run() blocks while the dialog waits. With a
    // zero interval, act runs as soon as the dialog's event loop turns.
    QTimer::singleShot(0, &dialog(), act);
    return command_->run();
  }
  // Clicking FolderSelector is what confirms the dialog. The change is applied just before the
  // click, so it is part of what is confirmed. Without a change the dialog is confirmed with the
  // values it came up with.
  bool confirm(const std::function<void()>& change = {}) {
    return runWith([&, change] {
      if (change) change();
      QTest::mouseClick(dialog().FolderSelector, Qt::LeftButton);
    });
  }
  QStringList entries() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->itemText(i);
    return out;
  }

 private slots:
  void init() {
    // a.jpg  b.jpeg  broken.jpg  sub/c.JPG  sub/deep/d.jpg
    dir_ = std::make_unique<test::TempDir>();
    std::filesystem::create_directories(dir_->path() / "sub" / "deep");
    test::writeFileBytes(dir_->path() / "a.jpg", jpegWith("sunset"));
    test::writeFileBytes(dir_->path() / "b.jpeg", jpegWith("beach"));
    // The name matches a JPEG pattern but the content does not. It is therefore listed when only
    // names count and drops out as soon as search words need the content.
    test::writeFileBytes(dir_->path() / "broken.jpg", "no JPEG");
    test::writeFileBytes(dir_->path() / "sub" / "c.JPG", jpegWith("sunset"));
    test::writeFileBytes(dir_->path() / "sub" / "deep" / "d.jpg", jpegWith("forest"));

    window_ = std::make_unique<QWidget>();
    list_ = new QComboBox(window_.get());
    list_->setObjectName(QStringLiteral("FilesFoundList"));
    progress_ = new ProgressForm(window_.get());
    window_->show();
    dialogs_ = std::make_unique<test::ScriptedDialogs>();
    reporter_ = std::make_unique<RecordingErrorReporter>();
    fields_ = SearchFields{};
    fields_.FolderNameSelected = dir_->path().string();
    hookCalls_.clear();
    selections_.clear();
    // Index -1 would be recorded too, so a test comparing selections_ also shows that no passing
    // deselection was reported.
    connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) { selections_ << index; });
    command_ = std::make_unique<FindFiles>(
        *window_, *list_, fields_, *dialogs_, *reporter_, *progress_,
        FindFilesHooks{[this](bool ask) {
                         // The flag goes into the text so that a test can tell a call that may ask
                         // the user from one that may not. Answering true lets the scan go ahead.
                         hookCalls_ << (ask ? "SaveIfChanged asking" : "SaveIfChanged");
                         return true;
                       },
                       [this] { hookCalls_ << "ClearFileDisplay"; },
                       [this](bool on) { hookCalls_ << QStringLiteral("EnableFileControls %1").arg(on); }});
  }
  void cleanup() {
    // The command goes first because it was given the list and the progress form, which are
    // deleted with the window.
    command_.reset();
    window_.reset();
  }

  void aConfirmedScanFillsTheListAndSelectsTheFirstFile() {
    // Both flags start true and are and-ed at each inserted row, so a single bad row fails the
    // test. They would also stay true if no row came, which the comparison of the entries rules
    // out.
    bool disabledWhileScanning = true, progressUsable = true;
    // The signal is delivered inside the insertion, while run() is still working, so it shows the
    // window's state in the middle of a scan.
    connect(list_->model(), &QAbstractItemModel::rowsInserted, this, [&] {
      disabledWhileScanning = disabledWhileScanning && !window_->isEnabled() && dialogs_->busy();
      progressUsable = progressUsable && progress_->isVisible() && progress_->isEnabled();
    });
    QVERIFY(confirm());
    // Files of a folder come before those of its subfolders, and c.JPG matches in spite of its
    // capitals. broken.jpg is listed because no search words were given.
    QCOMPARE(entries(), (QStringList{path("a.jpg"), path("b.jpeg"), path("broken.jpg"), path("sub/c.JPG"),
                                     path("sub/deep/d.jpg")}));
    QCOMPARE(selections_, QList<int>{0});  // one selection change, which loads the first file
    QCOMPARE(list_->toolTip(), QStringLiteral("List of files found (5)"));
    // All three hooks run once, in this order: unsaved changes are dealt with before the display
    // is cleared and the controls are switched off. A false flag is written as 0 by arg().
    QCOMPARE(hookCalls_, (QStringList{"SaveIfChanged asking", "ClearFileDisplay", "EnableFileControls 0"}));
    QVERIFY(disabledWhileScanning);
    QVERIFY(progressUsable);
    QVERIFY(window_->isEnabled());
    QVERIFY(!dialogs_->busy());
    QVERIFY(!progress_->isVisible());
    QVERIFY(dialogs_->messages().isEmpty());
  }

  void theDialogsChoicesDecideTheScan() {
    // The two choices work together. The word drops b.jpeg, and leaving out subfolders drops
    // sub/c.JPG, which also says "sunset", so a.jpg alone is left.
    QVERIFY(confirm([&] {
      dialog().SubFolderScanOpt->setChecked(false);
      dialog().SearchWords->setText("sunset");
    }));
    QCOMPARE(entries(), QStringList{path("a.jpg")});
    // Confirming writes the dialog's values back to the fields handed to the command.
    QCOMPARE(fields_.SearchWords, std::string("sunset"));
    QVERIFY(!fields_.SubFolderScan);
  }

  void appendingTwiceListsEveryFileTwice() {
    // Set before the dialog opens, these fields become its starting values. The pattern and the
    // single folder leave b.jpeg as the one match.
    fields_.SubFolderScan = false;
    fields_.FilePattern = "*.jpeg";
    QVERIFY(confirm([&] { dialog().ListAppendOpt->setChecked(true); }));
    // No change is passed, so the append choice of the first run still holds and the same file is
    // added again.
    QVERIFY(confirm());
    QCOMPARE(entries(), (QStringList{path("b.jpeg"), path("b.jpeg")}));
    QCOMPARE(list_->toolTip(), QStringLiteral("List of files found (2)"));
    QCOMPARE(list_->currentIndex(), 0);
    // A combo box says nothing when its index stays the same. The second 0 therefore shows that
    // the command announces the selection anew after an appending scan.
    QCOMPARE(selections_, (QList<int>{0, 0}));
    // Without appending the list is replaced.
    QVERIFY(confirm([&] { dialog().ListAppendOpt->setChecked(false); }));
    QCOMPARE(entries(), QStringList{path("b.jpeg")});
  }

  void cancellingTheDialogChangesNothingAndScansNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;  // at start-up this ends the program
  }
  void cancellingTheDialogChangesNothingAndScansNothing() {
    QFETCH(bool, closeBox);
    list_->addItem("kept");
    const SearchFields before = fields_;
    // confirm() would click FolderSelector, so this test uses runWith() and leaves the dialog by
    // the other two ways. The edits come first, to show that they are dropped.
    const bool confirmed = runWith([&] {
      dialog().SearchWords->setText("changed");
      dialog().SubFolderScanOpt->setChecked(false);
      if (closeBox) {
        dialog().close();
      } else {
        QTest::mouseClick(dialog().FormCanceller, Qt::LeftButton);
      }
    });
    QVERIFY(!confirmed);
    QVERIFY(fields_ == before);
    QVERIFY(hookCalls_.isEmpty());
    QCOMPARE(entries(), QStringList{"kept"});
    QVERIFY(window_->isEnabled());
  }

  void nothingFoundSaysSoAndCountsZero() {
    QVERIFY(confirm([&] { dialog().FilePattern->setText("*.png"); }));
    QCOMPARE(dialogs_->messages(),
             QStringList{"No files found with search criteria specified.  Click 'Find Files' button to try again."});
    QCOMPARE(dialogs_->shown().front().title, QStringLiteral("Tessaly"));
    QCOMPARE(list_->toolTip(), QStringLiteral("List of files found (0)"));
    // The list stays empty, so its index never leaves -1 and no file is loaded.
    QVERIFY(selections_.isEmpty());
  }

  void aFolderThatIsNotThereKeepsTheList() {
    list_->addItem("kept");
    // With an invalid index the folder tree has no current folder. confirm() still returns true,
    // because the result tells whether the dialog was confirmed and not whether the scan found
    // anything.
    QVERIFY(confirm([&] { dialog().folderTree()->setCurrentIndex(QModelIndex()); }));
    QCOMPARE(dialogs_->messages(), QStringList{"Folder not found"});
    QCOMPARE(entries(), QStringList{"kept"});
    // The hooks have run even though there was no folder to scan, so the display is cleared while
    // the list keeps its entries.
    QCOMPARE(hookCalls_, (QStringList{"SaveIfChanged asking", "ClearFileDisplay", "EnableFileControls 0"}));
    QVERIFY(window_->isEnabled());
  }

  void cancellingTheScanKeepsWhatWasFound() {
    QTimer poll;
    // The zero timer fires whenever the scan lets events through. Waiting for the label to show
    // sub/c.JPG makes the moment of cancelling the same in each run.
    connect(&poll, &QTimer::timeout, this, [&] {
      if (progress_->labelText() == path("sub/c.JPG")) progress_->ProcessCanceler->click();
    });
    poll.start(0);
    // The comma separates alternatives: a.jpg matches "sunset" and b.jpeg matches "beach". c.JPG
    // would match as well, so its absence below shows that the scan stopped before adding it.
    QVERIFY(confirm([&] { dialog().SearchWords->setText("sunset,beach"); }));
    poll.stop();
    QCOMPARE(entries(), (QStringList{path("a.jpg"), path("b.jpeg")}));
    QCOMPARE(list_->currentIndex(), 0);
    QCOMPARE(list_->toolTip(), QStringLiteral("List of files found (2)"));
    QVERIFY(!progress_->isVisible());
    QVERIFY(window_->isEnabled());
  }

  void noSecondCommandStartsFromWithinTheScan() {
    bool tried = false, refused = false;
    connect(list_->model(), &QAbstractItemModel::rowsInserted, this, [&] {
      // Five rows are inserted, but one attempt is enough.
      if (tried) return;
      tried = true;
      // A second run must return false at once without showing the dialog. If it opened the
      // dialog, it would wait here for input that no one gives.
      refused = !command_->run() && !dialog().isVisible();
    });
    QVERIFY(confirm());
    QVERIFY(tried);
    QVERIFY(refused);
    // The refused attempt leaves the running scan alone, which still lists all five files.
    QCOMPARE(list_->count(), 5);
  }

  void aBadPatternIsReportedForEveryReadableFile() {
    QVERIFY(confirm([&] {
      // A lone parenthesis is an invalid regular expression, but an ordinary search word while the
      // option is off.
      dialog().SearchWords->setText("(");
      dialog().SearchRegExpOpt->setChecked(true);
    }));
    QCOMPARE(reporter_->messages.size(), std::size_t{4});  // broken.jpg fails silently
    // rfind() with position 0 can only match at the start, so this checks the prefix and leaves
    // the rest of the text open.
    for (const auto& message : reporter_->messages) QVERIFY(message.rfind("Checking file contents\r\n", 0) == 0);
    QCOMPARE(list_->toolTip(), QStringLiteral("List of files found (0)"));
  }
};

QTEST_MAIN(FindFilesTest)
#include "FindFilesTest.moc"
