/*
 * Pins down how XmlDocument and XmlNode load, search, change and write XML on top of libxml2. Most
 * tests parse a short text, act on it through node handles and compare the serialized result or
 * the names of the nodes. Handles point into the tree of their document, which also owns nodes
 * that are detached or not yet attached. A failed load is told by parseError, a failed node call
 * or save by a PendingFailure, which has to be cleared before it is used for another check.
 */
#include "common/Dom.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <libxml/parser.h>

#include "common/XmlLibrary.h"
#include "support/HostileXml.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// A document in the reader's own text form: CRLF between elements, no
// declaration, a character reference for a Windows-1252 quotation mark.
const std::string kReaderText =
    "<JPEG d=\"1\" folder=\"/photos/\" fileName=\"a&amp;b.jpg\">\r\n"
    "<APP0 d=\"1\">4A464946</APP0>\r\n"
    "<Exif id=\"FFE1\" byteSeq=\"MM\" d=\"7\">\r\n"
    "<IFD id=\"010E\" d=\"2\">&#147;quoted&#148;</IFD>\r\n"
    "<IFD id=\"8769\" d=\"4\">38</IFD>\r\n"
    "<IFDE d=\"2\"><IFD id=\"9003\" d=\"2\">2020:01:02 03:04:05</IFD>\r\n"
    "<IFD id=\"927C\" d=\"7\">120</IFD>\r\n"
    "<MAKE d=\"1\">0102</MAKE>\r\n"
    "</IFDE></Exif>\r\n"
    "<Exif1 id=\"FFE1\" ns=\"http://ns.adobe.com/xap/1.0/\" d=\"2\">\r\n"
    "<![CDATA[<x:xmpmeta/>]]></Exif1>\r\n"
    "<SOS d=\"1\">0001</SOS>\r\n"
    "<IMG offset=\"300\" length=\"1000\" d=\"1\"></IMG></JPEG>";

// White space is decided while parsing, so the flag is set before loadXML. The check is an EXPECT
// because an ASSERT returns without a value and cannot stand in a function that returns one; after
// a failed load the caller gets an empty document.
XmlDocument readerDocument(bool preserveWhiteSpace = true) {
  XmlDocument doc;
  doc.setPreserveWhiteSpace(preserveWhiteSpace);
  EXPECT_TRUE(doc.loadXML(kReaderText)) << doc.parseError().reason;
  return doc;
}

std::vector<std::string> childNames(XmlNode node) {
  std::vector<std::string> names;
  for (XmlNode child : node.childNodes()) names.push_back(child.nodeName());
  return names;
}

// Appends the id where there is one, so that equal element names can be told apart: an IFD with id
// 010E becomes IFD=010E, while IMG stays IMG.
std::vector<std::string> names(const XmlNodeList& list) {
  std::vector<std::string> result;
  for (XmlNode node : list)
    result.push_back(node.nodeName() + (node.hasAttribute("id") ? "=" + node.getAttribute("id") : ""));
  return result;
}

TEST(XmlDocumentLoad, keepsTheLineBreakTextNodesWhenWhiteSpaceIsPreserved) {
  XmlDocument doc = readerDocument(true);
  XmlNode root = doc.documentElement();
  ASSERT_TRUE(root);
  EXPECT_EQ(root.nodeName(), "JPEG");
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"#text", "APP0", "#text", "Exif", "#text", "Exif1", "#text",
                                                        "SOS", "#text", "IMG"}));
  // The parser turns CRLF into LF, as XML requires.
  EXPECT_EQ(root.firstChild().text(), "\n");
  // The line break before the CDATA section is a text node of its own, so the packet is the second
  // child and not the first.
  EXPECT_EQ(childNames(root.selectSingleNode("Exif1")), (std::vector<std::string>{"#text", "#cdata-section"}));
}

TEST(XmlDocumentLoad, dropsWhiteSpaceOnlyTextNodesOtherwise) {
  XmlDocument doc = readerDocument(false);
  EXPECT_EQ(childNames(doc.documentElement()), (std::vector<std::string>{"APP0", "Exif", "Exif1", "SOS", "IMG"}));
  // Text with content stays, and xml:space="preserve" keeps blanks.
  ASSERT_TRUE(doc.loadXML("<a> x <b> </b><c xml:space=\"preserve\"> </c></a>"));
  // The flag set before the first load still holds for this second one. The blank in b is dropped
  // and the one in c kept, and the blanks around x stay because that text has content.
  EXPECT_EQ(childNames(doc.documentElement()), (std::vector<std::string>{"#text", "b", "c"}));
  EXPECT_EQ(doc.documentElement().firstChild().text(), " x ");
  EXPECT_FALSE(doc.selectSingleNode("/a/b").hasChildNodes());
  EXPECT_EQ(doc.selectSingleNode("/a/c").text(), " ");
}

TEST(XmlDocumentLoad, decodesCharacterReferencesAndIgnoresTheDeclaredEncodingOfATextInMemory) {
  XmlDocument doc = readerDocument();
  // The reference 147 is hexadecimal 93, so the text holds the control character U+0093. It is not
  // turned into the quotation mark that byte 93 means in Windows-1252.
  EXPECT_EQ(doc.selectSingleNode("//IFD[@id='010E']").text(), "\u0093quoted\u0094");
  EXPECT_EQ(doc.documentElement().getAttribute("fileName"), "a&b.jpg");
  ASSERT_TRUE(doc.loadXML("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xC3\xA9</a>"));
  // The two bytes are one character in UTF-8. Were the declared ISO-8859-1 obeyed, each byte would
  // become a character of its own and the text would be four bytes long.
  EXPECT_EQ(doc.documentElement().text(), "\xC3\xA9");
}

