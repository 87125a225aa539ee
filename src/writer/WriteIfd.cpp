#include "writer/WriteIfd.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/ExifTags.h"
#include "writer/ElementWalk.h"
#include "writer/EntryValue.h"
#include "writer/ValueText.h"

namespace tessaly {

namespace {

std::optional<std::int64_t> Number(JpegWriter& writer, std::string_view item) {
  std::optional<std::int64_t> value = ParseNumber(item);
  if (!value) writer.fail(kFailureTypeMismatch, "Type mismatch: '" + std::string(item) + "' is no number");
  return value;
}

// Each item through write; false at the first item that is no number.
template <typename Write>
bool WriteItems(JpegWriter& writer, std::string_view text, Write write) {
  for (std::string_view item : SplitItems(text)) {
    std::optional<std::int64_t> value = Number(writer, item);
    if (!value) return false;
    write(*value);
  }
  return true;
}

bool WriteRational(JpegWriter& writer, std::string_view item) {
  std::vector<std::string_view> parts = SplitItems(item, '/');
  std::optional<std::int64_t> numerator = Number(writer, parts.empty() ? std::string_view() : parts[0]);
  if (!numerator) return false;
  writer.WriteLong(*numerator);
  if (parts.size() < 2) {
    writer.fail(kFailureTypeMismatch, "Type mismatch: '" + std::string(item) + "' is no numerator/denominator");
    return false;
  }
  std::optional<std::int64_t> denominator = Number(writer, parts[1]);
  if (!denominator) return false;
  writer.WriteLong(*denominator);
  return true;
}

// The integer of "0" followed by the attribute, so that a missing one counts as 0.
std::int64_t AttributeNumber(JpegWriter& writer, const IfdLayout& layout, XmlNode element, const char* name) {
  return Number(writer, "0" + layout.attribute(element, name)).value_or(0);
}

// The field type written: FieldType's, or UNDEFINED for a hex value (d 1)
// that the old file held, bytes unchanged, as UNDEFINED.
std::int64_t WrittenType(const std::string& directoryName, std::uint16_t tag, std::int64_t type, XmlNode entry,
                         const OldExifBlock* old) {
  const std::int64_t written = FieldType(directoryName, tag, type);
  if (written != 1 || type != 1) return written;
  const OldEntry* found = FindOldEntry(old, directoryName, tag);
  if (found == nullptr || found->type() != TiffType::Undefined) return written;
  return found->value == HexTextBytes(entry.text()) ? 7 : written;
}

// The value bytes of an entry that keeps its old FLOAT or DOUBLE value, in the
// order of the block written: each number turned around when the old block
// had the other order.
std::string KeptNumberBytes(const OldEntry& kept, bool oldBigEndian, bool bigEndian) {
  std::string bytes = kept.value;
  if (oldBigEndian == bigEndian) return bytes;
  const std::size_t itemSize = TiffItemSize(kept.type());
  for (std::size_t at = 0; at + itemSize <= bytes.size(); at += itemSize) {
    std::reverse(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 bytes.begin() + static_cast<std::ptrdiff_t>(at + itemSize));
  }
  return bytes;
}

}  // namespace

std::string IfdLayout::valueText(XmlNode entry) const {
  std::optional<std::string> own = text(entry);
  return own ? *own : EntryValueText(entry);
}

std::string IfdLayout::plainText(XmlNode entry) const {
  std::optional<std::string> own = text(entry);
  return own ? *own : entry.text();
}

void WriteWordPadding(JpegWriter& writer, std::uint64_t size) {
  if (size & 1) writer.writeBytes(std::string_view("\0", 1));
}

void WriteIfdValue(JpegWriter& writer, std::string_view text, std::string_view d, std::string_view id) {
  FailureScope scope(writer);
  switch (ClassifyEntry(id, d)) {
    case ValueKind::Bytes:
    case ValueKind::SpecialHex:
      writer.WriteHexString(text);
      break;
    case ValueKind::Ascii:
      writer.WriteString(text, false);
      break;
    case ValueKind::UndefinedText:
      writer.WriteTextBytes(AnsiBytes(text));
      break;
    case ValueKind::Short: {
      std::size_t items = SplitItems(text).size();
      if (!WriteItems(writer, text, [&](std::int64_t v) { writer.WriteInteger(v); })) return;
      if (items == 1 && !scope.failed()) writer.WriteInteger(0);
      break;
    }
    case ValueKind::Long:
    case ValueKind::MakerNote:
      WriteItems(writer, text, [&](std::int64_t v) { writer.WriteLong(v); });
      break;
    case ValueKind::Rational:
      for (std::string_view item : SplitItems(text)) {
        if (!WriteRational(writer, item)) return;
      }
      break;
    case ValueKind::Unicode: {
      // Windows writes its file properties as UTF-16 little-endian whatever the
      // order of the block.
      const bool order = writer.IntelOrder;
      writer.IntelOrder = true;
      writer.WriteString(text, true);
      writer.IntelOrder = order;
      break;
    }
    case ValueKind::Raw:
    case ValueKind::Float:
    case ValueKind::Double:
    case ValueKind::Other:
      break;
  }
}

void WriteIfd(JpegWriter& writer, XmlNode directory, const OldExifBlock* old, const IfdLayout& layout) {
  // Only failures of this directory stop it and are reported here; one that an
  // earlier directory had does not make every later one report as well.
  FailureScope scope(writer);
  std::vector<DirectoryEntry> entries = DirectoryEntries(directory);
  std::int64_t link = AttributeNumber(writer, layout, directory, "lo");
  writer.WriteInteger(static_cast<std::int64_t>(entries.size()));

  auto checkpoint = [&](const std::string& d, const std::string& text) {
    if (!scope.failed()) return true;
    writer.report("Data format " + d + " error:" + text);
    return false;
  };

  // The values that go to the data area, with their types, in entry order.
  struct Deferred {
    XmlNode entry;
    const std::string* id;
    std::string d;
    const OldEntry* kept;
  };
  // The value bytes of an entry: its text's, or those it keeps from the old file.
  auto writeValue = [&](XmlNode entry, const OldEntry* kept, std::string_view d, std::string_view id) {
    if (kept) {
      writer.writeBytes(KeptNumberBytes(*kept, old->bigEndian, !writer.IntelOrder));
    } else {
      WriteIfdValue(writer, layout.valueText(entry), d, id);
    }
  };
  std::vector<Deferred> deferred;
  std::string directoryName = directory.nodeName();
  for (const DirectoryEntry& item : entries) {
    XmlNode entry = item.entry;
    writer.WriteInteger(item.tag);
    std::string d = entry.getAttribute("d");
    std::int64_t type = Number(writer, d).value_or(0);
    std::int64_t count = AttributeNumber(writer, layout, entry, "l");
    std::int64_t offset = AttributeNumber(writer, layout, entry, "o");
    const OldEntry* kept = KeptNumberEntry(entry, old);
    writer.WriteInteger(kept ? TiffTypeNumber(kept->type())
                             : WrittenType(directoryName, static_cast<std::uint16_t>(item.tag), type, entry, old));
    if (ClassifyEntry(item.id, d) == ValueKind::Raw) {
      // Count and value field exactly as they were; an entry without them
      // (made in the program) has count 0 and an empty value field.
      const std::string text = layout.plainText(entry);
      std::optional<std::string> raw = RawEntryBytes(text);
      writer.writeBytes(raw ? *raw : std::string(8, '\0'));
      if (!checkpoint(d, text)) return;
      continue;
    }
    writer.WriteLong(count);
    if (layout.attribute(entry, "s") == "1") {
      std::string text = layout.plainText(entry);
      std::uint64_t start = writer.bytesWritten();
      writeValue(entry, kept, d, item.id);
      std::uint64_t used = writer.bytesWritten() - start;
      if (used < 4) writer.writeBytes(std::string(4 - used, '\0'));
      if (!checkpoint(d, text)) return;
    } else {
      writer.WriteLong(offset);
      deferred.push_back({entry, &item.id, std::move(d), kept});
    }
  }
  writer.WriteLong(link);

  for (const Deferred& value : deferred) {
    std::string text = layout.plainText(value.entry);
    std::uint64_t start = writer.bytesWritten();
    writeValue(value.entry, value.kept, value.d, *value.id);
    if (!checkpoint(value.d, text)) return;
    // A text that keeps the larger count it had is followed by zero bytes up to it.
    const std::uint64_t size = static_cast<std::uint64_t>(std::max<std::int64_t>(
        0, DataSize(EntryKind(value.entry, old), AttributeNumber(writer, layout, value.entry, "l"))));
    const std::uint64_t used = writer.bytesWritten() - start;
    if (used < size) writer.writeBytes(std::string(static_cast<std::size_t>(size - used), '\0'));
    WriteWordPadding(writer, std::max(used, size));
  }
}

}  // namespace tessaly
