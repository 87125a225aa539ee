/*
 * Runs XSLT stylesheets over small source documents and checks the text, the reported method and
 * encoding, and the failures that come back. Most tests wrap a template body with stylesheet(),
 * parse it with loaded(), and hand the result to the source document together with a
 * PendingFailure that is read after the call. transform() gives the text along with method and
 * encoding, while transformNode() gives the text alone. The tests on entities, document() and
 * includes put files into a temporary folder, to pin down what a stylesheet can reach on disk.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "support/HostileXml.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// Only the first JPEG has content, so //IFD selects one element while //JPEG selects two. The
// value holds a two-byte UTF-8 character and an escaped ampersand, which lets the expected texts
// show both the encoding and the escaping of an output method.
const char* const kCollection =
    "<JPEGs><JPEG d=\"1\" folder=\"/p/\" fileName=\"a.jpg\">\r\n<Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\">\r\n"
    "<IFD id=\"010F\" d=\"2\">Caf\xC3\xA9 &amp; Co</IFD>\r\n</Exif>\r\n</JPEG>"
    "<JPEG d=\"1\" folder=\"/p/\" fileName=\"b.jpg\"></JPEG></JPEGs>";

// The output argument lands at the top level, ahead of the only template. That template matches
// the root, so the body runs once per transformation. An empty output argument leaves the choice
// of method to the processor.
std::string stylesheet(const std::string& output, const std::string& body) {
  return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">" + output +
         "<xsl:template match=\"/\">" + body + "</xsl:template></xsl:stylesheet>";
}

// EXPECT is used because an ASSERT macro needs a function that returns void. A text that does not
// parse is therefore recorded as a failure and the test still goes on with the returned document.
XmlDocument loaded(const std::string& text) {
  XmlDocument doc;
  EXPECT_TRUE(doc.loadXML(text)) << doc.parseError().reason;
  return doc;
}

TEST(XmlTransform, givesTheOutputAsUtf8TextForEveryMethod) {
  XmlDocument source = loaded(kCollection);
  struct Case {
    const char* name;
    std::string output;
    std::string body;
    std::string expected;
    std::string method;
  };
  // In the text case the loop writes a name and a semicolon per JPEG, giving "a.jpg;b.jpg;", and
  // the IFD value follows with a bare ampersand, since text output does not escape. The xml cases
  // keep the ampersand escaped.
  const std::vector<Case> cases = {
      {"text", "<xsl:output method=\"text\"/>",
       "<xsl:for-each select=\"//JPEG\"><xsl:value-of select=\"@fileName\"/>;</xsl:for-each>"
       "<xsl:value-of select=\"//IFD[@id='010F']\"/>",
       "a.jpg;b.jpg;Caf\xC3\xA9 & Co", "text"},
      // The text is UTF-8 and says so, whatever the stylesheet asked for.
      {"xml declaring UTF-16", "<xsl:output method=\"xml\" encoding=\"UTF-16\"/>",
       "<r n=\"{count(//JPEG)}\"><xsl:value-of select=\"//IFD\"/></r>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r n=\"2\">Caf\xC3\xA9 &amp; Co</r>\n", "xml"},
      {"xml without output element", "", "<r><xsl:value-of select=\"//IFD\"/></r>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>Caf\xC3\xA9 &amp; Co</r>\n", "xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    XmlDocument style = loaded(stylesheet(c.output, c.body));
    // Declared inside the loop, so a failure in one case cannot show up as pending in the next.
    PendingFailure failure;
    XsltOutput out = source.transform(style, failure);
    EXPECT_FALSE(failure.isPending()) << failure.description();
    EXPECT_EQ(out.text, c.expected);
    EXPECT_EQ(out.method, c.method);
    EXPECT_EQ(source.transformNode(style, failure), c.expected);
  }
}

TEST(XmlTransform, htmlOutputStartsWithItsElementAndItsMetaNamesUtf8) {
  XmlDocument source = loaded(kCollection);
  XmlDocument style = loaded(stylesheet("<xsl:output method=\"html\" encoding=\"ISO-8859-1\"/>",
                                        "<html><head><title>t</title></head><body><xsl:value-of "
                                        "select=\"//IFD\"/></body></html>"));
  PendingFailure failure;
  XsltOutput out = source.transform(style, failure);
  ASSERT_FALSE(failure.isPending()) << failure.description();
  EXPECT_EQ(out.method, "html");
  // The encoding field repeats what the stylesheet asked for, although the text itself is UTF-8:
  // the accented letter is expected below as the two bytes C3 A9, and the meta element must say
  // UTF-8.
  EXPECT_EQ(out.encoding, "ISO-8859-1");
  // A reverse search from position 0 can match only at the very start, so this fails if a doctype
  // or a declaration comes before the element.
  EXPECT_EQ(out.text.rfind("<html>", 0), 0u) << out.text;
  EXPECT_NE(out.text.find("Caf\xC3\xA9 &amp; Co"), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("charset=UTF-8"), std::string::npos) << out.text;
}

TEST(XmlTransform, aNodeIsTransformedAsADocumentOfItsOwn) {
  XmlDocument source = loaded(kCollection);
  XmlDocument style = loaded(stylesheet("<xsl:output method=\"text\"/>",
                                        "<xsl:value-of select=\"count(/JPEG)\"/>|<xsl:value-of "
                                        "select=\"/JPEG/@fileName\"/>"));
  PendingFailure failure;
  // In the whole collection /JPEG would select nothing, because the root there is JPEGs. A count
  // of 1 shows that the selected node became the root, and b.jpg that it is the second one.
  EXPECT_EQ(source.selectSingleNode("//JPEG[2]").transformNode(style, failure), "1|b.jpg");
  EXPECT_FALSE(failure.isPending());
}

TEST(XmlTransform, theStylesheetDocumentStaysAsItWas) {
  XmlDocument source = loaded(kCollection);
  XmlDocument style = loaded(stylesheet("<xsl:output method=\"text\"/>", "x"));
  std::string before = style.xml();
  PendingFailure failure;
  source.transformNode(style, failure);
  source.transformNode(style, failure);
  EXPECT_EQ(style.xml(), before);
  // A third run must still work, so equal XML before and after is not the only sign that the
  // stylesheet survived being used.
  EXPECT_EQ(source.transformNode(style, failure), "x");
}

TEST(XmlTransform, selectionsAfterATransformationAndATreeChangeStayInDocumentOrder) {
  XmlDocument source = loaded("<a><b/><c/><d/></a>");
  XmlDocument style = loaded(stylesheet("<xsl:output method=\"text\"/>", "<xsl:value-of select=\"count(//*)\"/>"));
  PendingFailure failure;
  EXPECT_EQ(source.transformNode(style, failure), "4");
  XmlNode a = source.documentElement();
  // Appending a node that is already in the tree moves it, so the children go from b, c, d to c,
  // d, b. The union below must follow the new order; positions remembered from the transformation
  // would give "bcd".
  a.appendChild(a.firstChild());
  std::string order;
  for (XmlNode node : source.selectNodes("//b|//c|//d")) order += node.nodeName();
  EXPECT_EQ(order, "cdb");
}

TEST(XmlTransform, aStylesheetMayUseItsInternalEntitiesButNoExternalOnes) {
  test::TempDir dir;
  test::writeFileBytes(dir / "secret.txt", "TOPSECRET");
  const std::string body =
      "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
      "<xsl:template match=\"/\"><r a=\"1&nbsp;2\">[&nbsp;]</r></xsl:template>"
      "</xsl:stylesheet>";
  XmlDocument style;
  // The DOCTYPE used here declares an entity but no elements, so the stylesheet could not be valid
  // against it.
  style.setValidateOnParse(false);
  ASSERT_TRUE(style.loadXML("<!DOCTYPE xsl:stylesheet [<!ENTITY nbsp \"&#160;\">]>" + body))
      << style.parseError().reason;
  XmlDocument source = loaded("<a/>");
  PendingFailure failure;
  std::string out = source.transformNode(style, failure);
  EXPECT_FALSE(failure.isPending()) << failure.description();
  // The entity arrives as U+00A0, the bytes C2 A0. The literal is split after A0 because the digit
  // 2 would otherwise be read as part of the hex escape.
  EXPECT_NE(out.find("<r a=\"1\xC2\xA0"
                     "2\">[\xC2\xA0]</r>"),
            std::string::npos)
      << out;

  // An external entity is refused when the stylesheet is loaded, not read as nothing.
  XmlDocument leaking;
  leaking.setValidateOnParse(false);
  // Replacing zero characters inserts the reference just before the bracketed text, so the
  // external entity is used in element content and not merely declared.
  EXPECT_FALSE(leaking.loadXML("<!DOCTYPE xsl:stylesheet [<!ENTITY nbsp \"&#160;\"><!ENTITY leak SYSTEM \"file://" +
                               (dir / "secret.txt").string() + "\">]>" +
                               std::string(body).replace(body.find("[&nbsp;]"), 0, "&leak;")));
  EXPECT_NE(leaking.parseError().reason.find("secret.txt"), std::string::npos) << leaking.parseError().reason;
}

TEST(XmlTransform, aStylesheetBuiltToExhaustMemoryIsRefused) {
  XmlDocument style;
  style.setValidateOnParse(false);
  EXPECT_FALSE(
      style.loadXML(test::BillionLaughs("xsl:stylesheet") + stylesheet("<xsl:output method=\"text\"/>", "&l10;")));
  // The reason is checked too, since a plain syntax error would also make loadXML return false.
  EXPECT_NE(style.parseError().reason.find("expand too far"), std::string::npos) << style.parseError().reason;
}

// document() reads local XML files, through the same bounds: a DTD there
// reads nothing either.
TEST(XmlTransform, documentReadsALocalFileButNothingThroughItsDtd) {
  test::TempDir dir;
  test::writeFileBytes(dir / "secret.txt", "TOPSECRET");
  test::writeFileBytes(dir / "other.xml", "<o>visible</o>");
  test::writeFileBytes(dir / "evil.xml", "<!DOCTYPE o [<!ENTITY leak SYSTEM \"file://" + (dir / "secret.txt").string() +
                                             "\">]><o>&leak;</o>");
  XmlDocument source = loaded("<a/>");
  PendingFailure failure;
  // This stylesheet is parsed from a string and so has no folder of its own to resolve against;
  // the document() calls carry full paths.
  XmlDocument style =
      loaded(stylesheet("<xsl:output method=\"text\"/>",
                        "<xsl:value-of select=\"document('" + (dir / "other.xml").string() +
                            "')/o\"/>|<xsl:value-of select=\"document('" + (dir / "evil.xml").string() + "')/o\"/>"));
  std::string out = source.transformNode(style, failure);
  EXPECT_EQ(out.find("TOPSECRET"), std::string::npos) << out;
  // "visible|" is eight characters long. What the second document() call gives after the bar is
  // left open, except that it must not hold the text of the file named in the DTD.
  EXPECT_EQ(out.substr(0, 8), "visible|") << out << failure.description();
}

TEST(XmlTransform, failuresAreRaisedNotPrinted) {
  XmlDocument source = loaded(kCollection);
  struct Case {
    const char* name;
    std::string style;
  };
  const std::vector<Case> cases = {
      {"no stylesheet at all", "<report/>"},
      {"a call of a template that does not exist", stylesheet("", "<xsl:call-template name=\"missing\"/>")},
      {"an XPath that does not parse", stylesheet("", "<xsl:value-of select=\"//[\"/>")},
      {"a terminating message", stylesheet("", "<xsl:message terminate=\"yes\">stop</xsl:message>")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All four texts are well-formed XML and load without an error, so the failure has to come
    // from transformNode.
    XmlDocument style = loaded(c.style);
    PendingFailure failure;
    // The capture must be closed by GetCapturedStderr before the next round opens another, as
    // googletest allows one stderr capture at a time.
    testing::internal::CaptureStderr();
    EXPECT_EQ(source.transformNode(style, failure), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(failure.number(), kFailureXml);
    EXPECT_FALSE(failure.description().empty());
  }
  PendingFailure failure;
  XmlDocument empty;
  EXPECT_EQ(source.transformNode(empty, failure), "");
  EXPECT_TRUE(failure.isPending());
}

TEST(XmlTransform, readsLocalFilesButWritesNone) {
  test::TempDir dir;
  test::writeFileBytes(dir / "labels.xml", "<labels><l id=\"010F\">Make</l></labels>");
  test::writeFileBytes(dir / "common.xsl",
                       "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                       "<xsl:template name=\"label\">Label: </xsl:template></xsl:stylesheet>");
  // The include and the document() call use bare file names, which resolve against the folder of
  // the stylesheet. That is why it is loaded from disk through LoadDocument and not from a string.
  test::writeFileBytes(dir / "report.xsl",
                       "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                       "<xsl:include href=\"common.xsl\"/><xsl:output method=\"text\"/>"
                       "<xsl:template match=\"/\"><xsl:call-template name=\"label\"/>"
                       "<xsl:value-of select=\"document('labels.xml')//l[@id='010F']\"/></xsl:template>"
                       "</xsl:stylesheet>");
  std::string written = (dir / "written.txt").string();
  test::writeFileBytes(dir / "writer.xsl",
                       "<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                       "<xsl:template match=\"/\"><xsl:document href=\"" +
                           written + "\">x</xsl:document></xsl:template></xsl:stylesheet>");
  XmlDocument source = loaded(kCollection);
  XmlDocument style;
  PendingFailure failure;
  LoadDocument(style, (dir / "report.xsl").string(), failure);
  ASSERT_FALSE(failure.isPending()) << failure.description();
  EXPECT_EQ(source.transformNode(style, failure), "Label: Make");
  EXPECT_FALSE(failure.isPending()) << failure.description();

  // The same failure object is used again. It was checked to be clear after the run and again
  // after this load, so a pending failure below belongs to the attempt to write.
  LoadDocument(style, (dir / "writer.xsl").string(), failure);
  ASSERT_FALSE(failure.isPending()) << failure.description();
  source.transformNode(style, failure);
  EXPECT_TRUE(failure.isPending());
  // Checked apart from the failure, which on its own would not show that the file was never
  // created.
  EXPECT_FALSE(std::filesystem::exists(written));
}

}  // namespace
}  // namespace tessaly
