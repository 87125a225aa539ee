// The collection loaded from a text that comes in parts is the document
// loadXML gives for the whole text, wherever the parts are cut, and reads and
// transforms alike although its repeated attribute values are held once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Dom.h"
#include "common/XmlCollection.h"

namespace tessaly {
namespace {

// Two documents the way the report's collection holds them: line breaks
// between elements, a white-space-only value, one kept by xml:space, a
// character reference, and a text that runs over several cuts.
const std::string kText =
    "<JPEGs><JPEG d=\"1\" fileName=\"a.jpg\">\n<IFD id=\"010F\" d=\"2\">Caf&#233; &amp; Co</IFD>\n"
    "<IFD id=\"0131\" d=\"2\">   </IFD>\n<APP1 d=\"1\">" +
    std::string(5000, 'A') +
    "</APP1>\n</JPEG><JPEG d=\"1\" fileName=\"b.jpg\" xml:space=\"preserve\">\n<IFD d=\"2\"> </IFD>\n</JPEG>\n"
    "</JPEGs>";

std::string Loaded(const std::vector<std::string>& parts, bool preserveWhiteSpace) {
  XmlCollection collection(preserveWhiteSpace);
  for (const std::string& part : parts) EXPECT_TRUE(collection.add(part));
  EXPECT_TRUE(collection.finish()) << collection.parseError().reason;
  return collection.xml();
}

std::vector<std::string> Cut(const std::string& text, std::size_t size) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < text.size(); at += size) parts.push_back(text.substr(at, size));
  return parts;
}

TEST(XmlCollection, givesTheDocumentLoadXmlGivesWhereverThePartsAreCut) {
  for (bool preserve : {false, true}) {
    XmlDocument whole;
    whole.setPreserveWhiteSpace(preserve);
    ASSERT_TRUE(whole.loadXML(kText));
    for (std::size_t size : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{4096}, kText.size()}) {
      EXPECT_EQ(Loaded(Cut(kText, size), preserve), whole.xml()) << "parts of " << size << ", preserve " << preserve;
    }
  }
  // The shape the two settings must give, so the comparison above compares something.
  const std::string dropped = Loaded({kText}, false);
  EXPECT_NE(dropped.find("Co</IFD><IFD id=\"0131\" d=\"2\"/><APP1"), std::string::npos) << dropped;
  EXPECT_NE(dropped.find("<IFD d=\"2\"> </IFD>\n</JPEG>"), std::string::npos);  // xml:space="preserve"
  EXPECT_NE(Loaded({kText}, true).find("</IFD>\n<IFD"), std::string::npos);
}

TEST(XmlCollection, aTextThatIsNotWellFormedFailsWithItsPositionAndLeavesTheDocumentEmpty) {
  XmlCollection collection;
  EXPECT_TRUE(collection.add("<JPEGs><JPEG d=\"1\">\n"));
  collection.add("<IFD d=\"1\"></JPEG>");
  EXPECT_FALSE(collection.add("</JPEGs>"));
  EXPECT_FALSE(collection.finish());
  EXPECT_EQ(collection.xml(), "");
  EXPECT_NE(collection.parseError().errorCode, 0);
  EXPECT_EQ(collection.parseError().line, 2);
  EXPECT_FALSE(collection.parseError().reason.empty());
}

TEST(XmlCollection, aTextThatEndsTooSoonFails) {
  XmlCollection collection;
  EXPECT_TRUE(collection.add("<JPEGs><JPEG d=\"1\"><IFD d=\"1\"/>"));
  EXPECT_FALSE(collection.finish());
  EXPECT_NE(collection.parseError().errorCode, 0);
}

TEST(XmlCollection, readsTheTextAsUtf8WhateverItsDeclarationSays) {
  XmlCollection collection;
  collection.add("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xC3");
  collection.add("\xA9</a>");
  ASSERT_TRUE(collection.finish()) << collection.parseError().reason;
  EXPECT_EQ(collection.xml(), "<a>\xC3\xA9</a>\n");
}

