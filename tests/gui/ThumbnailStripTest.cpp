// The thumbnail strip beside the file list: every listed file with its Exif
// thumbnail read in the background, a click shows that file the way a choice
// in the list does (asking about unsaved edits first), the strip follows the
// list, and its filter narrows the strip, never the list.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "mainwindow/FileListModel.h"
#include "mainwindow/ThumbnailStrip.h"
#include "support/MainWindowFixture.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {

void clickRow(ThumbnailStrip& strip, int row) {
  QListView& view = *strip.StripView;
  const QRect place = view.visualRect(view.model()->index(row, 0));
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place.center());
}

}  // namespace

class ThumbnailStripTest : public QObject {
  Q_OBJECT

 private slots:
  void everyListedFileIsShownWithItsThumbnail() {
    MainWindowFixture w;
    const QStringList files = w.listCopies({"Canon_40D.jpg", "exif-org/kodak-dc210.jpg", "Nikon_D70.jpg"});
    ThumbnailStrip& strip = *w.controls().Thumbnails;
    // The list's entries are the rows of a model of paths.
    QVERIFY(qobject_cast<FileListModel*>(w.controls().FilesFoundList->model()));
    QCOMPARE(strip.StripView->model()->rowCount(), 3);
    QCOMPARE(strip.StripView->model()->index(1, 0).data().toString(), QStringLiteral("kodak-dc210.jpg"));
    QTRY_COMPARE(strip.pending(), 0);
    QTRY_VERIFY(!strip.thumbnailOf(files[0]).isNull());
    QCOMPARE(strip.thumbnailOf(files[0]).width(), 80);
    // A file whose thumbnail is no JPEG shows its name over an empty picture.
    QVERIFY(strip.thumbnailOf(files[1]).toImage().pixelColor(10, 10).alpha() == 0);
  }

  void aClickShowsThatFileAndTheStripFollowsTheList() {
    MainWindowFixture w;
    const QStringList files = w.listCopies({"Canon_40D.jpg", "exif-org/kodak-dc210.jpg", "Nikon_D70.jpg"});
    ThumbnailStrip& strip = *w.controls().Thumbnails;
    clickRow(strip, 2);
    QCOMPARE(w.controls().FilesFoundList->currentIndex(), 2);
    QCOMPARE(w.state().CurrentFileName, files[2]);
    // Unsaved edits are asked about as for a choice in the list.
    QVERIFY(w.clickNode(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']")));
    w.editValue(QStringLiteral("Typed"));
    w.dialogs().answerNo();
    clickRow(strip, 0);
    QCOMPARE(w.dialogs().questions(), QStringList{"Save Changes to file " + files[2] + "?"});
    QCOMPARE(w.state().CurrentFileName, files[0]);
    // The next button moves the strip's selection too.
    w.controls().FilePickerNext->click();
    QCOMPARE(strip.StripView->currentIndex().row(), 1);
  }

  void theFilterNarrowsTheStripButNotTheList() {
    MainWindowFixture w;
    const QStringList files = w.listCopies({"Canon_40D.jpg", "exif-org/kodak-dc210.jpg", "Nikon_D70.jpg"});
    ThumbnailStrip& strip = *w.controls().Thumbnails;
    QTest::keyClicks(strip.StripFilter, QStringLiteral("NIKON"));
    QCOMPARE(strip.StripView->model()->rowCount(), 1);
    QCOMPARE(w.controls().FilesFoundList->count(), 3);
    clickRow(strip, 0);
    QCOMPARE(w.state().CurrentFileName, files[2]);
    strip.StripFilter->clear();
    QCOMPARE(strip.StripView->model()->rowCount(), 3);
    QCOMPARE(strip.StripView->currentIndex().row(), 2);
  }
};

QTEST_MAIN(ThumbnailStripTest)
#include "ThumbnailStripTest.moc"
