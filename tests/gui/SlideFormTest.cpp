// The slide show window: stepping round the list, pausing, the key help, the
// description line and how the show ends.
#include <sys/stat.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "common/Dom.h"
#include "common/desktop/Settings.h"
#include "slideshow/SlideDetails.h"
#include "slideshow/SlideForm.h"
#include "support/JpegBuilder.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporarySettings.h"
#include "support/TestPaths.h"

using namespace tessaly;
using tessaly::test::JpegBuilder;
using tessaly::test::TiffBuilder;

namespace {

// Drives the slide show window with timer ticks, keys and clicks, and checks which file it lands
// on, what it writes over the picture and what it hands back when it ends. Tests mostly call
// start(), which builds the form, listens for its end and runs the show, and then send input.
// Message boxes go to scripted dialogs, so an empty record there proves that a file was passed
// over silently. The description line is tested both on hand-written documents and on real JPEG
// files shown in the window.
const QString kHelp = QStringLiteral(
    "Press ESC or click the image to exit show,\nleft/right arrow to skip slides,\nspace to pause/unpause.");
// The example line: title Beach, taken 14 May 2006 14:22:10, 2048 x 1536, model M1.
const QString kExampleLine = QStringLiteral("\"Beach\" -- Sunday, May 14, 2006 2:22:10 PM -- 2048X1536 -- M1");

// Encodes a picture of one colour in memory, so tests know its exact pixel size without a sample
// file.
QByteArray JpegPicture(int width, int height, Qt::GlobalColor color = Qt::darkCyan) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes;
}

// A picture that decodes, with an Exif block in front of its own segments.
std::string JpegWithExif(const TiffBuilder& tiff, int width = 64, int height = 48) {
  const QByteArray picture = JpegPicture(width, height);
  // The builder supplies the start of the file, so the first two bytes of the encoded picture, its
  // own start marker, are dropped; otherwise there would be two.
  return JpegBuilder().exif(tiff).raw(picture.mid(2).toStdString()).bytes();
}

// The Exif block of the example: title, date taken, pixel size and model.
TiffBuilder ExampleTiff(const std::string& taken = "2006:05:14 14:22:10", const std::string& digitised = "") {
  TiffBuilder tiff;
  const auto ifd0 = tiff.directory();
  const auto exif = tiff.directory();
  // The title is stored as UTF-16 bytes, and the two zero bytes are its terminating character.
  tiff.at(ifd0).ascii(0x0110, "M1").pointer(0x8769, exif).bytes(0x9C9B, test::utf16(u"Beach", false) + '\0' + '\0');
  tiff.at(exif).ascii(0x9003, taken);
  // An empty argument leaves the tag out altogether, which is a different case from a date made of
  // blanks.
  if (!digitised.empty()) tiff.at(exif).ascii(0x9004, digitised);
  tiff.at(exif).shorts(0xA002, {2048}).shorts(0xA003, {1536});
  return tiff;
}

// A document as the reader writes one, with the given IFD0 and Exif entries.
XmlDocument Document(const QString& ifd0, const QString& exif) {
  XmlDocument doc;
  // Set before loading, so that values made of blanks alone, like the title of three spaces, are
  // not dropped by the parser.
  doc.setPreserveWhiteSpace(true);
  const QString text = QStringLiteral(
                           "<JPEG d=\"1\" folder=\"\" fileName=\"x.jpg\">\r\n<Exif id=\"FFE1\" byteSeq=\"II\" "
                           "d=\"7\">\r\n%1<IFDE d=\"2\">%2</IFDE></Exif>\r\n<IMG offset=\"1\" length=\"1\" "
                           "d=\"1\"></IMG></JPEG>")
                           .arg(ifd0, exif);
  // A document that does not parse is a mistake in the test itself, so the whole run stops instead
  // of one row failing.
  if (!doc.loadXML(text.toStdString())) qFatal("test document does not parse");
  return doc;
}

// The text goes in unescaped, so callers must not pass markup characters. Filling all three places
// in one arg() call keeps a percent sign in the text from being taken for a placeholder.
QString Entry(const char* tag, const char* type, const QString& text) {
  return QStringLiteral("<IFD id=\"%1\" d=\"%2\">%3</IFD>\r\n").arg(QLatin1String(tag), QLatin1String(type), text);
}

