// The desktop layer: picture fitting, window placement, the settings store,
// the error box and the help command.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "common/desktop/DesktopErrorReporter.h"
#include "common/desktop/FilePath.h"
#include "common/desktop/Language.h"
#include "common/desktop/Picture.h"
#include "common/desktop/Settings.h"
#include "common/desktop/ShellVerbs.h"
#include "common/desktop/Twips.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporarySettings.h"
#include "support/TestPaths.h"

using namespace tessaly;
using tessaly::test::ScriptedDialogs;
using tessaly::test::TemporarySettings;

class DesktopLayerTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a slot with its table by name: the one ending in _data runs first, then its
  // namesake runs once for each row. Both names must change together.
  void fittedSizeKeepsSmallPicturesAndScalesLargeOnesInside_data();
  void fittedSizeKeepsSmallPicturesAndScalesLargeOnesInside();
  void fitPictureShowsASampleScaledDown();
  void fitPictureReportsAPathThatIsNoPicture();
  void placementIsBroughtBackOntoTheScreen_data();
  void placementIsBroughtBackOntoTheScreen();
  void placementTextThatIsNoPlacementIsRejected_data();
  void placementTextThatIsNoPlacementIsRejected();
  void loadPlacementKeepsTheWindowForAnUnusableSetting();
  void placementSurvivesSaveAndLoad();
  void twipsConvertAtTheScreensResolution();
  void settingsGiveEveryKeysDefaultWhenAbsent();
  void settingsFlagIsTrueOnlyForOne();
  void settingsWrittenAreReadBackByANewStore();
  void errorReporterShowsABoxTitledTessalyWithoutIcon();
  void helpWithoutHelpBookTellsSoUnderTheOwnersCaption();
  void helpBookFolderFollowsTheLanguage_data();
  void helpBookFolderFollowsTheLanguage();
  void shellVerbOnAMissingFileDoesNothing();
  void fileNamesComeBackToTheirBytes_data();
  void fileNamesComeBackToTheirBytes();
  void fitPictureShowsAFileWhoseNameIsNotUtf8();
};

void DesktopLayerTest::fittedSizeKeepsSmallPicturesAndScalesLargeOnesInside_data() {
  QTest::addColumn<QSize>("natural");
  QTest::addColumn<QSize>("box");
  QTest::addColumn<QSize>("shown");
  // Both sides are below the box, so the size is returned as it is: pictures are shrunk but not
  // enlarged.
  QTest::newRow("small stays") << QSize(3000, 2000) << QSize(6000, 6000) << QSize(3000, 2000);
  QTest::newRow("exact fit stays") << QSize(6000, 6000) << QSize(6000, 6000) << QSize(6000, 6000);
  // The width decides: 6000 / 9000 is 2/3, and 6000 high becomes 4000.
  QTest::newRow("landscape") << QSize(9000, 6000) << QSize(6000, 6000) << QSize(6000, 4000);
  QTest::newRow("portrait") << QSize(6000, 9000) << QSize(6000, 6000) << QSize(4000, 6000);
  // Scaled by the smaller ratio, so it never spills over a box that is not square.
  QTest::newRow("landscape too tall for a wide box") << QSize(9000, 8000) << QSize(9000, 6000) << QSize(6750, 6000);
  // The ratios are 2000 / 4000 = 0.5 and 6000 / 5000 = 1.2. The smaller one applies to both sides
  // and gives 2000 x 2500.
  QTest::newRow("portrait too wide for a tall box") << QSize(4000, 5000) << QSize(2000, 6000) << QSize(2000, 2500);
  // An empty size has to come back empty, without a division by its zero sides.
  QTest::newRow("no picture") << QSize(0, 0) << QSize(100, 100) << QSize(0, 0);
}

void DesktopLayerTest::fittedSizeKeepsSmallPicturesAndScalesLargeOnesInside() {
  QFETCH(QSize, natural);
  QFETCH(QSize, box);
  QFETCH(QSize, shown);
  QCOMPARE(FittedSize(natural, box), shown);
}

