// Readable values by the rules of the definitions file beside the program: one
// table of (property, stored value, expected text), each row read through the
// definition the property's path finds, as the front ends do.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "actions/ReadableValue.h"
#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "support/GeneratedLocales.h"
#include "support/ProgramDefinitions.h"

namespace tessaly {
namespace {

// Checks stored values against the text and kind ReadableOf gives for them. A row becomes a small
// document through DocumentWith; ReadableOfRow finds the entry in it, uses the entry's own path to
// look up its definition in the shared definitions document, and passes both on. Tests that need
// other elements or no definition build their documents themselves. The last test changes the
// process's numeric locale and puts it back.
const XmlDocument& definitions() { return test::ProgramDefinitions(); }

// One case. Rows that leave out kind expect plain Text, and tests that compare the text inline
// leave expected empty. Stored goes into the XML unescaped, so it must not hold markup characters.
struct Row {
  const char* directory;  // the element path of the entry's directory inside Exif, "" for IFD0
  const char* id;
  const char* d;
  const char* stored;
  const char* expected;
  ReadableKind kind = ReadableKind::Text;
};

// A document holding one entry (and, for a GPS position, its N/S/E/W sibling).
std::string DocumentWith(const Row& row, const std::string& siblings, const std::string& byteSeq) {
  std::string entry = std::string("<IFD id=\"") + row.id + "\" d=\"" + row.d + "\">" + row.stored + "</IFD>";
  // Siblings go before the entry, which keeps the entry the last child; ReadableOfRow relies on
  // that to find it.
  std::string inner = siblings + entry;
  // With an empty directory the entry stays directly under Exif, which gives it a different path
  // and so a different definition.
  if (*row.directory) inner = std::string("<") + row.directory + " d=\"2\">" + inner + "</" + row.directory + ">";
  return "<JPEG d=\"1\"><Exif id=\"FFE1\" byteSeq=\"" + byteSeq + "\" d=\"7\">" + inner + "</Exif></JPEG>";
}

ReadableValue ReadableOfRow(const Row& row, const std::string& siblings = "", const std::string& byteSeq = "II") {
  XmlDocument doc;
  EXPECT_TRUE(doc.loadXML(DocumentWith(row, siblings, byteSeq)));
  // The id alone could also match a sibling passed in by the caller; the entry under test is the
  // one with nothing after it.
  XmlNode element = doc.selectSingleNode(std::string("//IFD[@id='") + row.id + "' and not(following-sibling::*)]");
  XmlNode definition = definitions().selectSingleNode(NodePath(element));
  // Without this check a wrong path could go unnoticed in rows that expect the stored text back,
  // because a missing definition gives that same text.
  EXPECT_TRUE(definition) << NodePath(element);
  return ReadableOf(element, definition);
}

TEST(ReadableValue, readsTheCommonTagsAsAPhotographerDoes) {
  // Some rows need arithmetic. 10/2500 reduces to 1/250, while 1/2 is shown as 0.5 s. 4294967294
  // is -2 as a signed 32-bit number, so 4294967294/3 is -0.6667. For 9201 the value is an exponent
  // of two: 8 gives 1/256 s; for 9202 half of it is, so 6 gives f/8. In the 9286 rows the first
  // eight bytes and the trailing 20 bytes do not show in the text.
  const Row rows[] = {
      {"IFDE", "829A", "5", "1/250", "1/250 s"},
      {"IFDE", "829A", "5", "10/2500", "1/250 s"},
      {"IFDE", "829A", "5", "1/2", "0.5 s"},
      {"IFDE", "829A", "5", "2/1", "2 s"},
      {"IFDE", "829D", "5", "71/10", "f/7.1"},
      {"IFDE", "829D", "5", "40/10", "f/4"},
      {"IFDE", "920A", "5", "415/100", "4.15 mm"},
      {"IFDE", "9209", "3", "7", "Fired, return detected"},
      {"IFDE", "9209", "3", "16", "Off, did not fire"},
      {"", "0112", "3", "6", "Rotate 90 CW"},
      {"", "0128", "3", "2", "Inches"},
      {"IFDE", "9207", "3", "5", "Multi-segment"},
      {"IFDE", "8822", "3", "3", "Aperture-priority AE"},
      {"IFDE", "A402", "3", "2", "Auto bracket"},
      {"IFDE", "9204", "10", "4294967294/3", "-0.6667 EV"},
      {"IFDE", "9204", "10", "0/1", "0 EV"},
      {"IFDE", "9201", "10", "8/1", "1/256 s"},
      {"IFDE", "9202", "5", "6/1", "f/8"},
      {"", "4749", "3", "50", "3 stars"},
      {"", "4749", "3", "0", "Not rated"},
      {"", "4749", "3", "60", "3 stars (60%)"},
      {"IFDE", "9000", "7", "0232", "2.32"},
      {"IFDE", "9000", "7", "0220", "2.2"},
      {"IFDE", "A000", "7", "0100", "1.0"},
      {"IFDE", "9101", "7", "01020300", "Y, Cb, Cr, -"},
      {"IFDE", "A300", "7", "03000000", "Digital camera"},
      {"IFDE", "A405", "3", "28", "28 mm"},
      {"", "0212", "3", "2,1", "YCbCr4:2:2 (2 1)"},
      {"", "011A", "5", "72/1", "72"},
      {"IFDE", "9286", "1", "41534349490000004120636F6D6D656E742020", "A comment"},
      {"IFDE", "9286", "1", "0000000000000000202020", ""},
      {"IFDG", "0000", "1", "02030000", "2.3.0.0"},
      {"IFDG", "0005", "1", "01", "Below sea level"},
      {"IFDG", "0006", "5", "1234/10", "123.4 m"},
      {"IFDG", "0007", "5", "14/1,5/1,3/1", "14:05:03 UTC"},
      {"IFDG", "001B", "1", "4153434949000000475053", "GPS"},
      {"", "0132", "2", "2008:05:30 15:56:01", "2008-05-30 15:56:01", ReadableKind::DateTime},
      {"IFDE", "9003", "2", "2005:09:25 09:26:46", "2005-09-25 09:26:46", ReadableKind::DateTime},
      {"IFDG", "001D", "2", "2024:07:31", "2024-07-31", ReadableKind::Date},
  };
  for (const Row& row : rows) {
    ReadableValue value = ReadableOfRow(row);
    EXPECT_EQ(value.text, row.expected) << row.directory << "/" << row.id << " " << row.stored;
    EXPECT_EQ(value.kind, row.kind) << row.directory << "/" << row.id << " " << row.stored;
  }
}

TEST(ReadableValue, givesTheStoredTextWhereTheRuleDoesNotFit) {
  const Row rows[] = {
      {"IFDE", "9209", "3", "2", "2"},                                      // not in the table
      {"IFDE", "829D", "5", "0/0", "0/0"},                                  // unknown
      {"IFDE", "829A", "5", "", ""},                                        // empty
      {"IFDE", "9003", "2", "    :  :     :  :  ", "    :  :     :  :  "},  // date not set
      {"IFDE", "9003", "2", "0000:00:00 00:00:00", "0000:00:00 00:00:00"},
      {"IFDE", "9003", "2", "2005:09:25", "2005:09:25"},  // a date without its time
      {"", "010F", "2", "Canon", "Canon"},                // no rule at all
      {"IFDE", "9000", "7", "2.2", "2.2"},
      {"", "4749", "3", "101", "101"},  // no percentage
  };
  for (const Row& row : rows) {
    ReadableValue value = ReadableOfRow(row);
    EXPECT_EQ(value.text, row.expected) << row.directory << "/" << row.id << " " << row.stored;
    // Text is demanded even for the 9003 rows: a date that does not parse loses its DateTime kind
    // along with its formatting.
    EXPECT_EQ(value.kind, ReadableKind::Text) << row.directory << "/" << row.id << " " << row.stored;
  }
}

TEST(ReadableValue, addsTheHemisphereOfAGpsPositionFromItsReference) {
  // The seconds are a fraction as well: 2653/100 gives 26.53, and 3950/100 gives 39.5 without a
  // trailing zero.
  const Row latitude{"IFDG", "0002", "5", "51/1,30/1,2653/100", ""};
  EXPECT_EQ(ReadableOfRow(latitude, "<IFD id=\"0001\" d=\"2\">N</IFD>").text, "51\u00B0 30' 26.53\" N");
  const Row longitude{"IFDG", "0004", "5", "0/1,7/1,3950/100", ""};
  EXPECT_EQ(ReadableOfRow(longitude, "<IFD id=\"0003\" d=\"2\">W</IFD>").text, "0\u00B0 7' 39.5\" W");
  // With no reference entry the position is still formatted, just without a letter.
  EXPECT_EQ(ReadableOfRow(longitude).text, "0\u00B0 7' 39.5\"");
}

TEST(ReadableValue, readsAUnicodeCommentInTheByteOrderOfItsBlock) {
  const Row comment{"IFDE", "9286", "1", "554E49434F444500004800690021", ""};
  EXPECT_EQ(ReadableOfRow(comment, "", "MM").text, "Hi!");
  // The same characters with their bytes swapped, plus one odd byte at the end. That lone 20 is
  // half a character and leaves nothing in the text.
  const Row little{"IFDE", "9286", "1", "554E49434F44450048006900210020", ""};
  EXPECT_EQ(ReadableOfRow(little, "", "II").text, "Hi!");
}

TEST(ReadableValue, showsOnlyTheSizeOfMakerNotesThumbnailsAndImageData) {
  XmlDocument doc;
  ASSERT_TRUE(
      doc.loadXML("<JPEG d=\"1\"><Exif id=\"FFE1\" d=\"7\"><IFDE d=\"2\"><MAKE d=\"1\">0102030405</MAKE></IFDE>"
                  "<IFD1 d=\"2\"><THUM d=\"1\">FFD8FFD9</THUM></IFD1></Exif>"
                  "<IMG offset=\"601\" length=\"9999\" d=\"1\"></IMG></JPEG>"));
  const struct {
    const char* xpath;
    // Sizes count bytes, not hex digits: 0102030405 has ten digits, hence 5 bytes. For IMG they
    // come from the attributes instead: length 9999 gives 10000 bytes and offset 601 gives 600.
    const char* expected;
  } rows[] = {{"//MAKE", "5 bytes"}, {"//THUM", "4 bytes"}, {"//IMG", "10000 bytes at offset 600"}};
  for (const auto& row : rows) {
    XmlNode element = doc.selectSingleNode(row.xpath);
    ReadableValue value = ReadableOf(element, definitions().selectSingleNode(NodePath(element)));
    EXPECT_EQ(value.text, row.expected) << row.xpath;
    EXPECT_EQ(value.kind, ReadableKind::Size) << row.xpath;
  }
}

TEST(ReadableValue, withoutADefinitionGivesTheStoredText) {
  XmlDocument doc;
  ASSERT_TRUE(doc.loadXML("<JPEG d=\"1\"><Exif id=\"FFE1\" d=\"7\"><IFD id=\"C6D2\" d=\"3\">7</IFD></Exif></JPEG>"));
  // A default-constructed XmlNode stands for a definition that was not found.
  EXPECT_EQ(ReadableOf(doc.selectSingleNode("//IFD"), XmlNode()).text, "7");
}

TEST(ReadableValue, namesTheDataTypesAsTheNodePanelDoes) {
  EXPECT_EQ(TypeName(0), "Undefined");
  EXPECT_EQ(TypeName(5), "Rational");
  EXPECT_EQ(TypeName(10), "Signed Rational");
  EXPECT_EQ(TypeName(11), "Unicode String");
  // A number without a name is still shown, as the word Type and the number.
  EXPECT_EQ(TypeName(12), "Type 12");
}

// The desktop program runs with the C library in the user's locale, where
// German, French and Spanish write a decimal comma.
TEST(InTheUsersLocale, readableNumbersKeepTheirPoint) {
  if (!test::generatedLocales().reason.empty()) GTEST_SKIP() << test::generatedLocales().reason;
  // The C library reads LOCPATH when setlocale looks for a locale, so it has to be set before the
  // next call.
  ASSERT_EQ(setenv("LOCPATH", test::generatedLocales().folder.c_str(), 1), 0);
  // If the locale failed to load, the decimal point would stay in force and the rows would pass
  // without proving anything.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
  const Row rows[] = {
      {"", "011A", "5", "72/1", "72"},
      {"IFDE", "829D", "5", "71/10", "f/7.1"},
      {"IFDE", "829A", "5", "1/2", "0.5 s"},
      {"IFDE", "9204", "10", "4294967294/3", "-0.6667 EV"},
  };
  // EXPECT rather than ASSERT, so a failing row does not return before the locale is reset below.
  for (const Row& row : rows) EXPECT_EQ(ReadableOfRow(row).text, row.expected) << row.id << " " << row.stored;
  // The locale belongs to the whole process; left in place, it would reach tests that run later in
  // it.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace tessaly
