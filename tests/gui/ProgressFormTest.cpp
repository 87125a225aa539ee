// The shared progress dialog: what its owner sets, and how the user asks it to stop.
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "dialogs/ProgressForm.h"

using namespace tessaly;

namespace {

// What the screen showed: the label's text and the bar's value each time one
// of them was painted.
class PaintRecorder : public QObject {
 public:
  PaintRecorder(QLabel* label, QProgressBar* bar) : label_(label), bar_(bar) {
    label->installEventFilter(this);
    bar->installEventFilter(this);
  }
  QStringList labels;
  QList<int> values;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      if (watched == label_ && (labels.isEmpty() || labels.back() != label_->text())) labels.append(label_->text());
      if (watched == bar_ && (values.isEmpty() || values.back() != bar_->value())) values.append(bar_->value());
    }
    return false;
  }

 private:
  QLabel* label_;
  QProgressBar* bar_;
};

// Busy for ms milliseconds, as a slow file system keeps a scan busy: no events run meanwhile.
void BusyFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
  }
}

}  // namespace

class ProgressFormTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QWidget> owner_;
  ProgressForm* form_ = nullptr;

 private slots:
  void init() {
    owner_ = std::make_unique<QWidget>();
    owner_->show();
    form_ = new ProgressForm(owner_.get());
  }
  void cleanup() { owner_.reset(); }

  void startsEmptyAndShowsTheLoopsText() {
    QCOMPARE(form_->windowTitle(), QString());
    QCOMPARE(form_->ProcessCanceler->text(), QStringLiteral("Cancel"));
    form_->ProcessAbort = true;
    form_->Label1->setText("left over");
    form_->start();
    QVERIFY(form_->isVisible());
    QVERIFY(!form_->isModal());
    QVERIFY(!form_->ProcessAbort);
    QCOMPARE(form_->Label1->text(), QString());
    form_->setLabel("/photos/a.jpg");
    form_->setRange(0, 9);
    form_->setValue(4);
    QCOMPARE(form_->labelText(), QStringLiteral("/photos/a.jpg"));
    form_->processEvents();
    QCOMPARE(form_->Label1->text(), QStringLiteral("/photos/a.jpg"));
    QCOMPARE(form_->ProgressBar->minimum(), 0);
    QCOMPARE(form_->ProgressBar->maximum(), 9);
    QCOMPARE(form_->ProgressBar->value(), 4);
    form_->finish();
    QVERIFY(!form_->isVisible());
  }

  void aLongPathShowsItsEndAndTheLatestTextWins() {
    form_->start();
    const std::string deep = "/photos/" + std::string(300, 'x') + "/IMG_0001.JPG";
    form_->setLabel("/photos/first.jpg");
    form_->processEvents();
    form_->setLabel(deep);  // painted at once or on one of the next passes, never lost
    QTRY_VERIFY(([&] {
      form_->processEvents();
      return form_->Label1->text().endsWith("/IMG_0001.JPG");
    }()));
    QVERIFY(form_->Label1->text().size() < int(deep.size()));
    QCOMPARE(form_->Label1->toolTip(), QString::fromStdString(deep));
  }

  // A scan over a slow listing, pass by pass as the scan loop drives the
  // dialog: what is painted while the loop runs must move with it.
  void theLabelAndTheBarAreRepaintedWhileTheLoopRuns() {
    PaintRecorder painted(form_->Label1, form_->ProgressBar);
    form_->start();
    constexpr int kFiles = 40;
    form_->setRange(0, kFiles - 1);
    for (int i = 0; i < kFiles; ++i) {
      form_->setLabel("/photos/IMG_" + std::to_string(1000 + i) + ".JPG");
      form_->setValue(i);
      form_->processEvents();
      BusyFor(10);  // the listing and reading of one file
    }
    const QStringList labels = painted.labels;
    const QList<int> values = painted.values;
    form_->finish();
    // About one repaint every 40 ms over 400 ms: several, and far fewer than one per file.
    QVERIFY2(labels.size() >= 4, qPrintable(labels.join(", ")));
    QVERIFY(labels.size() < kFiles / 2);
    QVERIFY(values.size() >= 4);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QVERIFY(values.back() >= kFiles / 2);
    QVERIFY(labels.back() != labels.front());
  }

  void aSingleFileIsNoBusyIndicator() {
    form_->setRange(0, 0);
    QVERIFY(form_->ProgressBar->maximum() > form_->ProgressBar->minimum());
    QCOMPARE(form_->ProgressBar->value(), 0);
  }

  void cancelSetsTheFlagAndTheDialogStays_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Escape") << 2;
  }
  void cancelSetsTheFlagAndTheDialogStays() {
    QFETCH(int, way);
    form_->start();
    // The owner is disabled while its loop runs; the dialog must still take the click.
    owner_->setEnabled(false);
    QVERIFY(form_->isEnabled());
    QTimer::singleShot(0, form_, [&] {
      if (way == 0) QTest::mouseClick(form_->ProcessCanceler, Qt::LeftButton);
      if (way == 1) form_->close();
      if (way == 2) QTest::keyClick(form_, Qt::Key_Escape);
    });
    QVERIFY(!form_->cancelled());
    form_->processEvents();
    QVERIFY(form_->ProcessAbort);
    QVERIFY(form_->cancelled());
    QVERIFY(form_->isVisible());
    form_->start();
    QVERIFY(!form_->ProcessAbort);
  }
};

QTEST_MAIN(ProgressFormTest)
#include "ProgressFormTest.moc"
