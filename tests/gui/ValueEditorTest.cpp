// The value editors of the Current Node frame: a table of properties of a real
// camera file against the editor shown and the raw text it writes, each change
// marked and undone like a typed raw value; values the user did not touch are
// never written, a refused value changes nothing, and the editor follows the
// raw box.
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QTest>
#include <QToolButton>

#include "mainwindow/ValueEditor.h"
#include "support/MainWindowFixture.h"
#include "support/TreePanelFixture.h"

using namespace tessaly;
using tessaly::test::MainWindowFixture;

namespace {

const QString kIfd0 = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFD[@id='%1']");
const QString kExif = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='%1']");
const QString kGps = QStringLiteral("/JPEG/Exif[@id='FFE1']/IFDG/IFD[@id='%1']");

QString storedAt(MainWindowFixture& w, const QString& path) {
  const XmlNode element = w.state().JpegDoc.selectSingleNode(path.toStdString());
  return element ? QString::fromStdString(element.text()) : QStringLiteral("(none)");
}

// The editor widget the frame shows, or nullptr.
QWidget* shownEditor(const MainWindowFixture& w) {
  ValueEditor* editor = w.controls().NodeEditor;
  if (!editor->isVisibleTo(w.controls().NodeFrame)) return nullptr;
  return static_cast<QStackedLayout*>(editor->layout())->currentWidget();
}

// Changes the editor as the user would: "pick:TEXT" chooses from a list,
// "date:yyyy-MM-dd HH:mm:ss", "degrees:N", "type:TEXT" types and presses
// Enter. Typed editors are stored by the commit a
// save or a click elsewhere makes.
void act(MainWindowFixture& w, const QString& action) {
  ValueEditor& editor = *w.controls().NodeEditor;
  const QString verb = action.section(QLatin1Char(':'), 0, 0);
  const QString value = action.section(QLatin1Char(':'), 1);
  if (verb == QLatin1String("pick")) {
    const int index = editor.NodeChoice->findText(value);
    QVERIFY2(index >= 0, qPrintable(value));
    editor.NodeChoice->setCurrentIndex(index);
    emit editor.NodeChoice->activated(index);
  } else if (verb == QLatin1String("date")) {
    editor.NodeDateTime->setDateTime(QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    w.form().CommitPendingEdits();
  } else if (verb == QLatin1String("degrees")) {
    editor.NodeDegrees->setValue(value.toDouble());
    w.form().CommitPendingEdits();
  } else if (verb == QLatin1String("type")) {
    QLineEdit* line = editor.NodeMeasure->lineEdit();
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, value);
    QTest::keyClick(line, Qt::Key_Return);
  }
}

// The fixture's frame with a value editor.
void UseEditor(test::TreePanelFixture& f, ValueEditor& editor) {
  f.panel = std::make_unique<NodePanel>(
      NodePanelWidgets{f.NodeID, f.NodeDataType, f.NodeHelp, f.NodeText, f.ViewHexOpt, f.Image2, f.NodeDeleter,
                       f.NodeReadable, &editor},
      *f.tree, f.RozeRiri, f.JpegDoc, f.DisplayBusy, [&f] { ++f.marks; }, f.dialogs, f.reporter);
}

}  // namespace

class ValueEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void eachPropertyGetsItsEditorAndWritesTheStoredForm_data();
  void eachPropertyGetsItsEditorAndWritesTheStoredForm();
  void valuesNobodyTouchedAreNeverWritten();
  void aValueTheEditorCannotReadIsRefusedAndNothingChanges();
  void theEditorFollowsTheRawBoxAndUndo();
  void aStarsPropertyGetsTheRowOfStars();
  void aProtectedPropertyShowsItsEditorDisabled();
  void aLatitudeGoesTo90DegreesALongitudeTo180();
};

