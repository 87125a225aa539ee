// The copies of a file property in the XMP packet and the IPTC record follow a
// change of its Exif entries, through the batch and tessaly-cli set, as
// exiftool reads them back; other properties and the packet's size stay.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "actions/BatchAction.h"
#include "common/HexText.h"
#include "common/NodeAccess.h"
#include "document/LoadJpeg.h"
#include "properties/Md5.h"
#include "properties/PropertyCopies.h"
#include "properties/PropertySync.h"
#include "support/CliRun.h"
#include "support/Exiftool.h"
#include "support/JpegBuilder.h"
#include "support/ProgramDefinitions.h"
#include "support/TestPaths.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using namespace test;

// Set looks these paths up in the definitions document; the id is the Exif tag number in four hex
// digits.
constexpr const char* kTitle = "/JPEG/Exif/IFD[@id='9C9B']";
constexpr const char* kKeywords = "/JPEG/Exif/IFD[@id='9C9E']";
constexpr const char* kDescription = "/JPEG/Exif/IFD[@id='010E']";
constexpr const char* kArtist = "/JPEG/Exif/IFD[@id='013B']";
constexpr const char* kRating = "/JPEG/Exif/IFD[@id='4746']";
constexpr const char* kRatingPercent = "/JPEG/Exif/IFD[@id='4749']";

// The copies exiftool is asked about, and the other properties that must stay.
constexpr const char* kCopies =
    "-XMP:Title -XMP:Subject -XMP:Description -XMP:Creator -IPTC:ObjectName -IPTC:Keywords -IPTC:Caption-Abstract "
    "-IPTC:By-line -XPTitle -XPKeywords -XPAuthor -EXIF:ImageDescription -EXIF:Artist";

// Adds the terminating zero character; false asks for little-endian, the order of the TIFF
// structures built here.
std::string Utf16z(const std::u16string& text) { return utf16(text + u'\0', false); }

// Exif with every property; an XMP packet and an IPTC record holding the same
// values and more, written by exiftool where asked for.
fs::path TaggedFile(const fs::path& path, bool xmp, bool iptc, const std::string& more = "") {
  // The Exif part is there in any case. Keywords are one text joined with ";" here but separate
  // items in XMP and IPTC, so a change of them has to be split and joined on its way.
  TiffBuilder tiff(false);
  auto ifd0 = tiff.directory();
  tiff.at(ifd0)
      .ascii(0x010E, "Old caption")
      .ascii(0x010F, "Canon")
      .ascii(0x013B, "Old artist")
      .ascii(0x8298, "Old rights")
      .bytes(0x9C9B, Utf16z(u"Old title"))
      .bytes(0x9C9D, Utf16z(u"Old artist"))
      .bytes(0x9C9E, Utf16z(u"one;two"));
  writeFileBytes(path, JpegBuilder().app0().exif(tiff).finish().bytes());
  std::string args;
  if (xmp) {
    // City and the titles in German and French belong to no change the tests make, so they show
    // whether the rest of the packet survives.
    args +=
        " -XMP:Title='Old title' -XMP:Subject=one -XMP:Subject=two -XMP:Description='Old caption'"
        " -XMP:Creator='Old artist' -XMP:Rights='Old rights' -XMP:Rating=4 -XMP-photoshop:City=Köln"
        " -XMP-dc:Title-de='Alter Titel' -XMP-dc:Title-fr='Vieux titre'";
  }
  if (iptc) {
    // City and Headline play the same part in the record, and the "ö" shows whether a change of
    // encoding converts the untouched texts too.
    args +=
        " -IPTC:ObjectName='Old title' -IPTC:Keywords=one -IPTC:Keywords=two -IPTC:Caption-Abstract='Old caption'"
        " -IPTC:By-line='Old artist' -IPTC:CopyrightNotice='Old rights' -IPTC:City=Köln -IPTC:Headline=Big";
  }
  // With neither xmp nor iptc exiftool is not run, and more has no effect. The option
  // -overwrite_original keeps it from leaving a backup beside the file.
  if (!args.empty()) Exiftool("-q -overwrite_original" + args + more, path);
  return path;
}