void DesktopLayerTest::fitPictureShowsASampleScaledDown() {
  const QString sample = QString::fromStdString((test::sourceDir() / "samples" / "sunset.jpg").string());  // 480 x 320
  QLabel box;
  RecordingErrorReporter reporter;
  QVERIFY(FitPicture(box, sample, 240, 240, reporter));
  // Half of 480 x 320: the width limit of 240 gives the factor 0.5, and the label takes the size
  // of the picture, not that of the box.
  QCOMPARE(box.size(), QSize(240, 160));
  QVERIFY(box.hasScaledContents());
  QVERIFY(!box.pixmap().isNull());

  // The same label is used again on purpose. The first call left it small and with scaling on, and
  // a picture that fits must undo both.
  QVERIFY(FitPicture(box, sample, 1000, 1000, reporter));
  QCOMPARE(box.size(), QSize(480, 320));
  QVERIFY(!box.hasScaledContents());
  QVERIFY(reporter.messages.empty());
}

void DesktopLayerTest::fitPictureReportsAPathThatIsNoPicture() {
  QTemporaryDir dir;
  const QString notPicture = dir.filePath(QStringLiteral("notes.jpg"));
  test::writeFileBytes(notPicture.toStdString(), "just some text");
  // A file with the wrong content and a file that does not exist must end the same way: false, one
  // message and an empty label.
  for (const QString& path : {notPicture, dir.filePath(QStringLiteral("missing.jpg"))}) {
    QLabel box;
    // The label starts with a picture, so the null check at the end proves that a failed load
    // clears the old one instead of leaving it beside the wrong file name.
    box.setPixmap(QPixmap(10, 10));
    RecordingErrorReporter reporter;
    QVERIFY(!FitPicture(box, path, 100, 100, reporter));
    QCOMPARE(reporter.messages.size(), size_t(1));
    // The message consists of parts separated by carriage return and line feed; the first is the
    // path exactly as it was passed in.
    QCOMPARE(QString::fromStdString(reporter.messages[0]).section(QStringLiteral("\r\n"), 0, 0), path);
    QVERIFY(box.pixmap().isNull());
  }
}

void DesktopLayerTest::placementIsBroughtBackOntoTheScreen_data() {
  QTest::addColumn<QRectF>("stored");
  QTest::addColumn<QRectF>("placed");
  // A left edge of 20000 lies past the screen's width of 19200, so it goes back to 0. The width of
  // 8000 then fits and is kept.
  QTest::newRow("left beyond the screen") << QRectF(20000, 100, 8000, 6000) << QRectF(0, 100, 8000, 6000);
  // The left edge is on the screen and stays. The window would end at 23000, so its width is cut
  // to 19200 - 15000 = 4200.
  QTest::newRow("too wide") << QRectF(15000, 100, 8000, 6000) << QRectF(15000, 100, 4200, 6000);
  // The position has to be corrected before the size. With top moved to 0 the height is cut to
  // 14400; measured from the old top, 14400 - 15000 would leave a negative height.
  QTest::newRow("top beyond, too high") << QRectF(0, 15000, 8000, 16000) << QRectF(0, 0, 8000, 14400);
  QTest::newRow("on the screen") << QRectF(0, 0, 11655, 8505) << QRectF(0, 0, 11655, 8505);
}

void DesktopLayerTest::placementIsBroughtBackOntoTheScreen() {
  QFETCH(QRectF, stored);
  QFETCH(QRectF, placed);
  // The screen is given in twips, the unit of the stored rectangle. At 96 dots per inch, with 15
  // twips to a pixel, it is 1280 x 960 pixels.
  QCOMPARE(KeepOnScreen(stored, QSizeF(19200, 14400)), placed);
}

void DesktopLayerTest::placementTextThatIsNoPlacementIsRejected_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("one word") << QStringLiteral("window");
  QTest::newRow("three items") << QStringLiteral("0,0,100");
  QTest::newRow("item no number") << QStringLiteral("0,0,wide,100");
  QTest::newRow("empty") << QString();
}

void DesktopLayerTest::placementTextThatIsNoPlacementIsRejected() {
  QFETCH(QString, text);
  // The result is an optional, so a caller can tell unusable text from a placement whose numbers
  // are all zero.
  QVERIFY(!ParsePlacement(text).has_value());
}

