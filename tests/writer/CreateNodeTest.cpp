// Node creation from a small definitions document of our own: pointer entries
// with their placeholders, missing ancestors, insertion positions, byteSeq on
// a new Exif, and a missing pointer definition.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/NodeAccess.h"
#include "document/JpegXml.h"
#include "support/Exiftool.h"
#include "support/TestPaths.h"
#include "writer/CreateNode.h"
#include "writer/WriteExif.h"
#include "writer/WriteJpeg.h"
#include "writer/WriterTestSupport.h"

namespace tessaly::test {
namespace {

// Builds nodes in photo documents by handing CreateNode an element of a definitions document, and
// pins down what appears around them. The fixture's tests look a definition up by path, create the
// node in a document loaded from a literal and mostly compare a one-line outline of the tree with
// the expected one. One of them also writes the Exif block and checks that the placeholders have
// become real offsets. The last tests work on a copied camera file: read, create, set the text,
// write, then let exiftool read what is on disk.
const char* kDefinitions =
    "<JPEG label=\"File\">"
    "<APP0 d=\"1\" label=\"JFIF\"/>"
    "<Exif id=\"FFE1\" d=\"7\" label=\"Exif\">"
    "<IFD id=\"010E\" d=\"2\" label=\"Description\" vis=\"1\" prot=\"0\" help=\"What the picture shows\"/>"
    "<IFD id=\"9C9B\" d=\"11\" label=\"Title\"/>"
    "<IFD id=\"8769\" d=\"4\"/>"
    "<IFD id=\"8825\" d=\"4\"/>"
    "<IFDE d=\"2\"><IFD id=\"9003\" d=\"2\"/><IFD id=\"927C\" d=\"7\"/><IFD id=\"A005\" d=\"4\"/><MAKE d=\"1\"/></IFDE>"
    "<IFDI d=\"2\"><IFD id=\"0001\" d=\"2\"/></IFDI>"
    "<IFDG d=\"2\"><IFD id=\"0000\" d=\"1\"/></IFDG>"
    "<IFD1 d=\"2\"><IFD id=\"0103\" d=\"3\"/><IFD id=\"0201\" d=\"4\"/><IFD id=\"0202\" d=\"4\"/><THUM d=\"1\"/></IFD1>"
    "</Exif>"
    "<Exif1 id=\"FFE1\" d=\"2\"/>"
    "<SOS d=\"1\"/>"
    "<IMG d=\"1\"/>"
    "</JPEG>";

// GoogleTest makes a new fixture object for each test, so a test may cut a definition out of defs_
// or leave failure_ pending without touching the others.
class CreatingANode : public testing::Test {
 protected:
  void SetUp() override {
    defs_.setPreserveWhiteSpace(false);
    // A fatal failure here keeps the test body from running, so no test works on definitions that
    // did not load.
    ASSERT_TRUE(defs_.loadXML(kDefinitions));
  }
  XmlNode create(XmlDocument& doc, const std::string& defPath) {
    XmlNode def = defs_.selectSingleNode(defPath);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A wrong path is
    // therefore reported, but CreateNode is still called with the empty node.
    EXPECT_TRUE(def) << defPath;
    return CreateNode(doc, def, reporter_, failure_);
  }
  // Element names with id and text, in document order, below the node.
  static std::string Outline(XmlNode node) {
    // An id follows "#", a text follows "=", and child elements stand in brackets: an entry 8769
    // with text 9999 beside an IFDE holding an empty entry 9003 gives "IFD#8769=9999
    // IFDE[IFD#9003]".
    std::string out;
    for (XmlNode child = node.firstChild(); child; child = child.nextSibling()) {
      // Line breaks between elements are text nodes; skipping them lets documents with and without
      // such breaks share one notation.
      if (!child.isElement()) continue;
      if (!out.empty()) out += " ";
      out += child.nodeName();
      if (child.hasAttribute("id")) out += "#" + child.getAttribute("id");
      bool hasElements = false;
      for (XmlNode c = child.firstChild(); c; c = c.nextSibling()) hasElements = hasElements || c.isElement();
      // An element with element children shows those alone; text mixed in between them does not
      // appear in the outline, so no test using it can notice a change there.
      if (hasElements) {
        out += "[" + Outline(child) + "]";
      } else if (!child.text().empty()) {
        out += "=" + child.text();
      }
    }
    return out;
  }