TEST(XmlDocumentLoad, readsUtf16FilesWithByteOrderMark) {
  test::TempDir dir;
  std::string bytes = "\xFF\xFE";
  // The bytes FF FE announce little-endian order, so each ASCII character is followed by a zero
  // byte. The braces build a string of exactly these two characters.
  for (char c : std::string("<JPEGs><JPEG/></JPEGs>")) bytes += std::string{c, '\0'};
  test::writeFileBytes(dir / "Report.xml", bytes);
  XmlDocument doc;
  ASSERT_TRUE(doc.load((dir / "Report.xml").string())) << doc.parseError().reason;
  EXPECT_EQ(doc.selectNodes("/JPEGs/JPEG").length(), 1u);
}

// A text that must not load, with the place its failure is reported at. Line and position count
// from 1, and srcText is the failing line without its line break.
struct ParseFailureCase {
  const char* name;
  std::string text;
  long line;
  long linepos;
  std::string srcText;
};

TEST(XmlDocumentLoad, reportsReasonLinePositionAndSourceLineOfAFailure) {
  // The position is where the parser stopped. In the first case that is the fifth character, the >
  // found where an equals sign had to follow x. In the third it is 10, just after the entity
  // reference: the accented letter counts as one character, and counting bytes would give 11.
  const std::vector<ParseFailureCase> cases = {
      {"attribute without value", "<a>\r\n<b>\r\n<c x></c>\r\n</b></a>", 3, 5, "<c x></c>"},
      {"mismatched end tag", "<a><b></a>", 1, 11, "<a><b></a>"},
      {"undefined entity after non-ASCII text", "<a>\n<b>\n<c\xC3\xA9>&bad;</c\xC3\xA9></b></a>", 3, 10,
       "<c\xC3\xA9>&bad;</c\xC3\xA9></b></a>"},
      {"character that XML forbids", "<a>&#1;</a>", 1, 8, "<a>&#1;</a>"},
      {"empty text", "", 1, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument doc;
    // libxml2 prints errors to stderr unless a handler takes them, so the output is captured
    // around the load.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(doc.loadXML(c.text));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the library's errors are never printed";
    const XmlParseError& error = doc.parseError();
    EXPECT_NE(error.errorCode, 0);
    EXPECT_FALSE(error.reason.empty());
    // Messages of libxml2 end in a line break, which must be gone before the reason is shown as a
    // single line.
    EXPECT_EQ(error.reason.find('\n'), std::string::npos);
    EXPECT_EQ(error.line, c.line);
    EXPECT_EQ(error.linepos, c.linepos);
    EXPECT_EQ(error.srcText, c.srcText);
    // A failed load leaves an empty document behind.
    EXPECT_FALSE(doc.documentElement());
  }
}

// Files are loaded on several threads at once; each load sees only its own
// errors, on the line where its own text fails, and nothing is printed.
TEST(XmlDocumentLoad, documentsLoadedOnSeveralThreadsAtOnceKeepTheirOwnErrors) {
  constexpr int kThreads = 8;
  // The vector has its full size before the first thread starts and each thread writes its own
  // element, so nothing is reallocated and no lock is needed.
  std::vector<std::string> wrong(kThreads);
  testing::internal::CaptureStderr();
  {
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([t, &wrong] {
        const std::string text = "<a>" + std::string(static_cast<std::size_t>(t), '\n') + "<b></a>";
        // A thread stops after the first round that went wrong. It records a text instead of
        // checking directly, and the main thread compares the texts after the join.
        for (int round = 0; round < 200 && wrong[t].empty(); ++round) {
          XmlDocument doc;
          if (doc.loadXML(text)) {
            wrong[t] = "loaded";
          } else if (doc.parseError().line != t + 1 || doc.parseError().reason.empty()) {
            wrong[t] = "line " + std::to_string(doc.parseError().line) + ": " + doc.parseError().reason;
          }
          // A good document right after a failing one shows that the errors of the first do not
          // spill into the second on the same thread.
          XmlDocument good;
          if (!good.loadXML("<a><b/></a>")) wrong[t] = "good text failed: " + good.parseError().reason;
        }
      });
    }
    // The threads must have ended before the captured output is taken and the results are read.
    for (std::thread& thread : threads) thread.join();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], "") << "thread " << t;
}

TEST(XmlDocumentLoad, aSuccessfulLoadClearsTheLastParseError) {
  XmlDocument doc;
  EXPECT_FALSE(doc.loadXML("<a>"));
  EXPECT_TRUE(doc.loadXML("<a/>"));
  EXPECT_EQ(doc.parseError().errorCode, 0);
  EXPECT_EQ(doc.parseError().reason, "");
}

TEST(XmlDocumentLoad, aMissingFileFailsWithoutPosition) {
  XmlDocument doc;
  EXPECT_FALSE(doc.load("/nonexistent/folder/RozeRiri.xml"));
  EXPECT_NE(doc.parseError().errorCode, 0);
  EXPECT_NE(doc.parseError().reason.find("No such file"), std::string::npos) << doc.parseError().reason;
  // Line and position 0 set a file that could not be opened apart from a text that failed to
  // parse, where counting starts at 1 even for an empty text.
  EXPECT_EQ(doc.parseError().line, 0);
  EXPECT_EQ(doc.parseError().linepos, 0);
  EXPECT_EQ(doc.parseError().srcText, "");
}

