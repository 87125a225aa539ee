/*
 * Parses one condition on a property and then tests photo documents against it. ParseWhere splits
 * the text at its operator, ties the name to exactly one definition and rejects a bad pattern or
 * ordering value, so Matches has no errors to report and may use the pattern unchecked. Matches
 * follows the definition to the document's element and compares both its readable and its stored
 * text with the value. StoredOf brings that value into stored form first, in both steps.
 */
#include "actions/WhereFilter.h"

#include <cctype>
#include <cstdlib>

#include "actions/ReadableValue.h"
#include "actions/TagNames.h"
#include "actions/WrittenValue.h"
#include "common/NodeAccess.h"

namespace tessaly {

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// A date and time as "YYYY:MM:DD HH:MM:SS", from a stored or a written one; a
// date alone is its midnight.
std::optional<std::string> DateKey(std::string_view text) {
  // No text passes both tests, since a date with a time needs at least 16 characters and a date
  // alone exactly 10. Either way the key has a fixed width with the largest unit first, so
  // comparing keys as text puts them in time order.
  if (std::optional<std::string> stored = DateTimeStored(text)) return stored;
  if (std::optional<std::string> date = DateStored(text)) return *date + " 00:00:00";
  return std::nullopt;
}

std::optional<double> Number(std::string_view text) {
  if (text.empty() || text.size() > 40) return std::nullopt;
  // strtod needs a terminating zero, which a string_view need not have.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (end == copy.c_str()) return std::nullopt;
  // A fraction such as 1/250.
  if (*end == '/') {
    // Moves end past the denominator, so the check below covers the whole text: "1/250" gives
    // 0.004, while "1/250s" and "1/" give none.
    const double denominator = std::strtod(end + 1, &end);
    if (denominator == 0) return std::nullopt;
    return *end == '\0' ? std::optional(value / denominator) : std::nullopt;
  }
  return *end == '\0' ? std::optional(value) : std::nullopt;
}

// The number of a property's value: its stored numbers' first, else its
// stored text read as a number.
std::optional<double> ValueNumber(XmlNode element) {
  if (std::optional<std::vector<double>> numbers = StoredNumbers(element.text(), element.getAttribute("d"))) {
    return numbers->front();
  }
  return Number(element.text());
}

int Compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

std::optional<WhereCondition> ParseWhere(std::string_view text, const XmlDocument& definitions, std::string& error) {
  // The two-character symbols come before "<" and ">", otherwise "<=5" would be read as "<" with
  // the value "=5".
  static constexpr std::pair<std::string_view, WhereCondition::Op> kOps[] = {
      {"!=", WhereCondition::Op::NotEqual}, {"<=", WhereCondition::Op::LessEqual},
      {">=", WhereCondition::Op::GreaterEqual}, {"=", WhereCondition::Op::Equal},
      {"<", WhereCondition::Op::Less},      {">", WhereCondition::Op::Greater},
      {"~", WhereCondition::Op::Match}};
  WhereCondition condition;
  // The first of these characters ends the name, so the value may hold more of them: "Title~a=b"
  // looks for "a=b" in Title. Without one the whole text is the name and the operator stays Has.
  const std::size_t at = text.find_first_of("!=<>~");
  condition.name = std::string(text.substr(0, at));
  if (at != std::string_view::npos) {
    for (const auto& [symbol, op] : kOps) {
      if (text.substr(at, symbol.size()) == symbol) {
        condition.op = op;
        condition.value = std::string(text.substr(at + symbol.size()));
        break;
      }
    }
    // Still Has here means a "!" without "=" after it, the one character of the set that is no
    // operator alone.
    if (condition.op == WhereCondition::Op::Has) {
      error = "'" + std::string(text) + "' is not a condition; expected NAME, NAME=VALUE, NAME<VALUE or NAME~REGEX";
      return std::nullopt;
    }
  }
  const std::vector<XmlNode> found = FindTagDefinitions(definitions, condition.name);
  if (found.size() != 1) {
    error = found.empty() ? "no property is named '" + condition.name + "'"
                          : "'" + condition.name + "' names a property in several directories; give one of them";
    return std::nullopt;
  }
  condition.definition = found.front();
  using Op = WhereCondition::Op;
  if (condition.op == Op::Match) {
    try {
      // Compiled once here and reused for each document tested.
      condition.pattern.emplace(condition.value, std::regex::ECMAScript | std::regex::icase);
    } catch (const std::regex_error& e) {
      error = "'" + condition.value + "' is not a regular expression: " + e.what();
      return std::nullopt;
    }
  }
  const bool ordered = condition.op == Op::Less || condition.op == Op::LessEqual || condition.op == Op::Greater ||
                       condition.op == Op::GreaterEqual;
  // The converted value is tried as well as the typed one: for an f-number "f/2.8" is no number,
  // but its stored form 28/10 is.
  if (ordered && !DateKey(condition.value) && !Number(StoredOf(condition.value, condition.definition).value_or(condition.value))) {
    error = "'" + condition.value + "' is neither a number nor a date to compare " + condition.name + " with";
    return std::nullopt;
  }
  return condition;
}

bool Matches(const XmlDocument& doc, const WhereCondition& condition) {
  using Op = WhereCondition::Op;
  XmlNode element = SelectNodePath(doc, condition.definition);
  // A photo without the property satisfies only NotEqual.
  if (!element) return condition.op == Op::NotEqual;
  if (condition.op == Op::Has) return true;
  const std::string readable = ReadableOf(element, condition.definition).text;
  if (condition.op == Op::Match) return std::regex_search(readable, *condition.pattern);
  const std::string stored = element.text();
  const std::string written = StoredOf(condition.value, condition.definition).value_or(condition.value);
  // A date compares as a date, else as a number, else as text.
  std::optional<int> order;
  // Both sides must be dates; if one is not, the comparison falls back to numbers.
  const std::optional<std::string> dateA = DateKey(stored), dateB = DateKey(condition.value);
  if (dateA && dateB) {
    order = dateA->compare(*dateB) < 0 ? -1 : dateA->compare(*dateB) > 0 ? 1 : 0;
  } else if (const std::optional<double> a = ValueNumber(element), b = Number(written); a && b) {
    order = Compare(*a, *b);
  }
  switch (condition.op) {
    case Op::Equal:
    case Op::NotEqual: {
      // One agreeing form is enough for equality, and NotEqual is the exact opposite of that
      // result.
      const bool equal = (order && *order == 0) || SameLetters(readable, condition.value) ||
                         SameLetters(stored, condition.value) || stored == written;
      return equal == (condition.op == Op::Equal);
    }
    case Op::Less:
      // Without an order, as between a word and a number, all four ordering operators are false.
      return order && *order < 0;
    case Op::LessEqual:
      return order && *order <= 0;
    case Op::Greater:
      return order && *order > 0;
    case Op::GreaterEqual:
      return order && *order >= 0;
    default:
      return false;
  }
}

}  // namespace tessaly
