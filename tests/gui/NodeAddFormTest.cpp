// The node-add dialog on its own: which definitions it offers, and what OK
// and Cancel leave in the document and in NodeAddedXpath.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "dialogs/NodeAddForm.h"

using tessaly::NodeAddForm;
using tessaly::XmlDocument;

namespace {

// Nine elements in three visibilities. Without technical data six are offered; vis="1" adds JFIF
// header and Exif pointer, which makes eight; vis="2" keeps Maker note out in both cases.
constexpr auto kDefinitions = R"(<JPEG label="JPEG file" prot="2">
 <APP0 label="JFIF header" vis="1"/>
 <Exif id="FFE1" d="7" label="Exif block">
  <IFD id="9C9B" d="11" label="Title"/>
  <IFD id="8769" d="4" label="Exif pointer" vis="1"/>
  <IFDE d="2" label="Exif directory">
   <IFD id="829A" d="5" label="Exposure time" name="ExposureTime" alias="Shutter"/>
   <MAKE d="1" label="Maker note" vis="2"/>
  </IFDE>
  <IFD id="0131" d="2"/>
 </Exif>
</JPEG>)";

// Holds Title but neither the Exif directory nor its pointer entry 8769, so adding Exposure time
// has to create three elements: the pointer, the directory and the entry.
constexpr auto kDocument =
    R"(<JPEG d="1"><Exif id="FFE1" byteSeq="II" d="7"><IFD id="9C9B" d="11">Old</IFD></Exif><SOS d="1">00</SOS></JPEG>)";

struct Dialog {
  // The documents are filled after the form was constructed on them, so the form has to read them
  // later, when it is shown.
  Dialog() {
    RozeRiri.loadXML(kDefinitions);
    JpegDoc.loadXML(kDocument);
  }
  QStringList Entries() const {
    QStringList entries;
    for (int i = 0; i < form.NodeList->count(); ++i) entries << form.NodeList->itemText(i);
    return entries;
  }
  // findText gives -1 for a label that is not in the list at the moment, which leaves nothing
  // selected.
  void Pick(const QString& label) { form.NodeList->setCurrentIndex(form.NodeList->findText(label)); }

  XmlDocument RozeRiri;
  XmlDocument JpegDoc;
  bool technical = false;
  tessaly::RecordingErrorReporter reporter;
  // Declared after the documents, the flag and the reporter it is constructed with, and so
  // destroyed before them. The lambda reads technical at the time of the call, so a test can still
  // change it.
  NodeAddForm form{RozeRiri, JpegDoc, [this] { return technical; }, reporter};
};

}  // namespace

class NodeAddFormTest : public QObject {
  Q_OBJECT

 private slots:
  void listIsBuiltOnceFromTheVisibleDefinitions() {
    Dialog d;
    QCOMPARE(d.form.windowTitle(), QStringLiteral("Node Add"));
    d.form.show();
    // Elements without a label are empty entries.
    QCOMPARE(d.Entries(), (QStringList{"JPEG file", "Exif block", "Title", "Exif directory", "Exposure time", ""}));
    d.form.hide();
    // A list built anew would now have eight entries; six shows that the first one is kept.
    d.technical = true;
    d.form.show();
    QCOMPARE(d.Entries().size(), 6);
  }

  void typingNarrowsTheListByLabelAndName() {
    Dialog d;
    d.form.show();
    d.Pick("Title");
    const QList<QPair<QString, QStringList>> filters{
        {"expo", {"Exposure time"}},
        {"TIME expo", {"Exposure time"}},     // every word, case ignored
        {"exposuretime", {"Exposure time"}},  // the property's name
        {"shutter", {"Exposure time"}},       // another usual name
        {"exif", {"Exif block", "Exif directory"}},
        {"zzz", {}},
    };
    // The rows run in order, and "zzz" has to be the last: it leaves the list empty for the OK
    // click after the loop.
    for (const auto& [typed, entries] : filters) {
      d.form.NodeFilter->clear();
      QTest::keyClicks(d.form.NodeFilter, typed);
      QCOMPARE(d.Entries(), entries);
    }
    // Nothing left to pick: OK adds nothing.
    d.form.NodeAdder->click();
    QVERIFY(d.form.NodeAddedXpath.empty());
    // The whole list comes back with the selection it had.
    d.form.show();
    d.form.NodeFilter->clear();
    QCOMPARE(d.Entries().size(), 6);
    QTest::keyClicks(d.form.NodeFilter, "e");
    // Picked in the narrowed list: clearing the filter must keep this entry rather than go back to
    // Title, picked earlier.
    d.Pick("Exposure time");
    d.form.NodeFilter->clear();
    QCOMPARE(d.form.NodeList->currentText(), QStringLiteral("Exposure time"));
    d.form.NodeAdder->click();
    QCOMPARE(d.form.NodeAddedXpath, std::string("/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='829A']"));
  }