  XmlDocument defs_;
  RecordingErrorReporter reporter_;
  PendingFailure failure_;
};

// Starts with one IFD0 entry and no further directory, so creating something in IFDE or IFD1 has
// to add the directory as well. The line breaks between the elements stay in the tree as
// neighbours of the new nodes.
const char* kFileWithExif =
    "<JPEG d=\"1\">\r\n<APP0 d=\"1\">00</APP0>\r\n<Exif id=\"FFE1\" byteSeq=\"MM\" d=\"7\">\r\n"
    "<IFD id=\"010E\" d=\"2\">sea</IFD>\r\n</Exif>\r\n<SOS d=\"1\">00</SOS>\r\n"
    "<IMG offset=\"9\" length=\"0\" d=\"1\"></IMG></JPEG>";

TEST_F(CreatingANode, anExifEntryCreatesItsDirectoryAndThePointerFirst) {
  XmlDocument doc = LoadXml(kFileWithExif);
  XmlNode entry = create(doc, "/JPEG/Exif/IFDE/IFD[@id='9003']");
  // The pointer lands ahead of 010E although the definitions list 010E first: both are named IFD,
  // and position goes by element name. The 9999 is a placeholder until a save.
  EXPECT_EQ(Outline(doc.selectSingleNode("/JPEG/Exif")), "IFD#8769=9999 IFD#010E=sea IFDE[IFD#9003]");
  EXPECT_EQ(entry.getAttribute("id"), "9003");
  EXPECT_EQ(entry.getAttribute("d"), "2");
  EXPECT_EQ(entry.text(), "");
  EXPECT_EQ(entry.parentNode().nodeName(), "IFDE");
  EXPECT_TRUE(reporter_.messages.empty());
  EXPECT_FALSE(failure_.isPending());
}

TEST_F(CreatingANode, copiesOnlyNameIdAndType) {
  XmlDocument doc = LoadXml("<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\"></Exif></JPEG>");
  XmlNode entry = create(doc, "/JPEG/Exif/IFD[@id='010E']");
  // The definition of 010E also carries label, vis, prot and help; comparing the whole XML shows
  // that none of them reaches the photo's document.
  EXPECT_EQ(entry.xml(), "<IFD id=\"010E\" d=\"2\"/>");
}

TEST_F(CreatingANode, aThumbnailCreatesItsDirectoryAndItsThreeEntries) {
  XmlDocument doc = LoadXml(kFileWithExif);
  XmlNode thum = create(doc, "/JPEG/Exif/IFD1/THUM");
  // Entries go before the first entry already there (names are matched, not ids).
  EXPECT_EQ(Outline(doc.selectSingleNode("/JPEG/Exif/IFD1")), "IFD#0202=0 IFD#0201=9999 IFD#0103=6 THUM");
  EXPECT_EQ(thum.parentNode().nodeName(), "IFD1");
  EXPECT_TRUE(reporter_.messages.empty());
}

TEST_F(CreatingANode, anInteroperabilityDirectoryCreatesTheWholeChain) {
  XmlDocument doc = LoadXml(
      "<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\"><IFD id=\"010E\" d=\"2\">x</IFD>"
      "<IFD1 d=\"2\"><IFD id=\"0103\" d=\"3\">6</IFD></IFD1></Exif></JPEG>");
  create(doc, "/JPEG/Exif/IFDI");
  // IFDI is a sibling of IFDE, but its pointer A005 is an entry inside IFDE. So IFDE must be
  // created too, which in turn needs 8769 in IFD0.
  EXPECT_EQ(Outline(doc.selectSingleNode("/JPEG/Exif")),
            "IFD#8769=9999 IFD#010E=x IFDE[IFD#A005=9999] IFDI IFD1[IFD#0103=6]");
}

TEST_F(CreatingANode, aGpsDirectoryGetsItsPointerAndGoesBeforeTheThumbnailDirectory) {
  XmlDocument doc = LoadXml(
      "<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\"><IFD id=\"010E\" d=\"2\">x</IFD>"
      "<IFD1 d=\"2\"></IFD1></Exif></JPEG>");
  create(doc, "/JPEG/Exif/IFDG/IFD[@id='0000']");
  EXPECT_EQ(Outline(doc.selectSingleNode("/JPEG/Exif")), "IFD#8825=9999 IFD#010E=x IFDG[IFD#0000] IFD1");
}

TEST_F(CreatingANode, aMakerNoteGetsItsEntry) {
  XmlDocument doc = LoadXml(
      "<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\"><IFD id=\"8769\" d=\"4\">300</IFD>"
      "<IFDE d=\"2\"><IFD id=\"9003\" d=\"2\">x</IFD></IFDE></Exif></JPEG>");
  create(doc, "/JPEG/Exif/IFDE/MAKE");
  // The maker note is announced by entry 927C in the same directory. The 8769 pointer already
  // there keeps its 300.
  EXPECT_EQ(Outline(doc.selectSingleNode("/JPEG/Exif")), "IFD#8769=300 IFDE[IFD#927C=9999 IFD#9003=x MAKE]");
}

TEST_F(CreatingANode, leavesAnExistingPointerAsItIs) {
  XmlDocument doc = LoadXml(
      "<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\"><IFD id=\"8769\" d=\"4\">1234</IFD></Exif></JPEG>");
  create(doc, "/JPEG/Exif/IFDE");
  EXPECT_EQ(Outline(doc.selectSingleNode("/JPEG/Exif")), "IFD#8769=1234 IFDE");
}

TEST_F(CreatingANode, aNewExifGetsLittleEndianOrderAndItsPlaceAmongTheSegments) {
  XmlDocument doc = LoadXml("<JPEG d=\"1\"><APP0 d=\"1\">00</APP0><SOS d=\"1\">00</SOS><IMG d=\"1\"></IMG></JPEG>");
  XmlNode exif = create(doc, "/JPEG/Exif");
  // The id and type come from the definition; byteSeq is not in it and is added after them.
  EXPECT_EQ(exif.xml(), "<Exif id=\"FFE1\" d=\"7\" byteSeq=\"II\"/>");
  EXPECT_EQ(Outline(doc.documentElement()), "APP0=00 Exif#FFE1 SOS=00 IMG");
}

TEST_F(CreatingANode, anEntryOfAMissingExifCreatesTheExifToo) {
  XmlDocument doc = LoadXml("<JPEG d=\"1\"><SOS d=\"1\">00</SOS></JPEG>");
  create(doc, "/JPEG/Exif/IFD[@id='010E']");
  EXPECT_EQ(Outline(doc.documentElement()), "Exif#FFE1[IFD#010E] SOS=00");
  EXPECT_EQ(doc.selectSingleNode("/JPEG/Exif").getAttribute("byteSeq"), "II");
}

TEST_F(CreatingANode, becomesTheOnlyChildOfAnEmptyParent) {
  XmlDocument doc = LoadXml("<JPEG d=\"1\"/>");
  create(doc, "/JPEG/APP0");
  EXPECT_EQ(Outline(doc.documentElement()), "APP0");
}

TEST_F(CreatingANode, reportsAMissingPointerDefinitionAndStillCreatesTheElement) {
  // Removes the template for the GPS pointer, not an entry of the photo's document, so CreateNode
  // cannot build entry 8825.
  defs_.selectSingleNode("/JPEG/Exif").removeChild(defs_.selectSingleNode("/JPEG/Exif/IFD[@id='8825']"));
  XmlDocument doc = LoadXml("<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"II\" d=\"7\"></Exif></JPEG>");
  XmlNode ifdg = create(doc, "/JPEG/Exif/IFDG");
  EXPECT_EQ(Contexts(reporter_), std::vector<std::string>{"Create node failed /JPEG/Exif[@id='FFE1']"});
  EXPECT_TRUE(failure_.isPending());
  // The failure is reported and left pending, yet the returned node is attached to the tree; a
  // caller has to look at the failure, not at the node, to learn that the pointer is missing.
  EXPECT_EQ(ifdg.parentNode().nodeName(), "Exif");
  EXPECT_EQ(Outline(doc.selectSingleNode("/JPEG/Exif")), "IFDG");
}

TEST_F(CreatingANode, givesPlaceholdersThatTheNextSaveReplaces) {
  XmlDocument doc = LoadXml(kFileWithExif);
  create(doc, "/JPEG/Exif/IFDE/IFD[@id='9003']").setText("2024:01:01 00:00:00");
  create(doc, "/JPEG/Exif/IFD1/THUM").setText("FFD8FFD9");
  Written written = WriteWith([&](JpegWriter& w) {
    WriteExif(w, doc.selectSingleNode("/JPEG/Exif"));
    // A planned layout reaches the document only once the save has succeeded, and the checks below
    // read their offsets from the document.
    w.saved();
  });
  ASSERT_TRUE(written.contexts.empty());
  // After the save the pointer's text must equal the offset recorded for the directory it leads
  // to.
  EXPECT_EQ(doc.selectSingleNode("/JPEG/Exif/IFD[@id='8769']").text(),
            doc.selectSingleNode("/JPEG/Exif/IFDE").getAttribute("o"));
  // FFD8FFD9 is four bytes, so the placeholder 0 becomes 4.
  EXPECT_EQ(doc.selectSingleNode("/JPEG/Exif/IFD1/IFD[@id='0202']").text(), "4");
  // Offsets count from the TIFF header, which follows the marker (2 bytes), the length (2) and
  // "Exif" with two zeros (6), hence 10.
  std::string tiff = written.bytes.substr(10);
  std::size_t thumbAt = std::stoul(doc.selectSingleNode("/JPEG/Exif/IFD1/IFD[@id='0201']").text());
  // Taking everything up to the end also checks that nothing is written behind the thumbnail.
  EXPECT_EQ(Hex(tiff.substr(thumbAt)), "FF D8 FF D9");
}

}  // namespace
}  // namespace tessaly::test

