// Values typed into the value box are checked when the user leaves it: one
// that the property cannot hold brings a message naming the property and the
// form expected, nothing is stored and the box shows the stored value again.
#include <QCheckBox>
#include <QTest>

#include "support/TreePanelFixture.h"

using namespace tessaly;

namespace {

// The d code and the optional format decide which form each case below expects: d="3" a whole
// number up to 65535, d="5" a fraction n/d, and d="2" with format="date-time" a date and time.
// 010E has no entry here although the document holds it.
constexpr const char* kDefinitions = R"(<JPEG label="JPEG file" prot="2">
 <Exif id="FFE1" label="Exif block" prot="2">
  <IFD id="0112" label="Orientation" d="3"/>
  <IFDE label="Exif directory">
   <IFD id="829A" label="Exposure time" d="5"/>
   <IFD id="9003" label="Date taken" d="2" format="date-time"/>
  </IFDE>
 </Exif>
 <APP1 id="FFFE" label="Comment"/>
</JPEG>)";

// The stored values differ from what the rows type for the same property, so a stored entry can be
// told from one left alone.
constexpr const char* kDocument =
    "<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\">"
    "<IFD id=\"0112\" d=\"3\">1</IFD><IFD id=\"010E\" d=\"2\">Harbour</IFD>"
    "<IFDE d=\"2\"><IFD id=\"829A\" d=\"5\">1/60</IFD><IFD id=\"9003\" d=\"2\">2024:06:30 10:00:00</IFD></IFDE>"
    "</Exif><APP1 id=\"FFFE\" d=\"1\">4142</APP1></JPEG>";

// The fixture compares paths with the node tags as plain text, so the brackets and single quotes
// have to match the tag exactly.
const std::string kExif = "/JPEG/Exif[@id='FFE1']";

}  // namespace

class ValueEntryTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this slot first and then calls the test once for each row. The values of a row
  // must follow the order and types of the columns. A refusal leaves out the closing sentence
  // "Nothing was stored.", which the test itself adds.
  void typedValuesAreCheckedWhenTheBoxIsLeft_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");  // empty: the value is stored
    const QString orientation = QString::fromStdString(kExif + "/IFD[@id='0112']");
    const QString exposure = QString::fromStdString(kExif + "/IFDE/IFD[@id='829A']");
    const QString taken = QString::fromStdString(kExif + "/IFDE/IFD[@id='9003']");
    const QString description = QString::fromStdString(kExif + "/IFD[@id='010E']");
    const QString comment = QStringLiteral("/JPEG/APP1[@id='FFFE']");
    QTest::newRow("short in range") << orientation << false << "6"
                                    << "";
    // 65536 is 2^16, the first number that no longer fits in 16 bits.
    QTest::newRow("short too large") << orientation << false << "65536"
                                     << "Orientation: \"65536\" is not a value this property can hold.\r\nExpected a "
                                        "whole number from 0 to 65535 (several separated by commas).";
    QTest::newRow("rational") << exposure << false << "1/250"
                              << "";
    // 250 would be a valid whole number, but it is not taken to mean 250/1: the slash is required.
    QTest::newRow("rational without slash")
        << exposure << false << "250"
        << "Exposure time: \"250\" is not a value this property can hold.\r\nExpected a fraction n/d of two whole "
           "numbers from 0 to 4294967295, such as 1/250 (several separated by commas).";
    QTest::newRow("date") << taken << false << "2024:07:01 08:30:00"
                          << "";
    // This is the same day and hour as in the row above, so the refusal is about the form and not
    // about the date.
    QTest::newRow("date in another form")
        << taken << false << "01.07.2024 08:30"
        << "Date taken: \"01.07.2024 08:30\" is not a value this property can hold.\r\nExpected a date and time "
           "\"YYYY:MM:DD HH:MM:SS\", such as 2024:06:30 14:05:09.";
    // Without a definition the property is named by its element and tag.
    // Text beyond the code page is written as UTF-8.
    QTest::newRow("text beyond the code page") << description << false << QString::fromUtf8("\u6771\u4eac") << "";
    // The document keeps this value as hex digits, two for each byte, so the typed text can be
    // compared with the stored text directly.
    QTest::newRow("hex digits") << comment << true << "41424344"
                                << "";
    // Three digits make one byte and half of another.
    QTest::newRow("odd hex digits") << comment << true << "414"
                                    << "Comment: \"414\" is not a value this property can hold.\r\nExpected an even "
                                       "number of hexadecimal digits (0-9, A-F), two for each byte.";
  }

  // A new fixture is built for each row, so messages and marks start at zero.
  void typedValuesAreCheckedWhenTheBoxIsLeft() {
    QFETCH(QString, path);
    QFETCH(bool, hex);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    test::TreePanelFixture f(kDefinitions);
    f.window.show();
    // The option is set before the click, so the value is already shown in the form the row asks
    // for when the box text is noted.
    f.ViewHexOpt->setChecked(hex);
    QVERIFY(f.Load(kDocument));
    f.Click(path.toStdString());
    QVERIFY(f.panel->CurrentNode);
    // The stored text and the box text are noted separately, because a refusal has to leave the
    // first alone and bring back the second.
    const std::string before = f.panel->CurrentNode.text();
    const QString shown = f.NodeText->toPlainText();
    QVERIFY(!f.NodeText->isReadOnly());

    f.NodeText->setFocus();
    f.NodeText->setPlainText(typed);
    // Setting the text only changes the box. The check is started by this direct call, so the test
    // does not depend on the window system moving the focus.
    f.panel->NodeTextLeft();

    if (refusal.isEmpty()) {
      QVERIFY(f.dialogs.messages().isEmpty());
      QCOMPARE(QString::fromStdString(f.panel->CurrentNode.text()), typed);
      QCOMPARE(f.marks, 1);
    } else {
      // Comparing the whole list also proves that exactly one message was shown.
      QCOMPARE(f.dialogs.messages(), QStringList{refusal + QStringLiteral("\r\nNothing was stored.")});
      QCOMPARE(f.panel->CurrentNode.text(), before);
      QCOMPARE(f.NodeText->toPlainText(), shown);
      QCOMPARE(f.marks, 0);
      // Leaving the box again asks nothing more.
      f.panel->NodeTextLeft();
      QCOMPARE(f.dialogs.messages().size(), 1);
    }
  }
};

QTEST_MAIN(ValueEntryTest)
#include "ValueEntryTest.moc"
