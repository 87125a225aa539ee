// The everyday jobs of the command line, run as a user runs them on copies of
// camera files and read back with the engine: several changes in one run,
// values as people write them, dates shifted, positions written and
// stripped, dry runs, results written elsewhere, file lists, and the errors
// with their messages and exit statuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "actions/DateShift.h"
#include "actions/GpsCoordinates.h"
#include "actions/StripSelection.h"
#include "common/Dom.h"
#include "document/LoadJpeg.h"
#include "properties/PropertyCopies.h"
#include "support/CliRun.h"
#include "support/TestPaths.h"
#include "writer/WriteJpeg.h"

namespace tessaly {
namespace {

using namespace test;

// The usual path of a test here: Copy puts a corpus file into the test's own folder and appends it
// to paths_, RunCli runs a command line on it, and Text loads the result with LoadJpegDocument and
// reads one node. The index into paths_ is the order of the Copy calls. Two tests leave the
// command line out and call StripMetadata, ParseDateShift and their neighbours directly, and one
// has exiftool read the written file as a second opinion. The xpaths below select entries by tag
// number in hexadecimal.
constexpr const char* kArtist = "/JPEG/Exif/IFD[@id='013B']";
constexpr const char* kCopyright = "/JPEG/Exif/IFD[@id='8298']";
constexpr const char* kOrientation = "/JPEG/Exif/IFD[@id='0112']";
constexpr const char* kTaken = "/JPEG/Exif/IFDE/IFD[@id='9003']";
constexpr const char* kExposure = "/JPEG/Exif/IFDE/IFD[@id='829A']";
constexpr const char* kFNumber = "/JPEG/Exif/IFDE/IFD[@id='829D']";
// The GPS directory numbers its tags on its own from 0000, so these ids have this meaning only
// beneath IFDG.
constexpr const char* kLatitude = "/JPEG/Exif/IFDG/IFD[@id='0002']";
constexpr const char* kLatitudeRef = "/JPEG/Exif/IFDG/IFD[@id='0001']";
constexpr const char* kLongitudeRef = "/JPEG/Exif/IFDG/IFD[@id='0003']";
constexpr const char* kAltitudeRef = "/JPEG/Exif/IFDG/IFD[@id='0005']";
constexpr const char* kAltitude = "/JPEG/Exif/IFDG/IFD[@id='0006']";
constexpr const char* kVersion = "/JPEG/Exif/IFDG/IFD[@id='0000']";
constexpr const char* kThumbnail = "/JPEG/Exif/IFD1";

class CliJobs : public ::testing::Test {
 protected:
  // A fresh copy of a corpus file, quoted for the shell.
  std::string Copy(const std::string& corpusName, const std::string& name = "") {
    // The default name is the number of copies made so far, so repeated calls in one test get
    // 0.jpg, 1.jpg and so on. A given name has to be new, because copy_file refuses an existing
    // target.
    const auto copy = dir_.path() / (name.empty() ? std::to_string(paths_.size()) + ".jpg" : name);
    std::filesystem::copy_file(corpusDir() / corpusName, copy);
    paths_.push_back(copy);
    return Quoted(copy);
  }
  static std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }
  // The text at xpath in the file's document, "(none)" without it.
  static std::string Text(const std::filesystem::path& file, const std::string& xpath) {
    LoadedJpeg loaded = LoadJpegDocument(file.string());
    // A file that does not load gives a text of its own, so a test that expects "(none)" after a
    // deletion does not pass on a file that was ruined.
    if (!loaded.loaded()) return "(no document)";
    XmlNode node = loaded.doc.selectSingleNode(xpath);
    return node ? node.text() : "(none)";
  }

