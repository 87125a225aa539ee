// The OS Properties boxes in the main window: a typed title reaches the file
// however the user leaves it, the authors, copyright and rating reach every
// copy and nothing else, Ditto repeats the previous file's properties, and the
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
#include <algorithm>
#include <filesystem>
#include <map>

#include "mainwindow/KeywordList.h"
#include "mainwindow/StarRating.h"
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

// Every tag exiftool reads from the file, as "-Group:Tag" -> value, without
// those about the file system and those exiftool works out from others.
std::map<QString, QString> AllTags(const QString& file) {
  std::map<QString, QString> tags;
  const QString lines = QString::fromStdString(tessaly::test::Exiftool("-args -a -G1 -u", file.toStdString()));
  for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    const QString tag = line.left(eq);
    if (tag.startsWith(QLatin1String("-System:")) || tag.startsWith(QLatin1String("-File:")) ||
        tag.startsWith(QLatin1String("-ExifTool:")) || tag.startsWith(QLatin1String("-Composite:")))
      continue;
    tags[tag] = line.mid(eq + 1);
  }
  return tags;
}

// The authors, copyright and rating in every place a file keeps them.
constexpr const char* kEverydayCopies =
    "-IFD0:Artist=Ann -IFD0:XPAuthor=Ann -XMP:Creator=Ann -IPTC:By-line=Ann -IFD0:Copyright='(c) Ann' "
    "-XMP:Rights='(c) Ann' -IPTC:CopyrightNotice='(c) Ann' -IFD0:Rating=2 -IFD0:RatingPercent=25 -XMP:Rating=2 "
    "-XMP:Title=Old -IPTC:City=K\xc3\xb6ln";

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
    Type(w.controls().FileAuthors, QStringLiteral("Ann;Bo"));
    Type(w.controls().FileCopyright, QStringLiteral("(c) Ann"));
    w.controls().FileRating->Star[2]->click();
    QTest::mouseClick(w.controls().FilePickerNext, Qt::LeftButton);
    // The file that cannot be shown has no texts of its own to remember.
    QCOMPARE(w.controls().FilesFoundList->currentIndex(), 1);
    QVERIFY(!w.controls().FilePropPaster->isEnabled());
    QTest::mouseClick(w.controls().FilePickerNext, Qt::LeftButton);
    QCOMPARE(w.controls().FilesFoundList->currentIndex(), 2);
    QCOMPARE(w.controls().FileTitle->text(), QString());
    QCOMPARE(w.controls().FileRating->stars(), 0);
    QVERIFY(w.controls().FilePropPaster->isEnabled());
    w.controls().FilePropPaster->click();
    QCOMPARE(w.controls().FileTitle->text(), QStringLiteral("Alpha"));
    QCOMPARE(w.controls().FileKeywords->toPlainText(), QStringLiteral("sea;"));
    QCOMPARE(w.controls().FileAuthors->text(), QStringLiteral("Ann;Bo"));
    QCOMPARE(w.controls().FileRating->stars(), 3);
    QVERIFY(w.state().ChangesMade);
    QVERIFY(w.form().SaveFile());
    QCOMPARE(Exiftool("XPTitle", files[2]), QStringLiteral("Alpha"));
    QCOMPARE(Exiftool("XPKeywords", files[2]), QStringLiteral("sea;"));
    QCOMPARE(Exiftool("IFD0:Artist", files[2]), QStringLiteral("Ann;Bo"));
    QCOMPARE(Exiftool("IFD0:Copyright", files[2]), QStringLiteral("(c) Ann"));
    QCOMPARE(Exiftool("IFD0:Rating", files[2]), QStringLiteral("3"));
    // The file had no rating: Windows reads the new one from Exif and XMP.
    QCOMPARE(Exiftool("XMP:Rating", files[2]), QStringLiteral("3"));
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
    QCOMPARE(w.controls().FileAuthors->text(), QString::fromUtf8("Jos\u00E9"));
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

  void authorsCopyrightAndRatingReachEveryCopyAndNothingElse() {
    MainWindowFixture w;
    tessaly::test::TempDir dir;
    const QStringList files = w.listCopies({Tagged(dir, kEverydayCopies)});
    const tessaly::MainControls& c = w.controls();
    QCOMPARE(c.FileAuthors->text(), QStringLiteral("Ann"));
    QCOMPARE(c.FileCopyright->text(), QStringLiteral("(c) Ann"));
    QCOMPARE(c.FileRating->stars(), 2);
    // They have left the tree for their boxes.
    for (const char* tag : {"013B", "8298", "4746"})
      QVERIFY(!w.clickNode(QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='%1']").arg(QLatin1String(tag))));
    const std::map<QString, QString> before = AllTags(files[0]);

    c.FileAuthors->setFocus();
    c.FileAuthors->selectAll();
    c.FileAuthors->insert(QString::fromUtf8("Ann; Zo\u00eb"));
    c.FileCopyright->setFocus();
    c.FileCopyright->selectAll();
    Type(c.FileCopyright, QStringLiteral("(c) Bo"));
    c.FileRating->Star[3]->click();
    QVERIFY(w.state().ChangesMade);
    c.FileSaver->click();
    QVERIFY2(w.dialogs().messages().isEmpty(), qPrintable(w.dialogs().messages().join('\n')));

    std::map<QString, QString> expected = before;
    const QString authors = QString::fromUtf8("Ann; Zo\u00eb"), both = QString::fromUtf8("Ann, Zo\u00eb");
    for (const auto& [tag, value] :
         std::initializer_list<std::pair<QString, QString>>{{"-IFD0:Artist", authors},
                                                            {"-IFD0:XPAuthor", authors},
                                                            {"-XMP-dc:Creator", both},
                                                            {"-IPTC:By-line", both},
                                                            {"-IFD0:Copyright", "(c) Bo"},
                                                            {"-XMP-dc:Rights", "(c) Bo"},
                                                            {"-IPTC:CopyrightNotice", "(c) Bo"},
                                                            {"-IFD0:Rating", "4"},
                                                            {"-IFD0:RatingPercent", "75"},
                                                            {"-XMP-xmp:Rating", "4"},
                                                            // Windows' own copy, which it reads first.
                                                            {"-XMP-microsoft:RatingPercent", "75"}})
      expected[tag] = value;
    QCOMPARE(AllTags(files[0]), expected);
  }

  // Camera files with their maker notes, and one whose XMP packet and IPTC
  // record another program wrote: a save of the everyday properties changes
  // their copies and nothing else.
  void everydayPropertiesOfCameraFilesChangeOnlyTheirCopies_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kept");  // a group of tags that must stay as it was
    QTest::addColumn<QStringList>("changed");
    // The Canon file has no XMP packet: it gains one with the three.
    const QStringList exifAndXmp{"-IFD0:Artist added Ann",       "-IFD0:Copyright added (c) Ann",
                                 "-IFD0:Rating added 4",         "-XMP-dc:Creator added Ann",
                                 "-XMP-dc:Rights added (c) Ann", "-XMP-xmp:Rating added 4"};
    QTest::newRow("Canon") << "exif-org/canon-ixus.jpg"
                           << "-Canon:" << exifAndXmp;
    // The Nikon file's packet holds only the percentage Windows wrote, which
    // follows the stars.
    QTest::newRow("Nikon") << "gps/DSCN0021.jpg"
                           << "-Nikon:"
                           << QStringList{"-IFD0:Artist added Ann",       "-IFD0:Copyright added (c) Ann",
                                          "-IFD0:Rating added 4",         "-XMP-dc:Creator added Ann",
                                          "-XMP-dc:Rights added (c) Ann", "-XMP-microsoft:RatingPercent 0 -> 75",
                                          "-XMP-xmp:Rating added 4"};
    // The IPTC record and Photoshop's digest of it follow; IPTC has no rating.
    QTest::newRow("XMP and IPTC") << "xmp/BlueSquare.jpg"
                                  << "-XMP-photoshop:"
                                  << QStringList{"-IFD0:Artist added Ann",
                                                 "-IFD0:Copyright added (c) Ann",
                                                 "-IFD0:Rating added 4",
                                                 "-IPTC:By-line added Ann",
                                                 "-IPTC:CopyrightNotice added (c) Ann",
                                                 "-Photoshop:IPTCDigest 2a68f92da36c336e3d10aea5d25a2e20 -> "
                                                 "0f4465f5527289e02b88a7cf1d069d0b",
                                                 "-XMP-dc:Creator added Ann",
                                                 "-XMP-dc:Rights added (c) Ann",
                                                 "-XMP-xmp:Rating added 4"};
  }
  void everydayPropertiesOfCameraFilesChangeOnlyTheirCopies() {
    QFETCH(QString, file);
    QFETCH(QString, kept);
    QFETCH(QStringList, changed);
    MainWindowFixture w;
    const QStringList files = w.listCopies({file});
    const tessaly::MainControls& c = w.controls();
    const std::map<QString, QString> before = AllTags(files[0]);
    Type(c.FileAuthors, QStringLiteral("Ann"));
    Type(c.FileCopyright, QStringLiteral("(c) Ann"));
    c.FileRating->Star[3]->click();
    c.FileSaver->click();
    QVERIFY2(w.dialogs().messages().isEmpty(), qPrintable(w.dialogs().messages().join('\n')));
    const std::map<QString, QString> after = AllTags(files[0]);
    // The maker notes are among the tags that must stay as they were.
    QVERIFY(std::any_of(before.begin(), before.end(), [&](const auto& tag) { return tag.first.startsWith(kept); }));
    QStringList differ;
    for (const auto& [tag, value] : after) {
      const auto old = before.find(tag);
      if (old == before.end()) {
        differ << tag + " added " + value;
      } else if (old->second != value) {
        differ << tag + " " + old->second + " -> " + value;
      }
    }
    for (const auto& [tag, value] : before) {
      if (!after.count(tag)) differ << tag + " removed";
    }
    QCOMPARE(differ, changed);
  }

  // A star or an author is an edit like a title: the file is marked (the red
  // outline, the title's *), leaving it asks, and Reset takes it back.
  void aStarOrAnAuthorIsAnEditLikeATitle() {
    MainWindowFixture w;
    const QStringList files = w.listCopies(kFiles);
    const tessaly::MainControls& c = w.controls();
    c.FileRating->Star[4]->click();
    QVERIFY(w.state().ChangesMade);
    QVERIFY(w.form().isWindowModified());
    QVERIFY(c.SaveWarning->isVisibleTo(&w.form()));
    Type(c.FileAuthors, QStringLiteral("Ann"));
    QTest::mouseClick(c.FileReset, Qt::LeftButton);
    QCOMPARE(c.FileRating->stars(), 0);
    QCOMPARE(c.FileAuthors->text(), QString());
    QVERIFY(!w.form().isWindowModified());

    Type(c.FileAuthors, QStringLiteral("Ann"));
    w.dialogs().answerNo();
    c.FilesFoundList->setCurrentIndex(1);
    QCOMPARE(w.dialogs().questions(), QStringList{"Save Changes to file " + files[0] + "?"});
    QCOMPARE(Exiftool("IFD0:Artist", files[0]), QString());
  }

  // No stars is the rating 0 ("not rated") in every copy; Undo and Redo move
  // the stars with the document.
  void clearingTheStarsLeavesNoRatingInAnyCopy() {
    MainWindowFixture w;
    tessaly::test::TempDir dir;
    const QStringList files = w.listCopies({Tagged(dir, kEverydayCopies)});
    tessaly::StarRating& rating = *w.controls().FileRating;
    const std::map<QString, QString> before = AllTags(files[0]);
    // The rating's last star again clears it.
    rating.Star[1]->click();
    QCOMPARE(rating.stars(), 0);
    w.controls().menuEditUndo->trigger();
    QCOMPARE(rating.stars(), 2);
    w.controls().menuEditRedo->trigger();
    QCOMPARE(rating.stars(), 0);
    QVERIFY(w.form().SaveFile());
    std::map<QString, QString> expected = before;
    for (const char* tag : {"-IFD0:Rating", "-IFD0:RatingPercent", "-XMP-xmp:Rating"}) expected[tag] = "0";
    QCOMPARE(AllTags(files[0]), expected);
  }

  // A box that shows a copy the Exif tag lacks (a rating only XMP holds, a
  // title only IPTC holds) empties that copy when it is emptied.
  void emptyingABoxThatShowsAnotherCopyEmptiesIt() {
    MainWindowFixture w;
    tessaly::test::TempDir dir;
    const QStringList files = w.listCopies({Tagged(dir, "-XMP:Rating=3 -IPTC:ObjectName=Pier")});
    const tessaly::MainControls& c = w.controls();
    QCOMPARE(c.FileRating->stars(), 3);
    QCOMPARE(c.FileTitle->text(), QStringLiteral("Pier"));
    c.FileRating->Star[2]->click();
    c.FileTitle->setFocus();
    c.FileTitle->selectAll();
    QTest::keyClick(c.FileTitle, Qt::Key_Delete);
    c.NodeTree->setFocus();
    QVERIFY(w.state().ChangesMade);
    QVERIFY(w.form().SaveFile());
    QCOMPARE(Exiftool("XMP:Rating", files[0]), QStringLiteral("0"));
    QCOMPARE(Exiftool("IPTC:ObjectName", files[0]), QString());
    QVERIFY2(w.dialogs().messages().isEmpty(), qPrintable(w.dialogs().messages().join('\n')));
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
