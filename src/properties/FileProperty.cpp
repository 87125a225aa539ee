/*
 * Looks up a property by its Exif tag and converts its values between the forms its copies use.
 * Listed properties go from one text with ";" to separate items and back. A rating goes from stars
 * to a percentage and back, through a check that the text is a whole number in range; a text that
 * fails it gives no value.
 */
#include "properties/FileProperty.h"

#include <charconv>

namespace tessaly {

// A second tag does not match: 0x013B finds Artist, 0x9C9D gives nullptr. The pointer leads into
// the constant table, so it stays valid.
const FileProperty* FilePropertyOfTag(std::uint16_t tag) {
  for (const FileProperty& p : kFileProperties) {
    if (p.exifTags[0] == tag) return &p;
  }
  return nullptr;
}

std::vector<std::string> ExifItems(const FileProperty& property, std::string_view text) {
  if (!property.listed) return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(text)};
  std::vector<std::string> items;
  std::size_t from = 0;
  // The <= lets a text that ends in ";" have one more pass, whose empty piece is dropped like any
  // blank one: " a ;; b;" gives "a" and "b".
  while (from <= text.size()) {
    std::size_t end = text.find(';', from);
    if (end == std::string_view::npos) end = text.size();
    std::string_view item = text.substr(from, end - from);
    const std::size_t first = item.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos) {
      const std::size_t last = item.find_last_not_of(" \t\r\n");
      items.emplace_back(item.substr(first, last - first + 1));
    }
    from = end + 1;
  }
  return items;
}

std::string ExifText(const FileProperty& property, const std::vector<std::string>& items) {
  // An unlisted property has one value, so items after the first are left out.
  if (!property.listed) return items.empty() ? std::string() : items.front();
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ';';
    text += item;
  }
  return text;
}

namespace {

// A whole number written alone, blanks around it allowed.
std::optional<int> Number(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits must reach the end: "3.5" stops at the point and gives none. A minus sign is accepted
  // here, and the range checks of the callers turn the number down.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> RatingPercentOf(int stars) {
  static constexpr int kPercent[] = {0, 1, 25, 50, 75, 99};
  if (stars < 0 || stars > 5) return std::nullopt;
  return kPercent[stars];
}

std::optional<int> RatingOfPercent(int percent) {
  if (percent < 0 || percent > 100) return std::nullopt;
  if (percent == 0) return 0;
  // Halfway between the percentages of two neighbouring stars.
  static constexpr int kLeast[] = {1, 13, 38, 63, 88};
  // Each threshold reached adds a star: 40 reaches 1, 13 and 38, which makes 3.
  int stars = 0;
  for (int least : kLeast) stars += percent >= least ? 1 : 0;
  return stars;
}

std::optional<std::string> SecondTagText(const FileProperty& property, std::string_view first) {
  if (property.secondTag == SecondTag::SameText) return std::string(first);
  const std::optional<int> stars = Number(first);
  const std::optional<int> percent = stars ? RatingPercentOf(*stars) : std::nullopt;
  if (!percent) return std::nullopt;
  return std::to_string(*percent);
}

// A percentage between the steps does not survive a round trip: "60" becomes "3", and
// SecondTagText turns that into "50".
std::optional<std::string> FirstTagText(const FileProperty& property, std::string_view second) {
  if (property.secondTag == SecondTag::SameText) return std::string(second);
  const std::optional<int> percent = Number(second);
  const std::optional<int> stars = percent ? RatingOfPercent(*percent) : std::nullopt;
  if (!stars) return std::nullopt;
  return std::to_string(*stars);
}

}  // namespace tessaly
