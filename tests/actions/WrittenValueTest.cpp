// Values as people write them, turned into what the file stores by the rules
// of the definitions file beside the program: a table of property, written
// text and stored form (or refusal), and the way back from every readable
// value the window and the command line show.
#include <gtest/gtest.h>

#include <string>

#include "actions/ReadableValue.h"
#include "actions/WrittenValue.h"
#include "common/DefinitionTexts.h"
#include "common/Dom.h"
#include "common/NodeAccess.h"
#include "support/ProgramDefinitions.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

constexpr const char* kIfd0 = "/JPEG/Exif[@id='FFE1']";
constexpr const char* kExif = "/JPEG/Exif[@id='FFE1']/IFDE";
constexpr const char* kGps = "/JPEG/Exif[@id='FFE1']/IFDG";

XmlNode Definition(const char* directory, const char* id) {
  const XmlNode definition =
      test::ProgramDefinitions().selectSingleNode(std::string(directory) + "/IFD[@id='" + id + "']");
  EXPECT_TRUE(definition) << directory << " " << id;
  return definition;
}

struct Row {
  const char* directory;
  const char* id;
  const char* written;
  const char* stored;  // nullptr: refused
};

TEST(WrittenValue, turnsWhatPeopleWriteIntoTheStoredForm) {
  const Row rows[] = {
      // A values table, by its text (case ignored) or by the stored value.
      {kIfd0, "0112", "Rotate 90 CW", "6"},
      {kIfd0, "0112", "rotate 90 cw", "6"},
      {kIfd0, "0112", "6", "6"},
      {kExif, "9209", "Fired, return detected", "7"},
      {kGps, "0001", "South", "S"},
      {kGps, "0005", "Below sea level", "01"},
      // Exposure times.
      {kExif, "829A", "1/250 s", "1/250"},
      {kExif, "829A", "1/250", "1/250"},
      {kExif, "829A", "0.5", "1/2"},
      {kExif, "829A", "0.3 s", "3/10"},
      {kExif, "829A", "2\"", "2/1"},
      {kExif, "829A", "2.5 s", "25/10"},
      {kExif, "829A", "0", nullptr},
      {kExif, "829A", "fast", nullptr},
      {kExif, "829A", "1/0", nullptr},
      // F-numbers.
      {kExif, "829D", "f/7.1", "71/10"},
      {kExif, "829D", "F8", "8/1"},
      {kExif, "829D", "2.8", "28/10"},
      {kExif, "829D", "71/10", "71/10"},
      {kExif, "829D", "f/-2", nullptr},
      // Dates.
      {kExif, "9003", "2008-05-30 15:56:01", "2008:05:30 15:56:01"},
      {kExif, "9003", "2008:05:30 15:56:01", "2008:05:30 15:56:01"},
      {kExif, "9003", "2008-05-30T15:56", "2008:05:30 15:56:00"},
      {kExif, "9003", "2008-13-30 15:56:01", nullptr},
      {kExif, "9003", "2008-05-30 24:00:00", nullptr},
      {kExif, "9003", "yesterday", nullptr},
      {kGps, "001D", "2008-05-30", "2008:05:30"},
      // GPS positions in decimal degrees, or the three rationals as stored.
      {kGps, "0002", "51.5", "51/1,30/1,0/1"},
      {kGps, "0002", "51.507369\u00B0", "51/1,30/1,265284/10000"},
      {kGps, "0004", "0.1276", "0/1,7/1,3936/100"},
      {kGps, "0004", "179.99999999", "180/1,0/1,0/1"},
      {kGps, "0002", "51/1,30/1,2653/100", "51/1,30/1,2653/100"},
      {kGps, "0002", "-33.8", nullptr},
      {kGps, "0002", "200", nullptr},
      // A star rating.
      {kIfd0, "4746", "4 stars", "4"},
      {kIfd0, "4746", "1 star", "1"},
      {kIfd0, "4746", "Not rated", "0"},
      {kIfd0, "4746", "\u2605\u2605\u2605\u2606\u2606", "3"},
      {kIfd0, "4746", "6", nullptr},
      // The same as the percentage Windows writes; a number is the percentage.
      {kIfd0, "4749", "3 stars", "50"},
      {kIfd0, "4749", "1 star", "1"},
      {kIfd0, "4749", "Not rated", "0"},
      {kIfd0, "4749", "60", "60"},
      {kIfd0, "4749", "101", nullptr},
      // APEX values from an exposure time and an F-number; two other whole
      // numbers are the stored value. A long exposure is a negative value.
      {kExif, "9201", "1/250 s", "7965784/1000000"},
      {kExif, "9201", "1/250", "7965784/1000000"},
      {kExif, "9201", "0.5", "1/1"},
      {kExif, "9201", "2 s", "4294967295/1"},
      {kExif, "9201", "1 s", "0/1"},
      {kExif, "9201", "253/32", "253/32"},
      {kExif, "9201", "fast", nullptr},
      {kExif, "9202", "f/8", "6/1"},
      {kExif, "9202", "f/7.1", "5655638/1000000"},
      {kExif, "9202", "5.6", "4970854/1000000"},
      {kExif, "9202", "4/1", "4/1"},
      {kExif, "9202", "f/0.5", nullptr},
      // A property without such rules keeps the text as written.
      {kIfd0, "010F", " Canon ", " Canon "},
  };
  for (const Row& row : rows) {
    const std::optional<std::string> stored = StoredOf(row.written, Definition(row.directory, row.id));
    if (row.stored) {
      EXPECT_EQ(stored, std::optional<std::string>(row.stored)) << row.id << " " << row.written;
    } else {
      EXPECT_FALSE(stored) << row.id << " " << row.written << " gave " << stored.value_or("");
    }
  }
}