  TempDir dir_;
  std::vector<std::filesystem::path> paths_;
};

TEST_F(CliJobs, eachCommandLineLeavesTheValuesItNames) {
  // The values are written as people type them and expected as stored. For --gps
  // -33.8568,151.2153,-5 the sign becomes the reference S; 0.8568 * 60 = 51.408 gives 51 minutes,
  // and 0.408 * 60 = 24.48 gives the seconds 2448/100. The altitude likewise becomes 5000/1000
  // with reference 01 for below sea level.
  const struct {
    const char* corpus;
    std::string arguments;
    std::vector<std::pair<const char*, const char*>> expected;  // xpath, stored text
  } cases[] = {
      {"Canon_40D.jpg", "set Artist='Ann Lee' Copyright='(c) Ann Lee'", {{kArtist, "Ann Lee"}, {kCopyright, "(c) Ann Lee"}}},
      {"Canon_40D.jpg", "set --tag=Artist --value=Ann", {{kArtist, "Ann"}}},
      {"Canon_40D.jpg", "set DateTimeOriginal=2020-01-02T03:04:05 Orientation='Rotate 90 CW'",
       {{kTaken, "2020:01:02 03:04:05"}, {kOrientation, "6"}}},
      {"Canon_40D.jpg", "set ExposureTime=0.004 FNumber=f/8", {{kExposure, "1/250"}, {kFNumber, "8/1"}}},
      {"Canon_40D.jpg", "set 'DateTimeOriginal=2008:05:30 15:56' ifd0:orientation=3",
       {{kTaken, "2008:05:30 15:56:00"}, {kOrientation, "3"}}},
      {"Canon_40D.jpg", "shift-dates --by=+1:30", {{kTaken, "2008:05:30 17:26:01"}}},
      {"Canon_40D.jpg", "shift-dates --by '-1 0:00:01'", {{kTaken, "2008:05:29 15:56:00"}}},
      {"Canon_40D.jpg", "set --gps -33.8568,151.2153,-5",
       {{kVersion, "02030000"}, {kLatitudeRef, "S"}, {kLatitude, "33/1,51/1,2448/100"}, {kLongitudeRef, "E"},
        {kAltitudeRef, "01"}, {kAltitude, "5000/1000"}}},
      {"gps/DSCN0010.jpg", "set --gps 51.5,-0.12", {{kLatitudeRef, "N"}, {kLongitudeRef, "W"}, {kAltitude, "(none)"}}},
      {"gps/DSCN0010.jpg", "strip --location", {{"/JPEG/Exif/IFDG", "(none)"}, {"/JPEG/Exif/IFD[@id='8825']", "(none)"}}},
      {"Canon_40D.jpg", "strip --thumbnail", {{kThumbnail, "(none)"}, {kTaken, "2008:05:30 15:56:01"}}},
      {"Canon_40D.jpg", "strip --all",
       {{kOrientation, "1"}, {"/JPEG/Exif/IFDE", "(none)"}, {kThumbnail, "(none)"}, {"/JPEG/APP1[@id='FFE2']", "*"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    // A fresh copy for each case keeps one command's changes out of the next; paths_ grows with
    // them, hence paths_.back() below.
    const std::string file = Copy(c.corpus);
    const CliRun r = RunCli(c.arguments + " " + file);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("1 file updated, 0 unchanged\n"), std::string::npos) << r.err;
    for (const auto& [xpath, stored] : c.expected) {
      // "*" accepts whatever value is there, for a node that only has to survive, while "(none)"
      // goes the ordinary way and asks for its absence.
      if (std::string(stored) == "*") {
        EXPECT_NE(Text(paths_.back(), xpath), "(none)") << xpath;
      } else {
        EXPECT_EQ(Text(paths_.back(), xpath), stored) << xpath;
      }
    }
  }
}

TEST_F(CliJobs, nameWithNothingAfterItDeletesAndSeveralChangesMakeOneSave) {
  const std::string file = Copy("Canon_40D.jpg");
  ASSERT_EQ(RunCli("set Artist=Ann " + file).status, 0);
  ASSERT_EQ(Text(paths_[0], kArtist), "Ann");
  const CliRun r = RunCli("set Artist= Copyright=Me " + file);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Text(paths_[0], kArtist), "(none)");
  EXPECT_EQ(Text(paths_[0], kCopyright), "Me");
  // Nothing left to change: the file is not rewritten.
  const std::string bytes = readFileBytes(paths_[0]);
  // Deleting a property that is gone already counts as no change, not as an error.
  EXPECT_EQ(RunCli("set Artist= Copyright=Me " + file).err, "0 files updated, 1 unchanged\n");
  EXPECT_EQ(readFileBytes(paths_[0]), bytes);
  // After "--" an argument is a file even when it looks like a change.
  const std::string odd = Copy("Canon_40D.jpg", "Artist=Bob.jpg");
  // Run inside the folder, because only the bare name begins with Artist= and so looks like a
  // change; the quoted full path would not.
  const CliRun dashes = RunCli("set Artist=Ann -- Artist=Bob.jpg", dir_.path());
  EXPECT_EQ(dashes.status, 0) << dashes.err;
  EXPECT_EQ(Text(paths_[1], kArtist), "Ann");
  EXPECT_EQ(RunCli("get -- Artist=Bob.jpg", dir_.path()).status, 2);
}

TEST_F(CliJobs, copyGivesAllOrTheNamedPropertiesButNotTheThumbnail) {
  const std::string all = Copy("Nikon_D70.jpg"), named = Copy("Nikon_D70.jpg");
  const std::string source = Quoted(corpusDir() / "gps/DSCN0010.jpg");
  // Kept from before the copy, so that the comparison shows the photo's own thumbnail staying and
  // not that of the source taking its place.
  const std::string thumbnail = Text(paths_[0], "/JPEG/Exif/IFD1/THUM");
  EXPECT_EQ(RunCli("copy --from " + source + " " + all).status, 0);
  EXPECT_EQ(Text(paths_[0], "/JPEG/Exif/IFD[@id='0110']"), "COOLPIX P6000");
  EXPECT_EQ(Text(paths_[0], kLatitude), "43/1,28/1,281400000/100000000");
  EXPECT_EQ(Text(paths_[0], "/JPEG/Exif/IFD1/THUM"), thumbnail);
  const CliRun r = RunCli("copy --from=" + source + " GPS " + named);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Text(paths_[1], kLatitude), "43/1,28/1,281400000/100000000");
  EXPECT_EQ(Text(paths_[1], "/JPEG/Exif/IFD[@id='0110']"), "NIKON D70");
}

TEST_F(CliJobs, findWhereFiltersByValuesAndPrintsThem) {
  // Both conditions have to hold. Make=canon finds the stored Canon, so case does not count, and
  // the date, written with dashes, is compared with the stored one, which has colons.
  const CliRun canon = RunCli("find -r . --where Make=canon --where 'DateTimeOriginal>=2008-05-01' --print Model",
                              corpusDir());
  EXPECT_EQ(canon.status, 0) << canon.err;
  EXPECT_NE(canon.out.find("/Canon_40D.jpg\tCanon EOS 40D\n"), std::string::npos) << canon.out;
  EXPECT_EQ(canon.out.find("canon-ixus.jpg"), std::string::npos) << canon.out;  // taken in 2001
  // A property with no operator asks only whether it is there, and ~ looks for a part of the text
  // without regard to case.
  const CliRun placed = RunCli("find gps --where GPSLatitude --where 'Model~p6000' --json --print GPSLatitude", corpusDir());
  EXPECT_EQ(placed.status, 0) << placed.err;
  // The stored 43 degrees, 28 minutes and 2.814 seconds as one number: 43 + 28/60 + 2.814/3600 =
  // 43.4674483.
  EXPECT_NE(placed.out.find("\"GPS:GPSLatitude\":43.4674483"), std::string::npos) << placed.out;
  EXPECT_EQ(placed.out.rfind("[{\"SourceFile\":", 0), 0u) << placed.out;
  // The comparison is numeric although the values print as f/2.8 and f/7.1. The quotes keep the
  // shell from taking < as a redirection.
  const CliRun open = RunCli("find -r . --where 'FNumber<3' --print FNumber", corpusDir());
  EXPECT_NE(open.out.find("\tf/2.8\n"), std::string::npos) << open.out;
  EXPECT_EQ(open.out.find("\tf/7.1\n"), std::string::npos) << open.out;
  const CliRun wrong = RunCli("find . --where 'FNumber<fast'", corpusDir());
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("neither a number nor a date"), std::string::npos) << wrong.err;
}

