#pragma once
// The conditions of find --where on a photo's property values:
//   NAME            the file has the property (GPSLatitude: "has a position")
//   NAME=VALUE      equal: the readable or the stored value, letter case ignored,
//   NAME!=VALUE     or the same number or date (VALUE as set takes it)
//   NAME<VALUE  NAME<=VALUE  NAME>VALUE  NAME>=VALUE
//                  ordered: dates as dates (2020-01-01 is its midnight),
//                  else numbers (the first item of the stored value)
//   NAME~REGEX      the readable value holds a match, letter case ignored
// NAME is a property's name as everywhere (a plain name means the main image).
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "common/Dom.h"

namespace tessaly {

struct WhereCondition {
  enum class Op { Has, Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Match };
  std::string name;
  XmlNode definition;
  Op op = Op::Has;
  std::string value;
  std::optional<std::regex> pattern;
};

// The condition, or none with why in error (a name that matches no single
// property, a regular expression that does not compile, an ordering against
// a value that is no number or date).
std::optional<WhereCondition> ParseWhere(std::string_view text, const XmlDocument& definitions, std::string& error);

bool Matches(const XmlDocument& doc, const WhereCondition& condition);

}  // namespace tessaly