// exiftool's -args lines as tag -> value.
std::map<std::string, std::string> Tags(const std::string& options, const fs::path& file) {
  // The keys keep exiftool's leading dash and group, as in "-IFD0:XPTitle". The items of a list
  // arrive joined with a comma and a space.
  std::map<std::string, std::string> tags;
  std::istringstream lines(Exiftool("-args -G1 " + options, file));
  for (std::string line; std::getline(lines, line);) {
    // The first "=" ends the name, so a value may contain further ones.
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos) tags[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return tags;
}

// The XMP and IPTC tags, without those named.
std::map<std::string, std::string> Others(const fs::path& file, std::initializer_list<const char*> changed) {
  // The names to leave out are written as Tags returns them. Erasing one that is absent does
  // nothing, so the same list serves for a file before and after a change.
  std::map<std::string, std::string> tags = Tags("-XMP:all -IPTC:all -Photoshop:all", file);
  for (const char* name : changed) tags.erase(name);
  return tags;
}

// What exiftool's validation says about the XMP (the fixtures' Exif lacks
// tags it asks for).
std::string XmpWarnings(const fs::path& file) {
  std::string warnings;
  std::istringstream lines(Exiftool("-validate -warning -a -s3", file));
  for (std::string line; std::getline(lines, line);) {
    if (line.find("XMP") != std::string::npos) warnings += line + "\n";
  }
  return warnings;
}

// The length of the file's XMP packet, wrapper included.
std::size_t XmpPacketLength(const fs::path& file) {
  // The search is for plain bytes, so it finds no packet in UTF-16. A missing begin or end gives
  // 0, which callers that expect room for edits see as a failure.
  const std::string bytes = readFileBytes(file);
  const std::size_t begin = bytes.find("<?xpacket begin");
  const std::size_t end = bytes.find("<?xpacket end", begin);
  if (begin == std::string::npos || end == std::string::npos) return 0;
  // The end mark's own "?>" counts too, hence the 2.
  return bytes.find("?>", end) + 2 - begin;
}

// Gives each test its own folder, a reporter that collects messages, and Set, which runs one
// change through the batch. The tests write a file, change a property with Set and then ask
// exiftool, a separate program, what every copy holds.
class PropertySyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test's body from running, so no test calls an exiftool that
    // is not there.
    if (!HaveExiftool()) GTEST_SKIP() << "exiftool is not installed";
    ASSERT_TRUE(ProgramDefinitions().documentElement()) << "the definitions file did not load";
  }

  // Runs the batch action "set" over the files.
  BatchResult Set(const std::string& path, const std::string& value, const std::vector<std::string>& files) {
    // The definition node tells the batch which tag to change. EXPECT_TRUE records a path without
    // a definition but does not stop the run, so look at that message first when other
    // expectations fail after it.
    BatchAction action{BatchKind::Set, ProgramDefinitions().selectSingleNode(path), value};
    EXPECT_TRUE(action.definition) << path;
    NullProgress none;
    return RunBatch(files, action, none, reporter_);
  }

  TempDir dir_;
  // Messages add up over the whole test, so one check after several calls of Set covers them
  // together.
  RecordingErrorReporter reporter_;
};

TEST_F(PropertySyncTest, theBatchWritesTitleKeywordsAndDescriptionToEveryCopy) {
  const fs::path file = TaggedFile(dir_ / "a.jpg", true, true);
  // Taken before any change; the comparison at the end needs it.
  const auto others = Others(file, {});
  const std::size_t packet = XmpPacketLength(file);

  const std::string title = "Café “Zur Post” – Köln";
  EXPECT_EQ(Set(kTitle, title, {file}).filesRewritten, 1u);
  // "Ł" has no code in Windows-1252, so this step turns the IPTC record into UTF-8. The space
  // after the first ";" is part of the Exif text but not of the keyword "sea".
  EXPECT_EQ(Set(kKeywords, "sun; sea;Łódź", {file}).filesRewritten, 1u);
  EXPECT_EQ(Set(kDescription, "New caption", {file}).filesRewritten, 1u);
  // front() is evaluated only when the expectation fails, and then there is a message to show.
  EXPECT_TRUE(reporter_.messages.empty()) << reporter_.messages.front();

  const auto tags = Tags(kCopies, file);
  EXPECT_EQ(tags.at("-XMP-dc:Title"), title);
  EXPECT_EQ(tags.at("-IPTC:ObjectName"), title);
  EXPECT_EQ(tags.at("-IFD0:XPTitle"), title);
  EXPECT_EQ(tags.at("-XMP-dc:Subject"), "sun, sea, Łódź");
  EXPECT_EQ(tags.at("-IPTC:Keywords"), "sun, sea, Łódź");
  EXPECT_EQ(tags.at("-IFD0:XPKeywords"), "sun; sea;Łódź");
  EXPECT_EQ(tags.at("-XMP-dc:Description"), "New caption");
  EXPECT_EQ(tags.at("-IPTC:Caption-Abstract"), "New caption");
  EXPECT_EQ(tags.at("-XMP-dc:Creator"), "Old artist");

  // Everything else in the packet and the record is as it was, the titles in
  // other languages included, and the packet kept its size.
  EXPECT_EQ(Others(file, {"-XMP-dc:Title", "-XMP-dc:Subject", "-XMP-dc:Description", "-IPTC:ObjectName",
                          "-IPTC:Keywords", "-IPTC:Caption-Abstract", "-IPTC:CodedCharacterSet"}),
            [&] {
              // CodedCharacterSet is left out of the tags read afterwards but not of these: the
              // record had none before the keywords made it UTF-8.
              auto expected = others;
              for (const char* name : {"-XMP-dc:Title", "-XMP-dc:Subject", "-XMP-dc:Description", "-IPTC:ObjectName",
                                       "-IPTC:Keywords", "-IPTC:Caption-Abstract"}) {
                expected.erase(name);
              }
              return expected;
            }());
  EXPECT_EQ(Tags("-XMP-dc:Title-de", file).at("-XMP-dc:Title-de"), "Alter Titel");
  // The new texts are longer, so the packet can keep its size only by giving up padding.
  EXPECT_EQ(XmpPacketLength(file), packet);
}