// A track of three points with a gap of four hours after the second; the
// Canon photo was taken at 15:56:01 on the camera's clock.
constexpr const char* kTrack =
    "<?xml version='1.0'?>\n<gpx version='1.1' creator='test' xmlns='http://www.topografix.com/GPX/1/1'><trk><trkseg>\n"
    "<trkpt lat='51.0' lon='-1.0'><ele>10</ele><time>2008-05-30T13:50:00Z</time></trkpt>\n"
    "<trkpt lat='51.1' lon='-1.2'><ele>20</ele><time>2008-05-30T14:00:00Z</time></trkpt>\n"
    "<trkpt lat='52.0' lon='-2.0'><time>2008-05-30T18:00:00.5Z</time></trkpt>\n"
    "</trkseg></trk></gpx>\n";

TEST_F(CliJobs, geotagPlacesPhotosOnTheTrackByTheirUniversalTime) {
  const auto track = dir_.path() / "track.gpx";
  writeFileBytes(track, kTrack);
  const std::string gpx = " --gpx " + Quoted(track) + " ";
  // +02:00: 13:56:01 in universal time, 0.6017 of the way from the first point to the second.
  const std::string placed = Copy("Canon_40D.jpg");
  // 361 of the 600 seconds between the points have passed: the latitude is 51 + 0.1 * 0.6017 =
  // 51.0602, the altitude 10 + 10 * 0.6017 = 16.017. The longitude, about -1.12, shows as its
  // reference W.
  const CliRun r = RunCli("geotag" + gpx + "--offset +02:00 " + placed);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(RunCli("get --json --raw GPSLatitudeRef GPSLongitudeRef GPSAltitude " + placed).out,
            "[{\"SourceFile\":\"" + paths_[0].string() +
                "\",\"GPS:GPSLatitudeRef\":\"N\",\"GPS:GPSLongitudeRef\":\"W\",\"GPS:GPSAltitude\":16.017}]\n");
  // The fraction 0.060167 * 60 gives 3.61 minutes, and 0.61 * 60 the 36.6 seconds.
  EXPECT_EQ(RunCli("get GPSLatitude " + placed).out, "51\u00B0 3' 36.6\" N (51.060167)\n");
  // The photo's own offset wins over --offset: +00:00 puts it in the gap.
  const std::string gap = Copy("Canon_40D.jpg");
  // At +00:00 the photo falls at 15:56:01, between the points of 14:00:00 and 18:00:00.5, which
  // lie 14400.5 seconds apart. That is beyond the gap allowed by default but within the 20000
  // given further down.
  ASSERT_EQ(RunCli("set OffsetTimeOriginal=+00:00 " + gap).status, 0);
  const CliRun inGap = RunCli("geotag" + gpx + "--offset +02:00 " + gap);
  // A photo that the track does not place is left unchanged and is no failure, so the status stays
  // 0.
  EXPECT_EQ(inGap.status, 0) << inGap.err;
  EXPECT_NE(inGap.err.find(paths_[1].string() + ": taken at 2008-05-30 15:56:01 UTC, in a gap of the track; left as it is"),
            std::string::npos) << inGap.err;
  EXPECT_EQ(Text(paths_[1], kLatitude), "(none)");
  // A longer gap allowed places it.
  EXPECT_EQ(RunCli("geotag" + gpx + "--max-gap=20000 " + gap).status, 0);
  EXPECT_NE(Text(paths_[1], kLatitude), "(none)");
  // Outside the track, without a time zone, and a track that does not load.
  const std::string outside = Copy("Nikon_D70.jpg");
  const CliRun out = RunCli("geotag" + gpx + "--offset -04:00 " + outside);
  EXPECT_NE(out.err.find(", outside the track (2008-05-30 13:50:00 UTC to 2008-05-30 18:00:00 UTC)"), std::string::npos)
      << out.err;
  EXPECT_NE(out.err.find("0 files updated, 1 unchanged\n"), std::string::npos) << out.err;
  // With neither --offset nor an offset in the photo, the camera's clock cannot be turned into
  // universal time. Unlike a photo in a gap of the track, this counts as a failure with status 1.
  const CliRun noZone = RunCli("geotag" + gpx + placed);
  EXPECT_EQ(noZone.status, 1);
  EXPECT_NE(noZone.err.find("universal time is not known"), std::string::npos) << noZone.err;
  writeFileBytes(track, "<gpx><trkpt lat='x'");
  const CliRun broken = RunCli("geotag" + gpx + "--offset +02:00 " + outside);
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("the track cannot be read"), std::string::npos) << broken.err;
}

