// The "Current Node" frame: what a click on a tree node shows, and how an edit
// of the value is stored when the user leaves the box.
#include <QBuffer>
#include <QImage>
#include <QTest>

#include "mainwindow/TextBoxLines.h"
#include "support/TreePanelFixture.h"

using tessaly::BoxText;
using tessaly::test::SampleDocument;
using tessaly::test::TreePanelFixture;

namespace {

const std::string kRoot = "/JPEG";
const std::string kExif = "/JPEG/Exif[@id='FFE1']";
const std::string kDescription = "/JPEG/Exif[@id='FFE1']/IFD[@id='010E']";
const std::string kPointer = "/JPEG/Exif[@id='FFE1']/IFD[@id='8769']";
const std::string kDouble = "/JPEG/Exif[@id='FFE1']/IFD[@id='0131']";
const std::string kIfde = "/JPEG/Exif[@id='FFE1']/IFDE";
const std::string kExposure = "/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='829A']";
const std::string kThumbnail = "/JPEG/Exif[@id='FFE1']/IFD1/THUM";
const std::string kComment = "/JPEG/APP1[@id='FFFE']";
const std::string kNoType = "/JPEG/APP1[@id='FFEE']";

// A small real JPEG picture as the document keeps it: upper-case hex digits.
std::string ThumbnailHex() {
  QImage picture(32, 24, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPG");
  return buffer.data().toHex().toUpper().toStdString();
}

struct Loaded : TreePanelFixture {
  explicit Loaded(const std::string& thumbnailHex = ThumbnailHex())
      : TreePanelFixture(tessaly::test::kSampleDefinitions) {
    showTechnical = true;
    Load(SampleDocument(thumbnailHex));
  }
  std::string TextOf(const std::string& path) const { return JpegDoc.selectSingleNode(path).text(); }
  // The user leaves NodeText: the focus goes elsewhere.
  void Leave() {
    QFocusEvent left(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(NodeText, &left);
  }
  void Type(const QString& text) {
    NodeText->selectAll();
    NodeText->insertPlainText(text);
  }
};

}  // namespace

class NodePanelTest : public QObject {
  Q_OBJECT

 private slots:
  void clickShowsIdTypeHelpAndValue_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("deletable");
    QTest::addColumn<bool>("hexOption");
    // A String shows each line feed as a line break (the box hands it back as CR LF).
    QTest::newRow("string") << QString::fromStdString(kDescription) << "010E"
                            << "String"
                            << "What the picture shows"
                            << "line one\r\nline two" << false << true << false;
    QTest::newRow("rational") << QString::fromStdString(kExposure) << "829A"
                              << "Rational"
                              << "Exposure time in seconds: 1/60"
                              << "1/60" << false << true << false;
    QTest::newRow("required") << QString::fromStdString(kPointer) << "8769"
                              << "Long Required"
                              << ""
                              << "120" << true << false << false;
    // A directory shows no value (the text of all its entries would run
    // together), only its help, and is never edited; the root, whose text
    // would be the whole header as bytes, neither.
    QTest::newRow("protected directory") << QString::fromStdString(kIfde) << ""
                                         << "String Protected"
                                         << ""
                                         << "" << true << true << false;
    QTest::newRow("root") << QString::fromStdString(kRoot) << ""
                          << "Byte Required"
                          << "The whole file"
                          << "" << true << false << false;
    QTest::newRow("no type") << QString::fromStdString(kNoType) << "FFEE"
                             << "Undefined"
                             << ""
                             << "hello" << false << true << false;
    QTest::newRow("other field type") << QString::fromStdString(kDouble) << "0131"
                                      << "Type 12"
                                      << ""
                                      << "" << false << true << false;
    QTest::newRow("byte, decoded") << QString::fromStdString(kComment) << "FFFE"
                                   << "Byte"
                                   << "" << QString::fromUtf8("AB\r\nC\u0152") << true << true << true;
  }
  void clickShowsIdTypeHelpAndValue() {
    QFETCH(QString, path);
    QFETCH(QString, id);
    QFETCH(QString, type);
    QFETCH(QString, help);
    QFETCH(QString, value);
    QFETCH(bool, readOnly);
    QFETCH(bool, deletable);
    QFETCH(bool, hexOption);
    Loaded f;
    f.Click(path.toStdString());
    QCOMPARE(f.NodeID->text(), id);
    QCOMPARE(f.NodeDataType->text(), type);
    QCOMPARE(f.NodeHelp->toPlainText(), help);
    QCOMPARE(QString::fromStdString(BoxText(*f.NodeText)), value);
    QCOMPARE(f.NodeText->isReadOnly(), readOnly);
    QCOMPARE(f.NodeDeleter->isEnabled(), deletable);
    QCOMPARE(f.ViewHexOpt->isVisibleTo(&f.window), hexOption);
    QCOMPARE(f.tree->SelectedPath, path.toStdString());
    QCOMPARE(f.panel->CurrentNode, f.JpegDoc.selectSingleNode(path.toStdString()));
    QVERIFY(!f.DisplayBusy);
    QCOMPARE(f.marks, 0);
  }

  void byteValueSwitchesBetweenDecodedAndHexView() {
    Loaded f;
    f.Click(kComment);
    QVERIFY(f.NodeText->isReadOnly());
    f.ViewHexOpt->click();
    QCOMPARE(f.NodeText->toPlainText(), QString("41420D0A430100"));
    QVERIFY(!f.NodeText->isReadOnly());

    // Digits typed in the hex view are stored as they are; the decoded view shows their bytes.
    f.Type("4344");
    f.Leave();
    QCOMPARE(f.TextOf(kComment), std::string("4344"));
    QCOMPARE(f.marks, 1);
    f.ViewHexOpt->click();
    QCOMPARE(f.NodeText->toPlainText(), QString("CD"));
    QVERIFY(f.NodeText->isReadOnly());

    // The check mark stays for the next Byte node; a protected one stays read-only.
    f.ViewHexOpt->click();
    f.Click(kRoot);
    QVERIFY(f.NodeText->isReadOnly());
    QCOMPARE(f.NodeDataType->text(), QString("Byte Required"));
  }

  void thumbnailShowsItsPictureOrItsDigits() {
    const std::string hex = ThumbnailHex();
    Loaded f(hex);
    f.Click(kThumbnail);
    QVERIFY(f.Image2->isVisibleTo(&f.window));
    QVERIFY(!f.NodeText->isVisibleTo(&f.window));
    QVERIFY(!f.Image2->pixmap().isNull());
    QCOMPARE(f.Image2->pixmap().size(), QSize(32, 24));
    QVERIFY(f.reporter.messages.empty());

    f.ViewHexOpt->click();
    QVERIFY(f.NodeText->isVisibleTo(&f.window));
    QVERIFY(!f.Image2->isVisibleTo(&f.window));
    QCOMPARE(f.NodeText->toPlainText().toStdString(), hex);
    QVERIFY(!f.NodeText->isReadOnly());

    // Another node hides the picture again.
    f.ViewHexOpt->click();
    f.Click(kExposure);
    QVERIFY(!f.Image2->isVisibleTo(&f.window));
    QVERIFY(f.NodeText->isVisibleTo(&f.window));
  }

  void invalidThumbnailIsReported() {
    Loaded f("FFD8FF0011223344");
    f.Click(kThumbnail);
    QCOMPARE(f.reporter.messages.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(f.reporter.messages[0]).startsWith("Invalid thumbnail\r\n"));
    QVERIFY(f.Image2->pixmap().isNull());
    // The rest of the frame is filled all the same.
    QCOMPARE(f.NodeDataType->text(), QString("Byte"));
    QCOMPARE(f.NodeHelp->toPlainText(), QString("The small picture"));
  }

  void leavingTheBoxStoresAnEditAndMarksTheFile() {
    Loaded f;
    f.Click(kExposure);
    f.Leave();  // focus in and out without typing
    QCOMPARE(f.marks, 0);

    f.Type("1/125");
    f.Leave();
    QCOMPARE(f.TextOf(kExposure), std::string("1/125"));
    QCOMPARE(f.marks, 1);
    f.Leave();
    QCOMPARE(f.marks, 1);

    // Typed line breaks are stored as CR LF.
    f.Click(kDescription);
    f.Type("one\ntwo");
    f.Leave();
    QCOMPARE(f.TextOf(kDescription), std::string("one\r\ntwo"));
    QCOMPARE(f.marks, 2);
  }

  void valueWithLineBreaksIsNotRewrittenByFocusAlone() {
    Loaded f;
    f.Click(kDescription);
    f.Leave();
    QCOMPARE(f.TextOf(kDescription), std::string("line one\nline two"));
    QCOMPARE(f.marks, 0);
  }

  void nothingIsStoredWhileBusyOrProtected() {
    Loaded f;
    f.Click(kExposure);
    f.DisplayBusy = true;
    f.Type("2");
    f.Leave();
    f.DisplayBusy = false;
    QCOMPARE(f.TextOf(kExposure), std::string("1/60"));

    f.Click(kPointer);
    QVERIFY(f.NodeText->isReadOnly());
    f.NodeText->setPlainText("999");
    f.Leave();
    QCOMPARE(f.TextOf(kPointer), std::string("120"));
    QCOMPARE(f.marks, 0);
    QVERIFY(f.dialogs.messages().isEmpty());
  }

  // A real click on another tree node: the old node gets the edit before the new one is shown.
  void editIsStoredBeforeTheNextNodeIsShown() {
    Loaded f;
    f.window.show();
    f.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.Click(kExposure);
    f.NodeText->setFocus();
    QTRY_VERIFY(f.NodeText->hasFocus());
    f.Type("1/30");

    QTreeWidgetItem* next = f.NodeAt(kDescription);
    f.NodeTree->scrollToItem(next);
    QTest::mouseClick(f.NodeTree->viewport(), Qt::LeftButton, {}, f.NodeTree->visualItemRect(next).center());
    QCOMPARE(f.TextOf(kExposure), std::string("1/30"));
    QCOMPARE(f.marks, 1);
    QCOMPARE(f.NodeID->text(), QString("010E"));
    QCOMPARE(QString::fromStdString(BoxText(*f.NodeText)), QString("line one\r\nline two"));
  }

  void typingWithoutSelectedNodeAsksForAClick() {
    Loaded f;
    f.panel->Clear();  // as the batch leaves the window
    QVERIFY(!f.panel->CurrentNode);
    f.Type("x");
    QCOMPARE(f.dialogs.messages().value(0),
             QString("Click on a node in the property NodeTree to select a value first."));
    // Leaving the box stores nothing and marks nothing: there is no node to store into.
    f.Leave();
    QCOMPARE(f.marks, 0);
  }

  void nodeMissingFromTheDocumentIsReported() {
    Loaded f;
    f.Click(kExposure);
    // The document changes under the tree.
    tessaly::XmlNode comment = f.JpegDoc.selectSingleNode(kComment);
    const QString key = QString::fromStdString(comment.getAttribute("leafIndex"));
    comment.parentNode().removeChild(comment);
    f.Click(kComment);
    QCOMPARE(f.dialogs.messages().value(0), "Unexpected error - Node '" + key + "' not found. Please reload the file.");
    QCOMPARE(f.dialogs.shown().back().title, QString("Tessaly"));
    QVERIFY(!f.panel->CurrentNode);
    // The frame keeps what it showed.
    QCOMPARE(f.NodeID->text(), QString("829A"));
    QCOMPARE(f.NodeText->toPlainText(), QString("1/60"));
  }

  void clearEmptiesTheFrameAndTheBoxes() {
    Loaded f;
    f.Click(kThumbnail);
    f.ViewHexOpt->click();  // an editable box: emptying it is no edit of the user's
    f.tree->Clear();
    f.panel->Clear();
    QVERIFY(!f.panel->CurrentNode);
    QVERIFY(!f.tree->TitleNode && !f.tree->KeywordsNode);
    QVERIFY(f.FileTitle->text().isEmpty() && f.FileComments->toPlainText().isEmpty());
    QVERIFY(f.Image2->pixmap().isNull());
    QVERIFY(f.NodeText->toPlainText().isEmpty() && f.NodeHelp->toPlainText().isEmpty());
    QVERIFY(f.NodeID->text().isEmpty() && f.NodeDataType->text().isEmpty());
    QCOMPARE(f.NodeTree->topLevelItemCount(), 0);
    QVERIFY(f.dialogs.messages().isEmpty());
  }
};

QTEST_MAIN(NodePanelTest)
#include "NodePanelTest.moc"