void ValueEditorTest::eachPropertyGetsItsEditorAndWritesTheStoredForm_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("editor");  // objectName of the editor shown, empty for the raw box only
  QTest::addColumn<QString>("before");  // the stored value of the camera's file
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("written");  // the raw text stored afterwards

  QTest::newRow("orientation") << "gps/DSCN0010.jpg" << kIfd0.arg("0112") << "NodeChoice"
                               << "1"
                               << "pick:Rotate 90 CW"
                               << "6";
  QTest::newRow("flash") << "gps/DSCN0010.jpg" << kExif.arg("9209") << "NodeChoice"
                         << "16"
                         << "pick:Fired, return detected"
                         << "7";
  QTest::newRow("metering mode") << "gps/DSCN0010.jpg" << kExif.arg("9207") << "NodeChoice"
                                 << "5"
                                 << "pick:Spot"
                                 << "3";
  QTest::newRow("exposure program") << "gps/DSCN0010.jpg" << kExif.arg("8822") << "NodeChoice"
                                    << "2"
                                    << "pick:Manual"
                                    << "1";
  QTest::newRow("latitude reference") << "gps/DSCN0010.jpg" << kGps.arg("0001") << "NodeChoice"
                                      << "N"
                                      << "pick:South"
                                      << "S";
  QTest::newRow("date taken") << "gps/DSCN0010.jpg" << kExif.arg("9003") << "NodeDateTime"
                              << "2008:10:22 16:28:39"
                              << "date:2024-07-31 18:05:00"
                              << "2024:07:31 18:05:00";
  QTest::newRow("GPS date") << "gps/DSCN0010.jpg" << kGps.arg("001D") << "NodeDateTime"
                            << "2008:10:23"
                            << "date:2024-07-31 00:00:00"
                            << "2024:07:31";
  QTest::newRow("latitude") << "gps/DSCN0010.jpg" << kGps.arg("0002") << "NodeDegrees"
                            << "43/1,28/1,281400000/100000000"
                            << "degrees:51.507369"
                            << "51/1,30/1,265284/10000";
  QTest::newRow("exposure time") << "gps/DSCN0010.jpg" << kExif.arg("829A") << "NodeMeasure"
                                 << "4/300"
                                 << "type:1/250 s"
                                 << "1/250";
  QTest::newRow("exposure time in seconds") << "gps/DSCN0010.jpg" << kExif.arg("829A") << "NodeMeasure"
                                            << "4/300"
                                            << "type:0.5"
                                            << "1/2";
  QTest::newRow("F-number") << "gps/DSCN0010.jpg" << kExif.arg("829D") << "NodeMeasure"
                            << "59/10"
                            << "type:f/7.1"
                            << "71/10";
  // The APEX values of a Canon, over the camera's own denominator.
  QTest::newRow("shutter speed value") << "Canon_40D.jpg" << kExif.arg("9201") << "NodeMeasure"
                                       << "483328/65536"
                                       << "type:1/250 s"
                                       << "522046/65536";
  QTest::newRow("aperture value") << "Canon_40D.jpg" << kExif.arg("9202") << "NodeMeasure"
                                  << "368640/65536"
                                  << "type:f/8"
                                  << "393216/65536";
  QTest::newRow("camera make") << "gps/DSCN0010.jpg" << kIfd0.arg("010F") << ""
                               << "NIKON"
                               << ""
                               << "NIKON";
}

void ValueEditorTest::eachPropertyGetsItsEditorAndWritesTheStoredForm() {
  QFETCH(QString, file);
  QFETCH(QString, path);
  QFETCH(QString, editor);
  QFETCH(QString, before);
  QFETCH(QString, action);
  QFETCH(QString, written);
  MainWindowFixture w;
  w.listCopies({file});
  QVERIFY(w.clickNode(path));
  QCOMPARE(storedAt(w, path), before);
  QWidget* shown = shownEditor(w);
  QCOMPARE(shown ? shown->objectName() : QString(), editor);
  if (!shown) return;
  // The editor stands in the readable value's place.
  QVERIFY(!w.controls().NodeReadable->isVisibleTo(w.controls().NodeFrame));
  QVERIFY(w.controls().NodeEditor->isEnabled());
  const QString shownBefore = w.controls().NodeEditor->writtenText();

  act(w, action);
  QCOMPARE(storedAt(w, path), written);
  // Stored the way a typed raw value is: the raw box shows it, the file is marked changed.
  QCOMPARE(w.controls().NodeText->toPlainText(), written);
  QVERIFY(w.state().ChangesMade);
  QVERIFY(w.controls().SaveWarning->isVisibleTo(&w.form()));
  QVERIFY(w.dialogs().messages().isEmpty());

  // One step of Undo puts the camera's value back, in the editor too.
  w.controls().menuEditUndo->trigger();
  QCOMPARE(storedAt(w, path), before);
  QVERIFY(!w.state().ChangesMade);
  QCOMPARE(w.controls().NodeEditor->writtenText(), shownBefore);
}