TEST_F(CliJobs, dryRunListsOldAndNewAndWritesNothing) {
  const std::string file = Copy("Canon_40D.jpg");
  const std::string before = readFileBytes(paths_[0]);
  const CliRun r = RunCli("set -n FNumber=8 Artist=Ann " + file);
  EXPECT_EQ(r.status, 0) << r.err;
  // Old and new appear in their stored form, 71/10 and 8/1, one line for each change in the order
  // of the arguments. The listing goes to standard output and the summary to standard error.
  EXPECT_EQ(r.out, paths_[0].string() + ": ExifIFD:FNumber: 71/10 -> 8/1\n" + paths_[0].string() +
                       ": IFD0:Artist: (none) -> Ann\n");
  EXPECT_EQ(r.err, "1 file would be updated, 0 unchanged\n");
  const CliRun shift = RunCli("shift-dates --dry-run --by 2:00 " + file);
  EXPECT_NE(shift.out.find("DateTimeOriginal: 2008:05:30 15:56:01 -> 2008:05:30 17:56:01"), std::string::npos);
  EXPECT_EQ(RunCli("strip -n --all " + file).status, 0);
  // One comparison at the end covers all three dry runs: set, shift-dates and strip.
  EXPECT_EQ(readFileBytes(paths_[0]), before);
}