namespace tessaly::test {
namespace {

namespace fs = std::filesystem;

// A writable copy of a camera file of the corpus, read into its document.
XmlDocument ReadCopy(const fs::path& file, const fs::path& original) {
  // Without copy options this throws if the target exists, so callers pass a name in a fresh
  // TempDir.
  fs::copy_file(original, file);
  // The copy takes over the permissions of its source, and a corpus file may be read-only.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  JpegXml reader;
  bool changes = false;
  return LoadXml(reader.XMLtranslate(file.string(), DecodeOptions{}, changes));
}

// With the program's own definitions file: a position added to a camera file
// without one is written where other tools find it.
TEST(CreatingNodesWithTheDefinitionsFile, addsAGpsPositionThatExiftoolReads) {
  if (!HaveExiftool()) GTEST_SKIP() << "exiftool is not installed";
  XmlDocument defs;
  PendingFailure failure;
  LoadDocument(defs, (sourceDir() / "data" / "RozeRiri.xml").string(), failure);
  ASSERT_FALSE(failure.isPending()) << failure.description();

  TempDir dir;
  fs::path file = dir / "canon-ixus.jpg";
  XmlDocument doc = ReadCopy(file, corpusDir() / "exif-org" / "canon-ixus.jpg");
  // Makes sure the first CreateNode call below really has to add the GPS directory and its
  // pointer.
  ASSERT_FALSE(doc.selectSingleNode("/JPEG/Exif/IFDG"));

  RecordingErrorReporter reporter;
  // Degrees, minutes and seconds as fractions: 52 + 30/60 gives 52.5 and 13 + 24/60 gives 13.4,
  // the numbers expected from exiftool.
  const std::pair<const char*, const char*> position[] = {
      {"0001", "N"}, {"0002", "52/1,30/1,0/1"}, {"0003", "E"}, {"0004", "13/1,24/1,0/1"}};
  // Each new entry goes before those already there, so the directory ends up as 0004, 0003, 0002,
  // 0001 in the document and the writer has to sort it.
  for (const auto& [tag, value] : position) {
    XmlNode def = defs.selectSingleNode(std::string("/JPEG/Exif/IFDG/IFD[@id='") + tag + "']");
    ASSERT_TRUE(def) << tag;
    CreateNode(doc, def, reporter, failure).setText(value);
  }
  // Still the placeholder; exiftool can find the position only if the write puts the real offset
  // in its place.
  EXPECT_EQ(doc.selectSingleNode("/JPEG/Exif/IFD[@id='8825']").text(), "9999");
  WriteJpeg(doc, file.string(), reporter, failure);
  ASSERT_FALSE(failure.isPending()) << (reporter.messages.empty() ? "" : reporter.messages[0]);

  EXPECT_EQ(Exiftool("-n -s3 -GPSLatitude -GPSLongitude -GPSLatitudeRef", file), "52.5\n13.4\nN\n");
  // Entries added one by one are still written in ascending tag order.
  std::string validation = Exiftool("-validate -warning -a", file);
  // Looks for this one complaint alone, as a camera file may draw other warnings of its own.
  EXPECT_EQ(validation.find("out of sequence"), std::string::npos) << validation;
}

TEST(CreatingNodesWithTheDefinitionsFile, aTitleAddedBeforeTheOtherEntriesIsWrittenInTagOrder) {
  if (!HaveExiftool()) GTEST_SKIP() << "exiftool is not installed";
  XmlDocument defs;
  ASSERT_TRUE(defs.loadXML(kDefinitions));
  TempDir dir;
  fs::path file = dir / "canon-ixus.jpg";
  XmlDocument doc = ReadCopy(file, corpusDir() / "exif-org" / "canon-ixus.jpg");
  ASSERT_FALSE(doc.selectSingleNode("/JPEG/Exif/IFD[@id='9C9B']"));

  RecordingErrorReporter reporter;
  PendingFailure failure;
  CreateNode(doc, defs.selectSingleNode("/JPEG/Exif/IFD[@id='9C9B']"), reporter, failure).setText("Sea");
  ASSERT_FALSE(failure.isPending());
  // The new entry goes before the first entry of IFD0 in the document.
  XmlNode first = doc.selectSingleNode("/JPEG/Exif/IFD");
  // Confirms the awkward starting point: with 9C9B in front, writing in document order would put
  // it ahead of every lower tag.
  ASSERT_EQ(first.getAttribute("id"), "9C9B");

  WriteJpeg(doc, file.string(), reporter, failure);
  ASSERT_FALSE(failure.isPending()) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  EXPECT_EQ(Exiftool("-s3 -XPTitle", file), "Sea\n");
  std::string validation = Exiftool("-validate -warning -a", file);
  EXPECT_EQ(validation.find("out of sequence"), std::string::npos) << validation;
}

}  // namespace
}  // namespace tessaly::test
