// The readable value beside the stored one in the Current Node frame, by the
// rules of the program's definitions file: a table of tag, stored value and the
// text shown, dates in the user's locale; nothing shown where the value reads
// as stored, and the text follows an edit.
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>

#include "support/ProgramDefinitions.h"
#include "support/TreePanelFixture.h"

using namespace tessaly;

namespace {

// The program's definitions file as text, for the fixture.
std::string DefinitionsText() {
  // A document that could not be read has no root element. qFatal ends the whole run here, because
  // rows that expect no readable text could otherwise pass without a single rule having been
  // applied.
  if (!test::ProgramDefinitions().documentElement()) qFatal("cannot read the definitions file");
  return test::ProgramDefinitions().xml();
}

// A document with one entry (and the entries given before it) in the named
// directory inside the Exif block ("" for IFD0).
std::string DocumentWith(const QString& directory, const QString& id, const QString& d, const QString& stored,
                         const QString& siblings) {
  // The siblings go in front of the tested entry. The values are inserted as they are, so they
  // must already be valid XML text; "829A", "5" and "1/250" give <IFD id="829A" d="5">1/250</IFD>.
  QString inner = siblings + QStringLiteral("<IFD id=\"%1\" d=\"%2\">%3</IFD>").arg(id, d, stored);
  // %1 stands twice in the pattern, so the one directory name fills both the opening and the
  // closing tag.
  if (!directory.isEmpty()) inner = QStringLiteral("<%1 d=\"2\">%2</%1>").arg(directory, inner);
  return (QStringLiteral("<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\">") + inner +
          QStringLiteral("</Exif></JPEG>"))
      .toStdString();
}

// Builds the tree path of the entry that DocumentWith wrote, so both must be given the same
// directory and id. "IFDE" and "829A" give /JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='829A']; an empty
// directory leaves out the IFDE step.
std::string PathOf(const QString& directory, const QString& id) {
  QString path = QStringLiteral("/JPEG/Exif[@id='FFE1']");
  if (!directory.isEmpty()) path += QLatin1Char('/') + directory;
  return (path + QStringLiteral("/IFD[@id='%1']").arg(id)).toStdString();
}

}  // namespace

// The table test covers many values read once after loading; the second test follows one value
// through an edit and a change of node. Both build a fixture of their own, so no panel state
// passes between rows.
class ReadableValueDisplayTest : public QObject {
  Q_OBJECT

 private slots:
  // Set once before the first test, because a QLocale built without arguments takes the default of
  // that moment. The German weekday and month names in the date rows depend on it.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
  void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

  // The values of a row must follow the order of the columns. The expected text is given without
  // the "Reads as: " prefix, which the test adds itself.
  void theFrameShowsTheValueAsAPhotographerReadsIt_data() {
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("siblings");
    QTest::addColumn<QString>("readable");  // empty: nothing shown
    QTest::newRow("exposure time") << "IFDE"
                                   << "829A"
                                   << "5"
                                   << "1/250"
                                   << ""
                                   << "1/250 s";
    QTest::newRow("F-number") << "IFDE"
                              << "829D"
                              << "5"
                              << "71/10"
                              << ""
                              << "f/7.1";
    // The fraction is divided out: 415/100 is shown as 4.15, just as 71/10 above becomes 7.1,
    // while the exposure time keeps its fraction.
    QTest::newRow("focal length") << "IFDE"
                                  << "920A"
                                  << "5"
                                  << "415/100"
                                  << ""
                                  << "4.15 mm";
    // From here to the exposure program the stored number is a code that reads as a name, so no
    // arithmetic on it could give the expected text.
    QTest::newRow("flash") << "IFDE"
                           << "9209"
                           << "3"
                           << "7"
                           << ""
                           << "Fired, return detected";
    // The empty directory puts this entry straight into the Exif block, which also tests a path
    // without a directory step.
    QTest::newRow("orientation") << ""
                                 << "0112"
                                 << "3"
                                 << "6"
                                 << ""
                                 << "Rotate 90 CW";
    QTest::newRow("metering mode") << "IFDE"
                                   << "9207"
                                   << "3"
                                   << "5"
                                   << ""
                                   << "Multi-segment";
    QTest::newRow("exposure program") << "IFDE"
                                      << "8822"
                                      << "3"
                                      << "3"
                                      << ""
                                      << "Aperture-priority AE";
    // The three fractions give 51 degrees, 30 minutes and 2653/100 = 26.53 seconds. The N is not
    // part of the value: it comes from the sibling entry 0001, so this row fails if only the
    // clicked node is read.
    QTest::newRow("GPS latitude") << "IFDG"
                                  << "0002"
                                  << "5"
                                  << "51/1,30/1,2653/100"
                                  << "<IFD id=\"0001\" d=\"2\">N</IFD>" << QString::fromUtf8("51\u00B0 30' 26.53\" N");
    // Dates in the user's locale (German here), with the seconds and no time zone.
    QTest::newRow("date taken") << "IFDE"
                                << "9003"
                                << "2"
                                << "2024:06:30 14:05:09"
                                << ""
                                << "Sonntag, 30. Juni 2024 14:05:09";
    // A stored date without a time reads as a date alone, with no midnight added.
    QTest::newRow("GPS date") << "IFDG"
                              << "001D"
                              << "2"
                              << "2024:07:31"
                              << ""
                              << "Mittwoch, 31. Juli 2024";
    // The layout is that of a date, but the zeros name no day, so nothing may be shown.
    QTest::newRow("unknown date") << "IFDE"
                                  << "9003"
                                  << "2"
                                  << "0000:00:00 00:00:00"
                                  << ""
                                  << "";
    QTest::newRow("plain text") << ""
                                << "010F"
                                << "2"
                                << "Canon"
                                << ""
                                << "";
  }