TEST(WrittenValue, givesBackTheStoredValueOfEveryReadableTextShown) {
  struct Shown {
    const char* directory;
    const char* id;
    const char* d;
    const char* stored;
  };
  const Shown shown[] = {
      {kIfd0, "0112", "3", "8"},         {kExif, "9209", "3", "25"},    {kExif, "829A", "5", "1/250"},
      {kExif, "829A", "5", "1/4"},       {kExif, "829D", "5", "71/10"}, {kExif, "9003", "2", "2019:12:31 23:59:58"},
      {kIfd0, "4746", "3", "5"},         {kIfd0, "4746", "3", "0"},     {kGps, "0001", "2", "N"},
      {kGps, "001D", "2", "2020:02:29"}, {kIfd0, "4749", "3", "75"},    {kIfd0, "4749", "3", "0"},
      {kExif, "9202", "5", "6/1"},
  };
  for (const Shown& s : shown) {
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXML(std::string("<IFD id=\"") + s.id + "\" d=\"" + s.d + "\">" + s.stored + "</IFD>"));
    const XmlNode definition = Definition(s.directory, s.id);
    const ReadableValue readable = ReadableOf(doc.documentElement(), definition);
    EXPECT_EQ(StoredOf(readable.text, definition), std::optional<std::string>(s.stored)) << readable.text;
  }
}

// In the window's language a value reads by its translated name, and both
// that name and the English one are read back as the stored value.
TEST(WrittenValue, readsBackTheTranslatedAndTheEnglishNameOfAValue) {
  struct Case {
    const char* language;
    const char* directory;
    const char* id;
    const char* stored;
    const char* translated;
    const char* english;
  };
  for (const Case& c : {
           Case{"de", kIfd0, "0128", "2", "Zoll", "Inches"},
           Case{"de", kIfd0, "0112", "6", "90° im Uhrzeigersinn drehen", "Rotate 90 CW"},
           Case{"de", kExif, "A001", "1", "sRGB", "sRGB"},  // a name the translation leaves as it is
           Case{"de", kExif, "9209", "7", "Ausgelöst, Rückmeldung erkannt", "Fired, return detected"},
           Case{"fr", kExif, "9207", "5", "Multizone (matricielle)", "Multi-segment"},
           Case{"es", kExif, "9208", "10", "Nublado", "Cloudy"},
           Case{"fr", kGps, "0003", "W", "Ouest", "West"},
           Case{"es", kExif, "8822", "3", "Prioridad a la apertura", "Aperture-priority AE"},
           Case{"es", kGps, "0005", "01", "Bajo el nivel del mar", "Below sea level"},
       }) {
    XmlDocument definitions;
    PendingFailure failure;
    LoadDocument(definitions, (test::binDir() / "RozeRiri.xml").string(), failure);
    LoadDefinitionTexts(definitions, test::binDir().string(), c.language, failure);
    ASSERT_FALSE(failure.isPending()) << failure.description();
    const XmlNode definition = definitions.selectSingleNode(std::string(c.directory) + "/IFD[@id='" + c.id + "']");
    ASSERT_TRUE(definition) << c.id;
    XmlDocument doc;
    ASSERT_TRUE(doc.loadXML(std::string("<IFD id=\"") + c.id + "\" d=\"" + definition.getAttribute("d") + "\">" +
                            c.stored + "</IFD>"));
    EXPECT_EQ(ReadableOf(doc.documentElement(), definition).text, c.translated) << c.language << " " << c.id;
    for (const char* written : {c.translated, c.english, c.stored})
      EXPECT_EQ(StoredOf(written, definition), std::optional<std::string>(c.stored)) << c.language << " " << written;
  }
}

