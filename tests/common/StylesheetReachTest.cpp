// What a stylesheet can reach, and the collection kept of it: a table of
// stylesheet paths against the nodes that stay.
#include "common/StylesheetReach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Dom.h"
#include "common/XPathSyntax.h"
#include "common/XmlCollection.h"

namespace tessaly {
namespace {

const char* const kDocument =
    "<JPEGs><JPEG d=\"1\" fileName=\"a.jpg\">"
    "<APP1 id=\"FFC0\" d=\"1\">0811</APP1><APP1 id=\"FFDB\" d=\"1\">00AA</APP1>"
    "<Exif id=\"FFE1\" d=\"7\"><IFD id=\"010F\" d=\"2\">Canon</IFD><IFD id=\"0110\" d=\"2\">EOS</IFD>"
    "<IFDE d=\"2\"><IFD id=\"9003\" d=\"2\">2008</IFD><MAKE d=\"1\">ABCD</MAKE></IFDE>"
    "<IFD1 d=\"2\"><THUM d=\"1\">FFD8</THUM></IFD1></Exif></JPEG></JPEGs>";

// A stylesheet whose template for the root element holds body.
std::string Stylesheet(const std::string& body, const std::string& topLevel = "") {
  return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">" + topLevel +
         "<xsl:template match=\"/JPEGs\">" + body + "</xsl:template></xsl:stylesheet>";
}

// The collection of kDocument kept for the stylesheet, as XML without its declaration.
std::string Kept(const std::string& stylesheetText) {
  XmlDocument stylesheet;
  EXPECT_TRUE(stylesheet.loadXML(stylesheetText)) << stylesheetText;
  XmlCollection collection(false, StylesheetReach(stylesheet));
  EXPECT_TRUE(collection.add(kDocument));
  EXPECT_TRUE(collection.finish());
  std::string xml = collection.xml();
  if (xml.rfind("<?xml", 0) == 0) xml.erase(0, xml.find('\n') + 1);
  while (!xml.empty() && xml.back() == '\n') xml.pop_back();
  return xml;
}

TEST(StylesheetReach, keepsTheNodesItsPathsCanSelect) {
  struct Case {
    std::string stylesheet;
    std::string kept;
  };
  const std::string whole = kDocument;
  const std::vector<Case> cases = {
      // A literal id keeps that entry; its text is read, nothing else of it.
      {Stylesheet("<xsl:value-of select=\"JPEG/Exif/IFD[@id='010F']\"/>"),
       "<JPEGs><JPEG><Exif id=\"FFE1\"><IFD id=\"010F\">Canon</IFD></Exif></JPEG></JPEGs>"},
      {Stylesheet("<xsl:value-of select=\"JPEG/APP1[@id='FFC0' or @id='FFC1'][1]\"/>"),
       "<JPEGs><JPEG><APP1 id=\"FFC0\">0811</APP1></JPEG></JPEGs>"},
      // Counting or testing keeps the elements without their text.
      {Stylesheet("<xsl:if test=\"JPEG/Exif/IFD\"><xsl:value-of select=\"count(JPEG/Exif/IFDE/IFD)\"/></xsl:if>"),
       "<JPEGs><JPEG><Exif><IFD/><IFD/><IFDE><IFD/></IFDE></Exif></JPEG></JPEGs>"},
      // A position needs every element of the name.
      {Stylesheet("<xsl:value-of select=\"JPEG/Exif/IFD[2]\"/>"),
       "<JPEGs><JPEG><Exif><IFD>Canon</IFD><IFD>EOS</IFD></Exif></JPEG></JPEGs>"},
      {Stylesheet("<xsl:value-of select=\"string-length(JPEG/Exif/IFD1/THUM)\"/>"),
       "<JPEGs><JPEG><Exif><IFD1><THUM>FFD8</THUM></IFD1></Exif></JPEG></JPEGs>"},
      // Attributes by name; a wildcard keeps all of them.
      {Stylesheet("<a href=\"{JPEG/@fileName}\"/>"), "<JPEGs><JPEG fileName=\"a.jpg\"/></JPEGs>"},
      {Stylesheet("<xsl:value-of select=\"count(JPEG/@*)\"/>"), "<JPEGs><JPEG d=\"1\" fileName=\"a.jpg\"/></JPEGs>"},
      // Variables and parameters carry their steps.
      {Stylesheet("<xsl:variable name=\"e\" select=\"JPEG/Exif\"/><xsl:call-template name=\"t\">"
                  "<xsl:with-param name=\"x\" select=\"$e/IFDE\"/></xsl:call-template>",
                  "<xsl:template name=\"t\"><xsl:param name=\"x\"/><xsl:value-of select=\"$x/IFD\"/></xsl:template>"),
       "<JPEGs><JPEG><Exif><IFDE><IFD>2008</IFD></IFDE></Exif></JPEG></JPEGs>"},
      // A result tree fragment holds nothing of the input.
      {Stylesheet("<xsl:variable name=\"r\"><b/></xsl:variable><xsl:value-of select=\"$r/b\"/>"),
       "<JPEGs/>"},
      // A wildcard keeps everything below its step.
      {Stylesheet("<xsl:value-of select=\"name(JPEG/Exif/IFDE/*[2])\"/>"),
       "<JPEGs><JPEG><Exif><IFDE d=\"2\"><IFD id=\"9003\" d=\"2\">2008</IFD><MAKE d=\"1\">ABCD</MAKE></IFDE></Exif>"
       "</JPEG></JPEGs>"},
      {Stylesheet("<xsl:copy-of select=\"JPEG/Exif/IFD1\"/>"),
       "<JPEGs><JPEG><Exif><IFD1 d=\"2\"><THUM d=\"1\">FFD8</THUM></IFD1></Exif></JPEG></JPEGs>"},
      // What cannot be bounded keeps the whole document.
      {Stylesheet("<xsl:value-of select=\"count(//*)\"/>"), whole},
      {Stylesheet("<xsl:value-of select=\"JPEG/node()\"/>"), "<JPEGs>" + whole.substr(7)},
      {Stylesheet("<xsl:value-of select=\"$nowhere/IFD\"/>"), whole},
      {Stylesheet("<xsl:value-of select=\"document('other.xml')/JPEGs\"/>"), whole},
      {Stylesheet("<xsl:value-of select=\"key('k', '010F')\"/>", "<xsl:key name=\"k\" match=\"IFD\" use=\"@id\"/>"),
       whole},
      {Stylesheet("<xsl:value-of select=\"JPEG/Exif/following::IFD\"/>"), whole},
      {Stylesheet("<xsl:number/>"), whole},
      // Templates: the built-in one prints the text of what no template takes.
      {Stylesheet("<xsl:apply-templates select=\"JPEG\"/>"), whole},
      {Stylesheet("<xsl:apply-templates select=\"JPEG\"/>", "<xsl:template match=\"JPEG\"><xsl:value-of "
                                                            "select=\"Exif/IFD[@id='0110']\"/></xsl:template>"),
       "<JPEGs><JPEG><Exif id=\"FFE1\"><IFD id=\"0110\">EOS</IFD></Exif></JPEG></JPEGs>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Kept(c.stylesheet), c.kept) << c.stylesheet;
  }
}

TEST(XPathSyntax, readsTheLanguagesLexicalRules) {
  // "*" and "div" are operators after an operand, a name test otherwise.
  const std::optional<xpath::Expr> product = xpath::ParseExpression("* * div div 2");
  ASSERT_TRUE(product);
  EXPECT_EQ(product->text, "div");
  EXPECT_EQ(product->operands[0].text, "*");
  for (const char* valid : {"/", "//IFD[@id = '010F'][1]/..", "$exif/IFDE/IFD[@id=\"9003\"] != ''",
                            "substring-before(concat($v, ','), ',')", "child::a/descendant-or-self::node()/@b",
                            "-1 + -count(a | b) mod 3", "processing-instruction('x')", "a[. > 2]"}) {
    EXPECT_TRUE(xpath::ParseExpression(valid)) << valid;
  }
  for (const char* invalid : {"", "a[", "f(", "a/", "'open", "a b", "@", "1 +"}) {
    EXPECT_FALSE(xpath::ParseExpression(invalid)) << invalid;
  }
}

}  // namespace
}  // namespace tessaly
