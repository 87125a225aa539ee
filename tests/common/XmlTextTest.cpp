// Which texts a document can hold: the characters XML allows, as UTF-8, in
// short texts and in long ones, wherever in them a wrong one stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/XmlLibrary.h"

namespace tessaly {
namespace {

TEST(XmlText, TheCharactersXmlAllowsAsUtf8) {
  struct Case {
    std::string text;
    bool holdable;
  };
  const std::vector<Case> cases = {
      {"", true},
      {"plain ~ text\t\r\n\x7F", true},
      {"\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x98\x80", true},
      {"\xEF\xBF\xBD", true},  // U+FFFD
      {std::string(1, '\0'), false},
      {"\x01", false},
      {"\x1F", false},
      {"\x80", false},
      {"\xC3", false},         // cut short
      {"\xC0\xAF", false},     // overlong
      {"\xED\xA0\x80", false}, // a surrogate
      {"\xEF\xBF\xBE", false}, // U+FFFE
      {"\xEF\xBF\xBF", false}, // U+FFFF
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(xmllib::isXmlText(c.text), c.holdable) << c.text;
}

TEST(XmlText, LongTextsFailOnAWrongCharacterAnywhere) {
  const std::string plain = std::string(70, 'a') + "\t\r\n" + std::string(60, '7') + "~ ";
  ASSERT_TRUE(xmllib::isXmlText(plain));
  for (std::size_t at = 0; at < plain.size(); ++at) {
    for (const std::string& wrong : {std::string(1, '\0'), std::string("\x1B"), std::string("\xEF\xBF\xBE"),
                                      std::string("\xC3")}) {
      const std::string text = plain.substr(0, at) + wrong + plain.substr(at);
      EXPECT_FALSE(xmllib::isXmlText(text)) << at;
    }
    // A character of several bytes anywhere is held.
    EXPECT_TRUE(xmllib::isXmlText(plain.substr(0, at) + "\xE2\x80\x93" + plain.substr(at))) << at;
  }
}

}  // namespace
}  // namespace tessaly
