// The shared progress dialog: what its owner sets, and how the user asks it to stop.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "dialogs/ProgressForm.h"

using namespace tessaly;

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
