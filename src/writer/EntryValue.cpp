#include "writer/EntryValue.h"

#include <algorithm>

#include "writer/ValueText.h"

namespace tessaly {

ValueKind ClassifyEntry(std::string_view id, std::string_view d) {
  if (id == "927C") return ValueKind::MakerNote;
  if (id == "9101" || id == "A300" || id == "A301" || id == "A302") return ValueKind::SpecialHex;
  if (d == "1" || d == "6") return ValueKind::Bytes;
  if (d == "2") return ValueKind::Ascii;
  if (d == "3" || d == "8") return ValueKind::Short;
  if (d == "4" || d == "9") return ValueKind::Long;
  if (d == "5" || d == "10") return ValueKind::Rational;
  if (d == "7") return ValueKind::UndefinedText;
  if (d == "11") return ValueKind::Unicode;
  return ValueKind::Other;
}

EntrySize SizeEntry(ValueKind kind, std::string_view text, std::int64_t makerNoteBytes) {
  auto fits = [](std::int64_t count, std::int64_t limit) { return EntrySize{count, count <= limit}; };
  auto length = [&] { return static_cast<std::int64_t>(CharCount(text)); };
  auto items = [&] { return static_cast<std::int64_t>(SplitItems(text).size()); };
  switch (kind) {
    case ValueKind::MakerNote:
      return EntrySize{makerNoteBytes, true};
    case ValueKind::SpecialHex:
      // Four bytes inline as the reader keeps them; a longer value (a CFA
      // pattern, say) with all its bytes in the data area.
      if (CharCount(text) <= 8) return EntrySize{4, true};
      return fits(static_cast<std::int64_t>(HexByteCount(text)), 4);
    case ValueKind::Bytes:
      return fits(static_cast<std::int64_t>(HexByteCount(text)), 4);
    case ValueKind::Ascii:
      return fits(std::max<std::int64_t>(length(), 3) + 1, 4);
    case ValueKind::Short:
      return fits(items(), 2);
    case ValueKind::Long:
      return fits(items(), 1);
    case ValueKind::Rational:
      return EntrySize{items(), false};
    case ValueKind::UndefinedText:
      return fits(length() + 1, 4);
    case ValueKind::Unicode:
      return fits((static_cast<std::int64_t>(Utf16Units(text).size()) + 1) * 2, 4);
    case ValueKind::Other:
      break;
  }
  // No value bytes of its own: the value field stays zero.
  return EntrySize{length(), true};
}

std::int64_t DataSize(ValueKind kind, std::int64_t count) {
  switch (kind) {
    case ValueKind::Short:
      return 2 * count;
    case ValueKind::Long:
      return 4 * count;
    case ValueKind::Rational:
      return 8 * count;
    case ValueKind::MakerNote:
    case ValueKind::Other:
      return 0;
    default:
      return count;
  }
}

}  // namespace tessaly
