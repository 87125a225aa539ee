// The write primitives: every byte sequence in both byte orders, the range
// failures with their messages, and an output that stops accepting bytes.
#include <gtest/gtest.h>

#include "writer/JpegWriter.h"
#include "writer/ValueText.h"
#include "writer/WriterTestSupport.h"

namespace tessaly::test {
namespace {

// Each table row runs one write call on a fresh writer over memory, and compares the bytes, the
// reported contexts and the failed state that WriteWith collects. Byte order is fixed before the
// call, so a row pins one order. The tests after the table cover what a single call cannot show:
// how a failure outlasts the call that raised it, how messages are worded, and how a scope
// separates new failures from old. The last test checks number parsing, which needs no writer.
struct PrimitiveCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* name;
  // True puts the low byte first: 258 becomes 02 01, and 01 02 when false.
  bool intel;
  std::function<void(JpegWriter&)> write;
  const char* bytes;    // expected, as hex
  const char* context;  // expected single message, or nullptr for none
};

class APrimitive : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(APrimitive, writesItsBytesAndReportsOnlyItsOwnFailure) {
  const PrimitiveCase& c = GetParam();
  Written written = WriteWith(c.write, c.intel);
  // Bytes are compared for failing rows too: a value out of range is still written, cut to its low
  // bits. 70000 is hex 11170, so 1170 remains and goes out in Intel order as 70 11.
  EXPECT_EQ(Hex(written.bytes), Hex(hexBytes(c.bytes)));
  if (c.context == nullptr) {
    EXPECT_TRUE(written.contexts.empty());
    EXPECT_FALSE(written.failed);
  } else {
    // Comparing with a list of one also catches a second message for the same failure.
    EXPECT_EQ(written.contexts, std::vector<std::string>{c.context});
    EXPECT_TRUE(written.failed);
  }
}

// Two bytes in UTF-8 but one character, which lets the hex and segment rows tell the two counts
// apart.
const std::string kEAcute = "\xC3\xA9";          // U+00E9
const std::string kU8000 = "\xE8\x80\x80";       // U+8000
// 1F600 less 10000 is F600, which splits into D83D and DE00; in Intel order that is 3D D8 00 DE.
const std::string kSmiley = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in UTF-16
const std::string kC1Dash = "\xC2\x96";          // U+0096, a C1 control character
const std::string kEuro = "\xE2\x82\xAC";        // U+20AC, byte 80
const std::string kC1Quote = "\xC2\x93";         // U+0093, byte 93
// A single-byte string gets a question mark, 3F, in its place.
const std::string kIdeograph = "\xE4\xB8\xAD";   // outside the code page

// A segment's length is two for itself plus half the character count, rounded up: fifteen digits
// and one accented letter make 16 characters, so 2 + 8 = 10, or 000A. A lone last hex digit is
// doubled, so ABC gives AB CC. Single-byte text ends in a zero and is filled with zeros to at
// least four bytes: "a" takes four, "abcd" five. Wide text ends in two zero bytes, and empty wide
// text still takes four.
INSTANTIATE_TEST_SUITE_P(
    Cases, APrimitive,
    testing::Values(
        PrimitiveCase{"HexLowerCase", false, [](JpegWriter& w) { w.WriteHexString("ffd8"); }, "FFD8", nullptr},
        PrimitiveCase{"HexEmpty", false, [](JpegWriter& w) { w.WriteHexString(""); }, "", nullptr},
        PrimitiveCase{"HexLoneDigitDoubled", false, [](JpegWriter& w) { w.WriteHexString("ABC"); }, "ABCC", nullptr},
        PrimitiveCase{"HexNonDigitCountsZero", false, [](JpegWriter& w) { w.WriteHexString("G1"); }, "01", nullptr},
        PrimitiveCase{"HexLongOddLength", false, [](JpegWriter& w) { w.WriteHexString("0102030405060708A"); },
                      "0102030405060708AA", nullptr},
        PrimitiveCase{"HexNonAsciiPastTheFirstWordCountsZero", false,
                      [](JpegWriter& w) { w.WriteHexString("0102030405060708" + kEAcute + "A"); },
                      "0102030405060708 0A", nullptr},
        PrimitiveCase{"SegmentCountsCharactersNotBytes", false,
                      [](JpegWriter& w) { w.WriteSegment("010203040506070" + kEAcute); }, "000A 0102030405060700",
                      nullptr},
        PrimitiveCase{"SegmentOfSixDigits", false, [](JpegWriter& w) { w.WriteSegment("010203"); }, "0005 010203",
                      nullptr},
        PrimitiveCase{"SegmentOfOddDigitsCountsTheLoneByte", false, [](JpegWriter& w) { w.WriteSegment("01020"); },
                      "0005 010200", nullptr},
        PrimitiveCase{"IntegerIntel", true, [](JpegWriter& w) { w.WriteInteger(258); }, "0201", nullptr},
        PrimitiveCase{"IntegerMotorola", false, [](JpegWriter& w) { w.WriteInteger(258); }, "0102", nullptr},
        PrimitiveCase{"IntegerLargest", false, [](JpegWriter& w) { w.WriteInteger(65535); }, "FFFF", nullptr},
        PrimitiveCase{"IntegerAboveRange", true, [](JpegWriter& w) { w.WriteInteger(65536); }, "0000",
                      "Temp file write integer 65536"},
        PrimitiveCase{"IntegerWellAboveRange", true, [](JpegWriter& w) { w.WriteInteger(70000); }, "7011",
                      "Temp file write integer 70000"},
        PrimitiveCase{"IntegerNegative", true, [](JpegWriter& w) { w.WriteInteger(-1); }, "FFFF",
                      "Temp file write integer -1"},
        PrimitiveCase{"LongLargest", true, [](JpegWriter& w) { w.WriteLong(4294967295LL); }, "FFFFFFFF", nullptr},
        PrimitiveCase{"LongHighBitIntel", true, [](JpegWriter& w) { w.WriteLong(2147483648LL); }, "00000080", nullptr},
        PrimitiveCase{"LongMotorola", false, [](JpegWriter& w) { w.WriteLong(0x01020304); }, "01020304", nullptr},
        PrimitiveCase{"LongIntel", true, [](JpegWriter& w) { w.WriteLong(0x01020304); }, "04030201", nullptr},
        PrimitiveCase{"LongNegative", true, [](JpegWriter& w) { w.WriteLong(-1); }, "FFFFFFFF",
                      "Temp file write long -1"},
        PrimitiveCase{"LongAboveRange", true, [](JpegWriter& w) { w.WriteLong(4294967296LL); }, "00000000",
                      "Temp file write long 4294967296"},
        PrimitiveCase{"WideAcuteIntel", true, [](JpegWriter& w) { w.WriteString(kEAcute, true); }, "E900 0000",
                      nullptr},
        PrimitiveCase{"Wide8000Intel", true, [](JpegWriter& w) { w.WriteString(kU8000, true); }, "0080 0000", nullptr},
        PrimitiveCase{"WideMotorola", false, [](JpegWriter& w) { w.WriteString("A", true); }, "0041 0000", nullptr},
        PrimitiveCase{"WideEmpty", true, [](JpegWriter& w) { w.WriteString("", true); }, "00000000", nullptr},
        PrimitiveCase{"WideSurrogatePair", true, [](JpegWriter& w) { w.WriteString(kSmiley, true); }, "3DD8 00DE 0000",
                      nullptr},
        PrimitiveCase{"WideControlCharacterStaysItself", true, [](JpegWriter& w) { w.WriteString(kC1Dash, true); },
                      "9600 0000", nullptr},
        PrimitiveCase{"SingleEmpty", false, [](JpegWriter& w) { w.WriteString("", false); }, "00000000", nullptr},
        PrimitiveCase{"SingleOneLetter", false, [](JpegWriter& w) { w.WriteString("a", false); }, "61000000", nullptr},
        PrimitiveCase{"SingleThreeLetters", false, [](JpegWriter& w) { w.WriteString("abc", false); }, "61626300",
                      nullptr},
        PrimitiveCase{"SingleFourLetters", false, [](JpegWriter& w) { w.WriteString("abcd", false); }, "6162636400",
                      nullptr},
        PrimitiveCase{"SingleCodePage", false,
                      [](JpegWriter& w) { w.WriteString(kEAcute + kEuro + kC1Quote + kIdeograph, false); },
                      "E980933F00", nullptr}),
    [](const testing::TestParamInfo<PrimitiveCase>& info) { return info.param.name; });

// The table's tests run under the prefix Cases/, so plain tests can share the suite name without a
// clash.
TEST(APrimitive, reportsAFailedWriteOnceAndTheDeadOutputDropsLaterBytes) {
  // Room for one byte, while the first write brings two.
  FailingOutput output(1);
  RecordingErrorReporter reporter;
  JpegWriter writer(output, reporter);
  writer.WriteHexString("FFD8");
  writer.WriteInteger(2);
  writer.WriteString("abc", false);
  // The later writes would not fit either, so a single message shows that the writer reports only
  // the first refusal.
  EXPECT_EQ(Contexts(reporter), std::vector<std::string>{"Temp file write failed"});
  EXPECT_EQ(reporter.messages[0], "Temp file write failed\r\n-2147221504 : No space left on device  file=~x.jpg");
  EXPECT_TRUE(writer.failed());
  // FailingOutput takes a write whole or not at all; FF alone would have fitted, so nothing here
  // means both bytes came in one append.
  EXPECT_EQ(output.bytes(), "");
}

TEST(APrimitive, rangeFailureDescribesTheValue) {
  Written written = WriteWith([](JpegWriter& w) { w.WriteInteger(70000); });
  // Stops the test on a wrong count, as the next line indexes the first message.
  ASSERT_EQ(written.messages.size(), 1u);
  EXPECT_EQ(written.messages[0], "Temp file write integer 70000\r\n6 : Overflow: 70000 does not fit in 16 bits");
}

TEST(AFailureScope, seesOnlyFailuresRaisedSinceItBegan) {
  MemoryOutput output;
  RecordingErrorReporter reporter;
  JpegWriter writer(output, reporter);
  // Raised before the scope exists, so it marks the writer as failed but must stay invisible to
  // the scope.
  writer.fail(kFailureFormat, "earlier");
  FailureScope scope(writer);
  EXPECT_FALSE(scope.failed());
  EXPECT_TRUE(writer.failed());
  writer.WriteLong(-1);
  EXPECT_TRUE(scope.failed());
}

struct NumberCase {
  const char* text;
  // Empty when the text is no number or its value does not fit in 64 signed bits.
  std::optional<std::int64_t> value;
};

TEST(ParseNumber, readsDecimalIntegersExactlyAndRoundsOtherNumbersHalfToEven) {
  // The largest signed value must come back exactly, which a detour through double would spoil by
  // rounding it to 2^63. Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Blanks around
  // a number are accepted, but a comma or a minus sign inside it is not.
  const NumberCase cases[] = {
      {"0", 0},
      {"305419896", 305419896},
      {"18446744073709551615", std::nullopt},
      {" 42 ", 42},
      {"+7", 7},
      {"-5", -5},
      {"2.5", 2},
      {"3.5", 4},
      {"1.6777216E+07", 16777216},
      {"", std::nullopt},
      {"1,2", std::nullopt},
      {"abc", std::nullopt},
      {"0-5", std::nullopt},
      {"9223372036854775807", 9223372036854775807LL},
      {"1e400", std::nullopt},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << "'" << c.text << "'";
}

}  // namespace
}  // namespace tessaly::test
