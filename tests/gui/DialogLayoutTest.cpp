// Every dialog as the user sees it, at its own size: each control inside its
// window and, in a frame, below the frame's top line and clear of its caption;
// no control over another, except where a label's text leaves the shared space
// empty; every caption whole.
#include <QDialog>
#include <QTest>

#include "support/DialogScene.h"
#include "support/LayoutCheck.h"

using namespace tessaly;
using namespace tessaly::test;

class DialogLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void noControlOverlapsAnotherOrAFrameLineAndNoneIsClipped_data() {
    QTest::addColumn<QString>("dialog");
    for (const auto& [name, open] : openers()) QTest::newRow(name.toLatin1().constData()) << name;
  }
  void noControlOverlapsAnotherOrAFrameLineAndNoneIsClipped() {
    QFETCH(QString, dialog);
    Scene scene;
    QDialog* form = openers().at(dialog)(scene);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->objectName(), dialog);
    QStringList faults;
    CheckContainer(*form, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }
};

QTEST_MAIN(DialogLayoutTest)
#include "DialogLayoutTest.moc"
