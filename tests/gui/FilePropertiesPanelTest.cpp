// The "OS Properties" boxes on their own: what leaving a box stores (and
// creates), Ditto, and keywords added as items of their own.
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include "mainwindow/FilePropertiesPanel.h"
#include "mainwindow/MainState.h"
#include "mainwindow/TextBoxLines.h"
#include "support/TreePanelFixture.h"

using tessaly::BoxText;
using tessaly::FilePropertiesPanel;
using tessaly::test::SampleDocument;
using Box = FilePropertiesPanel::Box;

namespace {

// Checks how texts typed into the property boxes reach the XML document. A test builds an OsPanel,
// which loads a sample document into real widgets, changes a box and then sends it a focus-out
// event, the moment at which the panel stores. The outcome is read from three places: the
// document's own nodes, the count of change marks and the recorded error messages. These paths
// address the elements behind the boxes.
const std::string kTitle = "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9B']";
const std::string kComments = "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9C']";
const std::string kKeywords = "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9E']";
const std::string kSubject = "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9F']";

// The sample document without the elements of the given tags.
std::string DocumentWithout(std::initializer_list<const char*> tags) {
  // The tags must exist in the sample: a failed search would make erase throw.
  std::string xml = SampleDocument("FFD8FFD9");
  for (const char* tag : tags) {
    const std::string start = std::string("<IFD id=\"") + tag + "\"";
    const std::size_t from = xml.find(start);
    // Removes the element up to and including its end tag and line break; the 8 is the length of
    // that end text. The first end tag found closes the element, so it must not contain another
    // IFD.
    xml.erase(from, xml.find("</IFD>\r\n", from) + 8 - from);
  }
  return xml;
}

// Adds the Ditto button, the keyword list and the panel itself to the tree fixture. The extra
// widgets are children of the window, which deletes them.
struct OsPanel : tessaly::test::TreePanelFixture {
  explicit OsPanel(const std::string& document = SampleDocument("FFD8FFD9"))
      : TreePanelFixture(tessaly::test::kSampleDefinitions) {
    FilePropPaster = new QPushButton(QStringLiteral("Ditto"), &window);
    KeywordList = new QListWidget(&window);
    KeywordList->addItems({"sea", "sun"});
    // The panel is built once its widgets exist and before the document is loaded. Its callback
    // counts how often the document is marked as changed.
    os = std::make_unique<FilePropertiesPanel>(
        tessaly::FilePropertiesWidgets{FileTitle, FileSubject, FileComments, FileKeywords, FilePropPaster, KeywordList,
                                       FileAuthors, FileCopyright, FileRating},
        *tree, RozeRiri, JpegDoc, DisplayBusy, previous, [this] { ++marks; }, reporter);
    Load(document);
  }
  // The focus leaves the box.
  static void Leave(QWidget* box) {
    // The event is delivered directly and handled before sendEvent returns. The box needs neither
    // the focus nor a visible window, and the result can be checked at once.
    QFocusEvent left(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &left);
  }
  tessaly::XmlNode NodeOf(const std::string& path) const { return JpegDoc.selectSingleNode(path); }
  std::string TextOf(const std::string& path) const { return JpegDoc.selectSingleNode(path).text(); }

  QPushButton* FilePropPaster;
  QListWidget* KeywordList;
  // Declared before the panel, so it is destroyed after it: tests fill this state once the panel
  // exists, and the panel reads it from here.
  tessaly::MainState previous;
  std::unique_ptr<FilePropertiesPanel> os;
};

}  // namespace

class FilePropertiesPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void typedTitleCreatesTheMissingTagOutsideTheTree() {
    OsPanel f(DocumentWithout({"9C9B"}));
    QVERIFY(!f.NodeOf(kTitle));
    // Counted before the edit, to show later that the new element did not get a tree entry.
    const int nodes = int(f.Nodes().size());
    f.FileTitle->setText(QString::fromUtf8("Harbour at dawn \u00e9"));
    f.Leave(f.FileTitle);
    const tessaly::XmlNode title = f.NodeOf(kTitle);
    QVERIFY(title);
    QCOMPARE(title.getAttribute("d"), std::string("11"));
    QCOMPARE(title.text(), std::string("Harbour at dawn \xc3\xa9"));
    // The tree remembers the new element as its title node, so a later store can find it instead
    // of creating a second one.
    QCOMPARE(f.tree->TitleNode, title);
    QCOMPARE(f.marks, 1);
    QCOMPARE(int(f.Nodes().size()), nodes);
    // The document has the element now, but the tree shows no node for it.
    QVERIFY(!f.NodeAt(kTitle));
    // Leaving again, and the explicit commit of all boxes, store nothing more.
    f.Leave(f.FileTitle);
    f.os->LeaveAll();
    QCOMPARE(f.marks, 1);
    QCOMPARE(f.JpegDoc.selectNodes("//IFD[@id='9C9B']").length(), std::size_t(1));
    QVERIFY(f.reporter.messages.empty());
  }

  void leavingWithoutAChangeStoresNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("tagPresent");
    QTest::addColumn<int>("marks");
    QTest::addColumn<QString>("stored");
    // Nothing is created for an empty box.
    QTest::newRow("empty box, no tag") << "" << false << 0 << "<none>";
    // Clearing a box empties the element but does not remove it, and that counts as one change.
    QTest::newRow("emptied box, tag kept") << "" << true << 1 << "";
    // What counts is the text compared with the document, not whether the box was edited in
    // between.
    QTest::newRow("same text again") << "Holiday" << true << 0 << "Holiday";
  }
  void leavingWithoutAChangeStoresNothing() {
    QFETCH(QString, typed);
    QFETCH(bool, tagPresent);
    QFETCH(int, marks);
    QFETCH(QString, stored);
    OsPanel f(tagPresent ? SampleDocument("FFD8FFD9") : DocumentWithout({"9C9F"}));
    // An intermediate text makes sure that the box really changes, even when the final text equals
    // the loaded one.
    f.FileSubject->setText(QStringLiteral("draft"));
    f.FileSubject->setText(typed);
    f.Leave(f.FileSubject);
    QCOMPARE(f.marks, marks);
    const tessaly::XmlNode subject = f.NodeOf(kSubject);
    // The marker keeps a missing element apart from one with empty text.
    QCOMPARE(subject ? QString::fromStdString(subject.text()) : QStringLiteral("<none>"), stored);
  }

  void multiLineBoxesStoreTheirLineBreaks_data() {
    QTest::addColumn<QString>("element");  // the Comments element's text as the file holds it
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("stored");  // after one more line is typed
    QTest::newRow("line feeds") << "first\nsecond" << 2 << "first\r\nsecond\r\nthird";
    // What an earlier save wrote: shown as two lines, not with an empty one between.
    QTest::newRow("carriage return + line feed") << "first\r\nsecond" << 2 << "first\r\nsecond\r\nthird";
  }
  void multiLineBoxesStoreTheirLineBreaks() {
    QFETCH(QString, element);
    QFETCH(int, lines);
    QFETCH(QString, stored);
    std::string document = SampleDocument("FFD8FFD9");
    std::string escaped = element.toStdString();
    // Line breaks are written as character references because an XML parser turns a literal
    // carriage return and line feed into a single line feed. The search can go on from the same
    // place, as the replacement contains no carriage return.
    for (std::size_t at = escaped.find('\r'); at != std::string::npos; at = escaped.find('\r', at))
      escaped.replace(at, 1, "&#13;");
    for (std::size_t at = escaped.find('\n'); at != std::string::npos; at = escaped.find('\n', at))
      escaped.replace(at, 1, "&#10;");
    const std::string original = "first&#10;second";
    // The sample must contain this text exactly, or replace throws.
    document.replace(document.find(original), original.size(), escaped);
    OsPanel f(document);
    QCOMPARE(f.TextOf(kComments), element.toStdString());
    QCOMPARE(f.FileComments->blockCount(), lines);

    // Passing through the box changes nothing.
    f.FileComments->setFocus();
    f.Leave(f.FileComments);
    f.os->LeaveAll();
    // For the line feed row the stored form would differ from the element's text, as saving writes
    // carriage return and line feed. Merely visiting the box must still not count as a change.
    QCOMPARE(f.marks, 0);
    QCOMPARE(f.TextOf(kComments), element.toStdString());

    f.FileComments->moveCursor(QTextCursor::End);
    f.FileComments->insertPlainText(QStringLiteral("\nthird"));
    f.Leave(f.FileComments);
    QCOMPARE(f.marks, 1);
    // A real edit rewrites the whole text, so the older line break gets the stored form too.
    QCOMPARE(QString::fromStdString(f.TextOf(kComments)), stored);
  }

  void dittoRepeatsTheTextsOfThePreviousFile() {
    OsPanel f(DocumentWithout({"9C9F"}));
    f.previous.PrevTitle = QStringLiteral("A");
    f.previous.PrevSubject = QStringLiteral("Trip");
    f.previous.PrevComments = QStringLiteral("one\ntwo");
    f.previous.PrevKeywords = QStringLiteral("sea;");
    // This flag tells the panel that the remembered texts come from a file.
    f.previous.PrevRemembered = true;
    // The click alone has to store the texts; no box is left afterwards.
    f.FilePropPaster->click();
    QCOMPARE(f.FileTitle->text(), QStringLiteral("A"));
    QCOMPARE(f.TextOf(kTitle), std::string("A"));
    // A tag the file lacked is created for a text that is not empty.
    QCOMPARE(f.TextOf(kSubject), std::string("Trip"));
    QCOMPARE(f.TextOf(kComments), std::string("one\r\ntwo"));
    QCOMPARE(f.TextOf(kKeywords), std::string("sea;"));
    // How many marks one Ditto makes is left open; at least one is required.
    QVERIFY(f.marks >= 1);
  }

  void dittoBeforeAnyFileWasLeftChangesNothing() {
    OsPanel f;
    // The remembered texts are still empty here. Copying them would wipe the boxes and the
    // document.
    f.os->Ditto();
    QCOMPARE(f.FileTitle->text(), QStringLiteral("My title"));
    QCOMPARE(f.TextOf(kTitle), std::string("My title"));
    QCOMPARE(f.TextOf(kKeywords), std::string("sea"));
    QCOMPARE(f.marks, 0);
  }

  void keywordIsAddedAsAnItemOfItsOwn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("result");
    // The separator at the end of the entry is dropped, and the items already there keep their own
    // spacing.
    QTest::newRow("after items without a final separator") << "sun;sea"
                                                           << "family;"
                                                           << "sun;sea; family";
    QTest::newRow("after a final separator") << "sun;"
                                             << "family"
                                             << "sun; family";
    QTest::newRow("trailing blanks dropped") << "sun  "
                                             << "family"
                                             << "sun; family";
    QTest::newRow("empty box") << ""
                               << "family"
                               << "family";
    // The comparison ignores case, so "family" adds nothing to "Family" and the spelling in the
    // box stays.
    QTest::newRow("held already") << "sun; Family"
                                  << "family"
                                  << "sun; Family";
    QTest::newRow("empty entry") << "sun"
                                 << ""
                                 << "sun";
  }
  void keywordIsAddedAsAnItemOfItsOwn() {
    QFETCH(QString, text);
    QFETCH(QString, entry);
    QFETCH(QString, result);
    OsPanel f;
    // A mouse click needs a window that is laid out and shown, or the item has no proper place to
    // click on.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.KeywordList->clear();
    f.KeywordList->addItem(entry);
    f.FileKeywords->setPlainText(text);
    // The caret inside an item does not split it.
    QTextCursor caret = f.FileKeywords->textCursor();
    // In "sun;sea" position 2 is between u and n, where inserting at the caret would tear the word
    // apart. The minimum keeps the position valid for the empty text.
    caret.setPosition(qMin(2, int(text.size())));
    f.FileKeywords->setTextCursor(caret);
    f.KeywordList->setFocus();

    QListWidgetItem* item = f.KeywordList->item(0);
    // The viewport receives the mouse events of a list, and visualItemRect gives its rectangle in
    // the viewport's coordinates.
    QTest::mouseClick(f.KeywordList->viewport(), Qt::LeftButton, {}, f.KeywordList->visualItemRect(item).center());
    QCOMPARE(f.FileKeywords->toPlainText(), result);
    // The document gets the text when the user leaves the box.
    f.Leave(f.FileKeywords);
    QCOMPARE(QString::fromStdString(f.TextOf(kKeywords)), result);
  }

  void keywordIsNotInsertedIntoAReadOnlyBox() {
    OsPanel f;
    f.FileKeywords->setReadOnly(true);
    // In Qt a read-only box refuses the user's typing but not changes made by code, so the panel
    // has to check the state itself.
    f.os->InsertKeyword(QStringLiteral("sun"));
    QCOMPARE(f.FileKeywords->toPlainText(), QStringLiteral("sea"));
  }

  void missingDefinitionIsReportedAndNothingStored() {
    OsPanel f(DocumentWithout({"9C9B"}));
    // The definitions are replaced after the panel was built. They now lack the title's entry,
    // without which the missing element cannot be created.
    f.RozeRiri.loadXML("<JPEG><Exif id=\"FFE1\"/></JPEG>");
    f.FileTitle->setText(QStringLiteral("lost?"));
    f.Leave(f.FileTitle);
    QVERIFY(!f.NodeOf(kTitle));
    QCOMPARE(f.marks, 0);
    QCOMPARE(f.reporter.messages.size(), std::size_t(1));
    QVERIFY(QString::fromStdString(f.reporter.messages[0])
                .startsWith("Create node failed " + QString::fromStdString(kTitle)));
    // The typed text stays in the box, so a failed store does not cost the user his work.
    QCOMPARE(f.FileTitle->text(), QStringLiteral("lost?"));
  }

  void textTheDocumentCannotHoldIsReportedOnce() {
    OsPanel f;
    // A control character cannot be saved in an XML document.
    f.FileTitle->setText(QStringLiteral("bell \x07"));
    f.Leave(f.FileTitle);
    // The second commit meets the same text again and must not repeat the message.
    f.os->LeaveAll();
    // The element keeps its former text: a store that fails leaves nothing half written.
    QCOMPARE(f.TextOf(kTitle), std::string("My title"));
    QCOMPARE(f.marks, 0);
    QCOMPARE(f.reporter.messages.size(), std::size_t(1));
    QVERIFY(
        QString::fromStdString(f.reporter.messages[0]).startsWith("Store failed " + QString::fromStdString(kTitle)));
    QCOMPARE(f.FileTitle->text(), QStringLiteral("bell \x07"));
  }
};

QTEST_MAIN(FilePropertiesPanelTest)
#include "FilePropertiesPanelTest.moc"