TEST_F(CliJobs, outLeavesTheOriginalAndPreserveTimeKeepsTheTime) {
  const std::string file = Copy("Canon_40D.jpg");
  const std::string before = readFileBytes(paths_[0]);
  const auto out = dir_.path() / "out.jpg";
  const CliRun r = RunCli("set -o " + Quoted(out) + " Artist=Ann " + file);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readFileBytes(paths_[0]), before);
  EXPECT_EQ(Text(out, kArtist), "Ann");
  // An existing result is never replaced.
  const CliRun again = RunCli("set --out=" + Quoted(out) + " Artist=Bob " + file);
  EXPECT_EQ(again.status, 2);
  EXPECT_NE(again.err.find("exists already"), std::string::npos) << again.err;
  EXPECT_EQ(Text(out, kArtist), "Ann");
  // Into a folder, under the original's name.
  const auto folder = dir_.path() / "results";
  std::filesystem::create_directory(folder);
  EXPECT_EQ(RunCli("strip --thumbnail -o " + Quoted(folder) + " " + file).status, 0);
  EXPECT_EQ(Text(folder / paths_[0].filename(), kThumbnail), "(none)");
  EXPECT_EQ(readFileBytes(paths_[0]), before);

  struct utimbuf old {};
  // A time far in the past, so a save that does not restore it cannot end up with the same value
  // by chance.
  old.actime = old.modtime = 1000000000;  // 2001
  ASSERT_EQ(::utime(paths_[0].c_str(), &old), 0);
  EXPECT_EQ(RunCli("set -P Artist=Ann " + file).status, 0);
  struct stat st {};
  ASSERT_EQ(::stat(paths_[0].c_str(), &st), 0);
  EXPECT_EQ(st.st_mtime, 1000000000);
  EXPECT_EQ(Text(paths_[0], kArtist), "Ann");
  // The counterpart without -P: the time moves, which shows that the check above depends on the
  // option.
  EXPECT_EQ(RunCli("set Artist=Bob " + file).status, 0);
  ASSERT_EQ(::stat(paths_[0].c_str(), &st), 0);
  EXPECT_NE(st.st_mtime, 1000000000);
}