void ValueEditorTest::valuesNobodyTouchedAreNeverWritten() {
  // Values no editor reads as they are: a flash code the table lacks, a date
  // the camera left blank, a position that is no three numbers, a rating above 5.
  test::TreePanelFixture f(R"(<JPEG><Exif id="FFE1"><IFDE>
    <IFD id="9209" d="3" values="0=No flash|1=Fired"/>
    <IFD id="9003" d="2" format="date-time"/>
    <IFD id="0002" d="5" format="dms"/>
    <IFD id="4746" d="3" format="stars"/>
    <IFD id="829A" d="5" format="exposure"/>
  </IFDE></Exif></JPEG>)");
  ValueEditor editor(&f.window);
  UseEditor(f, editor);
  const std::string document = R"(<JPEG d="1"><Exif id="FFE1" d="7"><IFDE d="2">)"
                               R"(<IFD id="9209" d="3">9999</IFD><IFD id="9003" d="2">    :  :     </IFD>)"
                               R"(<IFD id="0002" d="5">1/0</IFD><IFD id="4746" d="3">7</IFD>)"
                               R"(<IFD id="829A" d="5">0/0</IFD></IFDE></Exif></JPEG>)";
  QVERIFY(f.Load(document));
  const std::string before = f.JpegDoc.xml();
  for (const char* id : {"9209", "9003", "0002", "4746", "829A"}) {
    f.Click(std::string("/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='") + id + "']");
    QVERIFY2(editor.kind() != EditorKind::None, id);
    f.panel->CommitPendingEdits();
  }
  // The unknown flash code is offered as it is stored, not as another value.
  f.Click("/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='9209']");
  QCOMPARE(editor.NodeChoice->currentText(), QStringLiteral("9999"));
  f.panel->Clear();
  QCOMPARE(f.marks, 0);
  QCOMPARE(f.JpegDoc.xml(), before);
  QVERIFY(f.dialogs.messages().isEmpty());
}

void ValueEditorTest::aValueTheEditorCannotReadIsRefusedAndNothingChanges() {
  MainWindowFixture w;
  w.listCopies({"gps/DSCN0010.jpg"});
  const QString path = kExif.arg("829A");
  QVERIFY(w.clickNode(path));
  act(w, QStringLiteral("type:fast"));
  QCOMPARE(storedAt(w, path), QStringLiteral("4/300"));
  QVERIFY(!w.state().ChangesMade);
  QCOMPARE(w.dialogs().messages().size(), 1);
  QVERIFY2(w.dialogs().messages().first().contains(QStringLiteral("\"fast\"")),
           qPrintable(w.dialogs().messages().first()));
  QVERIFY(w.dialogs().messages().first().contains(QStringLiteral("1/250 s")));
  // The editor shows the stored value again.
  QCOMPARE(w.controls().NodeEditor->writtenText(), QStringLiteral("1/75 s"));
}

void ValueEditorTest::theEditorFollowsTheRawBoxAndUndo() {
  MainWindowFixture w;
  w.listCopies({"gps/DSCN0010.jpg"});
  ValueEditor& editor = *w.controls().NodeEditor;
  QVERIFY(w.clickNode(kIfd0.arg("0112")));
  w.editValue(QStringLiteral("3"));
  QCOMPARE(editor.NodeChoice->currentText(), QStringLiteral("Rotate 180"));
  act(w, QStringLiteral("pick:Rotate 90 CW"));
  QCOMPARE(storedAt(w, kIfd0.arg("0112")), QStringLiteral("6"));
  w.controls().menuEditUndo->trigger();
  QCOMPARE(storedAt(w, kIfd0.arg("0112")), QStringLiteral("3"));
  QCOMPARE(editor.NodeChoice->currentText(), QStringLiteral("Rotate 180"));
}