TEST(XmlDocumentValidation, aDeclaredDtdMustBeMetOnlyWhenValidating) {
  const std::string valid = "<!DOCTYPE a [<!ELEMENT a (b)><!ELEMENT b EMPTY>]>\n<a><b/></a>";
  const std::string invalid = "<!DOCTYPE a [<!ELEMENT a (b)><!ELEMENT b EMPTY>]>\n<a>\n<c/></a>";
  // Validation is not switched on here, yet the invalid text is refused below: a new document
  // validates by default, though only against a DTD that the text declares.
  XmlDocument doc;
  EXPECT_TRUE(doc.loadXML(valid));
  EXPECT_TRUE(doc.loadXML("<a><anything/></a>")) << "a document without DTD only needs to be well formed";
  EXPECT_FALSE(doc.loadXML(invalid));
  // The text is well formed, and the error is the element c on the third line, where the DTD wants
  // b.
  EXPECT_EQ(doc.parseError().line, 3);
  EXPECT_NE(doc.parseError().reason.find("c"), std::string::npos);
  doc.setValidateOnParse(false);
  EXPECT_TRUE(doc.loadXML(invalid));
}

TEST(XmlDocumentValidation, neverReadsAnExternalDtd) {
  test::TempDir dir;
  // The DTD gives vis a default value of 1. An APP0 without that attribute after loading therefore
  // proves that the file beside it was not read.
  test::writeFileBytes(dir / "defs.dtd", "<!ELEMENT JPEG (APP0*)><!ELEMENT APP0 EMPTY><!ATTLIST APP0 vis CDATA \"1\">");
  test::writeFileBytes(dir / "good.xml", "<!DOCTYPE JPEG SYSTEM \"defs.dtd\"><JPEG><APP0/></JPEG>");
  XmlDocument doc;
  doc.setValidateOnParse(false);
  ASSERT_TRUE(doc.load((dir / "good.xml").string())) << doc.parseError().reason;
  EXPECT_EQ(doc.selectSingleNode("/JPEG/APP0").getAttribute("vis"), "") << "the DTD beside the file was read";
  // Validity against a DTD that is not read cannot be told: a clear refusal.
  doc.setValidateOnParse(true);
  EXPECT_FALSE(doc.load((dir / "good.xml").string()));
  EXPECT_NE(doc.parseError().reason.find("defs.dtd"), std::string::npos) << doc.parseError().reason;
  EXPECT_NE(doc.parseError().reason.find("not read"), std::string::npos) << doc.parseError().reason;
}

// Documents come from files on disk; none of them may pull other files or the
// network into the tree.
TEST(XmlDocumentSafety, refusesWhatItWouldReadThroughADtd) {
  test::TempDir dir;
  test::writeFileBytes(dir / "secret.txt", "TOPSECRET");
  test::writeFileBytes(dir / "evil.dtd", "<!ENTITY leak SYSTEM \"secret.txt\">");
  test::writeFileBytes(dir / "pe.dtd", "<!ENTITY % file SYSTEM \"file://" + (dir / "secret.txt").string() +
                                           "\"><!ENTITY % eval \"<!ENTITY leak '%file;'>\"> %eval;");
  std::string secret = "file://" + (dir / "secret.txt").string();
  // The texts reach for outside content by a general entity, a parameter entity and an external
  // DTD. The fifth refers to nothing outside, but a parameter entity used in the DTD is refused as
  // well.
  const std::vector<std::string> texts = {
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"" + secret + "\">]><a>&e;</a>",
      "<!DOCTYPE a [<!ENTITY % p SYSTEM \"" + secret + "\"> %p;]><a/>",
      "<!DOCTYPE a [<!ENTITY % d SYSTEM \"file://" + (dir / "evil.dtd").string() + "\"> %d;]><a>&leak;</a>",
      "<!DOCTYPE a SYSTEM \"file://" + (dir / "pe.dtd").string() + "\"><a>&leak;</a>",
      "<!DOCTYPE a [<!ENTITY % inner \"<!ENTITY x 'y'>\"> %inner;]><a>&x;</a>",
      "<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/remote.dtd\"><a>&remote;</a>",
  };
  // Refusal must not depend on validation, since a caller that switches it off would otherwise
  // open the way to outside content.
  for (bool validate : {true, false}) {
    for (const auto& text : texts) {
      SCOPED_TRACE(text);
      XmlDocument doc;
      doc.setValidateOnParse(validate);
      EXPECT_FALSE(doc.loadXML(text)) << doc.xml();
      // The tree is searched even after a refused load, so content that was read before the
      // failure would be noticed.
      EXPECT_EQ(doc.xml().find("TOPSECRET"), std::string::npos);
      EXPECT_NE(doc.parseError().reason, "");
    }
  }
}

TEST(XmlDocumentSafety, putsItsOwnInternalEntitiesInPlace) {
  XmlDocument doc;
  // The DTD declares entities but no elements, so the document would not be valid; validation is
  // off to test the entities alone.
  doc.setValidateOnParse(false);
  ASSERT_TRUE(
      doc.loadXML("<!DOCTYPE a [<!ENTITY nbsp \"&#160;\"><!ENTITY two \"&nbsp;&nbsp;\">]><a b=\"&two;\">&two;</a>"))
      << doc.parseError().reason;
  // The entity two expands through nbsp to two no-break spaces, each C2 A0 in UTF-8. This must
  // work in element text and in attribute values alike.
  EXPECT_EQ(doc.documentElement().text(), "\xC2\xA0\xC2\xA0");
  EXPECT_EQ(doc.documentElement().getAttribute("b"), "\xC2\xA0\xC2\xA0");
}

