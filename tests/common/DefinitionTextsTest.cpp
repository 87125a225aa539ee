// The definitions' texts in another language: a companion file's labels and
// help texts go over the definitions with the same element path, and nothing
// else changes.
#include <gtest/gtest.h>

#include <string>

#include "common/DefinitionTexts.h"
#include "common/Dom.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// A text that doesn't parse is reported here but doesn't end the test, because the fatal ASSERT
// macros can't be used in a function that returns a value. The checks after it then run on
// whatever the document holds.
XmlDocument Parsed(const std::string& text) {
  XmlDocument doc;
  EXPECT_TRUE(doc.loadXML(text)) << text;
  return doc;
}

// All five elements carry both a label and a help, so a text that the companion leaves out shows
// up as the English one still in place. The element count at the end of the path test depends on
// this shape.
const char* kDefinitions = R"(<JPEG label="JPEG File" help="The file." prot="2">)"
                           R"(<Exif id="FFE1" label="Exif Block" help="The block." d="7">)"
                           R"(<IFD id="010F" name="Make" d="2" label="Camera Make" help="Maker of the camera."/>)"
                           R"(<IFD id="0110" name="Model" d="2" label="Camera Model" help="Model of the camera."/>)"
                           R"(</Exif><COM label="Comment" help="A comment."/></JPEG>)";

// The number before "=" is the key. For 0128 the companion has no 1, so "None" stays; 2 and 3 take
// the German names; 4 is dropped because the definition's table has no such entry. The untouched
// English table goes into englishValues.
TEST(DefinitionTexts, nameTheValuesRowByStoredValueAndKeepTheEnglishNames) {
  XmlDocument definitions =
      Parsed(R"(<JPEG><Exif id="FFE1"><IFD id="0128" label="Resolution Unit" values="1=None|2=Inches|3=Centimetres"/>)"
             R"(<IFD id="0110" label="Camera Model"/></Exif></JPEG>)");
  const XmlDocument texts =
      Parsed(R"(<JPEG><Exif id="FFE1">)"
             R"(<IFD id="0128" values="2=Zoll|3=Zentimeter|4=Millimeter"/>)"  // 1 left out, 4 not in the table
             R"(<IFD id="0110" values="1=Eins"/>)"                            // a definition without a table
             R"(</Exif></JPEG>)");
  // Only 0128 counts. The companion's values for 0110 find no table to translate, so that
  // definition adds nothing to the result.
  EXPECT_EQ(MergeDefinitionTexts(definitions, texts), 1);
  const XmlNode unit = definitions.selectSingleNode("/JPEG/Exif[@id='FFE1']/IFD[@id='0128']");
  EXPECT_EQ(unit.getAttribute("values"), "1=None|2=Zoll|3=Zentimeter");
  EXPECT_EQ(unit.getAttribute("englishValues"), "1=None|2=Inches|3=Centimetres");
  // A companion can translate a table but not introduce one.
  EXPECT_FALSE(definitions.selectSingleNode("/JPEG/Exif[@id='FFE1']/IFD[@id='0110']").hasAttribute("values"));
}

