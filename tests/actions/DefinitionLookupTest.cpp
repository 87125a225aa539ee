// The definition of every element of every sample photo, and the photo's
// element of every definition, found by the element path walk exactly as the
// XPath of the path finds it, with the definitions file beside the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "document/JpegXml.h"
#include "support/ProgramDefinitions.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

void collectNodes(XmlNode node, std::vector<XmlNode>& out) {
  out.push_back(node);
  for (XmlNode child : node.childNodes()) collectNodes(child, out);
}

TEST(SelectNodePath, agreesWithTheXPathOverTheSampleFiles) {
  const XmlDocument& definitions = test::ProgramDefinitions();
  ASSERT_TRUE(definitions.documentElement());
  std::vector<XmlNode> definitionNodes;
  collectNodes(definitions.documentNode(), definitionNodes);
  std::size_t defined = 0, present = 0;
  for (const auto& path : test::corpusFiles()) {
    JpegXml reader;
    bool changes = false;
    const std::string text = reader.XMLtranslate(path.string(), DecodeOptions{}, changes);
    if (reader.failure().isPending()) continue;
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXML(text)) << path;
    std::vector<XmlNode> nodes;
    collectNodes(doc.documentNode(), nodes);
    for (XmlNode node : nodes) {
      const XmlNode definition = SelectNodePath(definitions, node);
      ASSERT_EQ(definition, definitions.selectSingleNode(NodePath(node))) << path << " " << NodePath(node);
      defined += definition ? 1 : 0;
    }
    for (XmlNode definition : definitionNodes) {
      const XmlNode element = SelectNodePath(doc, definition);
      ASSERT_EQ(element, doc.selectSingleNode(NodePath(definition))) << path << " " << NodePath(definition);
      present += element ? 1 : 0;
    }
  }
  EXPECT_GT(defined, 1000u);
  EXPECT_GT(present, 1000u);
}

}  // namespace
}  // namespace tessaly