void DesktopLayerTest::loadPlacementKeepsTheWindowForAnUnusableSetting() {
  TemporarySettings temp;
  temp.settings().setText(QStringLiteral("ControlForm"), QStringLiteral("window"));
  QWidget window;
  window.setGeometry(30, 40, 300, 200);
  // The last argument is the default for an absent setting. Here a setting exists but cannot be
  // parsed, and the default must not replace it: the window keeps the geometry it had.
  LoadPlacement(window, temp.settings(), QStringLiteral("ControlForm"), QStringLiteral("0,0,11655,8505"));
  QCOMPARE(window.pos(), QPoint(30, 40));
  QCOMPARE(window.size(), QSize(300, 200));
}

void DesktopLayerTest::placementSurvivesSaveAndLoad() {
  TemporarySettings temp;
  QWidget window;
  const Twips twips = Twips::of(window);
  // Nothing is stored yet under this key, so the default given here decides the size. At 96 dots
  // per inch that is 400 x 300 pixels.
  LoadPlacement(window, temp.settings(), QStringLiteral("SlideForm"), QStringLiteral("1500,750,6000,4500"));
  QCOMPARE(window.size(), QSize(twips.toPixels(6000), twips.toPixels(4500)));
  window.resize(twips.toPixels(9000), twips.toPixels(3000));
  SavePlacement(window, temp.settings(), QStringLiteral("SlideForm"));
  // The position is computed from where the window really is, because the desktop may have moved
  // it. The size can be written out, as 9000 and 3000 twips are whole pixels at the usual
  // resolutions: 600 x 200 at 15 twips to a pixel.
  QCOMPARE(temp.stored(QStringLiteral("SlideForm")), QStringLiteral("%1,%2,9000,3000")
                                                         .arg(std::lround(twips.toTwips(window.x())))
                                                         .arg(std::lround(twips.toTwips(window.y()))));
}

void DesktopLayerTest::twipsConvertAtTheScreensResolution() {
  // An inch has 1440 twips, so the pixel count for 1440 equals the resolution.
  QCOMPARE(Twips(96).toPixels(1440), 96);
  QCOMPARE(Twips(96).toPixels(150), 10);
  QCOMPARE(Twips(96).perPixel(), 15.0);
  // 12345 x 120 / 1440 is 1028.75, which shows that the result is rounded to the nearest pixel and
  // not cut off.
  QCOMPARE(Twips(120).toPixels(12345), 1029);
  QCOMPARE(Twips(96).toTwips(10), 150.0);
}

void DesktopLayerTest::settingsGiveEveryKeysDefaultWhenAbsent() {
  // The program folder passed in is what the defaults for Folder and Keywords are built from.
  TemporarySettings temp(QStringLiteral("/opt/tessaly"));
  Settings& s = temp.settings();
  const QList<QPair<QString, QString>> expected{
      {"Folder", "/opt/tessaly"},
      {"SearchWords", ""},
      {"SubFolderScan", "1"},
      {"SearchAllWords", "0"},
      {"SearchWordsWhole", "0"},
      {"SearchRegExp", "0"},
      {"DecodeExif1", "1"},
      {"DecodeMaker", "1"},
      {"DecodeThumb", "1"},
      {"ShowTechnical", "0"},
      {"Keywords", "/opt/tessaly/keywords.txt"},
      {"ControlForm", "0,0,11655,8505"},
      {"SlideForm", "0,0,11655,8505"},
      {"SlideFullscreen", "1"},
      {"SlideResize", "1"},
      {"SlideDetails", "1"},
      {"SlideSecondsPer", "5"},
  };
  // Comparing the counts makes this test fail when a key is added to the store without a row here.
  QCOMPARE(qsizetype(SettingKeys().size()), expected.size());
  for (const auto& [key, value] : expected) {
    QCOMPARE(s.text(key), value);
    // Checked after the read: asking for a default must not write it into the store.
    QVERIFY(!s.contains(key));
  }
}

void DesktopLayerTest::settingsFlagIsTrueOnlyForOne() {
  TemporarySettings temp;
  Settings& s = temp.settings();
  // The default of this key is "1". The empty text therefore also shows that a stored value wins
  // over the default even when it is empty.
  for (const char* text : {"true", "yes", "01", " 1", ""}) {
    s.setText(QStringLiteral("SubFolderScan"), QLatin1String(text));
    QVERIFY2(!s.flag(QStringLiteral("SubFolderScan")), text);
  }
  s.setText(QStringLiteral("SubFolderScan"), QStringLiteral("1"));
  QVERIFY(s.flag(QStringLiteral("SubFolderScan")));
}