// A stylesheet that reaches attribute values every way XSLT has: selection by
// value, sorting, keys, copies of whole elements and of single attributes,
// value templates, names and string values of every attribute.
const char* const kAttributeReader = R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" indent="no"/>
  <xsl:key name="byId" match="IFD" use="@id"/>
  <xsl:template match="/JPEGs">
    <out files="{count(JPEG)}" twos="{count(//@d[. = '2'])}" makers="{count(key('byId', '010F'))}"
         others="{count(//@d[. != '2'])}" numbers="{count(//IFD[@d = 3])}" sum="{sum(//@d)}"
         repeated="{count(//IFD[@id = preceding::IFD/@id])}" ampersands="{count(//@fileName[contains(., '&amp;')])}"
         length="{string-length(JPEG[4]/@fileName)}">
      <xsl:for-each select="JPEG">
        <xsl:sort select="@fileName" order="descending"/>
        <file name="{@fileName}"><xsl:copy-of select="@*"/><xsl:copy-of select="IFD[@id = '010F']"/></file>
      </xsl:for-each>
      <xsl:for-each select="//@*"><v n="{name()}"><xsl:value-of select="."/></v></xsl:for-each>
      <xsl:apply-templates select="JPEG[1]"/>
    </out>
  </xsl:template>
  <xsl:template match="*">
    <xsl:copy><xsl:for-each select="@*"><xsl:copy/></xsl:for-each><xsl:apply-templates/></xsl:copy>
  </xsl:template>
</xsl:stylesheet>)";

std::string FileText(int i) {
  const std::string name = "f" + std::to_string(i) + (i % 3 == 0 ? "&amp;co" : "") + ".jpg";
  return "<JPEG d=\"1\" folder=\"/photos/\" fileName=\"" + name + "\">\n<IFD id=\"010F\" d=\"2\">Canon</IFD>\n" +
         "<IFD id=\"0112\" d=\"3\" note=\"\">1</IFD>\n<IFD id=\"" + (i % 2 ? "9003" : "0132") + "\" d=\"2\" long=\"" +
         std::string(40, 'x') + "\">2008:07:31</IFD>\n</JPEG>";
}

TEST(XmlCollection, readsAndTransformsAsTheWholeTextLoadedWouldThoughItsRepeatedValuesAreHeldOnce) {
  std::string text = "<JPEGs>";
  XmlCollection collection;
  ASSERT_TRUE(collection.add("<JPEGs>"));
  for (int i = 0; i < 40; ++i) {
    text += FileText(i);
    ASSERT_TRUE(collection.add(FileText(i)));
  }
  text += "</JPEGs>";
  ASSERT_TRUE(collection.add("</JPEGs>"));
  ASSERT_TRUE(collection.finish()) << collection.parseError().reason;
  XmlDocument whole;
  ASSERT_TRUE(whole.loadXML(text));
  EXPECT_EQ(collection.xml(), whole.xml());

  XmlDocument stylesheet;
  stylesheet.setPreserveWhiteSpace(true);
  ASSERT_TRUE(stylesheet.loadXML(kAttributeReader)) << stylesheet.parseError().reason;
  PendingFailure failure;
  const std::string expected = whole.transform(stylesheet, failure).text;
  ASSERT_FALSE(failure) << failure.description();
  EXPECT_NE(expected.find("files=\"40\" twos=\"80\" makers=\"40\" others=\"80\" numbers=\"40\" sum=\"320\" "
                          "repeated=\"116\" ampersands=\"14\" length=\"9\""),
            std::string::npos)
      << expected.substr(0, 300);
  // Twice: the first transformation leaves nothing behind that changes the second.
  for (int round = 0; round < 2; ++round) {
    const std::string output = collection.transform(stylesheet, failure).text;
    EXPECT_FALSE(failure);
    const auto differ = std::mismatch(output.begin(), output.end(), expected.begin(), expected.end());
    EXPECT_TRUE(differ.first == output.end() && differ.second == expected.end())
        << "round " << round << ", differs from " << (differ.first - output.begin()) << ": "
        << output.substr(differ.first - output.begin(), 120);
  }
}

TEST(XmlCollection, aCollectionLeftUnfinishedFreesItsSharedValuesOnce) {
  // Run under the address sanitizer, this is where a value freed twice shows.
  XmlCollection collection;
  ASSERT_TRUE(collection.add("<JPEGs>"));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(collection.add(FileText(i)));
}

}  // namespace
}  // namespace tessaly
