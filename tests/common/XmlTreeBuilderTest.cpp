// The tree builder gives the tree a parse of the same text gives, and refuses
// what a parse would refuse or read otherwise, so that its caller can take
// the text's way instead.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/Dom.h"
#include "common/XmlTreeBuilder.h"
#include "support/SameTree.h"

namespace tessaly::test {
namespace {

TEST(XmlTreeBuilder, BuildsTheTreeOfTheParsedText) {
  XmlTreeBuilder builder;
  builder.startElement("a");
  builder.attribute("b", "");
  // The builder takes the characters themselves. The parsed text below needs references for the
  // tab and line breaks, as a parse turns literal ones in an attribute into spaces.
  builder.attribute("c", "x&y \"q\" <\t\n\r>");
  builder.plainCharacters() += '\n';
  builder.cdata("");
  builder.characters("\r");
  // One section cannot hold "]]>", so the sequence is split over two, as in the parsed text.
  builder.cdata("y]]");
  builder.cdata(">z");
  builder.startElement("x");
  builder.endElement();
  builder.comment("");
  // Two calls in a row stand against a single run of text in the parse.
  builder.characters("t\xC3\xA9");
  builder.characters("&");
  builder.endElement();
  XmlDocument built;
  // Otherwise the line break before the first CDATA section could be dropped as white space.
  built.setPreserveWhiteSpace(true);
  ASSERT_TRUE(builder.finish(built));

  XmlDocument parsed;
  parsed.setPreserveWhiteSpace(true);
  ASSERT_TRUE(
      parsed.loadXML("<a b=\"\" c=\"x&amp;y &quot;q&quot; &lt;&#9;&#10;&#13;&gt;\">\r\n<![CDATA[]]>&#13;"
                     "<![CDATA[y]]]]><![CDATA[>z]]><x></x><!---->t\xC3\xA9&amp;</a>"));
  EXPECT_EQ(TreeDifference(built, parsed), "");
}

TEST(XmlTreeBuilder, RefusesWhatAParseWouldRefuseOrReadOtherwise) {
  const struct {
    const char* what;
    std::function<void(XmlTreeBuilder&)> build;
  } cases[] = {
      {"a text that is no UTF-8", [](XmlTreeBuilder& b) { b.characters("\xFF"); }},
      {"a control character", [](XmlTreeBuilder& b) { b.characters("a\x01"); }},
      {"U+FFFE in an attribute", [](XmlTreeBuilder& b) { b.attribute("v", "\xEF\xBF\xBE"); }},
      {"]]> in a CDATA section", [](XmlTreeBuilder& b) { b.cdata("a]]>b"); }},
      {"-- in a comment", [](XmlTreeBuilder& b) { b.comment("a--b"); }},
      {"a comment ending in -", [](XmlTreeBuilder& b) { b.comment("a-"); }},
      {"an attribute after content", [](XmlTreeBuilder& b) { b.characters("t"), b.attribute("v", "1"); }},
      {"a second document element", [](XmlTreeBuilder& b) { b.endElement(), b.startElement("r"); }},
      {"an element left open", [](XmlTreeBuilder& b) { b.startElement("open"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    XmlTreeBuilder builder;
    builder.startElement("r");
    c.build(builder);
    // Closes the innermost open element. After "a second document element" that is the second r,
    // so nothing stays open; after "an element left open" it is "open", and r stays open.
    builder.endElement();
    XmlDocument doc;
    // A refusal shows only here, so a caller can make all its calls first and check once; the
    // document is left without an element.
    EXPECT_FALSE(builder.finish(doc));
    EXPECT_FALSE(doc.documentElement());
  }
}

}  // namespace
}  // namespace tessaly::test