// Documents built to exhaust the stack or the memory of whoever reads them.
TEST(XmlDocumentSafety, refusesDocumentsBuiltToExhaustTheReader) {
  // Each text is small beside what it asks for. In the last case 5000 references to 100000
  // characters would make 500 million characters out of roughly 125000. The reason is checked too,
  // so that a refusal on other grounds does not pass.
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"nested a million levels deep", test::Repeated("<a>", 1000000) + test::Repeated("</a>", 1000000),
       "nested too deeply"},
      {"a billion laughs", test::BillionLaughs("JPEG") + "<JPEG><APP0 d=\"1\">&l10;</APP0></JPEG>", "expand too far"},
      {"a large entity referred to many times",
       "<!DOCTYPE a [<!ENTITY big \"" + std::string(100000, 'x') + "\">]><a>" + test::Repeated("&big;", 5000) + "</a>",
       "expand too far"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool validate : {true, false}) {
      XmlDocument doc;
      doc.setValidateOnParse(validate);
      EXPECT_FALSE(doc.loadXML(c.text));
      EXPECT_NE(doc.parseError().reason.find(c.reason), std::string::npos) << doc.parseError().reason;
    }
  }
}

// A failure on a long line keeps a short piece of it, not the line; and of
// many errors only the first few are kept.
TEST(XmlDocumentSafety, keepsAShortExcerptOfAFailingLongLine) {
  XmlDocument doc;
  // The line holds 50000 pieces of 8 characters before the unclosed c, so the failure lies past
  // position 400000.
  std::string line = "<a>" + test::Repeated("<b>x</b>", 50000) + "<c></a>";
  EXPECT_FALSE(doc.loadXML(line));
  EXPECT_LE(doc.parseError().srcText.size(), 200u);
  // The excerpt is the beginning of the line and not the surroundings of the error, so linepos may
  // point far beyond the end of srcText.
  EXPECT_EQ(doc.parseError().srcText, line.substr(0, doc.parseError().srcText.size()));
  EXPECT_GT(doc.parseError().linepos, 400000);
}

TEST(XmlErrorScope, keepsTheFirstErrorsAndCountsTheRest) {
  // The prefix x is not declared, which gives a namespace error for each of the 20000 elements
  // while parsing goes on.
  std::string line = "<a>" + test::Repeated("<x:b/>", 20000) + "</a>";
  // The scope has to exist before the parser runs, because it gathers the errors raised while it
  // is alive.
  xmllib::ErrorScope scope;
  xmlDocPtr doc = xmlReadMemory(line.data(), static_cast<int>(line.size()), nullptr, "UTF-8", 0);
  xmlFreeDoc(doc);
  // The number of kept errors stays near the limit however many are raised, with room for three
  // more, and the others are only counted.
  EXPECT_LE(scope.errors().size(), xmllib::kKeptErrors + 3);
  EXPECT_GE(scope.dropped(), 19000u);
  for (const auto& error : scope.errors()) EXPECT_LE(error.sourceLine.size(), xmllib::kExcerptBytes);
}

TEST(XmlNodeNames, nameAndBaseNameOfEveryKindOfNode) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<x:a xmlns:x=\"urn:x\" x:b=\"1\">t<![CDATA[c]]><!--k--></x:a>"));
  XmlNode root = doc.documentElement();
  // The handles refer to nodes of the document above, so the cases are usable as long as that tree
  // exists. Nodes without a name of their own answer with a fixed one beginning with #, and a none
  // handle answers with an empty text.
  struct Case {
    XmlNode node;
    const char* name;
    const char* base;
    XmlNodeType type;
  };
  const std::vector<Case> cases = {
      {doc.documentNode(), "#document", "#document", XmlNodeType::Document},
      {root, "x:a", "a", XmlNodeType::Element},
      {root.getAttributeNode("x:b"), "x:b", "b", XmlNodeType::Attribute},
      {root.childNodes()[0], "#text", "#text", XmlNodeType::Text},
      {root.childNodes()[1], "#cdata-section", "#cdata-section", XmlNodeType::CData},
      {root.childNodes()[2], "#comment", "#comment", XmlNodeType::Comment},
      {XmlNode(), "", "", XmlNodeType::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.node.nodeName(), c.name);
    EXPECT_EQ(c.node.baseName(), c.base);
    EXPECT_EQ(c.node.nodeType(), c.type);
  }
}

