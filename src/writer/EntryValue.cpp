#include "writer/EntryValue.h"

#include <algorithm>
#include <string>

#include "common/Cp1252.h"
#include "common/ExifTags.h"
#include "common/Hex.h"
#include "common/TextEncoding.h"
#include "writer/ValueText.h"

namespace tessaly {

std::int64_t FieldType(std::string_view directory, std::uint16_t tag, std::int64_t type) {
  if (type == 11) return 1;
  if (type != 1) return type;
  // The reader keeps the values of UNDEFINED tags as hex with d "1" when the
  // text form would alter them.
  const std::optional<ExifDirectory> where = DirectoryOfElement(directory);
  if (where && (TagTraits(*where, tag) & kUndefined) != 0) return 7;
  return type;
}

ValueKind ClassifyEntry(std::string_view id, std::string_view d) {
  const std::uint16_t traits = TagTraits(TagOfId(id).value_or(0));
  if (traits & kMakerNote) return ValueKind::MakerNote;
  if (traits & kKeptAsHex) return ValueKind::SpecialHex;
  if (d == "1" || d == "6") return ValueKind::Bytes;
  if (d == "2" || d == "129") return ValueKind::Ascii;
  if (d == "3" || d == "8") return ValueKind::Short;
  if (d == "4" || d == "9") return ValueKind::Long;
  if (d == "5" || d == "10") return ValueKind::Rational;
  if (d == "7") return ValueKind::UndefinedText;
  if (d == "11") return ValueKind::Unicode;
  const std::optional<std::int64_t> type = ParseNumber(d);
  if (type && (*type == 0 || *type > 12)) return ValueKind::Raw;
  return ValueKind::Other;
}

const OldEntry* KeptNumberEntry(XmlNode entry, const OldExifBlock* old) {
  if (old == nullptr) return nullptr;
  const std::string d = entry.getAttribute("d");
  if (d != "11" && d != "12") return nullptr;
  // The tag rows win here too: a maker note or a value kept as hex is never a number.
  const std::string id = entry.getAttribute("id");
  const ValueKind kind = ClassifyEntry(id, d);
  if ((kind != ValueKind::Unicode && kind != ValueKind::Other) || !entry.text().empty()) return nullptr;
  const std::optional<std::uint16_t> tag = TagOfId(id);
  const OldEntry* found = tag ? FindOldEntry(old, entry.parentNode().nodeName(), *tag) : nullptr;
  if (found == nullptr || (found->type() != TiffType::Float && found->type() != TiffType::Double)) return nullptr;
  // A value that ran past the end of the old block is not there to keep.
  return found->valueInBlock() ? found : nullptr;
}

ValueKind EntryKind(XmlNode entry, const OldExifBlock* old) {
  if (const OldEntry* kept = KeptNumberEntry(entry, old)) {
    return kept->type() == TiffType::Float ? ValueKind::Float : ValueKind::Double;
  }
  return ClassifyEntry(entry.getAttribute("id"), entry.getAttribute("d"));
}

std::string EntryValueText(XmlNode entry) {
  std::string text = entry.text();
  const ValueKind kind = ClassifyEntry(entry.getAttribute("id"), entry.getAttribute("d"));
  if (kind == ValueKind::Ascii || kind == ValueKind::UndefinedText) return cp1252::bytesToUtf8(TextBytes(entry, text));
  if (kind == ValueKind::Unicode && !HoldsUnicodeText(entry)) return cp1252::withoutStandIns(text);
  return text;
}

std::optional<std::string> RawEntryBytes(std::string_view text) {
  if (text.size() != 16 || !IsHexText(text)) {
    return std::nullopt;
  }
  return HexTextBytes(text);
}

bool IsOneByteTag(std::string_view id) { return (TagTraits(TagOfId(id).value_or(0)) & kOneByte) != 0; }

EntrySize SizeEntry(ValueKind kind, std::string_view text, std::int64_t makerNoteBytes, bool oneByteTag) {
  auto fits = [](std::int64_t count, std::int64_t limit) { return EntrySize{count, count <= limit}; };
  auto length = [&] { return static_cast<std::int64_t>(CharCount(text)); };
  auto items = [&] { return static_cast<std::int64_t>(SplitItems(text).size()); };
  switch (kind) {
    case ValueKind::MakerNote:
      return EntrySize{makerNoteBytes, true};
    case ValueKind::SpecialHex:
      // A longer value (a CFA pattern, say) with all its bytes in the data
      // area; a shorter one (FileSource of count 1) with its own count.
      if (CharCount(text) != 8) return fits(static_cast<std::int64_t>(HexByteCount(text)), 4);
      // The reader keeps the four bytes of the value field; FileSource and
      // SceneType are one byte, and a count of 4 would make their padding part
      // of the value ("Digital Camera" would read as another source).
      if (oneByteTag) {
        std::string bytes = HexTextBytes(text);
        if (bytes.find_first_not_of('\0', 1) == std::string::npos) return EntrySize{1, true};
      }
      return EntrySize{4, true};
    case ValueKind::Bytes:
      return fits(static_cast<std::int64_t>(HexByteCount(text)), 4);
    case ValueKind::Ascii:
      // The characters and their zero byte; a short text still fills the
      // value field with zeros, but its count stays that of the text.
      return fits(length() + 1, 4);
    case ValueKind::Short:
      return fits(items(), 2);
    case ValueKind::Long:
      return fits(items(), 1);
    case ValueKind::Rational:
      return EntrySize{items(), false};
    case ValueKind::UndefinedText:
      // UNDEFINED bytes carry no terminator: ExifVersion 0230 stays four bytes.
      // An empty value (all zero bytes in the file) keeps one zero byte.
      return fits(std::max<std::int64_t>(length(), 1), 4);
    case ValueKind::Unicode:
      return fits((static_cast<std::int64_t>(Utf16Units(text).size()) + 1) * 2, 4);
    case ValueKind::Raw:
    case ValueKind::Float:
    case ValueKind::Double:
      // The count comes with the raw bytes, or with the old entry whose value
      // the entry keeps (KeptNumberEntry), never with the text.
      return EntrySize{0, true};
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
    case ValueKind::Float:
      return 4 * count;
    case ValueKind::Rational:
    case ValueKind::Double:
      return 8 * count;
    case ValueKind::MakerNote:
    case ValueKind::Raw:
    case ValueKind::Other:
      return 0;
    default:
      return count;
  }
}

}  // namespace tessaly