TEST(DefinitionTexts, replaceTheTextsOfTheDefinitionWithTheSameElementPathOnly) {
  XmlDocument definitions = Parsed(kDefinitions);
  const XmlDocument texts =
      Parsed(R"(<JPEG label="JPEG-Datei"><Exif id="FFE1">)"
             R"(<IFD id="010F" label="Kamerahersteller" help="Hersteller der Kamera."/>)"
             R"(<IFD id="0110" label="Kameramodell"/>)"           // no help: the English one stays
             R"(<IFD id="9999" label="Gibt es nicht"/>)"          // no such definition
             R"(</Exif><IFD id="010F" label="Falsche Stelle"/>)"  // the right id under the wrong parent
             R"(</JPEG>)");
  // The result counts changed definitions, not texts: JPEG, 010F and 0110 make 3, although 010F
  // takes both a label and a help. Exif only serves as a step in the path, and 9999 and the
  // misplaced 010F match nothing.
  EXPECT_EQ(MergeDefinitionTexts(definitions, texts), 3);

  struct Expected {
    const char* path;
    const char* label;
    const char* help;
  };
  // Exif stands in the companion without texts and COM isn't there at all; both must keep their
  // English texts.
  for (const Expected& e : {
           Expected{"/JPEG", "JPEG-Datei", "The file."},
           Expected{"/JPEG/Exif[@id='FFE1']", "Exif Block", "The block."},
           Expected{"/JPEG/Exif[@id='FFE1']/IFD[@id='010F']", "Kamerahersteller", "Hersteller der Kamera."},
           Expected{"/JPEG/Exif[@id='FFE1']/IFD[@id='0110']", "Kameramodell", "Model of the camera."},
           Expected{"/JPEG/COM", "Comment", "A comment."},
       }) {
    const XmlNode definition = definitions.selectSingleNode(e.path);
    ASSERT_TRUE(definition) << e.path;
    EXPECT_EQ(definition.getAttribute("label"), e.label) << e.path;
    EXPECT_EQ(definition.getAttribute("help"), e.help) << e.path;
  }
  // Only texts change: the other attributes and the shape stay as they were.
  EXPECT_EQ(definitions.selectSingleNode("/JPEG/Exif[@id='FFE1']/IFD[@id='010F']").getAttribute("name"), "Make");
  // Still the five elements of kDefinitions: the unmatched 9999 and the misplaced 010F were not
  // added as new definitions.
  EXPECT_EQ(definitions.selectNodes("//*").length(), 5u);
}

// The root's name is the first step of the path, so a companion with another root can't match even
// the root definition.
TEST(DefinitionTexts, fromAnotherRootChangeNothing) {
  XmlDocument definitions = Parsed(kDefinitions);
  EXPECT_EQ(MergeDefinitionTexts(definitions, Parsed(R"(<Other label="Andere"/>)")), 0);
  EXPECT_EQ(definitions.documentElement().getAttribute("label"), "JPEG File");
}

TEST(DefinitionTexts, loadFromTheCompanionFileOfTheLanguageWhenThereIsOne) {
  test::TempDir folder;
  test::writeFileBytes(folder / "RozeRiri.de.xml", R"(<JPEG label="JPEG-Datei"/>)");
  // The attribute value is never closed, so this file exists but can't be parsed, unlike the
  // Spanish one, which doesn't exist.
  test::writeFileBytes(folder / "RozeRiri.fr.xml", "<JPEG label=\"broken");

  XmlDocument definitions = Parsed(kDefinitions);
  PendingFailure failure;
  // Both calls share one failure object, so the checks after them cover both: neither a language
  // without a file nor the empty language counts as an error.
  LoadDefinitionTexts(definitions, folder.path().string(), "es", failure);  // no such file
  LoadDefinitionTexts(definitions, folder.path().string(), "", failure);    // English
  EXPECT_FALSE(failure.isPending());
  EXPECT_EQ(definitions.documentElement().getAttribute("label"), "JPEG File");

  // A companion that exists but is broken is reported with its file name, and the definitions keep
  // the English texts they had.
  LoadDefinitionTexts(definitions, folder.path().string(), "fr", failure);
  EXPECT_TRUE(failure.isPending());
  EXPECT_NE(failure.description().find("RozeRiri.fr.xml"), std::string::npos) << failure.description();
  EXPECT_EQ(definitions.documentElement().getAttribute("label"), "JPEG File");

  // Drops the failure of the French file, so that the next check speaks for the German one alone.
  failure.clear();
  LoadDefinitionTexts(definitions, folder.path().string(), "de", failure);
  EXPECT_FALSE(failure.isPending());
  EXPECT_EQ(definitions.documentElement().getAttribute("label"), "JPEG-Datei");
}

}  // namespace
}  // namespace tessaly
