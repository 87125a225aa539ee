// The German, French and Spanish texts of the definitions: each companion file
// beside RozeRiri.xml gives every definition a label and a help text of its
// own language, names only definitions that exist, and keeps the labels apart
// (the batch and node-add dialogs list them flat); the names it gives the
// values of the common tables read back to one stored value each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "actions/WrittenValue.h"
#include "common/DefinitionTexts.h"
#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

XmlDocument Loaded(const std::string& name) {
  XmlDocument doc;
  PendingFailure failure;
  LoadDocument(doc, (test::binDir() / name).string(), failure);
  EXPECT_FALSE(failure.isPending()) << failure.description();
  return doc;
}

class DefinitionTextsFile : public ::testing::TestWithParam<const char*> {};

TEST_P(DefinitionTextsFile, translatesEveryLabelAndHelpTextOfTheDefinitions) {
  const std::string language = GetParam();
  const XmlDocument english = Loaded("RozeRiri.xml");
  const XmlDocument texts = Loaded(DefinitionTextsFileName(language));
  ASSERT_TRUE(texts.documentElement());

  const XmlNodeList translatedElements = texts.selectNodes("//*");
  for (XmlNode element : translatedElements.nodes()) {
    EXPECT_TRUE(english.selectSingleNode(NodePath(element))) << language << ": no definition " << NodePath(element);
  }

  XmlDocument definitions = Loaded("RozeRiri.xml");
  PendingFailure failure;
  LoadDefinitionTexts(definitions, test::binDir().string(), language, failure);
  ASSERT_FALSE(failure.isPending()) << failure.description();
  std::map<std::string, std::string> pathOfLabel;
  const XmlNodeList all = definitions.selectNodes("//*");
  for (XmlNode definition : all.nodes()) {
    const std::string path = NodePath(definition);
    const XmlNode original = english.selectSingleNode(path);
    const XmlNode translated = texts.selectSingleNode(path);
    ASSERT_TRUE(translated) << language << ": nothing for " << path;
    EXPECT_NE(translated.getAttribute("label"), "") << language << ": no label for " << path;
    // A help text left in English is a copy, never a translation.
    EXPECT_NE(definition.getAttribute("help"), original.getAttribute("help")) << language << ": " << path;
    auto [it, inserted] = pathOfLabel.emplace(definition.getAttribute("label"), path);
    EXPECT_TRUE(inserted) << language << ": label \"" << it->first << "\" of " << path << " and " << it->second;
  }
}

TEST_P(DefinitionTextsFile, namesOnlyValuesTheTablesHoldAndEachOnce) {
  // A name given twice, or to a stored value the English table lacks, could
  // not be read back to one stored value.
  const std::string language = GetParam();
  const XmlDocument english = Loaded("RozeRiri.xml");
  const XmlDocument texts = Loaded(DefinitionTextsFileName(language));
  const XmlNodeList named = texts.selectNodes("//*[@values]");
  for (XmlNode element : named.nodes()) {
    const std::string path = NodePath(element);
    const std::vector<ValueTableRow> rows = ValueTableRows(english.selectSingleNode(path).getAttribute("values"));
    std::set<std::string> names;
    for (const ValueTableRow& row : ValueTableRows(element.getAttribute("values"))) {
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const ValueTableRow& r) { return r.stored == row.stored; }))
          << language << ": " << path << " has no value " << row.stored;
      std::string lower = row.text;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      EXPECT_TRUE(names.insert(lower).second) << language << ": " << path << " names two values " << row.text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DefinitionTextsFile, ::testing::Values("de", "fr", "es"));

TEST(DefinitionTextsFile, givesThePhotographersWords) {
  struct Case {
    const char* language;
    const char* path;
    const char* label;
  };
  for (const Case& c : {
           Case{"de", "/JPEG/Exif[@id='FFE1']/IFD[@id='010F']", "Kamerahersteller"},
           Case{"de", "/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='9003']", "Aufnahmedatum"},
           Case{"fr", "/JPEG/Exif[@id='FFE1']/IFD[@id='010F']", "Marque de l’appareil"},
           Case{"fr", "/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='9003']", "Date de prise de vue"},
           Case{"es", "/JPEG/Exif[@id='FFE1']/IFD[@id='010F']", "Marca de la cámara"},
           Case{"es", "/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='9003']", "Fecha de captura"},
       }) {
    XmlDocument definitions = Loaded("RozeRiri.xml");
    PendingFailure failure;
    LoadDefinitionTexts(definitions, test::binDir().string(), c.language, failure);
    const XmlNode definition = definitions.selectSingleNode(c.path);
    ASSERT_TRUE(definition) << c.path;
    EXPECT_EQ(definition.getAttribute("label"), c.label) << c.language;
  }
}

}  // namespace
}  // namespace tessaly