TEST(XmlNodeNavigation, parentsChildrenSiblingsAndOwner) {
  XmlDocument doc = readerDocument(false);
  XmlNode root = doc.documentElement();
  EXPECT_EQ(root.parentNode().nodeName(), "#document");
  EXPECT_FALSE(root.parentNode().parentNode());
  EXPECT_EQ(root.firstChild().nodeName(), "APP0");
  EXPECT_EQ(root.firstChild().nextSibling().nodeName(), "Exif");
  EXPECT_EQ(root.lastChild().nodeName(), "IMG");
  EXPECT_FALSE(root.lastChild().nextSibling());
  EXPECT_EQ(root.lastChild().previousSibling().nodeName(), "SOS");
  XmlNode id = root.firstChild().nextSibling().getAttributeNode("id");
  // An attribute is not a child of its element: parentNode gives none, and the way up is
  // ownerElement.
  EXPECT_FALSE(id.parentNode());
  EXPECT_EQ(id.ownerElement().nodeName(), "Exif");
  // An index past the end gives a none handle that compares equal to a default one, so callers can
  // test the result instead of the length.
  EXPECT_EQ(root.childNodes().item(99), XmlNode());

  EXPECT_EQ(root.ownerDocument(), &doc);
  EXPECT_EQ(doc.documentNode().ownerDocument(), &doc);
  // ownerDocument returns the address of the XmlDocument object. After the move that must be the
  // new object, while the nodes and the handles to them stay the same.
  XmlDocument moved = std::move(doc);
  EXPECT_EQ(root.ownerDocument(), &moved) << "handles survive a move of their document";
  EXPECT_EQ(root.nodeName(), "JPEG");
}

TEST(XmlNodeText, readsDescendantTextWithoutComments) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<a>x<b>y<!--no--><c>z</c></b><![CDATA[<w>]]><?pi no?></a>"));
  // The text is put together from x, y, z and the CDATA content in document order, at any depth.
  // The comment and the processing instruction are left out, although a comment asked directly
  // gives its own text.
  EXPECT_EQ(doc.documentElement().text(), "xyz<w>");
  EXPECT_EQ(doc.text(), "xyz<w>");
  EXPECT_EQ(doc.selectSingleNode("//comment()").text(), "no");
  EXPECT_EQ(XmlNode().text(), "");
}

TEST(XmlNodeText, writingReplacesTheWholeContentByOneTextNode) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<a><b>1</b>two<c><d/></c></a>"));
  XmlNode a = doc.documentElement();
  // Taken before the content is replaced, to show that a handle to a replaced child goes on
  // working and that the child can be put back with its own children.
  XmlNode c = a.selectSingleNode("c");
  ASSERT_TRUE(a.setText("new & <text>"));
  EXPECT_EQ(childNames(a), std::vector<std::string>{"#text"});
  EXPECT_EQ(a.text(), "new & <text>");
  EXPECT_EQ(a.xml(), "<a>new &amp; &lt;text&gt;</a>");
  // The replaced children are out of the tree but still usable.
  EXPECT_EQ(c.nodeName(), "c");
  EXPECT_FALSE(c.parentNode());
  a.appendChild(c);
  EXPECT_EQ(a.xml(), "<a>new &amp; &lt;text&gt;<c><d/></c></a>");
  ASSERT_TRUE(a.setText(""));
  // An empty text leaves no text node behind, so the element is written and compared like one that
  // never had content.
  EXPECT_FALSE(a.hasChildNodes());

  PendingFailure failure;
  // Two kinds of failure: a none handle has its own number, which lets a caller tell a node that
  // was not found from a change that is not allowed.
  EXPECT_FALSE(XmlNode().setText("x", failure));
  EXPECT_EQ(failure.number(), kFailureNoNode);
  failure.clear();
  EXPECT_FALSE(doc.documentNode().setText("x", failure));
  EXPECT_TRUE(failure.isPending());
}

TEST(XmlNodeText, refusesTextThatASavedDocumentCouldNotHold) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<a k=\"v\">old</a>"));
  XmlNode a = doc.documentElement();
  // In order: a control character XML forbids, an embedded zero byte, a continuation byte on its
  // own, an overlong encoding and the noncharacter U+FFFE. The length 3 is given because a C
  // string would end at the zero byte.
  for (const std::string& text : {std::string("\x01"), std::string("a\0b", 3), std::string("\x93"),
                                  std::string("\xC0\xAF"), std::string("\xEF\xBF\xBE")}) {
    PendingFailure failure;
    EXPECT_FALSE(a.setText(text, failure));
    EXPECT_EQ(failure.number(), kFailureXml);
    // Attributes and new text nodes go through the same check as element text, since one bad value
    // anywhere would make the saved file unreadable.
    EXPECT_FALSE(a.setAttribute("k", text));
    EXPECT_FALSE(doc.createTextNode(text));
  }
  EXPECT_EQ(a.xml(), "<a k=\"v\">old</a>");
}

TEST(XmlNodeText, textNodesAndAttributesTakeTheirNewValue) {
  XmlDocument doc;
  doc.setPreserveWhiteSpace(true);
  // Short and white-space texts are shared by the parser; changing them must not free them.
  ASSERT_TRUE(doc.loadXML("<a k=\"v\">\r\n<b>ab</b><!--c--><?p q?></a>"));
  XmlNode a = doc.documentElement();
  ASSERT_TRUE(a.firstChild().setText("fresh"));
  ASSERT_TRUE(a.selectSingleNode("b").firstChild().setText("longer text"));
  ASSERT_TRUE(a.selectSingleNode("comment()").setText("cc"));
  // Setting the text of a processing instruction changes its data and leaves its target, so p q
  // becomes p qq.
  ASSERT_TRUE(a.selectSingleNode("processing-instruction()").setText("qq"));
  // The value is handed over as plain characters, and the ampersand is escaped when the node is
  // written out.
  ASSERT_TRUE(a.getAttributeNode("k").setText("w&"));
  EXPECT_EQ(a.xml(), "<a k=\"w&amp;\">fresh<b>longer text</b><!--cc--><?p qq?></a>");
}

