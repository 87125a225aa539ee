// The value checks, one table over every kind of value the writer tells apart:
// what passes is encoded as meant, what fails names the form expected.
#include <gtest/gtest.h>

#include "writer/ValueCheck.h"

namespace tessaly::test {
namespace {

struct CheckCase {
  const char* format;  // the definition's format attribute
  const char* id;
  const char* d;
  std::string text;
  const char* expectedStart;  // the start of the form named; "" when the text passes
};

TEST(ExpectedValueForm, acceptsWhatTheWriterStoresAsMeantAndNamesTheFormOtherwise) {
  const CheckCase cases[] = {
      // Short and signed short: whole numbers 0 .. 65535, one or several.
      {"", "0112", "3", "6", ""},
      {"", "0102", "3", "8, 8,8", ""},
      {"", "0112", "3", "65535", ""},
      {"", "0112", "3", "+7", ""},
      {"", "0112", "3", "65536", "a whole number from 0 to 65535"},
      {"", "0112", "3", "-1", "a whole number from 0 to 65535"},
      {"", "0112", "3", "2.5", "a whole number from 0 to 65535"},
      {"", "0112", "3", "six", "a whole number from 0 to 65535"},
      {"", "0102", "3", "8,,8", "a whole number from 0 to 65535"},
      {"", "0102", "3", "8,", "a whole number from 0 to 65535"},
      {"", "8830", "8", "40000", ""},
      // Long and signed long: whole numbers 0 .. 4294967295.
      {"", "0100", "4", "4294967295", ""},
      {"", "0100", "4", "4294967296", "a whole number from 0 to 4294967295"},
      {"", "0100", "9", "1e3", "a whole number from 0 to 4294967295"},
      {"", "0100", "4", "99999999999999999999999", "a whole number from 0 to 4294967295"},
      // Rational and signed rational: n/d pairs.
      {"", "829A", "5", "1/250", ""},
      {"", "829D", "5", "71/10", ""},
      {"", "0002", "5", "35/1,41/1,2317/100", ""},
      {"", "9204", "10", "0/0", ""},
      {"", "829A", "5", "1/250s", "a fraction n/d"},
      {"", "829A", "5", "0.004", "a fraction n/d"},
      {"", "829A", "5", "1/2/3", "a fraction n/d"},
      {"", "829A", "5", "-1/3", "a fraction n/d"},
      // Bytes (and the tags the writer keeps as hex whatever their type): hex pairs.
      {"", "FFE0", "1", "4A46494600", ""},
      {"", "9101", "7", "01020300", ""},
      {"", "FFE0", "1", "4A4", "an even number of hexadecimal digits"},
      {"", "FFE0", "6", "4A 46", "an even number of hexadecimal digits"},
      {"", "A300", "7", "0G", "an even number of hexadecimal digits"},
      // Text: any character (beyond ASCII written as UTF-8), but no zero.
      {"", "010E", "2", "Caf\xC3\xA9 \xE2\x82\xAC", ""},
      {"", "010E", "2", "\xE6\x9D\xB1\xE4\xBA\xAC", ""},
      {"", "010E", "129", "\xE6\x9D\xB1", ""},
      {"", "9000", "7", "0230", ""},
      {"", "9286", "7", "\xE2\x98\x83", ""},
      {"", "010E", "2", std::string("a\0b", 3), "text without zero characters"},
      {"", "9286", "7", "\xE9t\xE9", "text without zero characters"},
      // Dates: the tags with a form of their own.
      {"date-time", "0132", "2", "2024:02:29 23:59:59", ""},
      {"date-time", "9003", "2", "    :  :     :  :  ", ""},
      {"date-time", "9004", "2", "0000:00:00 00:00:00", ""},
      {"date-time", "9003", "2", "2023:02:29 10:00:00", "a date and time \"YYYY:MM:DD HH:MM:SS\""},
      {"date-time", "9003", "2", "2024:13:01 10:00:00", "a date and time \"YYYY:MM:DD HH:MM:SS\""},
      {"date-time", "9003", "2", "2024:06:30 24:00:00", "a date and time \"YYYY:MM:DD HH:MM:SS\""},
      {"date-time", "9003", "2", "2024-06-30 10:00:00", "a date and time \"YYYY:MM:DD HH:MM:SS\""},
      {"date-time", "9003", "2", "2024:06:30", "a date and time \"YYYY:MM:DD HH:MM:SS\""},
      {"date", "001D", "2", "2024:06:30", ""},
      {"date", "001D", "2", "2024:06:31", "a date \"YYYY:MM:DD\""},
      // Without a date format the same tag is an ordinary text.
      {"", "0132", "2", "yesterday", ""},
      // Unicode text and types without value bytes take anything; an empty text always passes.
      {"", "9C9B", "11", "\xE6\x9D\xB1\xE4\xBA\xAC", ""},
      {"", "0131", "12", "anything", ""},
      {"", "0112", "3", "", ""},
      {"date-time", "9003", "2", "", ""},
  };
  for (const CheckCase& c : cases) {
    const std::string form = ExpectedValueForm(c.id, c.d, c.format, c.text);
    SCOPED_TRACE(std::string(c.format) + " " + c.id + " d=" + c.d + " \"" + c.text + "\" -> " + form);
    if (*c.expectedStart == '\0') {
      EXPECT_EQ(form, "");
    } else {
      EXPECT_EQ(form.rfind(c.expectedStart, 0), 0u);
    }
  }
}

TEST(ValueRefusal, namesThePropertyTheTextAndTheFormExpected) {
  EXPECT_EQ(ValueRefusal("Orientation", "six", "a whole number from 0 to 65535"),
            "Orientation: \"six\" is not a value this property can hold.\r\n"
            "Expected a whole number from 0 to 65535.");
}

}  // namespace
}  // namespace tessaly::test