  // Tab goes as the dialog reads: from the filter, where typing starts, to the
  // list below it and then the buttons.
  void tabGoesFromTheFilterToTheListAndTheButtons() {
    Dialog d;
    // Follows the focus chain past widgets that Tab skips, so no window has to be shown or
    // focused. The chain is a ring, and the loop ends as long as one widget in it takes Tab.
    const auto next = [](QWidget* w) {
      do w = w->nextInFocusChain();
      while (!(w->focusPolicy() & Qt::TabFocus));
      return w;
    };
    QCOMPARE(next(d.form.NodeFilter), d.form.NodeList);
    QCOMPARE(next(d.form.NodeList), d.form.NodeAdder);
    QCOMPARE(next(d.form.NodeAdder), d.form.FormCanceller);
  }

  void technicalDataAddsTheEntriesOfVisibilityOne() {
    Dialog d;
    // Set before the first show, because the list is not rebuilt later.
    d.technical = true;
    d.form.show();
    QCOMPARE(d.Entries(), (QStringList{"JPEG file", "JFIF header", "Exif block", "Title", "Exif pointer",
                                       "Exif directory", "Exposure time", ""}));
  }

  void okCreatesTheMissingDirectoryWithItsPointer() {
    Dialog d;
    d.form.show();
    d.Pick(QStringLiteral("Exposure time"));
    d.form.NodeAdder->click();
    QVERIFY(!d.form.isVisible());
    QCOMPARE(d.form.NodeAddedXpath, std::string("/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='829A']"));
    QCOMPARE(d.JpegDoc.selectSingleNode("/JPEG/Exif/IFD[@id='8769']").text(), std::string("9999"));
    const tessaly::XmlNode entry = d.JpegDoc.selectSingleNode("/JPEG/Exif/IFDE/IFD[@id='829A']");
    QVERIFY(entry);
    // The new element has the d of its definition, 5, and starts with an empty value.
    QCOMPARE(entry.getAttribute("d"), std::string("5"));
    QCOMPARE(entry.text(), std::string());
    QVERIFY(d.reporter.messages.empty());
  }

  void nothingIsAddedTwiceOrOnCancel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("cancel");
    // Title and JPEG file are in kDocument already, so OK leaves no path; Exposure time is not, so
    // there it is Cancel that prevents the addition.
    QTest::newRow("existing property") << "Title" << false;
    QTest::newRow("existing root") << "JPEG file" << false;
    QTest::newRow("cancel") << "Exposure time" << true;
  }
  void nothingIsAddedTwiceOrOnCancel() {
    QFETCH(QString, label);
    QFETCH(bool, cancel);
    Dialog d;
    const std::string before = d.JpegDoc.xml();
    d.form.show();
    d.Pick(label);
    (cancel ? d.form.FormCanceller : d.form.NodeAdder)->click();
    QVERIFY(!d.form.isVisible());
    QCOMPARE(d.form.NodeAddedXpath, std::string());
    QCOMPARE(d.JpegDoc.xml(), before);
  }

  void showModalReturnsThePathAndKeepsTheSelection() {
    Dialog d;
    // ShowModal returns when the form closes, so the pick and the click are queued first and run
    // in its event loop.
    QTimer::singleShot(0, &d.form, [&d] {
      d.Pick(QStringLiteral("Exif directory"));
      d.form.NodeAdder->click();
    });
    QCOMPARE(d.form.ShowModal(), std::string("/JPEG/Exif[@id='FFE1']/IFDE"));
    // Shown again: same list, same entry selected; Escape cancels.
    QTimer::singleShot(0, &d.form, [&d] { QTest::keyClick(&d.form, Qt::Key_Escape); });
    // An empty path tells the caller that nothing was added.
    QCOMPARE(d.form.ShowModal(), std::string());
    QCOMPARE(d.form.NodeList->currentText(), QStringLiteral("Exif directory"));
  }
};

QTEST_MAIN(NodeAddFormTest)
#include "NodeAddFormTest.moc"