TEST(XmlNodeXml, serializesElementsAttributesTextAndTheDocument) {
  XmlDocument doc = readerDocument(false);
  XmlNode title = doc.selectSingleNode("//IFD[@id='010E']");
  // U+0093 is C2 93 in UTF-8. It was read from a reference but comes out as the character itself.
  EXPECT_EQ(title.xml(), "<IFD id=\"010E\" d=\"2\">\xC2\x93quoted\xC2\x94</IFD>");
  EXPECT_EQ(title.getAttributeNode("id").xml(), "id=\"010E\"");
  EXPECT_EQ(title.firstChild().xml(), "\xC2\x93quoted\xC2\x94");
  // The CDATA section is written as one and not as escaped text; the line break before it was
  // dropped on loading.
  EXPECT_EQ(doc.selectSingleNode("//Exif1").xml(),
            "<Exif1 id=\"FFE1\" ns=\"http://ns.adobe.com/xap/1.0/\" d=\"2\"><![CDATA[<x:xmpmeta/>]]></Exif1>");
  // The document's text form reads back into the same tree.
  XmlDocument copy;
  copy.setPreserveWhiteSpace(false);
  ASSERT_TRUE(copy.loadXML(doc.xml())) << copy.parseError().reason;
  EXPECT_EQ(copy.documentElement().xml(), doc.documentElement().xml());
  EXPECT_EQ(doc.xml().find("<?xml"), std::string::npos);
}

TEST(XmlNodeAttributes, getSetRemoveAndList) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<a id=\"1\" empty=\"\"/>"));
  XmlNode a = doc.documentElement();
  EXPECT_TRUE(a.hasAttribute("empty"));
  EXPECT_EQ(a.getAttribute("empty"), "");
  EXPECT_FALSE(a.hasAttribute("missing"));
  // An absent attribute and an empty one read the same, so code that needs the difference has to
  // ask hasAttribute.
  EXPECT_EQ(a.getAttribute("missing"), "");
  EXPECT_FALSE(a.getAttributeNode("missing"));

  EXPECT_TRUE(a.setAttribute("id", "2"));
  EXPECT_TRUE(a.setAttribute("label", "Line\r\n\tend \"q\" <&>"));
  EXPECT_EQ(a.getAttribute("label"), "Line\r\n\tend \"q\" <&>");
  EXPECT_TRUE(a.removeAttribute("empty"));
  EXPECT_FALSE(a.removeAttribute("empty"));
  EXPECT_EQ(names(a.attributes()), (std::vector<std::string>{"id", "label"}));

  PendingFailure failure;
  EXPECT_FALSE(a.setAttribute("not a name", "x", failure));
  EXPECT_EQ(failure.number(), kFailureXml);
  // The element has no children, so this is a call on a none handle: it returns false and does not
  // crash.
  EXPECT_FALSE(a.firstChild().setAttribute("x", "y"));

  XmlNode created = doc.createAttribute("leafIndex");
  created.setText("x000001");
  // The refused name above is still pending, and without clearing it the check after
  // setAttributeNode would report that old failure.
  failure.clear();
  a.setAttributeNode(created, failure);
  EXPECT_FALSE(failure.isPending());
  EXPECT_EQ(a.getAttribute("leafIndex"), "x000001");
  XmlNode replacement = doc.createAttribute("leafIndex");
  // The attribute that gives way is returned and stays readable, while the element now shows the
  // empty value of the new one.
  XmlNode old = a.setAttributeNode(replacement, failure);
  EXPECT_EQ(old, created);
  EXPECT_EQ(a.getAttribute("leafIndex"), "");
  EXPECT_EQ(old.text(), "x000001");
}

struct XPathCase {
  const char* context;  // XPath of the context node from the document, "" for the document
  const char* xpath;
  std::vector<std::string> found;
};

TEST(XmlNodeXPath, selectsInDocumentOrder) {
  XmlDocument doc = readerDocument(true);
  // Both entries get the mark, but the expression IFD[@s='0'] looks at direct children of its
  // context node. From Exif it must find 010E and not 9003, which lies one level deeper in IFDE.
  doc.selectSingleNode("//IFD[@id='010E']").setAttribute("s", "0");
  doc.selectSingleNode("//IFD[@id='9003']").setAttribute("s", "0");
  doc.selectSingleNode("/JPEG/Exif").setAttribute("lo", "0");
  doc.selectSingleNode("/JPEG/APP0").setAttribute("vis", "1");
  // The filter not(@vis>'0') keeps SOS with its 0 as well as elements without the attribute, since
  // a comparison with no node is false. APP0 with its 1 is the one left out.
  doc.selectSingleNode("/JPEG/SOS").setAttribute("vis", "0");
  const std::vector<XPathCase> cases = {
      {"", "/JPEG/*", {"APP0", "Exif=FFE1", "Exif1=FFE1", "SOS", "IMG"}},
      {"", "/JPEG/Exif[@id='FFE1']/IFDE", {"IFDE"}},
      {"", "/JPEG/Exif/IFDE/IFD[@id='9003']", {"IFD=9003"}},
      {"/JPEG/Exif", "IFD[@s='0']", {"IFD=010E"}},
      {"/JPEG/Exif", ".//IFD", {"IFD=010E", "IFD=8769", "IFD=9003", "IFD=927C"}},
      {"/JPEG/Exif", "..", {"JPEG"}},
      {"", "//@lo", {"lo"}},
      {"", "/JPEG/*[not(@vis>'0')]", {"Exif=FFE1", "Exif1=FFE1", "SOS", "IMG"}},
      {"", "/JPEG/Exif/IFD[@id='FFFF']", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xpath);
    XmlNode context = *c.context ? doc.selectSingleNode(c.context) : doc.documentNode();
    ASSERT_TRUE(context);
    PendingFailure failure;
    XmlNodeList list = context.selectNodes(c.xpath, failure);
    EXPECT_FALSE(failure.isPending());
    EXPECT_EQ(names(list), c.found);
    XmlNode first = context.selectSingleNode(c.xpath, failure);
    // The single-node call must agree with the first entry of the list, and gives none where the
    // list is empty.
    EXPECT_EQ(first, c.found.empty() ? XmlNode() : list.item(0));
  }
}