void DesktopLayerTest::settingsWrittenAreReadBackByANewStore() {
  TemporarySettings temp;
  temp.settings().setFlag(QStringLiteral("DecodeThumb"), false);
  temp.settings().setText(QStringLiteral("SearchWords"), QStringLiteral("sunset, beach"));
  // A second store has to find the values, so they must have left the first one's memory.
  Settings& again = temp.reopen();
  QCOMPARE(again.text(QStringLiteral("DecodeThumb")), QStringLiteral("0"));
  QCOMPARE(again.text(QStringLiteral("SearchWords")), QStringLiteral("sunset, beach"));
  QCOMPARE(temp.stored(QStringLiteral("DecodeThumb")), QStringLiteral("0"));
  // The end of the path is pinned as well, since settings saved earlier would no longer be found
  // under another name.
  QVERIFY(temp.iniFile().endsWith(QStringLiteral("Korvane/Tessaly.ini")));
}

void DesktopLayerTest::errorReporterShowsABoxTitledTessalyWithoutIcon() {
  ScriptedDialogs dialogs;
  DesktopErrorReporter reporter(dialogs);
  PendingFailure failure;
  failure.raise(kFailureFormat, "Not a JPEG file");
  reporter.ReportError("", failure);
  QCOMPARE(dialogs.shown().size(), size_t(1));
  // The context is empty, yet its line break stays, so the text begins with one. Then come the
  // failure's number, a separator and its description.
  QCOMPARE(dialogs.shown()[0].text, QStringLiteral("\r\n-2147221503 : Not a JPEG file"));
  QCOMPARE(dialogs.shown()[0].title, QStringLiteral("Tessaly"));
  QCOMPARE(dialogs.shown()[0].icon, Dialogs::Icon::None);
}

void DesktopLayerTest::helpWithoutHelpBookTellsSoUnderTheOwnersCaption() {
  QTemporaryDir emptyProgramFolder;
  ScriptedDialogs dialogs;
  QWidget owner;
  owner.setWindowTitle(QStringLiteral("Tessaly File Properties"));
  // The folder holds no help, so the call ends in a message box instead of opening a book.
  ShowHelp(&owner, emptyProgramFolder.path(), dialogs);
  QCOMPARE(dialogs.shown().size(), size_t(1));
  QCOMPARE(dialogs.shown()[0].text,
           QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
  QCOMPARE(dialogs.shown()[0].title, QStringLiteral("Tessaly File Properties"));
  QCOMPARE(dialogs.shown()[0].icon, Dialogs::Icon::Information);
}

void DesktopLayerTest::helpBookFolderFollowsTheLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("folder");
  QTest::newRow("German") << "de" << "help/de";
  QTest::newRow("French") << "fr" << "help/fr";
  QTest::newRow("Spanish") << "es" << "help/es";
  QTest::newRow("English") << "" << "help";
  // This row relies on the program's own help folder having no subfolder of that name.
  QTest::newRow("a language without a book") << "xx" << "help";
}

void DesktopLayerTest::helpBookFolderFollowsTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, folder);
  const QString data = QString::fromStdString(test::binDir().string());
  QCOMPARE(HelpFolder(data, language), QDir(data).filePath(folder));
  // A language folder without its contents page is no book: the English one is shown.
  QTemporaryDir programFolder;
  // The language folder is created but stays empty, so a check for the folder alone would wrongly
  // choose it. The English folder has no contents page here either and is still returned, being
  // the last resort.
  QVERIFY(QDir(programFolder.path()).mkpath(QStringLiteral("help/") + language));
  QCOMPARE(HelpFolder(programFolder.path(), language), QDir(programFolder.path()).filePath(QStringLiteral("help")));
}

