// A document loaded from a text that comes in parts is the document loadXML
// gives for the whole text, wherever the parts are cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Dom.h"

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
  XmlDocument doc;
  doc.setPreserveWhiteSpace(preserveWhiteSpace);
  XmlPartsLoader loader(doc);
  for (const std::string& part : parts) EXPECT_TRUE(loader.add(part));
  EXPECT_TRUE(loader.finish()) << doc.parseError().reason;
  return doc.xml();
}

std::vector<std::string> Cut(const std::string& text, std::size_t size) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < text.size(); at += size) parts.push_back(text.substr(at, size));
  return parts;
}

TEST(XmlPartsLoader, givesTheDocumentLoadXmlGivesWhereverThePartsAreCut) {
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

TEST(XmlPartsLoader, aTextThatIsNotWellFormedFailsWithItsPositionAndLeavesTheDocumentEmpty) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<old/>"));
  XmlPartsLoader loader(doc);
  EXPECT_TRUE(loader.add("<JPEGs><JPEG>\n"));
  loader.add("<IFD></JPEG>");
  EXPECT_FALSE(loader.add("</JPEGs>"));
  EXPECT_FALSE(loader.finish());
  EXPECT_FALSE(doc.documentElement());
  EXPECT_NE(doc.parseError().errorCode, 0);
  EXPECT_EQ(doc.parseError().line, 2);
  EXPECT_FALSE(doc.parseError().reason.empty());
}

TEST(XmlPartsLoader, aTextThatEndsTooSoonFails) {
  XmlDocument doc;
  XmlPartsLoader loader(doc);
  EXPECT_TRUE(loader.add("<JPEGs><JPEG>"));
  EXPECT_FALSE(loader.finish());
  EXPECT_NE(doc.parseError().errorCode, 0);
}

TEST(XmlPartsLoader, readsTheTextAsUtf8WhateverItsDeclarationSays) {
  XmlDocument doc;
  XmlPartsLoader loader(doc);
  loader.add("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xC3");
  loader.add("\xA9</a>");
  ASSERT_TRUE(loader.finish()) << doc.parseError().reason;
  EXPECT_EQ(doc.documentElement().text(), "\xC3\xA9");
}

}  // namespace
}  // namespace tessaly