  void theFrameShowsTheValueAsAPhotographerReadsIt() {
    QFETCH(QString, directory);
    QFETCH(QString, id);
    QFETCH(QString, d);
    QFETCH(QString, stored);
    QFETCH(QString, siblings);
    QFETCH(QString, readable);
    test::TreePanelFixture f(DefinitionsText());
    f.showTechnical = true;
    // The window has to be on display, since isVisible is true only for a widget whose window is
    // shown too.
    f.window.show();
    QVERIFY(f.Load(DocumentWith(directory, id, d, stored, siblings)));
    f.Click(PathOf(directory, id));
    // Checked before the texts, so that a path which selects nothing fails here and not as a
    // puzzling difference in text.
    QVERIFY(f.panel->CurrentNode);
    // The edit field must keep the stored form; the conversion may touch only the label beside it.
    QCOMPARE(f.NodeText->toPlainText(), stored);
    if (readable.isEmpty()) {
      QVERIFY(f.NodeReadable->isHidden());
    } else {
      QVERIFY(f.NodeReadable->isVisible());
      QCOMPARE(f.NodeReadable->text(), QStringLiteral("Reads as: ") + readable);
    }
  }

  // Uses the same exposure time as the first table row, so a wrong text here points to the update
  // after the edit and not to the rule.
  void theReadableTextFollowsAnEditAndLeavesWithTheNode() {
    test::TreePanelFixture f(DefinitionsText());
    f.window.show();
    QVERIFY(f.Load(DocumentWith(QStringLiteral("IFDE"), QStringLiteral("829A"), QStringLiteral("5"),
                                QStringLiteral("1/250"), QString())));
    f.Click(PathOf(QStringLiteral("IFDE"), QStringLiteral("829A")));
    f.NodeText->setFocus();
    f.NodeText->setPlainText(QStringLiteral("1/60"));
    // The handler is called directly, so the test does not depend on the platform delivering a
    // change of focus to the window.
    f.panel->NodeTextLeft();
    QCOMPARE(f.NodeReadable->text(), QStringLiteral("Reads as: 1/60 s"));
    // A directory has no value of its own, so nothing reads beside it.
    f.Click("/JPEG/Exif[@id='FFE1']/IFDE");
    QVERIFY(f.NodeReadable->isHidden());
    f.ClearFileDisplay();
    // The label was already hidden by the click on the directory; this makes sure that clearing
    // the display does not bring it back.
    QVERIFY(f.NodeReadable->isHidden());
  }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ReadableValueDisplayTest)
#include "ReadableValueDisplayTest.moc"