// Counts how often a window is shown.
class ShowCounter : public QObject {
 public:
  int shows = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    // The base class answers false, so the window still gets the event and behaves as it would
    // without the counter.
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

class SlideFormTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<test::TemporarySettings> settings_;
  std::unique_ptr<test::ScriptedDialogs> dialogs_;
  // Becomes null when the form is deleted, so a test can still ask about a show that has ended.
  QPointer<SlideForm> form_;
  // Stays empty until showEnded arrives, which tells "ended at 0" from "never ended".
  std::optional<int> endedAt_;

  QString file(const std::string& name) const { return QString::fromStdString((*dir_ / name).string()); }
  // Writes the picture into the test's folder and returns its full path, ready for a file list.
  QString writePicture(const std::string& name, int width = 64, int height = 48) {
    const QByteArray bytes = JpegPicture(width, height);
    test::writeFileBytes(*dir_ / name, bytes.toStdString());
    return file(name);
  }
  QStringList threePictures() { return {writePicture("a.jpg"), writePicture("b.jpg"), writePicture("c.jpg")}; }

  // Connects to showEnded before the show runs, so that an end during SlideShow() is not missed.
  // The form has no parent and belongs to the test: cleanup() deletes it, and a test that starts a
  // second show has to delete the first one itself.
  SlideForm& start(const QStringList& files, int index, bool fullScreen, bool resize, bool details, int seconds) {
    form_ = new SlideForm(files, index, settings_->settings(), *dialogs_);
    connect(form_, &SlideForm::showEnded, this, [this](int last) { endedAt_ = last; });
    form_->SlideShow(fullScreen, resize, details, seconds);
    return *form_;
  }
  // Found by object name, as are the labels below; renaming the object in the form would make this
  // dereference a null pointer.
  QTimer& timer() { return *form_->findChild<QTimer*>(QStringLiteral("Timer1")); }
  QLabel& label(const char* name) { return *form_->findChild<QLabel*>(QLatin1String(name)); }
  // Fires the timer's signal at once, so no test waits for real seconds. It is called by name
  // because timeout is a private signal that cannot be emitted from outside.
  void tick() { QMetaObject::invokeMethod(&timer(), "timeout"); }
  // A key pressed and released on the show's window.
  void key(Qt::Key k) { QTest::keyClick(form_.data(), k); }

