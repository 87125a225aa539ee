/*
 * Builds the widgets in a grid on one window and hands pointers to them to a PropertyTree and a
 * NodePanel, which work on the fixture's two XML documents. A test passes the definitions to the
 * constructor, calls Load with a document, then clicks nodes by element path and looks at the
 * widgets, the reporter or the mark counter. The tree reaches back into the fixture through
 * callbacks, for the technical-nodes switch and for clearing the display. DisplayBusy is raised
 * while the fixture itself fills or empties the widgets.
 */
#pragma once
// The property tree and the current-node frame on widgets of their own, without
// the main window: a definitions document and a file's document from text, a
// recording error reporter, scripted dialogs and a counter for MarkChanged.
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <memory>
#include <string>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "mainwindow/NodePanel.h"
#include "mainwindow/PropertyTree.h"
#include "mainwindow/StarRating.h"
#include "support/ScriptedDialogs.h"

namespace tessaly::test {

// Definitions for the sample document: labels, help texts, every visibility and
// protection level the tree and the frame tell apart.
inline constexpr const char* kSampleDefinitions = R"(<JPEG label="JPEG file" prot="2" help="The whole file">
 <APP0 label="JFIF header" vis="1"/>
 <Exif id="FFE1" label="Exif block" prot="2">
  <IFD id="010E" label="Image description" d="2" help="What the picture shows"/>
  <IFD id="9C9B" label="Title" d="11"/>
  <IFD id="9C9C" label="Comments" d="11"/>
  <IFD id="9C9E" label="Keywords" d="11"/>
  <IFD id="9C9F" label="Subject" d="11"/>
  <IFD id="8769" label="Exif pointer" d="4" vis="1" prot="2"/>
  <IFDE label="Exif directory" prot="1">
   <IFD id="829A" label="Exposure time" d="5" help="Exposure time in seconds: 1/60"/>
   <MAKE label="Maker note" vis="2"/>
  </IFDE>
  <IFD1 label="Thumbnail directory">
   <THUM label="Thumbnail" help="The small picture"/>
  </IFD1>
 </Exif>
 <APP1 id="FFDB" label="Quantization table" vis="1"/>
 <APP1 id="FFFE" label="Comment"/>
 <SOS label="Scan header" vis="1"/>
</JPEG>)";

// A document as the reader writes it, with the thumbnail's hex digits given.
inline std::string SampleDocument(const std::string& thumbnailHex) {
  // Some entries have no counterpart in kSampleDefinitions on purpose of the sample: IFD 0131,
  // A431 and 0103, APP1 FFEE and IMG. 0131 is also empty, and FFEE lacks the d attribute, so both
  // cases can be told from a defined, filled node.
  return "<JPEG d=\"1\" folder=\"/tmp/\" fileName=\"a.jpg\">\r\n"
         "<APP0 d=\"1\">4A46494600</APP0>\r\n"
         "<Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\">\r\n"
         "<IFD id=\"010E\" d=\"2\">line one&#10;line two</IFD>\r\n"
         "<IFD id=\"9C9B\" d=\"11\">My title</IFD>\r\n"
         "<IFD id=\"9C9C\" d=\"11\">first&#10;second</IFD>\r\n"
         "<IFD id=\"9C9E\" d=\"11\">sea</IFD>\r\n"
         "<IFD id=\"9C9F\" d=\"11\">Holiday</IFD>\r\n"
         "<IFD id=\"8769\" d=\"4\">120</IFD>\r\n"
         "<IFD id=\"0131\" d=\"12\"></IFD>\r\n"
         "<IFDE d=\"2\"><IFD id=\"829A\" d=\"5\">1/60</IFD>\r\n"
         "<IFD id=\"A431\" d=\"2\">12345</IFD>\r\n"
         "<MAKE d=\"1\">4142</MAKE>\r\n"
         "</IFDE><IFD1 d=\"2\"><IFD id=\"0103\" d=\"3\">6</IFD>\r\n"
         "<THUM d=\"1\">" +
         thumbnailHex +
         "</THUM></IFD1></Exif>\r\n"
         "<APP1 id=\"FFDB\" d=\"1\">0001</APP1>\r\n"
         "<APP1 id=\"FFFE\" d=\"1\">41420D0A430100</APP1>\r\n"
         "<APP1 id=\"FFEE\">hello</APP1>\r\n"
         "<SOS d=\"1\">00</SOS>\r\n"
         "<IMG offset=\"10\" length=\"5\" d=\"1\"></IMG></JPEG>";
}

