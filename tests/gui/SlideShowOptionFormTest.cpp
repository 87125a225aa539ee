// The slide show options dialog: its settings, and OK starting the show.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "common/desktop/Settings.h"
#include "slideshow/SlideForm.h"
#include "slideshow/SlideShow.h"
#include "slideshow/SlideShowOptionForm.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporarySettings.h"
#include "support/TestPaths.h"

using namespace tessaly;

// Drives the slide show options dialog and the show it starts through their widgets, on temporary
// settings and two small JPEG files made anew for each run. open() hands OpenSlideShow callbacks
// that read files_ and current_ when asked, slideShowStarted fills show_, and the end callback
// fills endedAt_. Tests set controls found by object name, press a button or key, then check the
// show or the stored text. open() has to come before control() and click(), and a started show
// before showTimer(), because these dereference guarded pointers.
class SlideShowOptionFormTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::TempDir> dir_;
  std::unique_ptr<test::TemporarySettings> settings_;
  std::unique_ptr<test::ScriptedDialogs> dialogs_;
  QStringList files_;
  // QPointer turns null once its object is destroyed, which is how the tests see that the dialog
  // or the show is gone.
  QPointer<SlideShowOptionForm> form_;
  QPointer<SlideForm> show_;
  int current_ = 0;                 // the list's selected entry, read at OK
  std::optional<QString> endedAt_;  // the file the show ended on

  // form_ follows the latest dialog only, so a test that opens a second one gets rid of the first
  // beforehand. The returned reference is good only while that dialog lives.
  SlideShowOptionForm& open(int current = 0) {
    current_ = current;
    form_ = OpenSlideShow(
        [this] {
          // Built afresh on each call, so a test can change files_ or current_ after open() and
          // the dialog meets the new values.
          return SlideList{files_, current_};
        },
        settings_->settings(), *dialogs_, nullptr, [this](const QString& last) { endedAt_ = last; });
    // show_ stays null until the signal arrives, so a null show_ after closing means that no show
    // was started.
    connect(form_, &SlideShowOptionForm::slideShowStarted, this, [this](SlideForm* f) { show_ = f; });
    return *form_;
  }
  template <class T>
  T& control(const char* name) {
    // Name and type must both match a child of the dialog, since the result is dereferenced
    // without a check.
    return *form_->findChild<T*>(QLatin1String(name));
  }
  void click(const char* button) { QTest::mouseClick(&control<QPushButton>(button), Qt::LeftButton); }
  QTimer& showTimer() { return *show_->findChild<QTimer*>(QStringLiteral("Timer1")); }
  // The dialog and a closed show go away on the next turn of the event loop.
  static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

 private slots:
  // Qt Test runs this before each test function and each data row, so stored settings never carry
  // over from one row to the next.
  void init() {
    dir_ = std::make_unique<test::TempDir>();
    settings_ = std::make_unique<test::TemporarySettings>();
    dialogs_ = std::make_unique<test::ScriptedDialogs>();
    files_.clear();
    for (const char* name : {"a.jpg", "b.jpg"}) {
      const QString path = QString::fromStdString((*dir_ / name).string());
      QImage image(32, 24, QImage::Format_RGB32);
      image.fill(Qt::darkGreen);
      QVERIFY(image.save(path, "JPEG"));
      files_ << path;
    }
    endedAt_.reset();
  }
  // Runs after a failed check too. Either pointer may already be null here, and deleting null does
  // nothing.
  void cleanup() {
    delete form_.data();
    delete show_.data();
    flushDeletes();
  }

  void firstUseChecksAllThreeAndFiveSeconds() {
    SlideShowOptionForm& form = open();
    QCOMPARE(form.windowTitle(), QStringLiteral("Slide Show Options"));
    QVERIFY(!form.isModal());
    QVERIFY(control<QCheckBox>("FullscreenOpt").isChecked());
    QVERIFY(control<QCheckBox>("ResizeOpt").isChecked());
    QVERIFY(control<QCheckBox>("DetailsOpt").isChecked());
    QCOMPARE(control<QLineEdit>("SlideSecondsPer").text(), QStringLiteral("5"));
  }

  void storedCheckValuesAreNumbers_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1.0") << "1.0" << true;
    // Being a number is not enough: 2 parses but still leaves the box unchecked, while 1.0 equals
    // 1 and checks it.
    QTest::newRow("2 (grey)") << "2" << false;
    QTest::newRow("no number keeps the default") << "yes" << true;
  }
  void storedCheckValuesAreNumbers() {
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    // Stored before open(), because the box is checked right after the dialog appears.
    settings_->settings().setText(QStringLiteral("SlideResize"), stored);
    open();
    QCOMPARE(control<QCheckBox>("ResizeOpt").isChecked(), checked);
  }

  void closingKeepsTheChangedValues_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
  }
  void closingKeepsTheChangedValues() {
    QFETCH(QString, how);
    open();
    control<QCheckBox>("FullscreenOpt").setChecked(false);
    // The leading blank shows that the text is stored as typed, neither trimmed nor turned into a
    // number.
    control<QLineEdit>("SlideSecondsPer").setText(QStringLiteral(" 12"));
    if (how == QLatin1String("cancel")) {
      click("CancelButton");
    } else if (how == QLatin1String("esc")) {
      QTest::keyClick(form_.data(), Qt::Key_Escape);
    } else {
      form_->close();
    }
    // Without this the dialog could still be waiting for its deferred deletion and form_ would not
    // be null yet.
    flushDeletes();
    QVERIFY(form_.isNull());
    QVERIFY(show_.isNull());
    QCOMPARE(settings_->stored(QStringLiteral("SlideFullscreen")), QStringLiteral("0"));
    // This box was never touched, yet its default is written out along with the changed values.
    QCOMPARE(settings_->stored(QStringLiteral("SlideResize")), QStringLiteral("1"));
    QCOMPARE(settings_->stored(QStringLiteral("SlideSecondsPer")), QStringLiteral(" 12"));

    settings_->reopen();
    open();
    QVERIFY(!control<QCheckBox>("FullscreenOpt").isChecked());
    QCOMPARE(control<QLineEdit>("SlideSecondsPer").text(), QStringLiteral(" 12"));
  }

  void secondsFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("whole") << "5" << 5;
    QTest::newRow("blanks around") << " 7 " << 7;
    QTest::newRow("rounded") << "2.6" << 3;
    QTest::newRow("above the old limit of 32") << "45" << 45;
    QTest::newRow("a day") << "86400" << 86400;
    // Results are held between 0 and 86400, the seconds in 24 hours, so 100000 comes back as 86400
    // and -3 as 0.
    QTest::newRow("more than a day") << "100000" << 86400;
    QTest::newRow("huge") << "1e300" << 86400;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << 0;
    // Text that is no number gives 0, the same result as a typed zero.
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
  }
  void secondsFromText() {
    QFETCH(QString, text);
    QFETCH(int, seconds);
    QCOMPARE(SlideSeconds(text), seconds);
  }

  void okStartsTheShowWithTheChosenOptions() {
    open(1);
    control<QCheckBox>("FullscreenOpt").setChecked(false);
    control<QCheckBox>("DetailsOpt").setChecked(false);
    control<QLineEdit>("SlideSecondsPer").setText(QStringLiteral("3"));
    click("OKButton");
    QVERIFY(show_);
    QVERIFY(show_->isVisible());
    QVERIFY(!show_->isFullScreen());
    QCOMPARE(show_->currentFile(), files_[1]);
    // The timer counts milliseconds: 3 seconds become 3000.
    QCOMPARE(showTimer().interval(), 3000);
    QVERIFY(showTimer().isActive());
    flushDeletes();
    QVERIFY(form_.isNull());  // the dialog closed
    QCOMPARE(settings_->stored(QStringLiteral("SlideDetails")), QStringLiteral("0"));
    QCOMPARE(settings_->stored(QStringLiteral("SlideSecondsPer")), QStringLiteral("3"));

    // Esc hands the last shown entry back to the main window.
    QTest::keyClick(show_.data(), Qt::Key_Right);
    QTest::keyClick(show_.data(), Qt::Key_Escape);
    // The show began at index 1 of two files, so the Right key wrapped round to index 0 before Esc
    // ended it.
    QCOMPARE(endedAt_, std::optional<QString>(files_[0]));
  }

  // What changes while the options dialog is open counts: the show starts at
  // the entry selected when OK is pressed, in the list as it is then, and
  // hands back the path it ended on, whatever the list's order is by then.
  void okReadsTheListAndTheStartAsTheyAreThen() {
    open(0);
    const QString c = QString::fromStdString((*dir_ / "c.jpg").string());
    QVERIFY(QFile::copy(files_[0], c));
    files_ = QStringList{files_[1], c};  // a scan while the dialog was open
    current_ = 1;                        // and another file chosen
    click("OKButton");
    QVERIFY(show_);
    // Only the new list with the new index gives c.jpg: the old list would give a.jpg or b.jpg,
    // and the new list with the old index b.jpg.
    QCOMPARE(show_->currentFile(), c);
    QTest::keyClick(show_.data(), Qt::Key_Escape);
    QCOMPARE(endedAt_, std::optional<QString>(c));
  }

  void lettersForSecondsGiveAManualShow() {
    open();
    control<QLineEdit>("SlideSecondsPer").setText(QStringLiteral("abc"));
    click("OKButton");
    QVERIFY(show_);
    QVERIFY(show_->isFullScreen());
    // "abc" counts as 0 seconds, which leaves the timer stopped, so the show moves on only by
    // hand.
    QVERIFY(!showTimer().isActive());
    QCOMPARE(settings_->stored(QStringLiteral("SlideSecondsPer")), QStringLiteral("abc"));
    // The running show is removed before the second open(), leaving just the stored text to carry
    // over.
    delete show_.data();
    flushDeletes();

    settings_->reopen();
    open();
    QCOMPARE(control<QLineEdit>("SlideSecondsPer").text(), QStringLiteral("abc"));
  }
};

QTEST_MAIN(SlideShowOptionFormTest)
#include "SlideShowOptionFormTest.moc"