 private slots:
  // The expected dates have English weekday names and AM/PM, so the default locale must not depend
  // on the machine.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void init() {
    dir_ = std::make_unique<test::TempDir>();
    settings_ = std::make_unique<test::TemporarySettings>();
    dialogs_ = std::make_unique<test::ScriptedDialogs>();
    endedAt_.reset();
  }
  void cleanup() {
    // Deleting through the pointer does nothing when the form is already gone.
    delete form_.data();
    // Carries out deletions that are still queued, so that nothing left from this show reaches
    // into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void stepsRoundTheListBothWays() {
    const QStringList files = threePictures();
    SlideForm& form = start(files, 2, false, true, false, 3);
    QCOMPARE(form.currentFile(), files[2]);
    QCOMPARE(form.windowTitle(), files[2]);
    QVERIFY(timer().isActive());
    // Seconds become milliseconds: 3 gives 3000.
    QCOMPARE(timer().interval(), 3000);

    tick();  // after the last entry comes the first
    QCOMPARE(form.index(), 0);
    QCOMPARE(form.windowTitle(), files[0]);
    key(Qt::Key_Left);  // before the first comes the last
    QCOMPARE(form.index(), 2);
    QVERIFY(timer().isActive());
    key(Qt::Key_Right);
    QCOMPARE(form.index(), 0);
    QVERIFY(dialogs_->shown().empty());
  }

  void zeroSecondsStepsOnlyByHand() {
    const QStringList files = threePictures();
    SlideForm& form = start(files, 0, false, true, false, 0);
    QVERIFY(!timer().isActive());
    // Without a running timer there is nothing to pause, so Space must neither start it nor mark
    // the show as paused.
    key(Qt::Key_Space);
    QVERIFY(!timer().isActive());
    QVERIFY(!form.paused());
    QCOMPARE(form.windowTitle(), files[0]);
    key(Qt::Key_Right);
    QCOMPARE(form.index(), 1);
    QVERIFY(!timer().isActive());
  }

  void secondsBeyondTheOldTimerLimitWork() {
    // The old timer took at most 32 seconds; a day is the longest slide now.
    start(threePictures(), 0, false, true, false, 86400);
    QVERIFY(timer().isActive());
    // 86,400,000 milliseconds still fit in a 32-bit int, whose limit is 2,147,483,647.
    QCOMPARE(timer().interval(), 86400 * 1000);
  }

  void missingFilesArePassedOverInTheDirectionOfTravel() {
    // The entry in the middle is only a path; no such file is written.
    const QStringList files = {writePicture("a.jpg"), file("gone.jpg"), writePicture("c.jpg")};
    SlideForm& form = start(files, 0, false, true, false, 5);
    // From 0 the next entry, 1, is missing, so the show goes on to 2.
    tick();
    QCOMPARE(form.currentFile(), files[2]);
    key(Qt::Key_Left);  // back past the missing one, not forward to where the show was
    QCOMPARE(form.currentFile(), files[0]);
    key(Qt::Key_Right);
    QCOMPARE(form.currentFile(), files[2]);
    QVERIFY(dialogs_->shown().empty());
  }

  void aShowWithNothingToShowEndsWithAMessage_data() {
    QTest::addColumn<bool>("empty");
    QTest::newRow("empty list") << true;
    QTest::newRow("no listed file exists") << false;
  }
  void aShowWithNothingToShowEndsWithAMessage() {
    QFETCH(bool, empty);
    const QStringList files = empty ? QStringList() : QStringList{file("gone1.jpg"), file("gone2.jpg")};
    // Does the work of start() by hand, because the counter has to be installed between building
    // the form and running the show.
    form_ = new SlideForm(files, 0, settings_->settings(), *dialogs_);
    connect(form_, &SlideForm::showEnded, this, [this](int last) { endedAt_ = last; });
    ShowCounter counter;
    form_->installEventFilter(&counter);
    form_->SlideShow(true, true, true, 5);
    QCOMPARE(dialogs_->messages(), QStringList{QStringLiteral("There are no pictures to show.")});
    // No empty (full-screen) window comes up before the message.
    QCOMPARE(counter.shows, 0);
    // The form may have been deleted or only hidden; both count as ended.
    QVERIFY(form_.isNull() || !form_->isVisible());
    QVERIFY(!endedAt_);  // nothing was shown, so nothing is selected
  }

  void descriptionLine_data() {
    QTest::addColumn<QString>("ifd0");
    QTest::addColumn<QString>("exif");
    QTest::addColumn<QString>("line");
    // Entries are built once and combined by the rows, so each row shows just what it leaves out
    // or spoils.
    const QString title = Entry("9C9B", "11", QStringLiteral("Beach"));
    const QString model = Entry("0110", "2", QStringLiteral("M1"));
    const QString size = Entry("A002", "3", QStringLiteral("2048")) + Entry("A003", "3", QStringLiteral("1536"));
    const QString taken = Entry("9003", "2", QStringLiteral("2006:05:14 14:22:10"));
    QTest::newRow("the example") << title + model << taken + size << kExampleLine;
    // The blank date keeps its colons but has no digits. It must count as absent, or the digitised
    // date would never be used.
    QTest::newRow("blank date taken falls back to the digitised date")
        << model
        << Entry("9003", "2", QStringLiteral("    :  :     :  :  ")) +
               Entry("9004", "2", QStringLiteral("2006:05:15 08:00:00"))
        << QStringLiteral("Monday, May 15, 2006 8:00:00 AM -- M1");
    QTest::newRow("a zero date is left out")
        << title + model << Entry("9003", "2", QStringLiteral("0000:00:00 00:00:00")) + size
        << QStringLiteral("\"Beach\" -- 2048X1536 -- M1");
    QTest::newRow("a blank title gets no quotes") << Entry("9C9B", "11", QStringLiteral("   ")) + model << taken
                                                  << QStringLiteral("Sunday, May 14, 2006 2:22:10 PM -- M1");
    // With one dimension missing there is no "X", but the " -- " after the title remains.
    QTest::newRow("height without width keeps its separator")
        << title << Entry("A003", "3", QStringLiteral("1536")) << QStringLiteral("\"Beach\" -- 1536");
    QTest::newRow("no Exif entries") << QString() << QString() << QString();
  }
  void descriptionLine() {
    QFETCH(QString, ifd0);
    QFETCH(QString, exif);
    QFETCH(QString, line);
    QCOMPARE(SlideDetailsLine(Document(ifd0, exif), QLocale()), line);
  }

  void exifDates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("date and time") << "2006:05:14 14:22:10"
                                   << "Sunday, May 14, 2006 2:22:10 PM";
    QTest::newRow("date only is midnight") << "2006:05:14"
                                           << "Sunday, May 14, 2006 12:00:00 AM";
    // The form is right but February has no day 30, so the text must come out empty and not roll
    // over into March.
    QTest::newRow("no such day") << "2006:02:30 10:00:00"
                                 << "";
    QTest::newRow("no such hour") << "2006:05:14 25:00:00"
                                  << "";
    QTest::newRow("zeros of an unset clock") << "0000:00:00 00:00:00"
                                             << "";
    QTest::newRow("not a date") << "yesterday"
                                << "";
  }
  void exifDates() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The plain QLocale() is the default set in initTestCase().
    QCOMPARE(ExifDateText(text, QLocale()), shown);
  }

  void detailsLineOverThePictureFromTheFile() {
    test::writeFileBytes(*dir_ / "beach.jpg", JpegWithExif(ExampleTiff()));
    SlideForm& form = start({file("beach.jpg")}, 0, false, true, true, 5);
    QCOMPARE(form.details(), kExampleLine);
    QLabel& details = label("FileDetails");
    QCOMPARE(details.text(), kExampleLine);
    QVERIFY(details.isVisible());
    QCOMPARE(details.width(), form.width());
    const QRect picture = label("Image1").geometry();
    // The show was started with resizing on, yet a small picture keeps its natural size: fitting
    // only shrinks.
    QCOMPARE(picture.size(), QSize(64, 48));
    // Centred in the area below the line.
    const int area = form.height() - details.height();
    // For example, a window 300 high with a line of 20 leaves an area of 280, so the picture's top
    // is at 20 + (280 - 48) / 2 = 136.
    QCOMPARE(picture.top(), details.height() + (area - 48) / 2);
    QCOMPARE(picture.left(), (form.width() - 64) / 2);
  }

  void blankDateTakenShowsTheDigitisedDate() {
    // Both dates are in the file, so this takes the fallback through the reader as well as the
    // formatter.
    test::writeFileBytes(*dir_ / "beach.jpg", JpegWithExif(ExampleTiff("    :  :     :  :  ", "2006:05:15 08:00:00")));
    SlideForm& form = start({file("beach.jpg")}, 0, false, true, true, 5);
    QCOMPARE(form.details(), QStringLiteral("\"Beach\" -- Monday, May 15, 2006 8:00:00 AM -- 2048X1536 -- M1"));
  }

  void withoutExifTheLineHidesAndThePictureUsesTheWholeWindow() {
    SlideForm& form = start({writePicture("plain.jpg")}, 0, false, true, true, 5);
    QVERIFY(form.details().isEmpty());
    QVERIFY(!label("FileDetails").isVisible());
    // No line means no space kept for it; the picture is centred over the full height.
    QCOMPARE(label("Image1").geometry().top(), (form.height() - 48) / 2);
  }

  void largePictures_data() {
    QTest::addColumn<bool>("resize");
    QTest::newRow("fitted") << true;
    QTest::newRow("natural size") << false;
  }
  void largePictures() {
    QFETCH(bool, resize);
    // The picture is four times as wide as it is high, so a window 400 wide would show it at 400 x
    // 100 when fitted.
    SlideForm& form = start({writePicture("wide.jpg", 1600, 400)}, 0, false, resize, false, 5);
    const QRect picture = label("Image1").geometry();
    if (resize) {
      // Wide and short in a window of 4:3: the width decides, and all of it is inside.
      QCOMPARE(picture.width(), form.width());
      QVERIFY(picture.height() <= form.height());
      QCOMPARE(picture.top(), (form.height() - picture.height()) / 2);
    } else {
      QCOMPARE(picture.size(), QSize(1600, 400));
      // Negative when the picture is wider than the window: at a width of 400 it is (400 - 1600) /
      // 2 = -600, so both sides are cut off equally.
      QCOMPARE(picture.left(), (form.width() - 1600) / 2);
    }
    QVERIFY(dialogs_->shown().empty());
  }

  // Files that are no JPEG pictures (whatever their names), cannot be read or
  // are no regular files are passed over without a box, both ways round.
  void filesItCannotShowArePassedOver() {
    const QString good = writePicture("good.jpg", 30, 20);
    test::writeFileBytes(*dir_ / "text.jpg", "no picture in here");
    QImage png(8, 8, QImage::Format_RGB32);
    png.fill(Qt::red);
    QVERIFY(png.save(file("png.jpg"), "PNG"));
    // Opening a named pipe for reading waits until something writes to it, so the show has to
    // recognise it without such an open or this test would hang.
    QCOMPARE(::mkfifo((*dir_ / "pipe.jpg").c_str(), 0600), 0);
    const QStringList files = {good, file("text.jpg"), file("png.jpg"), file("pipe.jpg"), writePicture("last.jpg")};
    // Runs with fitting and with natural size, since both must skip the same files.
    for (int resize : {1, 0}) {
      SlideForm& form = start(files, 0, false, resize == 1, true, 5);
      // One key press has to pass over entries 1, 2 and 3 to reach 4.
      key(Qt::Key_Right);
      QCOMPARE(form.currentFile(), files[4]);
      key(Qt::Key_Left);
      QCOMPARE(form.currentFile(), files[0]);
      QVERIFY(dialogs_->shown().empty());
      // The next round starts a new form, and form_ can hold only one.
      delete form_.data();
    }
  }

  void thePointerHidesOverAFullScreenShowUntilItMoves() {
    SlideForm& form = start(threePictures(), 0, true, true, false, 5);
    // Hiding happens after a delay, so the check is repeated until it holds or times out.
    QTRY_COMPARE(form.cursor().shape(), Qt::BlankCursor);
    QTest::mouseMove(&form, QPoint(20, 20));
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
    // The move only brings the pointer back for a while; the delay starts again.
    QTRY_COMPARE(form.cursor().shape(), Qt::BlankCursor);
  }

  void thePointerStaysOverAShowInAWindow() {
    SlideForm& form = start(threePictures(), 0, false, true, false, 5);
    // Waits longer than the full-screen delay, so a pointer that was going to hide would be hidden
    // by now.
    QTest::qWait(SlideForm::kPointerShownMs + 300);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
  }

  void theWeekdayIsShownOnce_data() {
    QTest::addColumn<QString>("locale");
    for (const char* name : {"en_US", "de_DE", "ja_JP", "hu_HU"}) QTest::newRow(name) << QString::fromLatin1(name);
  }
  void theWeekdayIsShownOnce() {
    QFETCH(QString, locale);
    const QLocale l(locale);
    const QString shown = ExifDateText(QStringLiteral("2005:09:25 10:00:00"), l);
    // Day 7 is Sunday in Qt's numbering, and 25 September 2005 was a Sunday.
    QCOMPARE(shown.count(l.dayName(7, QLocale::LongFormat)), 1);
    // Catches a short weekday put in front of the long form, as in "Sun Sunday, ...".
    QVERIFY2(!shown.startsWith(l.dayName(7, QLocale::ShortFormat) + QLatin1Char(' ')), qPrintable(shown));
  }

  void pauseMark_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("full screen, details off") << true;
    QTest::newRow("window") << false;
  }
  void pauseMark() {
    QFETCH(bool, fullScreen);
    const QStringList files = threePictures();
    SlideForm& form = start(files, 1, fullScreen, true, false, 5);
    QLabel& details = label("FileDetails");
    QVERIFY(!details.isVisible());

    key(Qt::Key_Space);
    QVERIFY(form.paused());
    QVERIFY(!timer().isActive());
    // In full screen the mark goes into the details label, which appears for it even with details
    // off; in a window it is added to the title and the label stays hidden.
    if (fullScreen) {
      QVERIFY(form.isFullScreen());
      QCOMPARE(details.text(), QStringLiteral(" (paused)"));
      QVERIFY(details.isVisible());
    } else {
      QCOMPARE(form.windowTitle(), files[1] + QStringLiteral(" (paused)"));
      QVERIFY(!details.isVisible());
    }

    key(Qt::Key_Space);
    QVERIFY(timer().isActive());
    QVERIFY(!details.isVisible());
    QCOMPARE(form.windowTitle(), files[1]);

    key(Qt::Key_Space);
    key(Qt::Key_Right);  // stepping ends a pause
    QVERIFY(timer().isActive());
    // The step still counts: the show moves from 1 to 2 as the pause ends.
    QCOMPARE(form.index(), 2);
  }

  void otherKeysShowTheHelpOnce() {
    const QStringList files = threePictures();
    // With zero seconds no tick can change the index, so it moves by keys alone.
    SlideForm& form = start(files, 0, false, true, false, 0);
    key(Qt::Key_A);
    QCOMPARE(dialogs_->shown().size(), size_t(1));
    QCOMPARE(dialogs_->shown()[0].text, kHelp);
    QCOMPARE(dialogs_->shown()[0].title, QStringLiteral("Tessaly"));

    // The Enter that closes the box is pressed in the box and released here.
    QTest::keyRelease(&form, Qt::Key_Return);
    QCOMPARE(dialogs_->shown().size(), size_t(1));
    // The release above used up the one key event that is ignored after a box, so this key steps
    // as usual.
    key(Qt::Key_Right);
    QCOMPARE(form.index(), 1);

    // A box closed with the mouse leaves the next key to be swallowed.
    key(Qt::Key_B);
    key(Qt::Key_Right);
    // The first key after the box was swallowed: the index stays at 1 and no further box appears.
    QCOMPARE(form.index(), 1);
    QCOMPARE(dialogs_->shown().size(), size_t(2));
  }

  void aReleaseWithoutItsPressIsNoCommand() {
    // The Enter that pressed the options dialog's OK is released over the show.
    SlideForm& form = start(threePictures(), 0, false, true, false, 0);
    // Commands need a press seen by this window; a lone release must neither open the help nor
    // step.
    QTest::keyRelease(&form, Qt::Key_Return);
    QTest::keyRelease(&form, Qt::Key_Right);
    QVERIFY(dialogs_->shown().empty());
    QCOMPARE(form.index(), 0);
  }

  void endingSelectsTheLastShownFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("click on the picture") << "picture";
    QTest::newRow("click on the window") << "window";
  }
  void endingSelectsTheLastShownFile() {
    QFETCH(QString, how);
    SlideForm& form = start(threePictures(), 0, false, false, false, 5);
    // Moves off the starting file, so that the expected 1 cannot be confused with the index the
    // show began at.
    key(Qt::Key_Right);
    if (how == QLatin1String("esc")) {
      key(Qt::Key_Escape);
    } else if (how == QLatin1String("picture")) {
      QLabel& picture = label("Image1");
      // The picture is a widget of its own, so a click on it takes another route than a click on
      // the window around it.
      QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.rect().center());
    } else {
      // A point in the corner, outside the small centred picture.
      QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(2, 2));
    }
    QCOMPARE(endedAt_, std::optional<int>(1));
    QVERIFY(form_.isNull() || !form_->isVisible());
    // If the form outlives the show, its timer must have stopped, or it would go on stepping while
    // hidden.
    if (form_) QVERIFY(!timer().isActive());
  }

  void theWindowKeepsItsPlacement_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("window") << false;
    QTest::newRow("full screen") << true;
  }
  void theWindowKeepsItsPlacement() {
    QFETCH(bool, fullScreen);
    // Left, top, width and height in twips; at 15 to the pixel this is 10, 20, 400 and 300.
    settings_->settings().setText(QStringLiteral("SlideForm"), QStringLiteral("150,300,6000,4500"));
    SlideForm& form = start(threePictures(), 0, fullScreen, true, false, 5);
    // 15 twips to the pixel on the test screen.
    QCOMPARE(fullScreen ? form.geometry() : QRect(form.pos(), form.size()),
             fullScreen ? form.screen()->geometry() : QRect(10, 20, 400, 300));
    // Ending the show is what writes the placement back, so the stored text is read only after
    // this.
    key(Qt::Key_Escape);
    // A full-screen show stores the normal window's placement, not the screen's.
    QCOMPARE(settings_->stored(QStringLiteral("SlideForm")), QStringLiteral("150,300,6000,4500"));
  }
};

QTEST_MAIN(SlideFormTest)
#include "SlideFormTest.moc"