class TreePanelFixture {
 public:
  explicit TreePanelFixture(const std::string& definitionsXml) {
    RozeRiri.loadXML(definitionsXml);
    auto* grid = new QGridLayout(&window);
    NodeTree = add<QTreeWidget>("NodeTree", grid, 0, 0, 4);
    FileTitle = add<QLineEdit>("FileTitle", grid, 0, 1);
    FileSubject = add<QLineEdit>("FileSubject", grid, 1, 1);
    FileComments = add<QPlainTextEdit>("FileComments", grid, 2, 1);
    FileKeywords = add<QPlainTextEdit>("FileKeywords", grid, 3, 1);
    FileAuthors = add<QLineEdit>("FileAuthors", grid, 4, 1);
    FileCopyright = add<QLineEdit>("FileCopyright", grid, 5, 1);
    FileRating = add<StarRating>("FileRating", grid, 6, 1);
    NodeText = add<QPlainTextEdit>("NodeText", grid, 0, 2);
    NodeHelp = add<QPlainTextEdit>("NodeHelp", grid, 1, 2);
    NodeID = add<QLabel>("NodeID", grid, 2, 2);
    NodeDataType = add<QLabel>("NodeDataType", grid, 3, 2);
    ViewHexOpt = add<QCheckBox>("ViewHexOpt", grid, 0, 3);
    Image2 = add<QLabel>("Image2", grid, 1, 3);
    Image2->setFixedSize(135, 116);
    NodeDeleter = add<QPushButton>("NodeDeleter", grid, 2, 3);
    NodeReadable = add<QLabel>("NodeReadable", grid, 3, 3);
    NodeReadable->setMinimumWidth(400);

    // The callbacks capture this and use tree and panel, which are still null here, so they can
    // run only once the constructor is through. The first one reads showTechnical at the moment of
    // the call, so a test may flip it later.
    tree = std::make_unique<PropertyTree>(
        PropertyTreeWidgets{NodeTree, FileTitle, FileSubject, FileComments, FileKeywords, FileAuthors, FileCopyright,
                            FileRating},
        RozeRiri, JpegDoc, reporter, [this] { return showTechnical; }, [this] { ClearFileDisplay(); });
    // The panel takes the tree itself, so the tree has to exist first.
    panel = std::make_unique<NodePanel>(
        NodePanelWidgets{NodeID, NodeDataType, NodeHelp, NodeText, ViewHexOpt, Image2, NodeDeleter, NodeReadable},
        *tree, RozeRiri, JpegDoc, DisplayBusy, [this] { ++marks; }, dialogs, reporter);
  }

  // Loads a file's document as the main window does (white space kept) and builds the tree.
  bool Load(const std::string& documentXml) {
    // Assigning keeps the member at its address, so whatever refers to JpegDoc stays valid from
    // one Load to the next.
    JpegDoc = XmlDocument();
    JpegDoc.setPreserveWhiteSpace(true);
    const bool loaded = JpegDoc.loadXML(documentXml);
    // The tree is rebuilt even when the text did not parse; the return value tells the two apart.
    DisplayBusy = true;
    tree->ReloadTree();
    DisplayBusy = false;
    return loaded;
  }

  void ClearFileDisplay() {
    // The old value is put back instead of false, because the tree may call this in the middle of
    // ReloadTree: the flag was true then and has to stay true until Load lowers it.
    const bool busy = DisplayBusy;
    DisplayBusy = true;
    tree->Clear();
    panel->Clear();
    DisplayBusy = busy;
  }

  // Every tree node in depth-first order.
  std::vector<QTreeWidgetItem*> Nodes() const {
    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(NodeTree); *it; ++it) nodes.push_back(*it);
    return nodes;
  }
  QStringList Labels() const {
    QStringList labels;
    for (QTreeWidgetItem* node : Nodes()) labels << node->text(0);
    return labels;
  }
  // The tree node whose tag is the element path, or nullptr.
  QTreeWidgetItem* NodeAt(const std::string& path) const {
    for (QTreeWidgetItem* node : Nodes()) {
      if (PropertyTree::Tag(*node) == path) return node;
    }
    return nullptr;
  }
  // A click on the node with that element path, as the user makes it.
  void Click(const std::string& path) {
    QTreeWidgetItem* node = NodeAt(path);
    // Qt signals no change when the current item is set again, so a second click on the same node
    // goes to the panel directly. For another node the change of the current item does the work.
    // An unknown path gives nullptr, which goes to setCurrentItem.
    if (node && node == NodeTree->currentItem()) {
      panel->NodeClick(node);
    } else {
      NodeTree->setCurrentItem(node);
    }
  }

  // Declared first and so destroyed last: the widgets are its children and are deleted with it,
  // after the tree and the panel that hold pointers to them.
  QWidget window;
  QTreeWidget* NodeTree;
  QLineEdit* FileTitle;
  QLineEdit* FileSubject;
  QPlainTextEdit* FileComments;
  QPlainTextEdit* FileKeywords;
  QLineEdit* FileAuthors;
  QLineEdit* FileCopyright;
  StarRating* FileRating;
  QPlainTextEdit* NodeText;
  QPlainTextEdit* NodeHelp;
  QLabel* NodeID;
  QLabel* NodeDataType;
  QCheckBox* ViewHexOpt;
  QLabel* Image2;
  QPushButton* NodeDeleter;
  QLabel* NodeReadable;

  XmlDocument RozeRiri;
  XmlDocument JpegDoc;
  RecordingErrorReporter reporter;
  ScriptedDialogs dialogs;
  bool DisplayBusy = false;
  bool showTechnical = false;
  // Counts the calls of the panel's change callback; it is not reset by Load.
  int marks = 0;
  // These two stay the last members, the panel after the tree it uses, so that they go first, in
  // the order panel, tree, while documents, reporter and dialogs still exist.
  std::unique_ptr<PropertyTree> tree;
  std::unique_ptr<NodePanel> panel;

 private:
  // The window is the parent and owns the widget, so the returned pointer must not be deleted. The
  // object name equals the member's name.
  template <typename W>
  W* add(const char* name, QGridLayout* grid, int row, int column, int rowSpan = 1) {
    auto* widget = new W(&window);
    widget->setObjectName(QString::fromLatin1(name));
    grid->addWidget(widget, row, column, rowSpan, 1);
    return widget;
  }
};

}  // namespace tessaly::test
