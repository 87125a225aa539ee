// The user's edits carried over to a newer document of the same file: each
// kind of edit beside another program's changes, and an edit with nowhere to go.
#include <gtest/gtest.h>

#include "writer/ReapplyEdits.h"
#include "writer/WriterTestSupport.h"

namespace tessaly::test {
namespace {

// A document of a file: IFD0 with the given entries, a thumbnail directory.
std::string Doc(const std::string& ifd0, const std::string& ifd1 = "<IFD1><IFD id=\"0103\">6</IFD></IFD1>") {
  // Every document built here shares the same two APP1 tables and IMG element, so a difference
  // between two of them comes from the arguments alone. An empty ifd1 leaves the thumbnail
  // directory out altogether.
  return "<JPEG><APP1 id=\"FFDB\">01</APP1><APP1 id=\"FFDB\">02</APP1><Exif id=\"FFE1\">" + ifd0 + ifd1 +
         "</Exif><IMG offset=\"9\"/></JPEG>";
}
const std::string kMake = "<IFD id=\"010F\">Canon</IFD>";
const std::string kDate = "<IFD id=\"0132\">2001:01:01 00:00:00</IFD>";

TEST(ReapplyEdits, makesEachEditAgainBesideTheOtherProgramsChanges) {
  const struct {
    const char* what;
    std::string edited, target, expected;
    // The four counts are changed, added, removed and lost, in that order. A removed directory
    // counts once, not once per entry: the case that drops IFD1 and the second APP1 table expects
    // 2.
    ReappliedEdits counts;
  } cases[] = {
      {"a value changed beside another",
       Doc("<IFD id=\"010F\">Nikon</IFD>" + kDate), Doc(kMake + "<IFD id=\"0132\">2024:05:06 07:08:09</IFD>"),
       Doc("<IFD id=\"010F\">Nikon</IFD><IFD id=\"0132\">2024:05:06 07:08:09</IFD>"), {1, 0, 0, 0}},
      {"the same value changed by both: the user's wins",
       Doc("<IFD id=\"010F\">Nikon</IFD>" + kDate), Doc("<IFD id=\"010F\">Sony</IFD>" + kDate),
       Doc("<IFD id=\"010F\">Nikon</IFD>" + kDate), {1, 0, 0, 0}},
      {"an entry added in its place",
       Doc(kMake + "<IFD id=\"013B\">Me</IFD>" + kDate), Doc("<IFD id=\"010F\">Sony</IFD>" + kDate),
       Doc("<IFD id=\"010F\">Sony</IFD><IFD id=\"013B\">Me</IFD>" + kDate), {0, 1, 0, 0}},
      {"a directory removed, a table removed",
       "<JPEG><APP1 id=\"FFDB\">01</APP1><Exif id=\"FFE1\">" + kMake + kDate + "</Exif><IMG offset=\"9\"/></JPEG>",
       Doc("<IFD id=\"010F\">Sony</IFD>" + kDate),
       "<JPEG><APP1 id=\"FFDB\">01</APP1><Exif id=\"FFE1\"><IFD id=\"010F\">Sony</IFD>" + kDate +
           "</Exif><IMG offset=\"9\"/></JPEG>",
       {0, 0, 2, 0}},
      {"a value whose directory the other program removed",
       Doc(kMake + kDate, "<IFD1><IFD id=\"0103\">1</IFD></IFD1>"), Doc(kMake + kDate, ""), Doc(kMake + kDate, ""),
       {0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The base is the same in every case: the state both the user and the other program started
    // from. An edit is what differs between base and edited.
    XmlDocument base = LoadXml(Doc(kMake + kDate));
    XmlDocument edited = LoadXml(c.edited);
    XmlDocument target = LoadXml(c.target);
    // The edits are made in target itself, so target is what the next check compares.
    const ReappliedEdits counts = ReapplyEdits(base, edited, target);
    // The expected text is loaded and serialised too, so both sides are compared in the same form.
    EXPECT_EQ(target.documentElement().xml(), LoadXml(c.expected).documentElement().xml());
    EXPECT_EQ(counts.changed, c.counts.changed);
    EXPECT_EQ(counts.added, c.counts.added);
    EXPECT_EQ(counts.removed, c.counts.removed);
    EXPECT_EQ(counts.lost, c.counts.lost);
  }
}

}  // namespace
}  // namespace tessaly::test
