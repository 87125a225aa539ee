// The definitions file beside the program: it loads, it mirrors the documents
// the reader produces, and it holds every definition that other parts of the
// program look up by a fixed path.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "actions/ReadableValue.h"
#include "actions/TagNames.h"
#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "document/JpegXml.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

// The file as the program loads it from its folder, loaded once for all tests.
struct LoadedDefinitions {
  XmlDocument doc;
  // Empty when the file loaded. The text is kept here because the load runs inside a static
  // initializer, and SetUp can then report it for each test.
  std::string failure;
};

// The static is built on the first call and shared from then on, so the tests must treat the
// document as read-only; a change made by one would be seen by those that run later.
const LoadedDefinitions& loaded() {
  static const LoadedDefinitions definitions = [] {
    LoadedDefinitions result;
    PendingFailure failure;
    LoadDocument(result.doc, (test::binDir() / "RozeRiri.xml").string(), failure);
    if (failure.isPending()) result.failure = failure.description();
    return result;
  }();
  return definitions;
}

class DefinitionsFile : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps googletest from running the test body, so the tests below can
  // rely on a loaded document.
  void SetUp() override { ASSERT_EQ(loaded().failure, "") << "RozeRiri.xml does not load"; }
  static const XmlDocument& defs() { return loaded().doc; }
  static std::vector<XmlNode> allDefinitions() { return defs().selectNodes("//*").nodes(); }
};