TEST(XmlNodeXPath, anExpressionThatDoesNotParseOrGivesNoNodesFails) {
  XmlDocument doc = readerDocument();
  // The count expression is correct XPath but yields a number. That counts as a failure too,
  // because an empty list would look like a search that found nothing.
  for (const char* xpath : {"/JPEG/[", "//IFD[@id='010E'", "count(//IFD)", "/JPEG/unknown()"}) {
    SCOPED_TRACE(xpath);
    PendingFailure failure;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(doc.selectNodes(xpath, failure).empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(failure.number(), kFailureXml);
    EXPECT_NE(failure.description().find(xpath), std::string::npos);
    failure.clear();
    EXPECT_FALSE(doc.selectSingleNode(xpath, failure));
    EXPECT_TRUE(failure.isPending());
    EXPECT_FALSE(doc.selectSingleNode(xpath)) << "the overload without failure gives none";
  }
  PendingFailure failure;
  // A none handle fails before the expression matters, with the number and text for an absent
  // node.
  EXPECT_TRUE(XmlNode().selectNodes("/JPEG", failure).empty());
  EXPECT_EQ(failure.number(), kFailureNoNode);
  EXPECT_EQ(failure.description(), kNoNodeText);
}

TEST(XmlNodeTree, appendInsertAndRemoveChangeTheTreeInPlace) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<JPEG><APP0/><SOS/></JPEG>"));
  XmlNode root = doc.documentElement();
  XmlNode exif = doc.createElement("Exif");
  EXPECT_FALSE(exif.parentNode());
  EXPECT_EQ(exif.ownerDocument(), &doc);
  exif.setAttribute("id", "FFE1");
  EXPECT_EQ(root.insertBefore(exif, root.selectSingleNode("SOS")), exif);
  XmlNode img = root.appendChild(doc.createElement("IMG"));
  root.insertBefore(doc.createTextNode("\r\n"), img);
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"APP0", "Exif", "SOS", "#text", "IMG"}));
  // A node already in the tree moves; a none reference appends.
  root.insertBefore(root.firstChild(), XmlNode());
  // APP0 was the first child and is now the last: inserting a node that already has a place moves
  // it and makes no copy.
  EXPECT_EQ(childNames(root), (std::vector<std::string>{"Exif", "SOS", "#text", "IMG", "APP0"}));
  XmlNode removed = root.removeChild(root.selectSingleNode("SOS"));
  EXPECT_EQ(removed.nodeName(), "SOS");
  EXPECT_FALSE(removed.parentNode());
  // A parser turns a bare CR LF into LF, so the CR has to be written as a reference to survive
  // being read again.
  EXPECT_EQ(root.xml(), "<JPEG><Exif id=\"FFE1\"/>&#13;\n<IMG/><APP0/></JPEG>") << "a CR is kept as a reference";
  exif.appendChild(removed);
  EXPECT_EQ(doc.selectNodes("/JPEG/Exif/SOS").length(), 1u);
  // Inserting a node before itself must leave it in place. Taking it out first would lose the
  // position it is to be inserted at.
  root.insertBefore(img, img);
  EXPECT_EQ(root.lastChild().nodeName(), "APP0");
}

TEST(XmlNodeTree, refusesChangesThatWouldBreakTheTree) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<a><b><c/></b><d/></a>"));
  XmlDocument other;
  ASSERT_TRUE(other.loadXML("<z/>"));
  XmlNode a = doc.documentElement();
  XmlNode b = a.firstChild();
  XmlNode c = b.firstChild();
  struct Case {
    const char* name;
    XmlNode parent;
    XmlNode child;
    XmlNode reference;
  };
  // Each entry breaks one rule of the tree: no cycles, nodes of one document, a reference that is
  // a child of the parent, one document element, no text beside it, attributes not among children,
  // and no children below text.
  const std::vector<Case> cases = {
      {"a node below itself", c, b, {}},
      {"a node into itself", b, b, {}},
      {"a node of another document", a, other.documentElement(), {}},
      {"a reference that is not a child", a, doc.createElement("e"), c},
      {"a second document element", doc.documentNode(), doc.createElement("e"), {}},
      {"text at the top level", doc.documentNode(), doc.createTextNode("t"), {}},
      {"an attribute as child", a, doc.createAttribute("k"), {}},
      {"a child of a text node", doc.createTextNode("t"), doc.createElement("e"), {}},
  };
  // Taken after the loose nodes above were created. The comparison at the end shows that none of
  // the refused calls changed the tree halfway.
  std::string before = doc.xml();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PendingFailure failure;
    EXPECT_FALSE(c.parent.insertBefore(c.child, c.reference, failure));
    EXPECT_EQ(failure.number(), kFailureXml);
  }
  PendingFailure failure;
  // The c here is again the element from above; the loop variable of the same name ended with the
  // loop.
  EXPECT_FALSE(a.removeChild(c, failure)) << "c is a grandchild";
  EXPECT_EQ(failure.number(), kFailureXml);
  failure.clear();
  EXPECT_FALSE(a.appendChild(XmlNode(), failure));
  EXPECT_EQ(failure.number(), kFailureNoNode);
  EXPECT_EQ(doc.xml(), before);

  // Importing is the way in for a node of another document: the result belongs to this one, so the
  // append that was refused above now succeeds.
  XmlNode imported = doc.importNode(other.documentElement(), true);
  EXPECT_EQ(imported.ownerDocument(), &doc);
  EXPECT_TRUE(a.appendChild(imported));
  EXPECT_EQ(a.xml(), "<a><b><c/></b><d/><z/></a>");
}

