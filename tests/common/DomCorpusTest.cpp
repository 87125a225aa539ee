// The reader's documents of real camera files go through the DOM the way the
// main window uses them: loaded with white space kept, exported without it,
// saved and read back.
#include <gtest/gtest.h>

#include <string>

#include "common/Dom.h"
#include "document/JpegXml.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// Every element with its attributes and text, white space between elements left out.
std::string elementsOnly(const XmlDocument& doc) {
  XmlDocument copy;
  copy.setPreserveWhiteSpace(false);
  EXPECT_TRUE(copy.loadXML(doc.xml())) << copy.parseError().reason;
  return copy.documentElement().xml();
}

TEST(DomOnCorpus, readerDocumentsLoadExportAndReadBackUnchanged) {
  test::TempDir dir;
  int loaded = 0;
  for (const auto& file : test::corpusFiles()) {
    SCOPED_TRACE(file.string());
    JpegXml reader;
    bool changes = false;
    std::string text = reader.XMLtranslate(file.string(), DecodeOptions{}, changes);
    if (text.empty()) continue;
    XmlDocument doc;
    doc.setPreserveWhiteSpace(true);
    ASSERT_TRUE(doc.loadXML(text)) << doc.parseError().reason << " line " << doc.parseError().line << " pos "
                                   << doc.parseError().linepos << ": " << doc.parseError().srcText;
    ++loaded;
    // The line breaks between elements are there as text nodes.
    XmlNode root = doc.documentElement();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.nodeName(), "JPEG");
    EXPECT_EQ(root.firstChild().nodeName(), "#text");
    EXPECT_EQ(root.firstChild().text(), "\n");

    std::string saved = (dir / (file.filename().string() + ".XML")).string();
    PendingFailure failure;
    ASSERT_TRUE(doc.save(saved, failure)) << failure.description();
    XmlDocument back;
    back.setPreserveWhiteSpace(true);
    ASSERT_TRUE(back.load(saved)) << back.parseError().reason;
    EXPECT_EQ(back.documentElement().xml(), root.xml());
    EXPECT_EQ(elementsOnly(back), elementsOnly(doc));
  }
  EXPECT_GT(loaded, 20);
}

}  // namespace
}  // namespace tessaly