// A property whose definition asks for stars (the file's own rating is in the
// file-properties panel), as a number of stars or as the percentage Windows
// writes: clicking the fourth star rates it 4, the fourth again clears it.
void ValueEditorTest::aStarsPropertyGetsTheRowOfStars() {
  const struct {
    const char* format;
    const char* before;
    const char* four;
  } ratings[] = {{"stars", "2", "4"}, {"stars-percent", "25", "75"}};
  for (const auto& r : ratings) {
    test::TreePanelFixture f(QStringLiteral(R"(<JPEG><Exif id="FFE1"><IFD id="4749" d="3" format="%1"/></Exif></JPEG>)")
                                 .arg(QLatin1String(r.format))
                                 .toStdString());
    ValueEditor editor(&f.window);
    UseEditor(f, editor);
    QVERIFY(f.Load(std::string(R"(<JPEG d="1"><Exif id="FFE1" d="7"><IFD id="4749" d="3">)") + r.before +
                   "</IFD></Exif></JPEG>"));
    f.Click("/JPEG/Exif[@id='FFE1']/IFD[@id='4749']");
    QCOMPARE(editor.kind(), EditorKind::Stars);
    QCOMPARE(editor.Star[1]->text(), QStringLiteral("\u2605"));
    QCOMPARE(editor.Star[2]->text(), QStringLiteral("\u2606"));
    editor.Star[3]->click();
    QCOMPARE(f.JpegDoc.selectSingleNode("//IFD[@id='4749']").text(), std::string(r.four));
    editor.Star[3]->click();
    QCOMPARE(f.JpegDoc.selectSingleNode("//IFD[@id='4749']").text(), std::string("0"));
    QCOMPARE(f.marks, 2);
  }
}

void ValueEditorTest::aProtectedPropertyShowsItsEditorDisabled() {
  test::TreePanelFixture f(
      R"(<JPEG><Exif id="FFE1"><IFD id="0112" d="3" prot="1" values="1=Up|6=Right"/></Exif></JPEG>)");
  ValueEditor editor(&f.window);
  UseEditor(f, editor);
  QVERIFY(f.Load(R"(<JPEG d="1"><Exif id="FFE1" d="7"><IFD id="0112" d="3">6</IFD></Exif></JPEG>)"));
  f.window.show();
  f.Click("/JPEG/Exif[@id='FFE1']/IFD[@id='0112']");
  QVERIFY(editor.isVisibleTo(&f.window));
  QVERIFY(!editor.isEnabled());
  QCOMPARE(editor.NodeChoice->currentText(), QStringLiteral("Right"));
}

QTEST_MAIN(ValueEditorTest)
#include "ValueEditorTest.moc"

void ValueEditorTest::aLatitudeGoesTo90DegreesALongitudeTo180() {
  // Typed the way the user types: a latitude of 95 degrees would be no place
  // on Earth, so its box takes no more than 90; a longitude takes 95.
  MainWindowFixture w;
  w.listCopies({"gps/DSCN0010.jpg"});
  QDoubleSpinBox* degrees = w.controls().NodeEditor->NodeDegrees;
  const struct {
    const char* id;
    const char* name;
    double most;
    const char* stored;
  } cases[] = {{"0002", "GPSLatitude", 90, "9/1,0/1,0/1"}, {"0004", "GPSLongitude", 180, "95/1,0/1,0/1"}};
  for (const auto& c : cases) {
    QVERIFY(w.clickNode(kGps.arg(QLatin1String(c.id))));
    QCOMPARE(degrees->maximum(), c.most);
    // A refused value names the same bound.
    const XmlNode definition = w.state().RozeRiri.selectSingleNode(std::string("//IFD[@name='") + c.name + "']");
    QCOMPARE(tessaly::WrittenForm(tessaly::EditorKind::Degrees, definition),
             QStringLiteral("decimal degrees from 0 to %1, such as 51.5074").arg(c.most));
    degrees->setFocus();
    degrees->selectAll();
    QTest::keyClicks(degrees, QStringLiteral("95"));
    QTest::keyClick(degrees, Qt::Key_Return);
    QCOMPARE(storedAt(w, kGps.arg(QLatin1String(c.id))), QLatin1String(c.stored));
  }
  QVERIFY(w.dialogs().messages().isEmpty());
}
