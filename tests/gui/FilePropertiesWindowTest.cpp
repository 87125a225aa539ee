// The OS Properties boxes in the main window: a typed title reaches the file
// however the user leaves it, Ditto repeats the previous file's texts, and the
// keyword list is there from start-up.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include "mainwindow/KeywordList.h"
#include "mainwindow/TextBoxLines.h"
#include "support/Exiftool.h"
#include "support/JpegBuilder.h"
#include "support/MainWindowFixture.h"
#include "support/TestPaths.h"

using tessaly::test::MainWindowFixture;

namespace {

// Neither file has Windows file properties.
const QStringList kFiles{QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("gps/DSCN0021.jpg")};

QString Exiftool(const QString& tag, const QString& file) {
  return QString::fromStdString(tessaly::test::Exiftool("-s3 -" + tag.toStdString(), file.toStdString())).trimmed();
}

// What exiftool reads from the file, one "Tag: value" line per tag.
QString Copies(const QString& file) {
  return QString::fromStdString(
             tessaly::test::Exiftool("-s -XMP:Title -XMP:Subject -XMP:Description -IPTC:ObjectName -IPTC:Keywords "
                                     "-IPTC:Caption-Abstract -XPTitle -XPKeywords -ImageDescription -XMP:RatingPercent "
                                     "-IPTC:City",
                                     file.toStdString()))
      .trimmed();
}

// A copy of the first file, tagged by exiftool with args in a folder of its
// own (the window's fixture copies it from there).
QString Tagged(const tessaly::test::TempDir& dir, const std::string& args) {
  const std::filesystem::path file = dir / "DSCN0010.jpg";
  std::filesystem::copy_file(tessaly::test::corpusDir() / kFiles[0].toStdString(), file);
  tessaly::test::Exiftool("-q -overwrite_original " + args, file);
  return QString::fromStdString(file.string());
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

  void dittoRepeatsTheTextsOfTheLastShownFile() {
    MainWindowFixture w;
    tessaly::test::TempDir dir;
    tessaly::test::writeFileBytes(dir / "broken.jpg", "no JPEG");
    const QStringList files =
        w.listCopies({kFiles[0], QString::fromStdString((dir / "broken.jpg").string()), kFiles[1]});
    // On the first file nothing is remembered yet: Ditto cannot empty the boxes.
    QVERIFY(!w.controls().FilePropPaster->isEnabled());

    Type(w.controls().FileTitle, QStringLiteral("Alpha"));
    Type(w.controls().FileKeywords, QStringLiteral("sea;"));
    QTest::mouseClick(w.controls().FilePickerNext, Qt::LeftButton);
    // The file that cannot be shown has no texts of its own to remember.
    QCOMPARE(w.controls().FilesFoundList->currentIndex(), 1);
    QVERIFY(!w.controls().FilePropPaster->isEnabled());
    QTest::mouseClick(w.controls().FilePickerNext, Qt::LeftButton);
    QCOMPARE(w.controls().FilesFoundList->currentIndex(), 2);
    QCOMPARE(w.controls().FileTitle->text(), QString());
    QVERIFY(w.controls().FilePropPaster->isEnabled());
    w.controls().FilePropPaster->click();
    QCOMPARE(w.controls().FileTitle->text(), QStringLiteral("Alpha"));
    QCOMPARE(w.controls().FileKeywords->toPlainText(), QStringLiteral("sea;"));
    QVERIFY(w.state().ChangesMade);
    QVERIFY(w.form().SaveFile());
    QCOMPARE(Exiftool("XPTitle", files[2]), QStringLiteral("Alpha"));
    QCOMPARE(Exiftool("XPKeywords", files[2]), QStringLiteral("sea;"));
  }

  // The characters as people wrote them: UTF-16 typography and a character
  // beyond the BMP, Windows-1252 bytes 80 to 9F, UTF-8 in an ASCII value.
  void textIsShownAsWritten() {
    using namespace tessaly::test;
    MainWindowFixture w;
    TempDir dir;
    TiffBuilder tiff(false);
    tiff.at(tiff.directory())
        .ascii(0x010E, "\x93Zur Post\x94 \x96 5 \x80")
        .ascii(0x013B, "Jos\xC3\xA9")
        .bytes(0x9C9B,
               utf16(u"It\u2019s \u201Cgreat\u201D \u2013 5 \u20AC\u2026 \U0001F600", false) + std::string(2, '\0'));
    writeFileBytes(dir / "text.jpg", JpegBuilder().app0().exif(tiff).finish().bytes());
    w.listCopies({QString::fromStdString((dir / "text.jpg").string())});
    QCOMPARE(w.controls().FileTitle->text(),
             QString::fromUtf8("It\u2019s \u201Cgreat\u201D \u2013 5 \u20AC\u2026 \U0001F600"));
    QVERIFY(w.clickNode(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010E']")));
    QCOMPARE(QString::fromStdString(tessaly::BoxText(*w.controls().NodeText)),
             QString::fromUtf8("\u201CZur Post\u201D \u2013 5 \u20AC"));
    QVERIFY(w.clickNode(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='013B']")));
    QCOMPARE(QString::fromStdString(tessaly::BoxText(*w.controls().NodeText)), QString::fromUtf8("Jos\u00E9"));
    QVERIFY(!w.state().ChangesMade);
  }

  void titleAndKeywordsShowWhatWindowsShowsAndNameDisagreeingCopies() {
    MainWindowFixture w;
    tessaly::test::TempDir dir;
    w.listCopies({Tagged(dir,
                         "-XPKeywords='one;two' -XMP:Subject=other -XMP:Subject=more -IPTC:Keywords=one "
                         "-IPTC:Keywords=two -XMP:Title=Harbour")});
    // Windows reads keywords from dc:subject first, the title from XPTitle first.
    QCOMPARE(w.controls().FileKeywords->toPlainText(), QStringLiteral("other;more"));
    QCOMPARE(w.controls().FileTitle->text(), QStringLiteral("Harbour"));
    const QString tip = w.controls().FileKeywords->toolTip();
    QVERIFY2(tip.contains(QString::fromUtf8("XMP dc:subject: “other;more”")), qPrintable(tip));
    QVERIFY2(tip.contains(QString::fromUtf8("IPTC Keywords: “one;two”")), qPrintable(tip));
    QVERIFY2(tip.contains(QString::fromUtf8("Exif XPKeywords: “one;two”")), qPrintable(tip));
    QVERIFY(!w.controls().FileTitle->toolTip().contains(QStringLiteral("differ")));
    // Shown, not stored: nothing changed.
    w.controls().NodeTree->setFocus();
    QVERIFY(!w.state().ChangesMade);
  }

  void editsReachEveryCopyOfTheFile() {
    MainWindowFixture w;
    tessaly::test::TempDir dir;
    const QStringList files = w.listCopies({Tagged(
        dir,
        "-XPKeywords='one;two' -XMP:Subject=one -XMP:Subject=two -IPTC:Keywords=one -IPTC:Keywords=two "
        "-XMP:Title=Old -IPTC:ObjectName=Old -XMP:Description=Old -IPTC:Caption-Abstract=Old -IPTC:City=K\xc3\xb6ln")});
    w.controls().FileTitle->setFocus();
    w.controls().FileTitle->selectAll();
    // Characters beyond ASCII come through the input method.
    w.controls().FileTitle->insert(QString::fromUtf8("Café “Zur Post”"));
    w.controls().FileKeywords->selectAll();
    Type(w.controls().FileKeywords, QStringLiteral("sun;sea"));
    QVERIFY(w.clickNode(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='010E']")));
    w.editValue(QString::fromUtf8("Boats at Köln"));
    w.controls().FileSaver->click();
    QVERIFY2(w.dialogs().messages().isEmpty(), qPrintable(w.dialogs().messages().join('\n')));
    // The copies exiftool reads, in the order asked for: the new values
    // everywhere, the packet's rating and the record's city as they were.
    QCOMPARE(Copies(files[0]), QString::fromUtf8("Title                           : Café “Zur Post”\n"
                                                 "Subject                         : sun, sea\n"
                                                 "Description                     : Boats at Köln\n"
                                                 "ObjectName                      : Café “Zur Post”\n"
                                                 "Keywords                        : sun, sea\n"
                                                 "Caption-Abstract                : Boats at Köln\n"
                                                 "XPTitle                         : Café “Zur Post”\n"
                                                 "XPKeywords                      : sun;sea\n"
                                                 "ImageDescription                : Boats at Köln\n"
                                                 "RatingPercent                   : 0\n"
                                                 "City                            : Köln"));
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
    // The entries end in ";" themselves; each becomes one item, and only once.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    const QString both = entries[1].chopped(1) + "; " + entries[0].chopped(1);
    QCOMPARE(w.controls().FileKeywords->toPlainText(), both);
    w.controls().NodeTree->setFocus();
    QCOMPARE(QString::fromStdString(w.state().JpegDoc.selectSingleNode("//IFD[@id='9C9E']").text()), both);
  }
};

QTEST_MAIN(FilePropertiesWindowTest)
#include "FilePropertiesWindowTest.moc"