TEST_F(CliJobs, stripLocationLeavesNoGpsBytesBehind) {
  const std::string file = Copy("gps/DSCN0010.jpg");
  // The seconds of the latitude, 281400000/100000000, as the file stores them (little-endian).
  const std::string seconds("\xC0\xD2\xC5\x10\x00\xE1\xF5\x05", 8);
  ASSERT_NE(readFileBytes(paths_[0]).find(seconds), std::string::npos);
  const CliRun r = RunCli("strip --location " + file);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string after = readFileBytes(paths_[0]);
  // The search runs over the whole file, so it would also find the old value in a place that no
  // directory points to any more.
  EXPECT_EQ(after.find(seconds), std::string::npos);
  EXPECT_EQ(Text(paths_[0], "/JPEG/Exif/IFDG"), "(none)");
}

TEST(StripMetadata, blanksTheXmpPositionInPlace) {
  LoadedJpeg loaded = LoadJpegDocument((corpusDir() / "Nikon_D70.jpg").string());
  ASSERT_TRUE(loaded.loaded());
  XmlNode packet = XmpElement(loaded.doc);
  ASSERT_TRUE(packet);
  std::string text = Exif1Text(packet);
  const std::size_t description = text.find("<rdf:Description ");
  ASSERT_NE(description, std::string::npos);
  // 17 is the length of "<rdf:Description " with its space, so the attribute lands directly behind
  // it. The latitude goes in as an attribute and the longitude, below, as an element, the two ways
  // XMP can write a simple property.
  text.insert(description + 17, "exif:GPSLatitude='43,28.0468N' ");
  // Searched only after the first insertion, which moves everything behind it.
  const std::size_t close = text.find("</rdf:Description>");
  text.insert(close, "<exif:GPSLongitude>11,53.1174E</exif:GPSLongitude>");
  PendingFailure failure;
  packet.setText(text, failure);
  const std::vector<ValueChange> changes = StripMetadata(loaded.doc, StripKind::Location, failure);
  EXPECT_FALSE(failure);
  const std::string stripped = Exif1Text(XmpElement(loaded.doc));
  // The packet keeps its length: names and values are blanked, not cut out. What remains still has
  // to parse as XML, which the end of the test checks.
  EXPECT_EQ(stripped.size(), text.size());
  EXPECT_EQ(stripped.find("GPS"), std::string::npos);
  EXPECT_EQ(stripped.find("43,28"), std::string::npos);
  EXPECT_EQ(stripped.find("11,53"), std::string::npos);
  EXPECT_EQ(changes.size(), 2u);
  XmlDocument parsed;
  EXPECT_TRUE(parsed.loadXML(stripped.substr(stripped.find("<x:xmpmeta")))) << parsed.parseError().reason;
}

TEST_F(CliJobs, shiftDatesMovesTheXmpCopiesKeepingTheirZone) {
  const std::string file = Copy("Nikon_D70.jpg");
  const CliRun r = RunCli("shift-dates --by -1:00 " + file);
  EXPECT_EQ(r.status, 0) << r.err;
  LoadedJpeg loaded = LoadJpegDocument(paths_[0].string());
  // The time in the packet goes from 09:52:01 to 08:52:01 and the -04:00 after it stays; the shift
  // acts on the local time as written.
  const std::string packet = Exif1Text(XmpElement(loaded.doc));
  EXPECT_NE(packet.find("2008-03-15T08:52:01-04:00"), std::string::npos);
  EXPECT_EQ(packet.find("2008-03-15T09:52:01-04:00"), std::string::npos);
}