// A camera's own denominator stays where it holds the value closely; a
// coarse one would move the value and gives way to decimal places.
TEST(WrittenValue, anApexValueKeepsTheDenominatorTheFileGivesIt) {
  const XmlNode shutter = Definition(kExif, "9201");
  const XmlNode aperture = Definition(kExif, "9202");
  EXPECT_EQ(StoredOf("1/250 s", shutter, "483328/65536"), std::optional<std::string>("522046/65536"));
  EXPECT_EQ(StoredOf("f/7.1", aperture, "368640/65536"), std::optional<std::string>("370648/65536"));
  EXPECT_EQ(StoredOf("1/250 s", shutter, "8/1"), std::optional<std::string>("7965784/1000000"));
  EXPECT_EQ(StoredOf("f/8", aperture, "633985/100000"), std::optional<std::string>("600000/100000"));
  EXPECT_EQ(StoredOf("4 s", shutter, "7643856/1000000"), std::optional<std::string>("4292967296/1000000"));
  // What the file now holds reads back as what was written.
  for (const char* written : {"1/250 s", "1/8000 s", "30 s"}) {
    XmlDocument doc;
    const std::string stored = StoredOf(written, shutter, "483328/65536").value_or("");
    ASSERT_TRUE(doc.loadXML("<IFD id=\"9201\" d=\"10\">" + stored + "</IFD>"));
    EXPECT_EQ(ReadableOf(doc.documentElement(), shutter).text, written) << stored;
  }
}

TEST(WrittenValue, decimalDegreesComeBackFromTheirStoredForm) {
  for (const double degrees : {0.0, 0.1276, 12.3456789, 51.507369, 89.9999, 180.0}) {
    const std::optional<std::string> stored = StoredOfDegrees(degrees);
    ASSERT_TRUE(stored) << degrees;
    const std::optional<double> back = DegreesOfStored(*stored);
    ASSERT_TRUE(back) << *stored;
    // Seconds to 1/10000 of a second are within 3e-8 degrees.
    EXPECT_NEAR(*back, degrees, 3e-8) << *stored;
  }
  EXPECT_FALSE(DegreesOfStored("51/1,30/1"));
  EXPECT_FALSE(DegreesOfStored("51/0,30/1,0/1"));
  EXPECT_EQ(DegreesOfStored("51/1,3030/100,0/1"), std::optional<double>(51.505));
}

// A latitude lies between the poles, a longitude goes round to 180, in every
// form a position is written in.
TEST(WrittenValue, aLatitudeStopsAt90DegreesALongitudeAt180) {
  const XmlNode latitude = Definition(kGps, "0002");
  const XmlNode longitude = Definition(kGps, "0004");
  const XmlNode destination = Definition(kGps, "0014");
  for (const char* written : {"95", "95.5\u00B0", "95\u00B0 30' 0\"", "95/1,30/1,0/1"}) {
    EXPECT_EQ(StoredOf(written, latitude), std::nullopt) << written;
    EXPECT_EQ(StoredOf(written, destination), std::nullopt) << written;
    EXPECT_TRUE(StoredOf(written, longitude)) << written;
  }
  EXPECT_EQ(StoredOf("90", latitude), std::optional<std::string>("90/1,0/1,0/1"));
  EXPECT_EQ(StoredOf("180", longitude), std::optional<std::string>("180/1,0/1,0/1"));
  EXPECT_EQ(StoredOf("181", longitude), std::nullopt);
}

}  // namespace
}  // namespace tessaly