TEST_F(PropertySyncTest, tessalyCliSetChangesTheArtistInEveryCopy) {
  const fs::path file = TaggedFile(dir_ / "a.jpg", true, true);
  // The element path contains single quotes, so it is put in double quotes, while value and file
  // name are in single ones.
  const CliRun r =
      RunCli(std::string("set --path \"") + kArtist + "\" --value 'José Müller; Zoë' '" + file.string() + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  const auto tags = Tags(kCopies, file);
  // The ";" separates two people, which become two items in XMP and IPTC and are printed with a
  // comma. XPAuthor, the second Exif tag of this property, holds the text as it was typed.
  EXPECT_EQ(tags.at("-XMP-dc:Creator"), "José Müller, Zoë");
  EXPECT_EQ(tags.at("-IPTC:By-line"), "José Müller, Zoë");
  EXPECT_EQ(tags.at("-IFD0:XPAuthor"), "José Müller; Zoë");
  EXPECT_EQ(tags.at("-XMP-dc:Title"), "Old title");
}

// Windows writes a rating of stars as a percentage too; a percentage it did
// not write is the nearest star.
TEST(RatingPercent, starsAndPercentagesMapBothWays) {
  // The tests address the table by position: 0 is the title, 1 the keywords, 2 the description and
  // 5 the rating. A row added in front of these would shift them.
  const FileProperty& rating = kFileProperties[5];
  const struct {
    std::string stars;
    std::optional<std::string> percent;
  } written[] = {{"0", "0"},          {"1", "1"},           {"2", "25"},
                 {"3", "50"},         {"4", "75"},          {"5", "99"},
                 {"6", std::nullopt}, {"-1", std::nullopt}, {"three", std::nullopt}};
  // Stars outside 0 to 5 and text that is no number have no percentage. Where there is one, it has
  // to lead back to the same stars.
  for (const auto& w : written) {
    EXPECT_EQ(SecondTagText(rating, w.stars), w.percent) << w.stars;
    if (w.percent) {
      EXPECT_EQ(FirstTagText(rating, *w.percent), w.stars) << *w.percent;
    }
  }
  const struct {
    std::string percent;
    std::optional<std::string> stars;
  } read[] = {{"12", "1"}, {"13", "2"}, {"37", "2"},  {"38", "3"},           {"62", "3"},
              {"63", "4"}, {"88", "5"}, {"100", "5"}, {"101", std::nullopt}, {"", std::nullopt}};
  // 12 is nearer to 1 than to 25 and gives one star; 13 is 12 away from both and goes up to two.
  // Likewise 37 is nearer to 25 and 38 to 50. Above 99 the value 100 still counts as five stars,
  // while 101 is refused.
  for (const auto& r : read) EXPECT_EQ(FirstTagText(rating, r.percent), r.stars) << r.percent;
  // The other pairs hold one text twice.
  EXPECT_EQ(SecondTagText(kFileProperties[3], "Ann;Bo"), "Ann;Bo");
}

TEST_F(PropertySyncTest, aRatingReachesItsPercentageAndXmpWhicheverTagChanged) {
  // The fixture starts with both Exif tags in agreement, 4 stars and 75 percent, so every value
  // checked below is the result of a change.
  const fs::path file = TaggedFile(dir_ / "a.jpg", true, true, " -IFD0:Rating=4 -IFD0:RatingPercent=75");
  const auto others = Others(file, {"-XMP-xmp:Rating"});
  EXPECT_EQ(Set(kRating, "2", {file}).filesRewritten, 1u);
  auto tags = Tags("-IFD0:Rating -IFD0:RatingPercent -XMP-xmp:Rating", file);
  EXPECT_EQ(tags.at("-IFD0:Rating"), "2");
  EXPECT_EQ(tags.at("-IFD0:RatingPercent"), "25");
  EXPECT_EQ(tags.at("-XMP-xmp:Rating"), "2");
  // Now the other way round: the percentage is set, and the stars and the XMP rating have to
  // follow it.
  EXPECT_EQ(Set(kRatingPercent, "99", {file}).filesRewritten, 1u);
  tags = Tags("-IFD0:Rating -IFD0:RatingPercent -XMP-xmp:Rating", file);
  EXPECT_EQ(tags.at("-IFD0:Rating"), "5");
  EXPECT_EQ(tags.at("-IFD0:RatingPercent"), "99");
  EXPECT_EQ(tags.at("-XMP-xmp:Rating"), "5");
  // One comparison covers both changes, since others was read before the first.
  EXPECT_EQ(Others(file, {"-XMP-xmp:Rating"}), others);
  EXPECT_TRUE(reporter_.messages.empty()) << reporter_.messages.front();
  EXPECT_EQ(XmpWarnings(file), "");
}

// Windows reads the stars from its own percentage in the packet before
// xmp:Rating, so a rating saved here reaches that copy too, whichever way the
// file binds its namespace: exiftool with the closing "/", the camera file
// (a Nikon whose packet a Windows program wrote) without it.
TEST_F(PropertySyncTest, aRatingReachesThePercentageWindowsKeepsInXmp) {
  fs::copy_file(corpusDir() / "gps" / "DSCN0010.jpg", dir_ / "camera.jpg");
  // The copy can take over a read-only mode from the corpus file, and the batch has to rewrite it.
  fs::permissions(dir_ / "camera.jpg", fs::perms::owner_write, fs::perm_options::add);
  const struct {
    fs::path file;
    std::string stars, percent;
  } cases[] = {
      {TaggedFile(dir_ / "a.jpg", true, false, " -IFD0:Rating=4 -XMP-microsoft:RatingPercent=75"), "2", "25"},
      {dir_ / "camera.jpg", "4", "75"},
  };
  // Two stars go with 25 percent and four with 75, the same steps as in the table of
  // RatingPercent. Both files are already written when the loop starts, as TaggedFile runs while
  // the array is filled.
  for (const auto& c : cases) {
    const auto others = Others(c.file, {"-XMP-xmp:Rating", "-XMP-microsoft:RatingPercent"});
    EXPECT_EQ(Set(kRating, c.stars, {c.file}).filesRewritten, 1u) << c.file;
    const auto tags = Tags("-IFD0:Rating -XMP-xmp:Rating -XMP-microsoft:RatingPercent", c.file);
    EXPECT_EQ(tags.at("-IFD0:Rating"), c.stars) << c.file;
    EXPECT_EQ(tags.at("-XMP-xmp:Rating"), c.stars) << c.file;
    EXPECT_EQ(tags.at("-XMP-microsoft:RatingPercent"), c.percent) << c.file;
    // The camera's packet holds much that was not written by the fixture, so this comparison tells
    // whether the edit touched anything beside the two ratings.
    EXPECT_EQ(Others(c.file, {"-XMP-xmp:Rating", "-XMP-microsoft:RatingPercent"}), others) << c.file;
  }
  EXPECT_TRUE(reporter_.messages.empty()) << reporter_.messages.front();
}

TEST_F(PropertySyncTest, photoshopsDigestOfTheRecordFollowsIt) {
  // The value "new" makes exiftool store the digest of the record as it stands.
  const fs::path file = TaggedFile(dir_ / "a.jpg", false, true, " -IPTCDigest=new");
  const auto before = Tags("-IPTCDigest -CurrentIPTCDigest", file);
  // CurrentIPTCDigest is what exiftool computes from the record itself. The two have to agree at
  // the start, because a digest that does not match is left as it is.
  ASSERT_EQ(before.at("-Photoshop:IPTCDigest"), before.at("-File:CurrentIPTCDigest"));
  EXPECT_EQ(Set(kTitle, "New", {file}).filesRewritten, 1u);
  const auto after = Tags("-IPTCDigest -CurrentIPTCDigest", file);
  // Without this line an untouched record with its old digest would pass the next one.
  EXPECT_NE(after.at("-Photoshop:IPTCDigest"), before.at("-Photoshop:IPTCDigest"));
  EXPECT_EQ(after.at("-Photoshop:IPTCDigest"), after.at("-File:CurrentIPTCDigest"));
}

TEST_F(PropertySyncTest, aTitleTooLongForIptcIsCutThereOnlyWithAMessage) {
  const fs::path file = TaggedFile(dir_ / "a.jpg", true, true);
  const std::string title = std::string(98, 'T') + "é";  // 100 bytes of UTF-8
  EXPECT_EQ(Set(kTitle, title, {file}).filesRewritten, 1u);
  // The cut is reported once and does not count as a failure: the file is still rewritten.
  ASSERT_EQ(reporter_.messages.size(), 1u);
  EXPECT_EQ(reporter_.messages[0], "Title is longer than the 64 bytes IPTC Object Name allows: in " + file.string() +
                                       " the IPTC copy is cut to fit, the Exif and XMP copies hold the whole value.");
  const auto tags = Tags(kCopies, file);
  // 98 letters and a two-byte "é" make 100 bytes. The limit of 64 falls among the letters, so no
  // character is split and exactly 64 of them remain.
  EXPECT_EQ(tags.at("-IPTC:ObjectName"), std::string(64, 'T'));
  EXPECT_EQ(tags.at("-XMP-dc:Title"), title);
  EXPECT_EQ(tags.at("-IFD0:XPTitle"), title);
  EXPECT_EQ(Exiftool("-validate -warning -a -s3", file).find("IPTC"), std::string::npos);
}

TEST_F(PropertySyncTest, aFileWithoutXmpGainsAPacketAfterItsExifButNoIptcRecord) {
  const fs::path file = TaggedFile(dir_ / "a.jpg", false, false);
  EXPECT_EQ(Set(kTitle, "New", {file}).filesRewritten, 1u);
  EXPECT_EQ(Set(kKeywords, "sun;sea", {file}).filesRewritten, 1u);
  EXPECT_TRUE(reporter_.messages.empty()) << reporter_.messages.front();
  const auto tags = Tags("-XMP:all -IPTC:all", file);
  EXPECT_EQ(tags.at("-XMP-dc:Title"), "New");
  EXPECT_EQ(tags.at("-XMP-dc:Subject"), "sun, sea");
  // The caption and the artist that the Exif part already has are not carried over: a new packet
  // gets the properties that were changed and nothing more.
  EXPECT_EQ(tags.size(), 2u) << "only the properties set, and no IPTC record";
  EXPECT_EQ(XmpWarnings(file), "");
  // After the Exif segment, with room for later edits.
  const std::string bytes = readFileBytes(file);
  EXPECT_LT(bytes.find("Exif"), bytes.find("http://ns.adobe.com/xap/1.0/"));
  // Also covers the line before it: a missing packet would have the length 0, while its position,
  // npos, would count as behind the Exif segment.
  EXPECT_GT(XmpPacketLength(file), 2000u);

  // A record without a packet gets the value, and no record is made for a packet.
  const fs::path onlyIptc = TaggedFile(dir_ / "b.jpg", false, true);
  EXPECT_EQ(Set(kTitle, "New", {onlyIptc}).filesRewritten, 1u);
  EXPECT_EQ(Tags("-IPTC:ObjectName", onlyIptc).at("-IPTC:ObjectName"), "New");
  EXPECT_EQ(Tags("-XMP:Title", onlyIptc).at("-XMP-dc:Title"), "New");
}

TEST_F(PropertySyncTest, aPacketThatNoLongerFitsItsPaddingGrows) {
  const fs::path file = TaggedFile(dir_ / "a.jpg", true, false);
  const std::size_t packet = XmpPacketLength(file);
  // Far more than the old title and the padding can give, so the segment has to be written longer.
  const std::string longTitle(5000, 'T');
  EXPECT_EQ(Set(kTitle, longTitle, {file}).filesRewritten, 1u);
  EXPECT_GT(XmpPacketLength(file), packet);
  EXPECT_EQ(Tags("-XMP:Title", file).at("-XMP-dc:Title"), longTitle);
}

TEST_F(PropertySyncTest, anUnchangedPropertyLeavesDisagreeingCopiesAsTheyAre) {
  // The packet's keywords differ from XPKeywords; a change of the title
  // leaves them so.
  const fs::path file = TaggedFile(dir_ / "a.jpg", true, true, " -XMP:Subject=other");
  EXPECT_EQ(Set(kTitle, "New", {file}).filesRewritten, 1u);
  const auto tags = Tags(kCopies, file);
  // Subject is a list, so the further assignment in the fixture added a third item to "one" and
  // "two" instead of replacing them.
  EXPECT_EQ(tags.at("-XMP-dc:Subject"), "one, two, other");
  EXPECT_EQ(tags.at("-IFD0:XPKeywords"), "one;two");
  EXPECT_EQ(tags.at("-XMP-dc:Title"), "New");
}

// A file whose packet continues in extended XMP: the title in the main
// packet, the description in the extended one, in two segments of guid.
constexpr const char* kExtendedStart = "http://ns.adobe.com/xmp/extension/";

// A segment starts with the 32 digits of the guid, the size of the whole text and the offset of
// this piece, four bytes each. The piece therefore begins at byte 40. substr stops at the end of
// the text, so npos as n means the rest.
std::string ExtendedSegment(const std::string& guid, const std::string& text, std::size_t offset, std::size_t n) {
  return guid + be32(static_cast<std::uint32_t>(text.size())) + be32(static_cast<std::uint32_t>(offset)) +
         text.substr(offset, n);
}

// Without a guid the file is complete: the id is the MD5 of the extended text and that text
// follows in two segments, bytes 0 to 99 and the rest. With a guid the main packet names it, but
// no segment is written.
std::string ExtendedXmpFile(const std::string& guid) {
  const std::string more =
      "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
      "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:description><rdf:Alt>"
      "<rdf:li xml:lang='x-default'>Old caption</rdf:li></rdf:Alt></dc:description></rdf:Description></rdf:RDF>"
      "</x:xmpmeta>";
  const std::string id = guid.empty() ? hextext::bytes(Md5(more)) : guid;
  const std::string packet =
      "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
      "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description rdf:about='' "
      "xmlns:xmpNote='http://ns.adobe.com/xmp/note/' xmlns:dc='http://purl.org/dc/elements/1.1/' "
      "xmpNote:HasExtendedXMP='" +
      id +
      "'><dc:title><rdf:Alt><rdf:li xml:lang='x-default'>Old</rdf:li></rdf:Alt></dc:title></rdf:Description>"
      "</rdf:RDF></x:xmpmeta>" +
      std::string(200, ' ') + "<?xpacket end='w'?>";
  TiffBuilder tiff(false);
  // The Exif values equal those in the packets, so the copies agree before a test changes one.
  tiff.at(tiff.directory()).bytes(0x9C9B, Utf16z(u"Old")).ascii(0x010E, "Old caption");
  JpegBuilder jpeg;
  jpeg.app0().exif(tiff).app1("http://ns.adobe.com/xap/1.0/", packet);
  if (!guid.empty()) return jpeg.finish().bytes();
  return jpeg.app1(kExtendedStart, ExtendedSegment(id, more, 0, 100))
      .app1(kExtendedStart, ExtendedSegment(id, more, 100, std::string::npos))
      .finish()
      .bytes();
}

// The extended segments of a file: each one's payload after the identifier.
std::vector<std::string> ExtendedSegments(const std::string& bytes) {
  std::vector<std::string> found;
  const std::string id = std::string(kExtendedStart) + '\0';
  for (std::size_t at = bytes.find(id); at != std::string::npos; at = bytes.find(id, at + 1)) {
    // The two bytes in front of the identifier are the segment's length, high byte first, and it
    // counts itself but not the marker. For the first segment that is 2 + 35 + 140 = 177, and
    // taking off 2 and 35 leaves the 140 bytes of head and text.
    const std::size_t length =
        (static_cast<unsigned char>(bytes[at - 2]) << 8) | static_cast<unsigned char>(bytes[at - 1]);
    found.push_back(bytes.substr(at + id.size(), length - 2 - id.size()));
  }
  return found;
}

TEST_F(PropertySyncTest, theOtherLanguageOfAnAlternativeStays) {
  // The German description stands in the same list of alternatives as the default one, and only
  // the default may change.
  const fs::path file = TaggedFile(dir_ / "a.jpg", true, true, " -XMP-dc:Description-de='Alte Beschreibung'");
  const std::size_t packet = XmpPacketLength(file);
  EXPECT_EQ(Set(kDescription, "New caption", {file}).filesRewritten, 1u);
  EXPECT_TRUE(reporter_.messages.empty()) << reporter_.messages.front();
  const auto tags = Tags("-XMP-dc:Description -XMP-dc:Description-de", file);
  EXPECT_EQ(tags.at("-XMP-dc:Description"), "New caption");
  EXPECT_EQ(tags.at("-XMP-dc:Description-de"), "Alte Beschreibung");
  EXPECT_EQ(XmpPacketLength(file), packet);
}

TEST_F(PropertySyncTest, extendedXmpStaysByteForByteWhenOnlyTheMainPacketChanges) {
  const fs::path file = dir_ / "a.jpg";
  writeFileBytes(file, ExtendedXmpFile(""));
  const std::vector<std::string> before = ExtendedSegments(readFileBytes(file));
  // Two empty lists would compare equal below, so the segments have to be there first.
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(Set(kTitle, "New", {file.string()}).filesRewritten, 1u);
  EXPECT_TRUE(reporter_.messages.empty()) << reporter_.messages.front();
  EXPECT_EQ(ExtendedSegments(readFileBytes(file)), before);
  EXPECT_EQ(Tags("-XMP-dc:Title", file).at("-XMP-dc:Title"), "New");

  // A property of the extended part changes it there, under a new GUID that
  // the main packet names and every segment carries.
  EXPECT_EQ(Set(kDescription, "New caption", {file.string()}).filesRewritten, 1u);
  EXPECT_TRUE(reporter_.messages.empty()) << reporter_.messages.front();
  const std::vector<std::string> after = ExtendedSegments(readFileBytes(file));
  // The text is written anew and fits in one segment; the old division into two pieces is not
  // kept.
  ASSERT_EQ(after.size(), 1u);
  const std::string guid = after[0].substr(0, 32);
  // The guid is the MD5 of the extended text, which starts behind the 40 bytes of guid, size and
  // offset. Taking it from a single segment works because that one holds the whole text.
  EXPECT_EQ(guid, hextext::bytes(Md5(after[0].substr(40))));
  const auto tags = Tags("-XMP-dc:Description -XMP-xmpNote:HasExtendedXMP -XMP-dc:Title", file);
  EXPECT_EQ(tags.at("-XMP-dc:Description"), "New caption");
  EXPECT_EQ(tags.at("-XMP-xmpNote:HasExtendedXMP"), guid);
  EXPECT_EQ(tags.at("-XMP-dc:Title"), "New");
  EXPECT_EQ(XmpWarnings(file), "");
}

TEST_F(PropertySyncTest, aPacketThatCannotBeChangedIsLeftExactlyAsItWasNamingTheFile) {
  // Extended XMP whose segments are missing, and a packet that is no XML.
  const fs::path missing = dir_ / "missing.jpg";
  // A well-formed guid makes the file promise an extended part, and ExtendedXmpFile leaves its
  // segments out.
  writeFileBytes(missing, ExtendedXmpFile("0123456789ABCDEF0123456789ABCDEF"));
  TiffBuilder tiff(false);
  tiff.at(tiff.directory()).bytes(0x9C9B, Utf16z(u"Old"));
  const fs::path broken = dir_ / "broken.jpg";
  writeFileBytes(broken, JpegBuilder()
                             .app0()
                             .exif(tiff)
                             .app1("http://ns.adobe.com/xap/1.0/", "<x:xmpmeta><dc:title>Old</x:xmpmeta>  ")
                             .finish()
                             .bytes());
  for (const fs::path& file : {missing, broken}) {
    // Cleared for each file, so that the count of one below belongs to this file.
    reporter_.messages.clear();
    const std::string before = readFileBytes(file);
    const std::size_t begin = before.find("http://ns.adobe.com/xap/1.0/");
    // Takes everything from the packet's identifier up to the start-of-scan marker, so the
    // comparison covers the packet's full bytes.
    const std::string packet = before.substr(begin, before.find("\xFF\xDA", begin) - begin);
    // The file counts as rewritten, since the Exif title changes even though the packet cannot
    // follow.
    EXPECT_EQ(Set(kTitle, "New", {file.string()}).filesRewritten, 1u);
    ASSERT_EQ(reporter_.messages.size(), 1u);
    EXPECT_NE(reporter_.messages[0].find("The XMP packet of " + file.string()), std::string::npos)
        << reporter_.messages[0];
    EXPECT_NE(readFileBytes(file).find(packet), std::string::npos) << file;
    EXPECT_EQ(Tags("-XPTitle", file).at("-IFD0:XPTitle"), "New");
  }
}

TEST_F(PropertySyncTest, aUtf16PacketIsReadShownAndEditedInItsOwnEncoding) {
  // Builds the packet for a given title and number of padding spaces, so the same text serves as
  // the input and as the expected result.
  const auto packet = [](const std::u16string& title, std::size_t padding) {
    return u"<?xpacket begin='\uFEFF' id='W5M0MpCehiHzreSzNTczkc9d'?><x:xmpmeta xmlns:x='adobe:ns:meta/'>"
           u"<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description rdf:about='' "
           u"xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" +
           title + u"</rdf:li></rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta>" +
           std::u16string(padding, u' ') + u"<?xpacket end='w'?>";
  };
  for (const bool bigEndian : {false, true}) {
    // Little-endian with a byte-order mark before the packet, big-endian without.
    const std::u16string mark = bigEndian ? u"" : u"\uFEFF";
    TiffBuilder tiff(false);
    tiff.at(tiff.directory()).bytes(0x9C9B, Utf16z(u"Öld"));
    const fs::path file = dir_ / (bigEndian ? "be.jpg" : "le.jpg");
    writeFileBytes(file, JpegBuilder()
                             .app0()
                             .exif(tiff)
                             .app1("http://ns.adobe.com/xap/1.0/", utf16(mark + packet(u"Öld", 10), bigEndian))
                             .finish()
                             .bytes());
    LoadedJpeg loaded = LoadJpegDocument(file.string());
    ASSERT_TRUE(loaded.loaded()) << loaded.parseError;
    const DocumentCopies copies(loaded.doc);
    // The title comes out of the packet as UTF-8, whichever byte order it was stored in.
    EXPECT_EQ(copies.of(kFileProperties[0]).xmp, (std::vector<std::string>{"Öld"}));

    EXPECT_EQ(Set(kTitle, "Nëwer", {file.string()}).filesRewritten, 1u);
    EXPECT_TRUE(reporter_.messages.empty()) << reporter_.messages.front();
    // "Nëwer" has two characters more than "Öld", so the padding shrinks from 10 spaces to 8 and
    // the packet keeps its size. The byte-order mark has to be there or missing exactly as before.
    EXPECT_NE(readFileBytes(file).find(utf16(mark + packet(u"Nëwer", 8), bigEndian)), std::string::npos)
        << "big-endian " << bigEndian;
  }
}

TEST_F(PropertySyncTest, disagreeingCopiesAreNamedAndWindowsViewIsShown) {
  // Subject is a list and gains "other" as a third item, while Title holds one value per language,
  // so "Other" replaces "Old title".
  const fs::path file = TaggedFile(dir_ / "a.jpg", true, true, " -XMP:Subject=other -XMP:Title=Other");
  LoadedJpeg loaded = LoadJpegDocument(file.string());
  ASSERT_TRUE(loaded.loaded()) << loaded.parseError;
  const DocumentCopies copies(loaded.doc);

  const FileProperty& keywords = kFileProperties[1];
  // The items are joined with ";" as in XPKeywords. The text shown is the one from XMP, the copy
  // Windows prefers for keywords.
  EXPECT_EQ(ShownText(keywords, copies.of(keywords)), "one;two;other");
  const std::string why = CopiesNote(keywords, copies.of(keywords));
  EXPECT_NE(why.find("XMP dc:subject: “one;two;other”"), std::string::npos) << why;
  EXPECT_NE(why.find("IPTC Keywords: “one;two”"), std::string::npos) << why;
  EXPECT_NE(why.find("Exif XPKeywords: “one;two”"), std::string::npos) << why;

  // Windows takes the title from XPTitle first.
  const FileProperty& title = kFileProperties[0];
  EXPECT_EQ(ShownText(title, copies.of(title)), "Old title");
  EXPECT_NE(why.find("differ"), std::string::npos) << why;
  EXPECT_NE(CopiesNote(title, copies.of(title))
                .find("Exif XPTitle: “Old title” (Windows shows this one)\nXMP dc:title: “Other”"),
            std::string::npos);

  // The command line lists the same, property by property.
  const CliRun r = RunCli("copies '" + file.string() + "'");
  // The expected text runs on into the heading of the next property, so it also fixes the order of
  // the list and that nothing stands between the two blocks.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Keywords\n  Exif XPKeywords: “one;two”\n  XMP dc:subject: “one;two;other” (Windows shows this "
                       "one)\n  IPTC Keywords: “one;two”\n  The copies differ; a change saved here is written to all "
                       "of them.\nImage Description\n"),
            std::string::npos)
      << r.out;

  const FileProperty& description = kFileProperties[2];
  // These copies agree, so the whole note is compared: it still marks the one Windows shows but
  // has no line about a difference.
  EXPECT_EQ(CopiesNote(description, copies.of(description)),
            "Where this file keeps Image Description:\nExif ImageDescription: “Old caption”\nXMP dc:description: "
            "“Old caption” (Windows shows this one)\nIPTC Caption: “Old caption”");
}

}  // namespace
}  // namespace tessaly