TEST_F(CliJobs, nulSeparatedListsTakeNamesWithLineBreaks) {
  Copy("Canon_40D.jpg", "line\nbreak.jpg");
  Copy("Nikon_D70.jpg", "plain.jpg");
  const auto list = dir_.path() / "list";
  writeFileBytes(list, paths_[0].string() + '\0' + paths_[1].string() + '\0');
  const CliRun r = RunCli("set --files-from " + Quoted(list) + " -0 Artist=Ann");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "2 files updated, 0 unchanged\n");
  for (const auto& path : paths_) EXPECT_EQ(Text(path, kArtist), "Ann") << path;
  // From standard input, and the folder with -r.
  const CliRun get = RunCli("get --files-from - --null Artist < " + Quoted(list));
  EXPECT_EQ(get.out, paths_[0].string() + "\tAnn\n" + paths_[1].string() + "\tAnn\n");
  // The folder also holds the list itself, which is no JPEG; the status stays 0 all the same.
  const CliRun folder = RunCli("get -r Make " + Quoted(dir_.path()));
  EXPECT_EQ(folder.status, 0) << folder.err;
  EXPECT_NE(folder.out.find("plain.jpg\tNIKON CORPORATION\n"), std::string::npos) << folder.out;
}

TEST_F(CliJobs, jsonIsAnArrayOfOneObjectPerFile) {
  const std::string canon = Copy("Canon_40D.jpg"), nikon = Copy("Nikon_D70.jpg");
  EXPECT_EQ(RunCli("get --json Make " + canon).out, "[{\"SourceFile\":\"" + paths_[0].string() + "\",\"IFD0:Make\":\"Canon\"}]\n");
  const CliRun many = RunCli("get --json --raw XResolution " + canon + " " + nikon);
  EXPECT_EQ(many.out, "[{\"SourceFile\":\"" + paths_[0].string() + "\",\"IFD0:XResolution\":72},{\"SourceFile\":\"" +
                          paths_[1].string() + "\",\"IFD0:XResolution\":240}]\n");
}

TEST_F(CliJobs, refusesWhatCannotBeDoneWithItsMessageAndStatus) {
  const std::string file = Copy("Canon_40D.jpg");
  const std::string before = readFileBytes(paths_[0]);
  // Status 2 stands for a command line that is refused, 1 for an input that cannot be read, here
  // the file list. The file follows the arguments in each case and must keep its bytes.
  const struct {
    std::string arguments;
    int status;
    const char* message;
  } cases[] = {
      {"set Artst=Ann", 2, "no property is named 'Artst'; did you mean"},
      {"set DateTimeOriginal=2020-13-45", 2, "is not a value this property can hold"},
      {"set FNumber=fast", 2, "is not a value this property can hold"},
      {"set --gps 95,10", 2, "\"95,10\" is not a position"},
      {"set --gps north", 2, "is not a position"},
      {"shift-dates --by 1h", 2, "\"1h\" is not a shift"},
      {"shift-dates", 2, "no --by given"},
      {"shift-dates --by +1:00 --by +2:00", 2, "'--by' given more than once"},
      {"strip --location --all", 2, "give one of --location, --thumbnail and --all"},
      {"set --files-from /nonexistent/list Artist=Ann", 1, "the file list /nonexistent/list cannot be read"},
      {"set", 2, "nothing to set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun r = RunCli(c.arguments + " " + file);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(readFileBytes(paths_[0]), before);
  }
  // This case stands outside the table because --tag must come last; the table adds the file at
  // the end, and that would become its value.
  const CliRun noValue = RunCli("get " + file + " --tag");
  EXPECT_EQ(noValue.status, 2);
  EXPECT_NE(noValue.err.find("'--tag' needs a value"), std::string::npos) << noValue.err;
  // A file that fails is named first; the others are done and the status tells.
  const auto missing = dir_.path() / "missing.jpg";
  const CliRun r = RunCli("set Artist=Ann " + Quoted(missing) + " " + file);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind(missing.string() + "\n", 0), 0u) << r.err;
  EXPECT_NE(r.err.find("1 file updated, 0 unchanged, 1 failed\n"), std::string::npos) << r.err;
  EXPECT_EQ(Text(paths_[0], kArtist), "Ann");
}

