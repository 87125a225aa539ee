// Properties found by their names in the definitions file beside the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/TagNames.h"
#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "support/ProgramDefinitions.h"

namespace tessaly {
namespace {

// Looks properties up by name and compares the results, mostly against the program's own
// definitions, which the tests share and only read. PathsOf turns the matches into paths in the
// order found, so comparing it with a list of one path also proves that the name leads to a single
// property. The tests cover names with and without a directory prefix, suggestions for unknown
// names and the listing of a directory. The last one builds a small document of its own for the
// rules on nesting, namespaces and aliases.
const XmlDocument& definitions() { return test::ProgramDefinitions(); }

std::vector<std::string> PathsOf(const std::string& tagName) {
  std::vector<std::string> paths;
  for (XmlNode definition : FindTagDefinitions(definitions(), tagName)) paths.push_back(NodePath(definition));
  return paths;
}

TEST(TagNames, findsADefinitionByNameOrAliasInAnyLetterCase) {
  using Paths = std::vector<std::string>;
  const Paths title = {"/JPEG/Exif[@id='FFE1']/IFD[@id='9C9B']"};
  EXPECT_EQ(PathsOf("XPTitle"), title);
  EXPECT_EQ(PathsOf("title"), title);
  EXPECT_EQ(PathsOf("EXIF:xptitle"), title);
  EXPECT_EQ(PathsOf("IFD0:XPTitle"), title);
  const Paths exposure = {"/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='829A']"};
  EXPECT_EQ(PathsOf("exposuretime"), exposure);
  const Paths iso = {"/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='8827']"};
  EXPECT_EQ(PathsOf("ISO"), iso);  // the first and the last of two aliases
  EXPECT_EQ(PathsOf("photographicsensitivity"), iso);
  EXPECT_EQ(PathsOf("IFDE:ExposureTime"), exposure);
  EXPECT_EQ(PathsOf("ExifIFD:ExposureTime"), exposure);
  EXPECT_EQ(PathsOf("ModifyDate"), Paths{"/JPEG/Exif[@id='FFE1']/IFD[@id='0132']"});
  // The thumbnail is a THUM element, not an IFD with an id, and is still found by its name.
  EXPECT_EQ(PathsOf("IFD1:ThumbnailImage"), Paths{"/JPEG/Exif[@id='FFE1']/IFD1/THUM"});
  EXPECT_EQ(PathsOf("GPS:GPSLatitude"), Paths{"/JPEG/Exif[@id='FFE1']/IFDG/IFD[@id='0002']"});
}

TEST(TagNames, takesAPlainNameForTheMainImageAndIfd1ForTheThumbnail) {
  EXPECT_EQ(PathsOf("Orientation"), std::vector<std::string>{"/JPEG/Exif[@id='FFE1']/IFD[@id='0112']"});
  EXPECT_EQ(PathsOf("ifd0:orientation"), PathsOf("Orientation"));
  // Prefixes of other kinds of metadata are accepted and lead to the same Exif property as the
  // plain name.
  EXPECT_EQ(PathsOf("XMP-dc:Title"), PathsOf("XPTitle"));
  EXPECT_EQ(PathsOf("IPTC:Keywords"), PathsOf("XPKeywords"));
  // Names used in two directories of the main image stay ambiguous.
  EXPECT_EQ(PathsOf("Padding").size(), 2u);
  // at(0) throws on an empty result, so a failed lookup fails the test instead of reading past the
  // vector. The grouped form says IFD0 or GPS even when the lookup was made with Exif or IFDG.
  EXPECT_EQ(GroupedTagName(FindTagDefinitions(definitions(), "IFD1:Orientation").at(0)), "IFD1:Orientation");
  EXPECT_EQ(GroupedTagName(FindTagDefinitions(definitions(), "Exif:Make").at(0)), "IFD0:Make");
  EXPECT_EQ(GroupedTagName(FindTagDefinitions(definitions(), "IFDG:GPSLatitude").at(0)), "GPS:GPSLatitude");
  EXPECT_EQ(PathsOf("IFD1:Orientation"), std::vector<std::string>{"/JPEG/Exif[@id='FFE1']/IFD1/IFD[@id='0112']"});
  EXPECT_EQ(QualifiedTagName(FindTagDefinitions(definitions(), "IFD1:Orientation").at(0)), "IFD1:Orientation");
}

TEST(TagNames, findsNothingForAnUnknownNameOrDirectory) {
  EXPECT_TRUE(PathsOf("ExposureTme").empty());
  // A known name under the wrong directory finds nothing; the search does not fall back to the
  // directory that has it.
  EXPECT_TRUE(PathsOf("IFDG:ExposureTime").empty());
  EXPECT_TRUE(PathsOf("Nowhere:Make").empty());
  EXPECT_TRUE(PathsOf("").empty());
  EXPECT_TRUE(PathsOf("IFDE:").empty());
}

TEST(TagNames, offersCloseNamesForAMisspelledOne) {
  const std::vector<std::string> close = CloseTagNames(definitions(), "ExposureTme");
  ASSERT_FALSE(close.empty());
  EXPECT_EQ(close.front(), "IFDE:ExposureTime");
  // This word is only part of a longer name. Its presence in the list is checked, not its rank as
  // above.
  const std::vector<std::string> containing = CloseTagNames(definitions(), "latitude");
  EXPECT_NE(std::find(containing.begin(), containing.end(), "IFDG:GPSLatitude"), containing.end());
  EXPECT_TRUE(CloseTagNames(definitions(), "qqqqqqqqqqqq").empty());
}

TEST(TagNames, listsTheNamedDefinitionsOfOneDirectory) {
  const std::vector<XmlNode> gps = NamedDefinitions(definitions(), "gps");
  ASSERT_FALSE(gps.empty());
  for (XmlNode definition : gps) EXPECT_EQ(TagDirectory(definition), "IFDG");
  EXPECT_GT(NamedDefinitions(definitions()).size(), gps.size());
}

TEST(TagNames, walksEveryNamedElementInDocumentOrderAsAPathWould) {
  // Nested names, a name in a namespace (not a name), an empty name, an
  // alias list with doubled blanks and an entity, a named root.
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<R name='Root' xmlns:x='urn:x'>"
                          "<A name='Alpha'><B x:name='NotAName'/><C name='Gamma' alias='g  Gee&amp;Co'>"
                          "<D name=''/></C></A><E><F name='Phi'/></E></R>"));
  std::vector<std::string> walked;
  for (XmlNode definition : NamedDefinitions(doc)) walked.push_back(definition.nodeName());
  std::vector<std::string> selected;
  // The path selects only name attributes without a namespace, so B is left out, while D counts
  // because its attribute exists, though empty.
  const XmlNodeList byPath = doc.selectNodes("//*[@name]");
  for (XmlNode node : byPath.nodes()) selected.push_back(node.nodeName());
  EXPECT_EQ(walked, selected);
  EXPECT_EQ(walked, (std::vector<std::string>{"R", "A", "C", "D", "F"}));

  const auto found = [&doc](const std::string& name) {
    std::vector<std::string> names;
    for (XmlNode definition : FindTagDefinitions(doc, name)) names.push_back(definition.nodeName());
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(found("GAMMA"), Names{"C"});
  EXPECT_EQ(found("gee&co"), Names{"C"});
  // The alias list splits at its blanks into g and Gee&Co. Each is matched whole, so Gee alone
  // finds nothing below.
  EXPECT_EQ(found("G"), Names{"C"});
  // The prefix may be the name of the enclosing element, Alpha, or its element name, A. E has no
  // name, so e:phi can match by the element name only.
  EXPECT_EQ(found("alpha:gamma"), Names{"C"});
  EXPECT_EQ(found("a:gamma"), Names{"C"});
  EXPECT_EQ(found("e:phi"), Names{"F"});
  EXPECT_EQ(found("root"), Names{"R"});
  EXPECT_TRUE(found("NotAName").empty());
  EXPECT_TRUE(found("Gee").empty());
}

}  // namespace
}  // namespace tessaly