// The length must match exactly and lower-case digits are refused: with four digits "010F" passes,
// while "10F" and "010f" do not. XPath compares ids as text, so a different spelling would not be
// found.
bool isUpperHex(const std::string& text, std::size_t digits) {
  if (text.size() != digits) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// Whether the tree shows the element with technical data hidden: neither it
// nor any ancestor has vis "1" or "2".
bool shownByDefault(XmlNode element) {
  // The walk begins with the element itself and ends above the root, where the parent is no longer
  // an element.
  for (XmlNode node = element; node && node.isElement(); node = node.parentNode()) {
    const std::string vis = node.getAttribute("vis");
    if (vis == "1" || vis == "2") return false;
  }
  return true;
}

TEST_F(DefinitionsFile, loadsWithTheRootOfADocument) {
  XmlNode root = defs().documentElement();
  ASSERT_TRUE(root);
  EXPECT_EQ(root.nodeName(), "JPEG");
  EXPECT_EQ(root.getAttribute("id"), "");
  // Loops over the definitions pass when there is nothing to loop over, so this floor keeps a
  // nearly empty file from satisfying the tests below.
  EXPECT_GT(allDefinitions().size(), 200u);
}

// NodePath includes the id, as in /JPEG/Exif[@id='FFE1']/IFD[@id='8769'], so siblings of one name
// are told apart by it. If two definitions shared a path, selectSingleNode could reach only one of
// them.
TEST_F(DefinitionsFile, givesEveryElementPathToOneDefinitionOnly) {
  std::map<std::string, int> seen;
  for (XmlNode element : allDefinitions()) ++seen[NodePath(element)];
  for (const auto& [path, count] : seen) EXPECT_EQ(count, 1) << path;
}

TEST_F(DefinitionsFile, givesEveryDefinitionADistinctLabelAndAHelpText) {
  // The batch and node-add dialogs list the labels flat, so two equal labels
  // could not be told apart there.
  std::map<std::string, std::string> pathOfLabel;
  for (XmlNode element : allDefinitions()) {
    const std::string path = NodePath(element);
    const std::string label = element.getAttribute("label");
    EXPECT_NE(label, "") << path;
    EXPECT_NE(element.getAttribute("help"), "") << path;
    // When the label is already present, emplace leaves the map alone and returns the existing
    // entry, so the message can name both definitions.
    auto [it, inserted] = pathOfLabel.emplace(label, path);
    EXPECT_TRUE(inserted) << "label \"" << label << "\" of " << path << " is also used by " << it->second;
  }
}

TEST_F(DefinitionsFile, usesOnlyTheAttributeFormsTheProgramReads) {
  // The values are compared as text, so a missing d or a form such as "01" fails as well as a
  // number outside the range.
  const std::set<std::string> types = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
  for (XmlNode element : allDefinitions()) {
    const std::string path = NodePath(element);
    const std::string name = element.nodeName();
    EXPECT_EQ(types.count(element.getAttribute("d")), 1u) << path << " d=" << element.getAttribute("d");
    const std::string vis = element.getAttribute("vis");
    // Narrower than shownByDefault, which also treats "2" as hidden. The count in the test of the
    // dialog queries depends on no definition having "2".
    EXPECT_TRUE(vis == "" || vis == "1") << path << " vis=" << vis;
    const std::string prot = element.getAttribute("prot");
    EXPECT_TRUE(prot == "" || prot == "1" || prot == "2") << path << " prot=" << prot;
    const std::string id = element.getAttribute("id");
    // The form of the id depends on the element name: any four hex digits for IFD, a value
    // starting with FF for APP1, exactly FFE1 for Exif and Exif1, and no id for the other names.
    if (name == "IFD") {
      EXPECT_TRUE(isUpperHex(id, 4)) << path;
    } else if (name == "APP1") {
      // FFE0 and FFDA are read as APP0 and SOS, never as APP1.
      EXPECT_TRUE(isUpperHex(id, 4) && id.rfind("FF", 0) == 0 && id != "FFE0" && id != "FFDA") << path;
    } else if (name == "Exif" || name == "Exif1") {
      EXPECT_EQ(id, "FFE1") << path;
    } else {
      EXPECT_EQ(id, "") << path;
    }
  }
}

// A letter first, then letters, digits, underscores and hyphens; an empty text is refused. The
// casts to unsigned char are needed because the character functions are undefined for negative
// values, which a plain char can hold for bytes above 7F.
bool IsTagName(const std::string& text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return true;
}

TEST_F(DefinitionsFile, namesEveryDefinitionOnceWithinItsDirectory) {
  std::map<std::string, std::string> owner;  // directory path + lower-case name -> the definition's path
  for (XmlNode element : allDefinitions()) {
    const std::string path = NodePath(element);
    std::vector<std::string> names = {element.getAttribute("name")};
    EXPECT_TRUE(IsTagName(names[0])) << path << " name=\"" << names[0] << "\"";
    std::string aliases = element.getAttribute("alias");
    // Splits the aliases at single spaces: for "Ab Cd" the first round takes "Ab" and moves start
    // to 3, the second finds no further space and takes "Cd". Two spaces in a row yield an empty
    // name, which IsTagName refuses.
    for (std::size_t start = 0; start < aliases.size();) {
      std::size_t end = aliases.find(' ', start);
      if (end == std::string::npos) end = aliases.size();
      names.push_back(aliases.substr(start, end - start));
      EXPECT_TRUE(IsTagName(names.back())) << path << " alias \"" << names.back() << "\"";
      start = end + 1;
    }
    // Taken by value, since the name is lowered in place for the comparison.
    for (std::string name : names) {
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // The key joins the parent's path and the lowered name, so one name may occur in different
      // directories. Within a directory it clashes with names and aliases alike, including a
      // repeat inside the same definition.
      auto [it, inserted] = owner.emplace(NodePath(element.parentNode()) + "/" + name, path);
      EXPECT_TRUE(inserted) << "\"" << name << "\" of " << path << " is also a name of " << it->second;
    }
  }
}

TEST_F(DefinitionsFile, writesTheReadableValueRulesInTheFormsTheProgramReads) {
  for (XmlNode element : allDefinitions()) {
    const std::string path = NodePath(element);
    const std::string format = element.getAttribute("format");
    EXPECT_TRUE(format.empty() || IsReadableFormat(format)) << path << " format=" << format;
    const std::string values = element.getAttribute("values");
    std::set<std::string> keys;
    // Rows are separated by a bar and split at their first equals sign, so "1=a|2=b" gives the
    // keys 1 and 2. Both sides of the sign must be non-empty, and an empty row between two bars
    // fails as well.
    for (std::size_t start = 0; start < values.size();) {
      std::size_t end = values.find('|', start);
      if (end == std::string::npos) end = values.size();
      const std::string row = values.substr(start, end - start);
      const std::size_t equals = row.find('=');
      EXPECT_TRUE(equals != std::string::npos && equals > 0 && equals + 1 < row.size()) << path << " row " << row;
      // Still reached when the row has no equals sign, as the check above does not stop the test.
      // The substring then covers the whole row, which is harmless.
      EXPECT_TRUE(keys.insert(row.substr(0, equals)).second) << path << " has the key twice: " << row;
      start = end + 1;
    }
    // A definition with this format depends on a second entry: ref must hold the id of an IFD
    // under the same parent.
    if (format == "dms") {
      XmlNode ref = element.parentNode().selectSingleNode("IFD[@id='" + element.getAttribute("ref") + "']");
      EXPECT_TRUE(ref) << path << " names no sibling in ref";
    }
  }
}

TEST_F(DefinitionsFile, holdsTheDefinitionsLookedUpByFixedPaths) {
  struct Fixed {
    const char* xpath;
    const char* id;
    const char* d;
    bool mustBeShown;  // the tree diverts only elements it does not skip
  };
  const Fixed fixed[] = {
      // The operating-system properties, created from their definitions when a box is filled.
      {"/JPEG/Exif/IFD[@id='9C9B']", "9C9B", "11", true},
      {"/JPEG/Exif/IFD[@id='9C9C']", "9C9C", "11", true},
      {"/JPEG/Exif/IFD[@id='9C9E']", "9C9E", "11", true},
      {"/JPEG/Exif/IFD[@id='9C9F']", "9C9F", "11", true},
      // Pointer entries that node creation adds with a placeholder.
      {"/JPEG/Exif/IFD[@id='8769']", "8769", "4", false},
      {"/JPEG/Exif/IFDE/IFD[@id='A005']", "A005", "4", false},
      {"/JPEG/Exif/IFD[@id='8825']", "8825", "4", false},
      {"/JPEG/Exif/IFDE/IFD[@id='927C']", "927C", "7", false},
      {"/JPEG/Exif/IFD1/IFD[@id='0103']", "0103", "3", false},
      {"/JPEG/Exif/IFD1/IFD[@id='0201']", "0201", "4", false},
      {"/JPEG/Exif/IFD1/IFD[@id='0202']", "0202", "4", false},
      // The elements whose creation brings those pointer entries along.
      {"/JPEG/Exif[@id='FFE1']", "FFE1", "7", false},
      {"/JPEG/Exif[@id='FFE1']/IFDE", "", "2", false},
      {"/JPEG/Exif[@id='FFE1']/IFDI", "", "2", false},
      {"/JPEG/Exif[@id='FFE1']/IFDG", "", "2", false},
      {"/JPEG/Exif[@id='FFE1']/IFDE/MAKE", "", "1", false},
      {"/JPEG/Exif[@id='FFE1']/IFD1/THUM", "", "1", false},
  };
  for (const Fixed& f : fixed) {
    XmlNode element = defs().selectSingleNode(f.xpath);
    // The checks below read from the element, so a path that finds nothing ends the test here.
    ASSERT_TRUE(element) << f.xpath;
    EXPECT_EQ(element.getAttribute("id"), f.id) << f.xpath;
    EXPECT_EQ(element.getAttribute("d"), f.d) << f.xpath;
    // These rows must be visible through all their ancestors and carry no protection. For the
    // others only the id and d are fixed, so they may be hidden or protected.
    if (f.mustBeShown) {
      EXPECT_TRUE(shownByDefault(element)) << f.xpath;
      EXPECT_EQ(element.getAttribute("prot"), "") << f.xpath;
    }
  }
}

TEST_F(DefinitionsFile, protectsWhatTheWriterComputesOrNeeds) {
  // prot 2: never edited, never deleted; prot 1: read-only, may be deleted.
  const std::pair<const char*, const char*> levels[] = {
      {"/JPEG", "2"},
      {"/JPEG/Exif[@id='FFE1']", "2"},
      {"/JPEG/IMG", "2"},
      {"/JPEG/SOS", "2"},
      {"/JPEG/Exif[@id='FFE1']/IFD[@id='8769']", "2"},
      {"/JPEG/Exif[@id='FFE1']/IFD[@id='8825']", "2"},
      {"/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='A005']", "2"},
      {"/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='927C']", "2"},
      {"/JPEG/Exif[@id='FFE1']/IFD1/IFD[@id='0201']", "2"},
      {"/JPEG/Exif[@id='FFE1']/IFD1/IFD[@id='0202']", "2"},
      {"/JPEG/Exif[@id='FFE1']/IFD1/IFD[@id='0111']", "2"},
      {"/JPEG/Exif[@id='FFE1']/IFD1/IFD[@id='0117']", "2"},
      {"/JPEG/Exif[@id='FFE1']/IFDE", "1"},
      {"/JPEG/Exif[@id='FFE1']/IFDI", "1"},
      {"/JPEG/Exif[@id='FFE1']/IFDG", "1"},
      {"/JPEG/Exif[@id='FFE1']/IFD1", "1"},
      {"/JPEG/Exif[@id='FFE1']/IFD[@id='010E']", ""},
      {"/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='9003']", ""},
  };
  for (const auto& [xpath, prot] : levels) {
    XmlNode element = defs().selectSingleNode(xpath);
    ASSERT_TRUE(element) << xpath;
    // The last two rows expect an empty prot, so a file that protected everything would fail too.
    EXPECT_EQ(element.getAttribute("prot"), prot) << xpath;
  }
}

TEST_F(DefinitionsFile, hidesTechnicalDataFromTheDialogsUntilAsked) {
  // The two queries the batch and node-add dialogs run.
  const auto offered = [&](const char* xpath) {
    // A set merges equal paths, so the size comparison below also relies on each definition having
    // a path of its own.
    std::set<std::string> paths;
    for (XmlNode element : defs().selectNodes(xpath)) paths.insert(NodePath(element));
    return paths;
  };
  // An element without vis is kept: comparing an empty node set gives false, which not() turns
  // into true. A vis of "1" is greater than 0 and drops the element. Unlike shownByDefault, the
  // query looks at the element alone and not at its ancestors.
  const std::set<std::string> plain = offered("//*[not(@vis>'0')]");
  const std::set<std::string> technical = offered("//*[not(@vis='2')]");
  // Since vis "2" does not occur in the file, this query has to offer every definition.
  EXPECT_EQ(technical.size(), allDefinitions().size());
  EXPECT_EQ(plain.count("/JPEG/Exif[@id='FFE1']/IFDE/IFD[@id='829A']"), 1u);
  EXPECT_EQ(plain.count("/JPEG/Exif[@id='FFE1']/IFDG/IFD[@id='0002']"), 1u);
  EXPECT_EQ(plain.count("/JPEG/APP1[@id='FFFE']"), 1u);
  for (const char* path : {"/JPEG/Exif[@id='FFE1']/IFD[@id='8769']", "/JPEG/IMG", "/JPEG/SOS", "/JPEG/APP1[@id='FFDB']",
                           "/JPEG/Exif[@id='FFE1']/IFD1/IFD[@id='0201']"}) {
    EXPECT_EQ(plain.count(path), 0u) << path;
    EXPECT_EQ(technical.count(path), 1u) << path;
  }
}

TEST_F(DefinitionsFile, ordersChildrenAsTheReaderDoes) {
  // Node creation puts a new element before the first existing sibling whose
  // name follows its own among the definitions, so the definitions keep the
  // order of the document.
  const auto names = [&](const char* xpath) {
    std::vector<std::string> out;
    for (XmlNode child : defs().selectSingleNode(xpath).childNodes()) {
      if (!child.isElement()) continue;
      // Neighbours of one name collapse into one entry, so IFD, IFD, IFDE becomes IFD, IFDE. A
      // name that returns after a different one is listed again, which makes a mixed order fail
      // the comparisons below.
      if (out.empty() || out.back() != child.nodeName()) out.push_back(child.nodeName());
    }
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(names("/JPEG"), (Names{"APP0", "Exif", "Exif1", "APP1", "SOS", "IMG"}));
  EXPECT_EQ(names("/JPEG/Exif"), (Names{"IFD", "IFDE", "IFDI", "IFDG", "IFD1"}));
  EXPECT_EQ(names("/JPEG/Exif/IFDE"), (Names{"IFD", "MAKE"}));
  EXPECT_EQ(names("/JPEG/Exif/IFDI"), (Names{"IFD"}));
  EXPECT_EQ(names("/JPEG/Exif/IFDG"), (Names{"IFD"}));
  EXPECT_EQ(names("/JPEG/Exif/IFD1"), (Names{"IFD", "THUM"}));
}

// Every corpus file as the reader gives it with all three decode options on.
struct CorpusDocument {
  std::string name;
  XmlDocument doc;
};

// The corpus is read once, on the first call, and shared by the tests that walk it. A document
// that fails to load is therefore reported only in the test that happens to call first.
const std::vector<CorpusDocument>& corpusDocuments() {
  static const std::vector<CorpusDocument> documents = [] {
    std::vector<CorpusDocument> out;
    for (const auto& file : test::corpusFiles()) {
      JpegXml reader;
      bool changes = false;
      const std::string text = reader.XMLtranslate(file.string(), DecodeOptions{}, changes);
      // The path relative to the corpus folder serves as the name in failure messages.
      CorpusDocument entry{file.lexically_relative(test::corpusDir()).string(), XmlDocument()};
      // An empty text is not a failure here: the entry stays in the list with an empty document
      // and adds no elements to the tests. A non-empty text must parse.
      if (!text.empty() && !entry.doc.loadXML(text))
        ADD_FAILURE() << entry.name << ": " << entry.doc.parseError().reason;
      out.push_back(std::move(entry));
    }
    return out;
  }();
  return documents;
}

TEST_F(DefinitionsFile, definesEveryElementTheReaderProducesForTheCorpus) {
  std::map<std::string, std::string> missing;  // path -> first file that has it
  for (const CorpusDocument& file : corpusDocuments()) {
    for (XmlNode element : file.doc.selectNodes("//*")) {
      const std::string path = NodePath(element);
      // The path taken from a corpus document is run as a query on the definitions. Emplace keeps
      // the first file for a path, so a gap shared by many files is reported once.
      if (!defs().selectSingleNode(path)) missing.emplace(path, file.name);
    }
  }
  for (const auto& [path, file] : missing) ADD_FAILURE() << "no definition for " << path << " (" << file << ")";
}

TEST_F(DefinitionsFile, resolvesTheNameOfEveryElementTheReaderProducesForTheCorpus) {
  std::set<std::string> checked;
  for (const CorpusDocument& file : corpusDocuments()) {
    for (XmlNode element : file.doc.selectNodes("//*")) {
      XmlNode definition = defs().selectSingleNode(NodePath(element));
      // Elements without a definition are left to the test above and are not counted as checked.
      // Paths already seen are skipped, as the corpus repeats the same elements in file after
      // file.
      if (!definition || !checked.insert(NodePath(element)).second) continue;
      const std::vector<XmlNode> found = FindTagDefinitions(defs(), QualifiedTagName(definition));
      // A round trip: the name made from a definition must lead back to that very node and to no
      // other. Finding it among several would leave the name ambiguous.
      EXPECT_TRUE(found.size() == 1 && found[0] == definition)
          << QualifiedTagName(definition) << " does not name " << NodePath(element) << " (" << file.name << ")";
    }
  }
  EXPECT_GT(checked.size(), 100u);
}

TEST_F(DefinitionsFile, givesEachTagTheTypeCamerasWriteForIt) {
  // An entry created from its definition must be able to hold what cameras
  // store there. The standard lets some tags be SHORT or LONG, and the reader
  // keeps an UNDEFINED value as text or as hex depending on its bytes.
  const auto compatible = [](const std::string& defined, const std::string& read) {
    // Equal types pass, and so does a mix within the pair 3 and 4 or within the pair 1 and 7, in
    // either direction. A definition with 2 against an entry with 7 is reported.
    if (defined == read) return true;
    if ((defined == "3" || defined == "4") && (read == "3" || read == "4")) return true;
    return (defined == "1" || defined == "7") && (read == "1" || read == "7");
  };
  std::set<std::string> reported;
  for (const CorpusDocument& file : corpusDocuments()) {
    for (XmlNode entry : file.doc.selectNodes("//IFD")) {
      const std::string path = NodePath(entry);
      XmlNode definition = defs().selectSingleNode(path);
      if (!definition) continue;
      const std::string defined = definition.getAttribute("d");
      const std::string read = entry.getAttribute("d");
      // The path is inserted only on a mismatch, so a fitting entry in one file does not hide a
      // bad one in a later file, and each path is reported once.
      if (!compatible(defined, read) && reported.insert(path).second) {
        ADD_FAILURE() << path << " is defined with d " << defined << " but " << file.name << " has d " << read;
      }
    }
  }
}

}  // namespace
}  // namespace tessaly