TEST(XmlNodeTree, createRefusesNamesThatAreNoXmlNames) {
  XmlDocument doc;
  // One name for each rule: not empty, no digit first, no blank inside, no markup.
  for (const char* name : {"", "1IFD", "a b", "<x>"}) {
    SCOPED_TRACE(name);
    PendingFailure failure;
    EXPECT_FALSE(doc.createElement(name, failure));
    EXPECT_EQ(failure.number(), kFailureXml);
    failure.clear();
    EXPECT_FALSE(doc.createAttribute(name, failure));
    EXPECT_TRUE(failure.isPending());
  }
}

TEST(XmlDocumentSave, writesUtf8ThatReadsBackToTheSameText) {
  test::TempDir dir;
  XmlDocument doc = readerDocument(true);
  XmlNode title = doc.selectSingleNode("//IFD[@id='010E']");
  // The argument is plain text, so its references are ordinary characters that have to be escaped.
  // The CR LF, the lone CR and the tab must also come back as they are.
  ASSERT_TRUE(title.setText("two\r\nlines\rand\ta \xC2\x93quote\xC2\x94 &#1; &amp;"));
  title.setAttribute("label", "Title\r\nsecond");
  doc.documentElement().setAttribute("lo", "0");
  std::string path = (dir / "b.jpg.XML").string();
  // The old content is longer than the document, so anything left of it would follow the closing
  // tag and make the load below fail.
  test::writeFileBytes(path, std::string(10000, 'x'));  // replaced, not appended to
  PendingFailure failure;
  ASSERT_TRUE(doc.save(path, failure)) << failure.description();
  std::string bytes = test::readFileBytes(path);
  // Searching backwards from position 0 can match only at the start, so this checks that the file
  // begins with the declaration.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  EXPECT_NE(bytes.find("\xC2\x93quote\xC2\x94"), std::string::npos) << "characters are written as UTF-8";

  XmlDocument back;
  back.setPreserveWhiteSpace(true);
  ASSERT_TRUE(back.load(path)) << back.parseError().reason;
  XmlNode again = back.selectSingleNode("//IFD[@id='010E']");
  EXPECT_EQ(again.text(), title.text());
  // A parser turns raw line breaks in attribute values into blanks, so this holds only if they
  // were saved as references.
  EXPECT_EQ(again.getAttribute("label"), "Title\r\nsecond");
  EXPECT_EQ(back.documentElement().xml(), doc.documentElement().xml());
  EXPECT_EQ(childNames(back.documentElement()), childNames(doc.documentElement()));
}

TEST(XmlDocumentSave, failsForAnUnwritablePathAndForAnEmptyDocument) {
  XmlDocument doc = readerDocument();
  PendingFailure failure;
  EXPECT_FALSE(doc.save("/nonexistent/folder/x.XML", failure));
  EXPECT_EQ(failure.number(), kFailureFile);
  EXPECT_NE(failure.description().find("/nonexistent/folder/x.XML"), std::string::npos);
  failure.clear();
  // A document without a document element is not XML that could be read back, so the save is
  // refused although the folder can be written to.
  XmlDocument empty;
  test::TempDir dir;
  EXPECT_FALSE(empty.save((dir / "e.xml").string(), failure));
  EXPECT_TRUE(failure.isPending());
}

// The sanitizer build checks that every node made, removed or replaced here is
// freed with its document.
TEST(XmlDocumentOwnership, detachedAndReplacedNodesGoWithTheirDocument) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<a><b k=\"1\">t</b></a>"));
  XmlNode a = doc.documentElement();
  // The results are dropped on purpose: the nodes belong to the document from their creation, so
  // not attaching them must not leak.
  doc.createElement("never-attached");
  doc.createAttribute("loose");
  doc.createTextNode("loose text");
  XmlNode b = a.removeChild(a.firstChild());
  b.removeAttribute("k");
  // The node is changed while detached, so both its removed attribute and its replaced text belong
  // to a subtree that no parent frees.
  b.setText("u");
  a.appendChild(b);
  a.removeChild(b);
  a.appendChild(b);
  a.removeChild(b);  // kept twice by the document, freed once
  XmlNode e = doc.createElement("e");
  e.appendChild(doc.createElement("f"));
  a.appendChild(e);
  a.setText("replaced");
  // The handles a, b and e refer to the tree that goes away here and must not be used after this
  // load.
  ASSERT_TRUE(doc.loadXML("<fresh/>"));  // a new tree frees the old one
  EXPECT_EQ(doc.documentElement().nodeName(), "fresh");
}

}  // namespace
}  // namespace tessaly
