/*
 * Checks the helpers that load XML files, read and write attributes, and move between a node and
 * its element path. Loading and writing report trouble through a PendingFailure, which the tests
 * inspect afterwards. NodePath turns a node into an XPath of names and ids; SelectNodePath finds
 * the counterpart of a node in another document and is held against the result of running that
 * XPath.
 */
#include "common/NodeAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace tessaly {
namespace {

// White space is kept so that the line breaks between elements become text nodes; the cases that
// use text() or firstChild() on them rely on it.
XmlDocument load(const std::string& text) {
  XmlDocument doc;
  doc.setPreserveWhiteSpace(true);
  EXPECT_TRUE(doc.loadXML(text)) << doc.parseError().reason;
  return doc;
}

const char* const kDocument =
    "<JPEG d=\"1\">\r\n<Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\">\r\n<IFD id=\"9C9B\" d=\"11\">Title</IFD>\r\n"
    "<IFDE d=\"2\"><IFD id=\"9003\" d=\"2\">x</IFD>\r\n</IFDE></Exif>\r\n<APP1 id=\"\" d=\"1\"/></JPEG>";

// The document starts with old content and validation switched off. Afterwards the old root is
// gone and validation is on, so settings made before the call don't survive it.
TEST(LoadDocument, loadsAValidFileIntoANewDocument) {
  test::TempDir dir;
  test::writeFileBytes(dir / "RozeRiri.xml", "<JPEG>\r\n  <APP0 label=\"JFIF\"/>\r\n</JPEG>");
  XmlDocument doc = load("<old/>");
  doc.setValidateOnParse(false);
  PendingFailure failure;
  LoadDocument(doc, (dir / "RozeRiri.xml").string(), failure);
  EXPECT_FALSE(failure.isPending());
  EXPECT_TRUE(doc.validateOnParse());
  EXPECT_EQ(doc.selectSingleNode("/JPEG/APP0").getAttribute("label"), "JFIF");
  EXPECT_FALSE(doc.selectSingleNode("/old"));
}

TEST(LoadDocument, raisesTheParseDetailsInFourLines) {
  test::TempDir dir;
  std::string path = (dir / "RozeRiri.xml").string();
  test::writeFileBytes(path, "<JPEG>\r\n<APP0>\r\n<c x></c>\r\n</APP0></JPEG>");
  XmlDocument doc = load("<old/>");
  PendingFailure failure;
  LoadDocument(doc, path, failure);
  ASSERT_TRUE(failure.isPending());
  EXPECT_EQ(failure.number(), kFailureFile);
  EXPECT_EQ(failure.description(), "File " + path + "\r\nLine 3 pos 5 \r\n" + doc.parseError().reason + "\r\n<c x>");
  EXPECT_FALSE(doc.parseError().reason.empty());
  EXPECT_FALSE(doc.documentElement()) << "the document stays new and empty";
}

// Position 11 is the "<" after "&bad;": five characters for the start tag, five for the entity,
// then this one. Each accented letter takes two bytes, so a cut after 11 bytes would already end
// at "&bad".
TEST(LoadDocument, cutsTheSourceLineAfterItsPositionInCharacters) {
  test::TempDir dir;
  std::string path = (dir / "defs.xml").string();
  test::writeFileBytes(path, "<a>\n<c\xC3\xA9\xC3\xA9>&bad;</c\xC3\xA9\xC3\xA9></a>");
  XmlDocument doc;
  PendingFailure failure;
  LoadDocument(doc, path, failure);
  const std::string& text = failure.description();
  EXPECT_NE(text.find("\r\nLine 2 pos 11 \r\n"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.rfind("\r\n") + 2), "<c\xC3\xA9\xC3\xA9>&bad;<");
}

// Without a file there is no source line to quote, but the message keeps its four lines, so it
// ends with a line break.
TEST(LoadDocument, aMissingFileGivesLineAndPositionZeroAndAnEmptyLastLine) {
  PendingFailure failure;
  XmlDocument doc;
  LoadDocument(doc, "/nonexistent/RozeRiri.xml", failure);
  EXPECT_EQ(failure.number(), kFailureFile);
  EXPECT_EQ(failure.description(),
            "File /nonexistent/RozeRiri.xml\r\nLine 0 pos 0 \r\n" + doc.parseError().reason + "\r\n");
}

// The file is well formed and breaks only its own DTD, which declares JPEG as EMPTY. It fails just
// because loading validates.
TEST(LoadDocument, validatesAgainstADeclaredDtd) {
  test::TempDir dir;
  std::string path = (dir / "defs.xml").string();
  test::writeFileBytes(path, "<!DOCTYPE JPEG [<!ELEMENT JPEG EMPTY>]>\n<JPEG><APP0/></JPEG>");
  XmlDocument doc;
  PendingFailure failure;
  LoadDocument(doc, path, failure);
  EXPECT_EQ(failure.number(), kFailureFile);
}

TEST(AttributeText, absentAndEmptyAttributesAndNodesWithoutAttributesGiveEmptyText) {
  XmlDocument doc = load(kDocument);
  XmlNode exif = doc.selectSingleNode("/JPEG/Exif");
  struct Case {
    const char* name;
    XmlNode node;
    const char* attribute;
    const char* text;
  };
  // An absent and an empty attribute look the same through AttributeText; telling them apart takes
  // hasAttribute. The first child of Exif is the line break after its start tag, hence a text
  // node.
  const std::vector<Case> cases = {
      {"present", exif, "byteSeq", "II"},
      {"absent", exif, "label", ""},
      {"empty", doc.selectSingleNode("/JPEG/APP1"), "id", ""},
      {"text node", exif.firstChild(), "id", ""},
      {"document node", doc.documentNode(), "id", ""},
      {"none", XmlNode(), "id", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AttributeText(c.node, c.attribute), c.text);
  }
}

TEST(SetAttributeText, setsCreatesOrRemoves) {
  XmlDocument doc = load("<JPEG><APP0 label=\"JFIF\"/><SOS/></JPEG>");
  XmlNode app0 = doc.selectSingleNode("/JPEG/APP0");
  XmlNode sos = doc.selectSingleNode("/JPEG/SOS");
  PendingFailure failure;
  SetAttributeText(sos, "label", "", failure);
  EXPECT_FALSE(sos.hasAttribute("label")) << "an empty value creates nothing";
  SetAttributeText(app0, "label", "", failure);
  EXPECT_FALSE(app0.hasAttribute("label")) << "an empty value removes the attribute";
  SetAttributeText(sos, "leafIndex", "x000001", failure);
  EXPECT_EQ(sos.getAttribute("leafIndex"), "x000001");
  SetAttributeText(sos, "leafIndex", "x000002", failure);
  EXPECT_EQ(sos.getAttribute("leafIndex"), "x000002");
  // Writing to no node is silently ignored rather than raised as a failure, so a caller that needs
  // the write must check the node itself.
  SetAttributeText(XmlNode(), "label", "x", failure);
  EXPECT_FALSE(failure.isPending());
  EXPECT_EQ(doc.documentElement().xml(), "<JPEG><APP0/><SOS leafIndex=\"x000002\"/></JPEG>");

  SetAttributeText(sos.firstChild(), "label", "x", failure);
  EXPECT_FALSE(failure.isPending()) << "SOS has no child: none";
  // A name with a space is no XML name, so this write does raise a failure, unlike the one on a
  // missing node.
  SetAttributeText(sos, "bad name", "x", failure);
  EXPECT_EQ(failure.number(), kFailureXml);
}

TEST(NodePath, buildsTheElementPathFromNamesAndIds) {
  XmlDocument doc = load(kDocument);
  struct Case {
    const char* xpath;
    const char* path;
  };
  // An id becomes a predicate only if it isn't empty: IFDE has none and APP1 has an empty one, so
  // both appear by name alone. A text node gets the path of the element around it.
  const std::vector<Case> cases = {
      {"/JPEG", "/JPEG"},
      {"/JPEG/Exif/IFD[@id='9C9B']", "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9B']"},
      {"/JPEG/Exif/IFDE", "/JPEG/Exif[@id='FFE1']/IFDE"},
      {"/JPEG/Exif/IFDE/IFD", "/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='9003']"},
      {"/JPEG/Exif/IFD[@id='9C9B']/text()", "/JPEG/Exif[@id='FFE1']/IFD[@id='9C9B']"},
      {"/JPEG/Exif/text()[1]", "/JPEG/Exif[@id='FFE1']"},
      {"/JPEG/APP1", "/JPEG/APP1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xpath);
    XmlNode node = doc.selectSingleNode(c.xpath);
    ASSERT_TRUE(node);
    EXPECT_EQ(NodePath(node), c.path);
    // The path finds the element again.
    XmlNode element = node.isElement() ? node : node.parentNode();
    // This holds because no two siblings in kDocument share both name and id. With duplicates the
    // path would lead to the first match, which may be another element.
    EXPECT_EQ(doc.selectSingleNode(NodePath(node)), element);
  }
  EXPECT_EQ(NodePath(XmlNode()), "");
  EXPECT_EQ(NodePath(doc.documentNode()), "");
}

// The parser has already turned the entity into a plain "&", and XPath needs no XML escaping, so
// the id goes in as it is.
TEST(NodePath, placesTheIdUnescaped) {
  XmlDocument doc = load("<JPEG><APP1 id=\"a&amp;b\"/></JPEG>");
  EXPECT_EQ(NodePath(doc.selectSingleNode("/JPEG/APP1")), "/JPEG/APP1[@id='a&b']");
}


// Every node below node (node included), text, comments and attributes too.
void collectNodes(XmlNode node, std::vector<XmlNode>& out) {
  // The node goes in before its attributes and children. Attributes need their own loop because
  // childNodes doesn't include them.
  out.push_back(node);
  for (XmlNode attribute : node.attributes()) out.push_back(attribute);
  for (XmlNode child : node.childNodes()) collectNodes(child, out);
}

// A definitions tree with what a user's file may hold: duplicate names and ids
// at a step (the first one leading nowhere), an element without id standing
// for any id, ids with quotes, namespaced look-alikes, names that are XPath
// words, a comment.
const char* const kOddDefinitions =
    "<JPEG><APP1 id=\"a\"><IFD id=\"1\">no X here</IFD></APP1>"
    "<APP1 id=\"a\"><IFD id=\"1\"><X/></IFD><IFD id=\"1\"><X id=\"x2\"/></IFD></APP1>"
    "<APP1><IFD id=\"q&quot;d\"/></APP1><APP1 id=\"it's\"/>"
    "<n:APP2 xmlns:n=\"urn:n\" id=\"z\"/><APP2 xmlns:n=\"urn:n\" n:id=\"z\"/><APP2 id=\"z\"/>"
    "<text/><div id=\"and\"/><IFD/><!-- c --></JPEG>";
// Differs from the definitions on purpose: each APP1 holds at most one IFD, Y has no definition,
// and the APP2 elements vary in their namespaces.
const char* const kOddDocument =
    "<JPEG><APP1 id=\"a\"><IFD id=\"1\"><X/></IFD></APP1><APP1 id=\"a\"><IFD id=\"1\"><X id=\"x2\"/></IFD></APP1>"
    "<APP1><IFD id=\"q&quot;d\">text</IFD></APP1><APP1 id=\"it's\"/>"
    "<APP2 id=\"z\"/><n:APP2 xmlns:n=\"urn:n\"/><APP2 xmlns=\"urn:d\"/>"
    "<text>t</text><div id=\"and\"/><IFD id=\"\"/><Y/><!-- c --><![CDATA[x]]></JPEG>";

TEST(SelectNodePath, findsWhatTheXPathOfThePathFinds) {
  XmlDocument definitions = load(kOddDefinitions);
  XmlDocument doc = load(kOddDocument);
  // Runs both ways, since each document has oddities that the other lacks. The XPath engine
  // supplies the expected node, so SelectNodePath must agree with it for each node collected, even
  // where the path is empty or is no valid XPath.
  for (auto [from, in] : {std::pair{&doc, &definitions}, std::pair{&definitions, &doc}}) {
    std::vector<XmlNode> nodes;
    collectNodes(from->documentNode(), nodes);
    for (XmlNode node : nodes) {
      EXPECT_EQ(SelectNodePath(*in, node), in->selectSingleNode(NodePath(node))) << NodePath(node) << " " << node.xml();
    }
    EXPECT_EQ(SelectNodePath(*in, XmlNode()), XmlNode());
  }
  // What the walk has to get right, spelled out.
  struct Case {
    const char* element;     // in the document
    const char* definition;  // expected in the definitions, "" for none
  };
  // In the first case the path is APP1 with id a, IFD with id 1, then X. The first such APP1 in
  // the definitions has a matching IFD but no X in it, so the walk must go back and try the second
  // APP1. In the second case X has the id x2, which rules out the first IFD there and leads to
  // IFD[2].
  const Case cases[] = {
      {"/JPEG/APP1[1]/IFD/X", "/JPEG/APP1[2]/IFD[1]/X"},  // the first duplicate leads nowhere
      {"/JPEG/APP1[2]/IFD/X", "/JPEG/APP1[2]/IFD[2]/X"},
      {"/JPEG/APP1[3]/IFD/text()", "/JPEG/APP1[3]/IFD"},   // any APP1, an id with a quote
      {"/JPEG/APP1[4]", ""},                                  // an apostrophe makes no XPath
      {"/JPEG/APP2[1]", "/JPEG/APP2[2]"},                    // neither a namespaced element nor id
      {"/JPEG/*[local-name()='APP2'][3]", "/JPEG/APP2[1]"},  // a default namespace leaves the name plain
      {"/JPEG/text", "/JPEG/text"},
      {"/JPEG/div", "/JPEG/div"},
      {"/JPEG/IFD", "/JPEG/IFD"},
      {"/JPEG/Y", ""},
  };
  for (const Case& c : cases) {
    XmlNode element = doc.selectSingleNode(c.element);
    ASSERT_TRUE(element) << c.element;
    const XmlNode expected = *c.definition ? definitions.selectSingleNode(c.definition) : XmlNode();
    // Guards the table itself: a mistyped definition path would give no node and could then pass
    // as an expected "none".
    ASSERT_TRUE(expected || !*c.definition) << c.definition;
    EXPECT_EQ(SelectNodePath(definitions, element), expected) << c.element;
  }
}

}  // namespace
}  // namespace tessaly