TEST_F(CliJobs, exiftoolReadsWhatTheJobsWrote) {
  if (std::system("exiftool -ver > /dev/null 2>&1") != 0) GTEST_SKIP() << "exiftool is not installed";
  const std::string file = Copy("Canon_40D.jpg");
  ASSERT_EQ(RunCli("set Artist='Ann Lee' ExposureTime=1/250 --gps -33.8568,151.2153,12.5 " + file).status, 0);
  ASSERT_EQ(RunCli("shift-dates --by +0:30 " + file).status, 0);
  const auto out = dir_.path() / "exiftool.txt";
  // -s3 prints bare values and -n leaves numbers unformatted, one to a line in the order asked
  // for, so the output can be compared as a whole.
  ASSERT_EQ(std::system(("exiftool -s3 -n -Artist -ExposureTime -GPSLatitude -GPSLongitude -GPSAltitude "
                         "-DateTimeOriginal " + file + " > " + Quoted(out)).c_str()),
            0);
  // 15:56:01 shifted by 30 minutes is 16:26:01, and 33 + 51/60 + 24.48/3600 gives back 33.8568.
  EXPECT_EQ(readFileBytes(out), "Ann Lee\n0.004\n-33.8568\n151.2153\n12.5\n2008:05:30 16:26:01\n");
}

TEST(DateShift, readsShiftsAndMovesDatesAcrossDaysMonthsAndYears) {
  EXPECT_EQ(ParseDateShift("+1:30"), 5400);
  EXPECT_EQ(ParseDateShift("-0:00:05"), -5);
  EXPECT_EQ(ParseDateShift("2 1:00"), 2 * 86400 + 3600);
  // Minutes and seconds need two digits, 60 minutes are too many, and a bare number is refused.
  for (const char* wrong : {"", "1", "1:5", "1:60", "+x:00", "1:00:7", "1 :00"}) EXPECT_FALSE(ParseDateShift(wrong)) << wrong;
  // Each case crosses a border: into a new year, back to the 29th of February of a leap year, and
  // to before 1970.
  const struct {
    const char* stored;
    std::int64_t by;
    const char* shifted;
  } cases[] = {
      {"2008:12:31 23:30:00", 1800, "2009:01:01 00:00:00"},
      {"2024:03:01 00:10:00", -900, "2024:02:29 23:55:00"},
      {"1970:01:01 00:00:00", -1, "1969:12:31 23:59:59"},
  };
  for (const auto& c : cases) {
    const std::optional<std::int64_t> at = StoredDateSeconds(c.stored);
    ASSERT_TRUE(at) << c.stored;
    EXPECT_EQ(StoredDateOfSeconds(*at + c.by), c.shifted);
  }
  // 2023 is no leap year, and a date of all zeros is no date; neither yields seconds to shift.
  EXPECT_FALSE(StoredDateSeconds("2023:02:29 00:00:00"));
  EXPECT_FALSE(StoredDateSeconds("0000:00:00 00:00:00"));
  EXPECT_EQ(ShiftedXmpDate("2008-03-15T09:52:01.25-04:00", 3600), "2008-03-15T10:52:01.25-04:00");
  // 23:52 plus 600 seconds is 00:02 on the next day, and a time without seconds stays without
  // them.
  EXPECT_EQ(ShiftedXmpDate("2008-03-15T23:52", 600), "2008-03-16T00:02");
  EXPECT_FALSE(ShiftedXmpDate("2008-03-15", 600));
}

}  // namespace
}  // namespace tessaly