void DesktopLayerTest::shellVerbOnAMissingFileDoesNothing() {
  QTemporaryDir dir;
  // A file that has gone is no failure of the desktop: nothing happens, nothing is to be said.
  QVERIFY(RunShellVerb(dir.filePath(QStringLiteral("gone.jpg")), nullptr, QStringLiteral("Open")));
  QVERIFY(RunShellVerb(dir.filePath(QStringLiteral("gone.jpg")), nullptr, QStringLiteral("Properties")));
  // Without a file manager on the session bus the properties cannot be shown, and the caller learns it.
  const QString file = dir.filePath(QStringLiteral("a.jpg"));
  test::writeFileBytes(file.toStdString(), "x");
  QDBusConnection bus = QDBusConnection::sessionBus();
  // A service that can be activated counts like a running one, because the bus would start it on
  // demand and the call below could then succeed.
  if (bus.isConnected() && bus.interface() &&
      (bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.FileManager1")) ||
       bus.interface()->activatableServiceNames().value().contains(QStringLiteral("org.freedesktop.FileManager1"))))
    QSKIP("this desktop has a file manager");
  QVERIFY(!RunShellVerb(file, nullptr, QStringLiteral("Properties")));
}

void DesktopLayerTest::fileNamesComeBackToTheirBytes_data() {
  // How a byte that is not part of a UTF-8 character is kept in the name's text.
  auto kept = [](int byte) { return QString(QChar(char16_t(0xDC00 + byte))); };
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("shown");
  QTest::newRow("ASCII") << QByteArray("/photos/a.jpg") << QStringLiteral("/photos/a.jpg");
  QTest::newRow("UTF-8") << QByteArray("/photos/caf\xc3\xa9.jpg") << QStringLiteral("/photos/caf\u00e9.jpg");
  QTest::newRow("Latin-1 byte") << QByteArray("/photos/caf\xe9.jpg")
                                << QStringLiteral("/photos/caf") + kept(0xE9) + QStringLiteral(".jpg");
  QTest::newRow("stray continuation") << QByteArray("\x80x") << kept(0x80) + QStringLiteral("x");
  // Both bytes of the unfinished character are kept, one code unit for each, so none is lost on
  // the way back.
  QTest::newRow("cut sequence at the end") << QByteArray("a\xe2\x82") << QStringLiteral("a") + kept(0xE2) + kept(0x82);
  // Decoded leniently, these two bytes would be a plain slash. They would come back as one byte
  // and put a path separator into the name.
  QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << kept(0xC0) + kept(0xAF);
  // Decoded leniently, these three bytes would give U+DCE9, the very unit that stands for the
  // single byte 0xE9. Two different names would then share one text.
  QTest::newRow("encoded surrogate") << QByteArray("\xed\xb3\xa9") << kept(0xED) + kept(0xB3) + kept(0xA9);
  // In UTF-16 this character is the pair D83D DCF7. Its second half looks like a kept byte 0xF7,
  // so the way back has to take the pair as a whole.
  QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x93\xb7.jpg") << QStringLiteral("\U0001F4F7.jpg");
}

void DesktopLayerTest::fileNamesComeBackToTheirBytes() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, shown);
  QCOMPARE(FilePathText(bytes.toStdString()), shown);
  QCOMPARE(QByteArray::fromStdString(FilePathBytes(shown)), bytes);
  // The URL must carry the original bytes, %E9 for the Latin-1 row, and not an encoding of the
  // surrogate. The slash is exempt from escaping because it separates folders.
  QCOMPARE(FileUrl(QStringLiteral("/a b/%1").arg(shown)).toEncoded(),
           QByteArray("file:///a%20b/") + bytes.toPercentEncoding("/"));
}

void DesktopLayerTest::fitPictureShowsAFileWhoseNameIsNotUtf8() {
  QTemporaryDir dir;
  // The name is built as bytes, since a QString could not hold the single byte 0xE9 without the
  // conversion being tested.
  const std::string name = dir.path().toStdString() + "/caf\xe9.jpg";
  QFile sample(QString::fromStdString((test::sourceDir() / "samples" / "sunset.jpg").string()));
  QVERIFY(sample.open(QIODevice::ReadOnly));
  test::writeFileBytes(name, sample.readAll().toStdString());
  QLabel box;
  RecordingErrorReporter reporter;
  // The picture fits into the box, so the natural size below shows that this very file was found
  // and decoded.
  QVERIFY(FitPicture(box, FilePathText(name), 1000, 1000, reporter));
  QCOMPARE(box.size(), QSize(480, 320));
  QVERIFY(reporter.messages.empty());
}

// Creates the QApplication that the labels and windows need, then runs the private slots.
QTEST_MAIN(DesktopLayerTest)
#include "DesktopLayerTest.moc"
