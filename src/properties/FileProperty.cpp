/*
 * Finds a property by its Exif tag and converts between one Exif text and a list of values.
 * ExifItems and ExifText undo each other except for blanks and empty pieces: " a ;; b" becomes "a"
 * and "b", which join to "a;b".
 */
#include "properties/FileProperty.h"

namespace tessaly {

const FileProperty* FilePropertyOfTag(std::uint16_t tag) {
  for (const FileProperty& p : kFileProperties) {
    // Only the first tag counts: 9C9D, Artist's second, finds nothing.
    if (p.exifTags[0] == tag) return &p;
  }
  return nullptr;
}

std::vector<std::string> ExifItems(const FileProperty& property, std::string_view text) {
  if (!property.listed) return text.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(text)};
  std::vector<std::string> items;
  std::size_t from = 0;
  // from may equal the size, for an empty last piece; the step to size + 1 ends the loop.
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
  if (!property.listed) return items.empty() ? std::string() : items.front();
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ';';
    text += item;
  }
  return text;
}

}  // namespace tessaly
