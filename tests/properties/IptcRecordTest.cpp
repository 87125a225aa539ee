// The IPTC record inside a Photoshop FF ED payload: read, changed and written
// back, with every length checked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "properties/IptcRecord.h"
#include "properties/Md5.h"
#include "support/JpegBuilder.h"

namespace tessaly {
namespace {

using test::be16;
using test::be32;

// Writes the marker 0x1C, the record, the number, a two-byte length and the data: DataSet(2, 25,
// "sun") gives 1C 02 19 00 03 and the three letters. A length of 0x8000 or more would set the top
// bit that marks the extended form, so tests of that form build the head by hand.
std::string DataSet(int record, int number, const std::string& data) {
  return std::string("\x1C") + static_cast<char>(record) + static_cast<char>(number) +
         be16(static_cast<std::uint16_t>(data.size())) + data;
}

// An image resource with an empty name (length byte and pad byte).
std::string Resource(std::uint16_t id, const std::string& data) {
  // The size field holds the size without the pad byte: "odd" is written with size 3 and takes
  // four bytes.
  std::string r = "8BIM" + be16(id) + std::string(2, '\0') + be32(static_cast<std::uint32_t>(data.size())) + data;
  if (data.size() % 2 == 1) r.push_back('\0');
  return r;
}

// The record sits in resource 0x0404; before and after are complete resources around it.
std::string Payload(const std::string& iim, const std::string& before = "", const std::string& after = "") {
  return std::string(kPhotoshopSignature) + before + Resource(0x0404, iim) + after;
}

using Values = std::optional<std::vector<std::string>>;

TEST(IptcRecord, anUnchangedRecordIsWrittenBackByteForByte) {
  // A length written in the long form although it is short, and a pad byte
  // that is not zero, stay as they were.
  const std::string longForm = std::string("\x1C\x02\x69\x80\x01\x02", 6) + "hl";
  // Three bytes of data make Resource add a pad byte, so back() is that pad and not a part of the
  // data.
  std::string odd = Resource(0x040C, "odd");
  odd.back() = '\x07';
  // The three zero bytes after the last dataset lie inside the resource and have to survive too.
  // The explicit size in std::string("\0\4", 2) keeps the leading zero from ending the text.
  const std::string payload = Payload(DataSet(2, 0, std::string("\0\4", 2)) + DataSet(2, 25, "sun") +
                                          DataSet(2, 25, "sea") + longForm + std::string(3, '\0'),
                                      Resource(0x03ED, std::string(16, 'r')), odd);
  IptcRecord record;
  ASSERT_TRUE(record.parse(payload));
  EXPECT_EQ(record.values(25), (Values{{"sun", "sea"}}));
  // 0x69 is dataset 105. Its length field 0x80 0x01 says that one more byte holds the length, and
  // that byte is 2, for "hl".
  EXPECT_EQ(record.values(105), (Values{{"hl"}}));
  // A dataset that is absent gives nullopt, not an empty list.
  EXPECT_EQ(record.values(5), std::nullopt);
  EXPECT_EQ(record.payload(), payload);
}

TEST(IptcRecord, newValuesTakeThePlaceOfTheOldOnesOrTheirPlaceInNumberOrder) {
  IptcRecord record;
  ASSERT_TRUE(record.parse(Payload(DataSet(2, 0, "v") + DataSet(2, 25, "a") + DataSet(2, 90, "Köln") +
                                   DataSet(2, 25, "b") + DataSet(2, 120, "c"))));
  // The three new values go where "a" stood, and "b", which came after dataset 90, disappears.
  // Dataset 5 had no place yet and lands between 0 and 25; the empty list removes 120.
  record.setValues(25, {"x", "y", "z"});
  record.setValues(5, {"Title"});
  record.setValues(120, {});
  EXPECT_EQ(record.payload(), Payload(DataSet(2, 0, "v") + DataSet(2, 5, "Title") + DataSet(2, 25, "x") +
                                      DataSet(2, 25, "y") + DataSet(2, 25, "z") + DataSet(2, 90, "Köln")));
}

TEST(IptcRecord, textIsWindows1252UnlessTheRecordSaysUtf8) {
  IptcRecord latin;
  ASSERT_TRUE(latin.parse(Payload(DataSet(2, 80, "Jos\xE9 M\xFCller"))));
  EXPECT_EQ(latin.values(80), (Values{{"José Müller"}}));
  // The dash and the curly quotes have codes in Windows-1252 (0x96, 0x93, 0x94), so the record
  // keeps its encoding and gains no marker.
  latin.setValues(80, {"Zoë – “x”"});
  EXPECT_EQ(latin.payload(), Payload(DataSet(2, 80, "Zo\xEB \x96 \x93x\x94")));

  // Dataset 1:90 with the sequence ESC % G declares UTF-8.
  const std::string utf8Marker = DataSet(1, 90, "\x1B%G");
  IptcRecord utf8;
  ASSERT_TRUE(utf8.parse(Payload(utf8Marker + DataSet(2, 80, "José"))));
  EXPECT_EQ(utf8.values(80), (Values{{"José"}}));
  utf8.setValues(80, {"Zoë"});
  EXPECT_EQ(utf8.payload(), Payload(utf8Marker + DataSet(2, 80, "Zoë")));

  // A character Windows-1252 lacks turns the record into UTF-8, its other
  // texts with it; the record version stays binary.
  IptcRecord turned;
  ASSERT_TRUE(turned.parse(Payload(DataSet(2, 0, "\xE9") + DataSet(2, 25, "a") + DataSet(2, 90, "K\xF6ln"))));
  turned.setValues(25, {"Łódź"});
  // The marker is put in front of the record. "Köln" grows from four bytes to five as it is
  // converted, so its length field has to be written anew as well.
  EXPECT_EQ(turned.payload(),
            Payload(utf8Marker + DataSet(2, 0, "\xE9") + DataSet(2, 25, "Łódź") + DataSet(2, 90, "Köln")));
  EXPECT_EQ(turned.values(90), (Values{{"Köln"}}));
}

TEST(IptcRecord, aDigestThatMatchedTheRecordIsKeptMatching) {
  const std::string before = DataSet(2, 25, "a");
  const std::string after = DataSet(2, 25, "b");
  // Test vectors of RFC 1321, one of them longer than a block.
  EXPECT_EQ(Md5(""), test::hexBytes("D41D8CD98F00B204E9800998ECF8427E"));
  EXPECT_EQ(Md5("abc"), test::hexBytes("900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_EQ(Md5("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            test::hexBytes("57EDF4A22BE3C955AC49DA2E2107B67A"));
  // Lengths on both sides of where the padding needs a block of its own.
  const std::pair<std::size_t, const char*> lengths[] = {
      {55, "EF1772B6DFF9A122358552954AD0DF65"},  {56, "3B0C8AC703F828B04C6C197006D17218"},
      {63, "B06521F39153D618550606BE297466D5"},  {64, "014842D480B571495A4A0363793F7367"},
      {65, "C743A45E0D2E6A95CB859ADAE0248435"},  {119, "8A7BD0732ED6A28CE75F6DABC90E1613"},
      {120, "5F61C0CCAD4CAC44C75FF505E1F1E537"}, {128, "E510683B3F5FFE4093D021808BC6FF70"}};
  // Padding takes at least nine bytes, one for the end mark and eight for the length: 55 + 9 fills
  // one block of 64, while 56 needs a second. 119 and 120 are the same step one block later.
  for (const auto& [length, digest] : lengths) EXPECT_EQ(Md5(std::string(length, 'a')), test::hexBytes(digest)) << length;
  IptcRecord matching;
  // Resource 0x0425 holds the MD5 of the record's bytes as they are before the change.
  ASSERT_TRUE(matching.parse(Payload(before, "", Resource(0x0425, Md5(before)))));
  matching.setValues(25, {"b"});
  EXPECT_EQ(matching.payload(), Payload(after, "", Resource(0x0425, Md5(after))));

  // Sixteen bytes that are not the record's digest: such a value is left alone and not replaced by
  // a matching one.
  const std::string stale(16, 'x');
  IptcRecord other;
  ASSERT_TRUE(other.parse(Payload(before, "", Resource(0x0425, stale))));
  other.setValues(25, {"b"});
  EXPECT_EQ(other.payload(), Payload(after, "", Resource(0x0425, stale)));
}

TEST(IptcRecord, onlyTheChangedDatasetsChangeInARecordOfAnyOrder) {
  // Record 1 after record 2, the caption before the title, a long-form
  // length: all of it stays where and as it was.
  const std::string longForm = std::string("\x1C\x02\x19\x80\x02\x00\x03", 7) + "sea";
  const std::string head = DataSet(2, 120, "c") + DataSet(2, 25, "sun") + longForm;
  const std::string tail = DataSet(2, 0, "v") + DataSet(1, 90, "\x1B%G");
  IptcRecord record;
  ASSERT_TRUE(record.parse(Payload(head + DataSet(2, 5, "Old") + tail)));
  // The values equal the ones present, so the long-form length of "sea" is not rewritten in the
  // short form. The result false means that nothing was cut; it says nothing about a change, as
  // the next call shows.
  EXPECT_FALSE(record.setValues(25, {"sun", "sea"}));
  EXPECT_FALSE(record.setValues(5, {"New"}));
  EXPECT_EQ(record.payload(), Payload(head + DataSet(2, 5, "New") + tail));
}

// In Windows-1252 the first value has 67 bytes, so 64 keep the four umlaut letters and drop "xyz".
// In UTF-8 the "ä" would take bytes 64 and 65, so the cut falls back to 63.
TEST(IptcRecord, aValueLongerThanItsDatasetIsCutAtACharacterBoundary) {
  const std::string utf8Marker = DataSet(1, 90, "\x1B%G");
  const struct {
    const char* what;
    std::string record;
    std::vector<std::string> values;
    std::size_t maxBytes;
    std::string expected;
  } cases[] = {
      {"Windows-1252: a byte is a character",
       "",
       {std::string(60, 'a') + "äöüßxyz"},
       64,
       DataSet(2, 5, std::string(60, 'a') + "\xE4\xF6\xFC\xDF")},
      {"UTF-8: not inside a two-byte character",
       utf8Marker,
       {std::string(63, 'a') + "äb"},
       64,
       utf8Marker + DataSet(2, 5, std::string(63, 'a'))},
      {"each item of a list",
       "",
       {"short", std::string(70, 'k')},
       64,
       DataSet(2, 5, "short") + DataSet(2, 5, std::string(64, 'k'))},
  };
  for (const auto& c : cases) {
    IptcRecord record;
    ASSERT_TRUE(record.parse(Payload(c.record)));
    EXPECT_TRUE(record.setValues(5, c.values, c.maxBytes)) << c.what;
    EXPECT_EQ(record.payload(), Payload(c.expected)) << c.what;
  }
  // The limit is inclusive: 64 bytes against a limit of 64 are no cut.
  IptcRecord fits;
  ASSERT_TRUE(fits.parse(Payload("")));
  EXPECT_FALSE(fits.setValues(5, {std::string(64, 'a')}, 64));
}

TEST(IptcRecord, aLongValueUsesTheExtendedLength) {
  // The short form ends at 32767 bytes, since its top bit marks the extended form. Here 0x80 0x04
  // announces four length bytes, which hold 40000.
  const std::string big(40000, 'k');
  IptcRecord record;
  ASSERT_TRUE(record.parse(Payload(DataSet(2, 25, "a"))));
  record.setValues(120, {big});
  const std::string expected = std::string("\x1C\x02\x78\x80\x04", 5) + be32(40000) + big;
  EXPECT_EQ(record.payload(), Payload(DataSet(2, 25, "a") + expected));
  IptcRecord again;
  ASSERT_TRUE(again.parse(record.payload()));
  EXPECT_EQ(again.values(120), (Values{{big}}));
}

// A size of 0xFFFFFFF0 added to an offset would wrap around in 32 bits and look small, which a
// size of 100 does not show. The eight-byte length is refused although enough bytes follow it.
TEST(IptcRecord, refusesPayloadsWhoseLengthsRunPastTheirBytes) {
  const std::string sig(kPhotoshopSignature);
  const struct {
    const char* what;
    std::string payload;
  } cases[] = {
      {"no Photoshop signature", "Photoshop 2.5" + Resource(0x0404, DataSet(2, 25, "a"))},
      {"no IPTC resource", sig + Resource(0x03ED, "abcd")},
      {"a resource cut in its head", sig + "8BIM\x04\x04"},
      {"a name longer than the payload", sig + "8BIM\x04\x04\x20xy"},
      {"a data size past the end", sig + "8BIM" + be16(0x0404) + std::string(2, '\0') + be32(100) + "ab"},
      {"a data size near 4 GiB", sig + "8BIM" + be16(0x0404) + std::string(2, '\0') + be32(0xFFFFFFF0) + "ab"},
      {"a dataset longer than the resource", Payload(std::string("\x1C\x02\x19\x00\x10", 5) + "abc")},
      {"an extended length of 8 bytes", Payload(std::string("\x1C\x02\x19\x80\x08", 5) + std::string(12, '\1'))},
      {"an extended length cut short", Payload(std::string("\x1C\x02\x19\x80\x04\x00", 6))},
  };
  for (const auto& c : cases) {
    IptcRecord record;
    EXPECT_FALSE(record.parse(c.payload)) << c.what;
  }
}

}  // namespace
}  // namespace tessaly
