// Building the property tree from a file's document and the definitions.
#include <QTest>
#include <filesystem>

#include "common/NodeAccess.h"
#include "document/JpegXml.h"
#include "mainwindow/TextBoxLines.h"
#include "support/TestPaths.h"
#include "support/TreePanelFixture.h"

using tessaly::AttributeText;
using tessaly::NodePath;
using tessaly::PropertyTree;
using tessaly::XmlNode;
using tessaly::test::TreePanelFixture;

namespace {

const std::string kIfde = "/JPEG/Exif[@id='FFE1']/IFDE";
const std::string kExposure = "/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='829A']";

// Pads the number with zeros to six decimal digits, so 1 gives x000001 and 17 gives x000017.
QString KeyOf(int n) { return QStringLiteral("x%1").arg(n, 6, 10, QLatin1Char('0')); }

}  // namespace

// Each test builds its own fixture, sets showTechnical before Load where it matters, and then
// compares three views of one build: the tree items, the leafIndex and label attributes written
// into JpegDoc, and the boxes. A node and its element are tied together by the key in leafIndex
// and by the path in the node's tag.
class PropertyTreeTest : public QObject {
  Q_OBJECT

 private slots:
  void buildsLabelledKeyedNodesInDocumentOrder_data() {
    QTest::addColumn<bool>("technical");
    QTest::addColumn<QStringList>("labels");
    // An element without a definition label falls back to its id, as 0131 and A431 do, and one
    // with neither shows an empty text, as the last entry does.
    QTest::newRow("technical data hidden") << false
                                           << QStringList{"JPEG file",
                                                          "Exif block",
                                                          "Image description",
                                                          "0131",
                                                          "Exif directory",
                                                          "Exposure time",
                                                          "A431",
                                                          "Thumbnail directory",
                                                          "0103",
                                                          "Thumbnail",
                                                          "Comment",
                                                          "FFEE",
                                                          ""};
    // Four entries more than above, 17 instead of 13: JFIF header, Exif pointer, Quantization
    // table and Scan header. They sit between the others, so the keys of the nodes after them
    // shift as well.
    QTest::newRow("technical data shown") << true
                                          << QStringList{"JPEG file",
                                                         "JFIF header",
                                                         "Exif block",
                                                         "Image description",
                                                         "Exif pointer",
                                                         "0131",
                                                         "Exif directory",
                                                         "Exposure time",
                                                         "A431",
                                                         "Thumbnail directory",
                                                         "0103",
                                                         "Thumbnail",
                                                         "Quantization table",
                                                         "Comment",
                                                         "FFEE",
                                                         "Scan header",
                                                         ""};
  }
  void buildsLabelledKeyedNodesInDocumentOrder() {
    QFETCH(bool, technical);
    QFETCH(QStringList, labels);
    TreePanelFixture f(tessaly::test::kSampleDefinitions);
    f.showTechnical = technical;
    QVERIFY(f.Load(tessaly::test::SampleDocument("00")));

    // A mismatch ends the test here, so the loop below can index labels by node position without
    // running past its end.
    QCOMPARE(f.Labels(), labels);
    const auto nodes = f.Nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      // Keys run in depth-first order, and each names the element behind the node.
      const QString key = PropertyTree::Key(*nodes[i]);
      QCOMPARE(key, KeyOf(static_cast<int>(i) + 1));
      // Looks the element up by key alone and then compares its path with the node's tag, so a key
      // written to the wrong element is caught even where two labels are equal.
      XmlNode element = f.JpegDoc.selectSingleNode("//*[@leafIndex='" + key.toStdString() + "']");
      QVERIFY(element);
      QCOMPARE(NodePath(element), PropertyTree::Tag(*nodes[i]));
      QCOMPARE(QString::fromStdString(AttributeText(element, "label")), labels[static_cast<int>(i)]);
      // A node with children must be open after the build; a leaf has nothing to expand.
      QVERIFY(nodes[i]->isExpanded() || nodes[i]->childCount() == 0);
    }
    QCOMPARE(f.JpegDoc.documentElement().getAttribute("leafIndex"), std::string("x000001"));
    // Hidden and diverted elements get no key; a structural element without
    // definition or id gets no label attribute.
    QVERIFY(!f.JpegDoc.selectSingleNode("//MAKE").hasAttribute("leafIndex"));
    QVERIFY(!f.JpegDoc.selectSingleNode("//IFD[@id='9C9B']").hasAttribute("leafIndex"));
    // The diverted title element still receives its label attribute; it lacks only the key, since
    // no tree node stands for it.
    QCOMPARE(f.JpegDoc.selectSingleNode("//IFD[@id='9C9B']").getAttribute("label"), std::string("Title"));
    QVERIFY(!f.JpegDoc.selectSingleNode("//IMG").hasAttribute("label"));
    QCOMPARE(f.JpegDoc.selectSingleNode("//MAKE").hasAttribute("label"), false);
    QVERIFY(f.NodeTree->isVisibleTo(&f.window));
    QVERIFY(f.reporter.messages.empty());
  }

  void hiddenDirectoryHidesEverythingBelowIt() {
    std::string definitions = tessaly::test::kSampleDefinitions;
    const std::string shown = "<IFDE label=\"Exif directory\" prot=\"1\">";
    // Swaps the attribute inside the shared sample definitions. The searched text must match them
    // exactly: if it is not found, replace throws and the test fails instead of passing with the
    // directory still visible.
    definitions.replace(definitions.find(shown), shown.size(), "<IFDE label=\"Exif directory\" vis=\"2\">");
    TreePanelFixture f(definitions);
    // With technical data on, vis 1 would be shown, so the directory's absence is due to vis 2
    // alone.
    f.showTechnical = true;
    f.Load(tessaly::test::SampleDocument("00"));
    QVERIFY(!f.Labels().contains("Exif directory"));
    QVERIFY(!f.Labels().contains("Exposure time"));
    QVERIFY(!f.Labels().contains("A431"));
    // Counts keys on the directory and on everything inside it. Zero means the build did not
    // descend into it, not merely that the labels are missing from the tree.
    QCOMPARE(f.JpegDoc.selectNodes("//IFDE//@leafIndex | //IFDE/@leafIndex").length(), std::size_t{0});
  }

  void operatingSystemTagsGoToTheirBoxes() {
    TreePanelFixture f(tessaly::test::kSampleDefinitions);
    f.Load(tessaly::test::SampleDocument("00"));
    QCOMPARE(f.FileTitle->text(), QString("My title"));
    QCOMPARE(f.FileSubject->text(), QString("Holiday"));
    QCOMPARE(f.FileKeywords->toPlainText(), QString("sea"));
    // The multi-line box shows the line feed as a line break of its own.
    QCOMPARE(f.FileComments->document()->blockCount(), 2);
    // BoxText joins the two blocks with CR LF, although the box was filled from a text with a
    // single line feed.
    QCOMPARE(tessaly::BoxText(*f.FileComments), std::string("first\r\nsecond"));
    for (const char* label : {"Title", "Subject", "Keywords", "Comments"}) QVERIFY(!f.Labels().contains(label));
    // The members refer to the elements in JpegDoc that the box texts came from, not to copies of
    // their text.
    QCOMPARE(f.tree->TitleNode, f.JpegDoc.selectSingleNode("//IFD[@id='9C9B']"));
    QCOMPARE(f.tree->SubjectNode, f.JpegDoc.selectSingleNode("//IFD[@id='9C9F']"));
    QCOMPARE(f.tree->CommentsNode, f.JpegDoc.selectSingleNode("//IFD[@id='9C9C']"));
    QCOMPARE(f.tree->KeywordsNode, f.JpegDoc.selectSingleNode("//IFD[@id='9C9E']"));

    // The next file without these tags leaves boxes and members empty.
    f.Load("<JPEG d=\"1\"><IMG offset=\"3\" length=\"0\" d=\"1\"></IMG></JPEG>");
    QVERIFY(f.FileTitle->text().isEmpty());
    QVERIFY(f.FileComments->toPlainText().isEmpty());
    QVERIFY(!f.tree->TitleNode && !f.tree->CommentsNode);
  }

  void hiddenRootLeavesTreeAndBoxesEmpty() {
    TreePanelFixture f("<JPEG vis=\"2\"/>");
    // The sample contains the four box tags, but a hidden root stops the build before any of them
    // is reached. This counts as a normal result, so nothing is reported.
    f.Load(tessaly::test::SampleDocument("00"));
    QCOMPARE(f.NodeTree->topLevelItemCount(), 0);
    QVERIFY(f.FileTitle->text().isEmpty());
    QVERIFY(f.reporter.messages.empty());
  }

  void documentWithoutRootIsReported() {
    TreePanelFixture f(tessaly::test::kSampleDefinitions);
    // A good build comes first, so that the checks below show the failed one removing an existing
    // tree and not just leaving an empty one empty.
    f.Load(tessaly::test::SampleDocument("00"));
    QVERIFY(!f.Load("<JPEG>not closed"));
    QCOMPARE(f.reporter.messages.size(), std::size_t{1});
    QVERIFY(QString::fromStdString(f.reporter.messages[0]).startsWith("Internal JpegXml document error\r\n"));
    QCOMPARE(f.NodeTree->topLevelItemCount(), 0);
    QVERIFY(!f.NodeTree->isVisibleTo(&f.window));
    // The next good build shows the tree again.
    f.Load(tessaly::test::SampleDocument("00"));
    QVERIFY(f.NodeTree->isVisibleTo(&f.window));
  }

  void rebuildSelectsAndShowsTheNodeClickedBefore() {
    TreePanelFixture f(tessaly::test::kSampleDefinitions);
    f.Load(tessaly::test::SampleDocument("00"));
    f.Click(kExposure);
    QCOMPARE(f.tree->SelectedPath, kExposure);

    // Another file with the same property: it is selected and shown at once.
    std::string other = tessaly::test::SampleDocument("00");
    // Only the value differs between the two files, so finding 1/250 in the box proves that it was
    // read from the new document.
    other.replace(other.find("1/60"), 4, "1/250");
    f.Load(other);
    QVERIFY(f.NodeTree->currentItem());
    // The selection is restored by path. Keys would not do, because the same property can have
    // another number in another file.
    QCOMPARE(PropertyTree::Tag(*f.NodeTree->currentItem()), kExposure);
    QCOMPARE(f.NodeText->toPlainText(), QString("1/250"));
    QCOMPARE(f.NodeID->text(), QString("829A"));
  }

  // A rebuild of the same document (after a node was added or deleted) with
  // the technical data hidden since the last build: the elements that are no
  // longer shown keep no key, so a click finds the element of its own node.
  void rebuildWithFewerNodesKeepsEveryKeyToItsOwnElement() {
    TreePanelFixture f(tessaly::test::kSampleDefinitions);
    f.showTechnical = true;
    // This first build numbers all 17 nodes, for example JFIF header x000002, Exif block x000003
    // and Exposure time x000008.
    f.Load(tessaly::test::SampleDocument("00"));
    f.showTechnical = false;
    // The panel stores no edit while this flag is set, so it is held for the whole rebuild and
    // released before the click below.
    f.DisplayBusy = true;
    // The document is not reloaded, so the old keys are still in it when the 13 remaining nodes
    // are numbered anew. Exif block now becomes x000002; if APP0 kept that key from before, a
    // lookup would find APP0 first and a click on Exif block would show the wrong element.
    f.tree->ReloadTree();
    f.DisplayBusy = false;
    QVERIFY(!f.NodeAt("/JPEG/APP0"));
    for (QTreeWidgetItem* node : f.Nodes()) {
      const XmlNode element =
          f.JpegDoc.selectSingleNode("//*[@leafIndex='" + PropertyTree::Key(*node).toStdString() + "']");
      QCOMPARE(NodePath(element), PropertyTree::Tag(*node));
    }
    // As many keys as nodes: together with the loop above this rules out leftovers on elements no
    // longer shown.
    QCOMPARE(f.JpegDoc.selectNodes("//@leafIndex").length(), f.Nodes().size());
    f.Click(kExposure);
    QCOMPARE(f.NodeText->toPlainText(), QString("1/60"));
  }

  // A camera file through the reader and the program's own definitions file.
  void cameraFileGetsLabelsFromTheDefinitionsFile() {
    const auto definitionsFile = tessaly::test::binDir() / "RozeRiri.xml";
    if (!std::filesystem::exists(definitionsFile)) QSKIP("the definitions file is not built yet");
    // The fixture starts with a bare root as definitions, and LoadDocument then fills the same
    // RozeRiri from the file before the tree is built.
    TreePanelFixture f("<JPEG/>");
    tessaly::PendingFailure failure;
    tessaly::LoadDocument(f.RozeRiri, definitionsFile.string(), failure);
    QVERIFY2(!failure, failure.description().c_str());

    tessaly::JpegXml reader;
    bool shortened = false;
    const auto file = tessaly::test::corpusDir() / "written" / "xp_tags_be.jpg";
    const std::string xml = reader.XMLtranslate(file.string(), tessaly::DecodeOptions{}, shortened);
    QVERIFY(f.Load(xml));
    QVERIFY(f.reporter.messages.empty());

    const auto nodes = f.Nodes();
    // Keeps the loop below from passing on an empty or nearly empty tree.
    QVERIFY(nodes.size() > 10);
    QCOMPARE(PropertyTree::Key(*nodes[0]), KeyOf(1));
    QCOMPARE(nodes[0]->text(0).toStdString(), AttributeText(f.RozeRiri.documentElement(), "label"));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      QCOMPARE(PropertyTree::Key(*nodes[i]), KeyOf(static_cast<int>(i) + 1));
      const std::string tag = PropertyTree::Tag(*nodes[i]);
      // The same path is used as a query on both documents, so the expected text is worked out per
      // node: the definition's label if there is a definition, otherwise the element's id.
      const XmlNode definition = f.RozeRiri.selectSingleNode(tag);
      const XmlNode element = f.JpegDoc.selectSingleNode(tag);
      const std::string expected = definition ? AttributeText(definition, "label") : AttributeText(element, "id");
      QCOMPARE(nodes[i]->text(0).toStdString(), expected);
    }
    QVERIFY(f.NodeAt("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']"));
    QCOMPARE(f.FileTitle->text(), QString::fromUtf8("Sonnenuntergang über dem Meer"));
  }
};

QTEST_MAIN(PropertyTreeTest)
#include "PropertyTreeTest.moc"
