#include "writer/CompactPlan.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ExifTags.h"
#include "common/NodeAccess.h"
#include "writer/ElementWalk.h"
#include "writer/EntryValue.h"
#include "writer/ValueText.h"
#include "writer/WriteIfd.h"
#include "writer/WriteOutput.h"

namespace tessaly {

namespace {

// A pointer entry whose new text would size differently from its old one (a
// strip-offsets entry that listed several strips, say) needs the layout done
// again; two passes settle every case the reader produces.
constexpr int kLayoutPasses = 4;

// The layout texts decided so far, over the document's own: what the
// directories are written with and what the document receives after the save.
class PendingLayout final : public IfdLayout {
 public:
  std::string attribute(XmlNode node, const char* name) const override {
    const LayoutText* set = find(node, name);
    return set ? set->value : node.getAttribute(name);
  }
  std::optional<std::string> text(XmlNode entry) const override {
    const LayoutText* set = find(entry, "");
    return set ? std::optional<std::string>(set->value) : std::nullopt;
  }
  std::int64_t number(XmlNode node, const char* name) const {
    return ParseNumber("0" + attribute(node, name)).value_or(0);
  }
  // Sets an attribute, or the entry's text when name is ""; a missing node is
  // the failure the document would give.
  void set(JpegWriter& writer, XmlNode node, const std::string& name, std::string value) {
    if (!node) {
      writer.fail(kFailureNoNode, kNoNodeText);
      return;
    }
    const auto [at, added] = index_.try_emplace({node.raw(), name}, texts_.size());
    if (added) {
      texts_.push_back({node, name, std::move(value)});
    } else {
      texts_[at->second].value = std::move(value);
    }
  }
  const std::vector<LayoutText>& texts() const { return texts_; }

 private:
  const LayoutText* find(XmlNode node, const std::string& name) const {
    const auto at = index_.find({node.raw(), name});
    return at == index_.end() ? nullptr : &texts_[at->second];
  }

  std::map<std::pair<const void*, std::string>, std::size_t> index_;
  std::vector<LayoutText> texts_;  // in the order first set
};

// The parts of one Exif element, found once: its directory elements by
// kExifDirectories, the maker note and the thumbnail.
struct ExifParts {
  explicit ExifParts(XmlNode e) : exif(e) {
    for (const ExifDirectoryRow& row : kExifDirectories) {
      directories[Index(row.directory)] = row.directory == ExifDirectory::Ifd0 ? e : ChildElement(e, row.element);
    }
    make = ChildElement(directory(ExifDirectory::Exif), kMakerNoteElement);
    thum = ChildElement(directory(ExifDirectory::Ifd1), kThumbnailElement);
    makeHex = make ? make.text() : std::string();
    thumHex = thum ? thum.text() : std::string();
    makeBytes = static_cast<std::int64_t>(HexByteCount(makeHex));
    thumBytes = static_cast<std::int64_t>(HexByteCount(thumHex));
  }
  static std::size_t Index(ExifDirectory d) { return static_cast<std::size_t>(d); }
  XmlNode directory(ExifDirectory d) const { return directories[Index(d)]; }
  XmlNode entry(ExifDirectory d, std::uint16_t tag) const { return EntryChild(directory(d), TagId(tag)); }

  XmlNode exif;
  std::array<XmlNode, std::size(kExifDirectories)> directories;
  XmlNode make, thum;
  // The maker note and the thumbnail are the longest texts; they are read once.
  std::string makeHex;
  std::string thumHex;
  std::int64_t makeBytes = 0;
  std::int64_t thumBytes = 0;
};

// The directories a pointer entry links, in table order (IFDE, IFDI, IFDG).
bool LinkedByPointer(const ExifDirectoryRow& row) { return row.pointerTag != 0; }

// Offsets of the TIFF block the layout leaves alone: a maker note or a
// thumbnail kept at its old place, and the bytes of the old block that nothing
// claimed, each with what goes there (and zero bytes after that to its end).
struct Reserved {
  std::int64_t start = 0;
  std::int64_t end = 0;
  std::string_view bytes;  // raw bytes, or hex when hex
  bool hex = false;
};

class TiffSpace {
 public:
  void reserve(Reserved range) {
    if (range.end > range.start) reserved_.push_back(range);
  }
  // The first even offset from from on where n bytes meet no reserved range.
  std::int64_t place(std::int64_t from, std::int64_t n) const {
    std::int64_t at = WordAligned(from);
    for (bool moved = true; moved;) {
      moved = false;
      for (const Reserved& range : reserved_) {
        if (at < range.end && at + n > range.start) {
          at = WordAligned(range.end);
          moved = true;
        }
      }
    }
    return at;
  }
  std::int64_t end() const {
    std::int64_t end = 0;
    for (const Reserved& range : reserved_) end = std::max(end, range.end);
    return end;
  }
  const std::vector<Reserved>& reserved() const { return reserved_; }

 private:
  std::vector<Reserved> reserved_;
};

// The bytes a directory and its data area take (as CalcIfdOffsets lays them out).
std::int64_t DirectorySize(const PendingLayout& layout, XmlNode directory, const OldExifBlock* old) {
  std::vector<DirectoryEntry> entries = DirectoryEntries(directory);
  std::int64_t size = 12 * static_cast<std::int64_t>(entries.size()) + 6;
  for (const DirectoryEntry& item : entries) {
    if (layout.attribute(item.entry, "s") != "0") continue;
    size += WordAligned(DataSize(EntryKind(item.entry, old), layout.number(item.entry, "l")));
  }
  return size;
}

// A directory is 12 bytes per entry and 6 more, and each value's room is
// word-aligned, so a directory that starts on a word boundary ends on one: from
// the TIFF header's 8 bytes on, every directory and value offset is even.
// Gives the directory and its out-of-line values their offsets, starting at
// offset, and moves offset past them.
void CalcIfdOffsets(JpegWriter& writer, PendingLayout& layout, std::int64_t& offset, XmlNode directory,
                    const OldExifBlock* old) {
  layout.set(writer, directory, "o", std::to_string(offset));
  std::vector<DirectoryEntry> entries = DirectoryEntries(directory);
  offset += 12 * static_cast<std::int64_t>(entries.size()) + 6;
  for (const DirectoryEntry& item : entries) {
    XmlNode entry = item.entry;
    if (layout.attribute(entry, "s") != "0") continue;
    layout.set(writer, entry, "o", std::to_string(offset));
    offset += WordAligned(DataSize(EntryKind(entry, old), layout.number(entry, "l")));
  }
  if (writer.failed()) writer.report("Exif Offset Calculation failed");
}

// Where the maker note stays: the offset the reader recorded in its entry,
// when the note can stay there. Most maker notes hold offsets counted from
// the TIFF header, so moving one breaks them. A new maker note (placeholder
// "9999") or one that would not fit in the segment where it was is placed
// like any other part.
std::optional<std::int64_t> KeptMakerNoteOffset(const ExifParts& parts, XmlNode makerNote) {
  if (!parts.make || !makerNote) return std::nullopt;
  const std::optional<std::int64_t> offset = ParseNumber(makerNote.text());
  if (!offset || *offset == 9999 || *offset < 8 || *offset + parts.makeBytes > kMaxExifTiffSize) return std::nullopt;
  return offset;
}

// Where the thumbnail stays: its old offset, when the maker note stays in
// place and the document's thumbnail is the old file's, byte for byte. Parts
// laid out around a kept maker note and the old block's unclaimed bytes could
// otherwise push it past them, and its old room would be left as zero bytes
// that every later save keeps.
std::optional<std::int64_t> KeptThumbnailOffset(const ExifParts& parts, const OldExifBlock* old,
                                                std::optional<std::int64_t> makeAt) {
  if (!makeAt || old == nullptr || !old->thumbnail || !parts.thum) return std::nullopt;
  const ByteRange was = *old->thumbnail;
  if (was.end - was.start != parts.thumBytes) return std::nullopt;
  // A maker note the document lengthened may reach over it.
  if (was.start < *makeAt + parts.makeBytes && *makeAt < WordAligned(was.end)) return std::nullopt;
  const std::string_view oldBytes = std::string_view(old->tiff).substr(static_cast<std::size_t>(was.start),
                                                                       static_cast<std::size_t>(parts.thumBytes));
  if (HexTextBytes(parts.thumHex) != oldBytes) return std::nullopt;
  return was.start;
}

// The parts that stay at their old offsets.
struct KeptOffsets {
  std::optional<std::int64_t> make;
  std::optional<std::int64_t> thumbnail;
};

// The ranges the layout leaves alone. A maker note kept in place keeps the old
// block's unclaimed bytes in place around it too: data it points to beyond its
// counted bytes, padding.
TiffSpace ReservedSpace(const ExifParts& parts, const OldExifBlock* old, const KeptOffsets& kept) {
  TiffSpace space;
  if (!kept.make) return space;
  const Reserved make{*kept.make, *kept.make + parts.makeBytes, parts.makeHex, true};
  space.reserve(make);
  // The thumbnail with the zero byte after an odd one, as it was.
  if (kept.thumbnail) {
    space.reserve({*kept.thumbnail, *kept.thumbnail + WordAligned(parts.thumBytes), parts.thumHex, true});
  }
  for (const ByteRange& range : old ? old->unclaimed : std::vector<ByteRange>()) {
    // Around the maker note: the document's note may be longer than the old one.
    const std::string_view bytes(old->tiff);
    for (const ByteRange& part : {ByteRange{range.start, std::min(range.end, make.start)},
                                  ByteRange{std::max(range.start, make.end), range.end}}) {
      if (part.end <= part.start) continue;
      space.reserve(
          {part.start, part.end,
           bytes.substr(static_cast<std::size_t>(part.start), static_cast<std::size_t>(part.end - part.start)), false});
    }
  }
  return space;
}

// A text the old file gave more room than its characters and terminator
// (GPSImgDirectionRef of count 2 holding nothing) keeps that count, with zero
// bytes after it, when it is unchanged: readers expect the standard's count.
EntrySize KeepOldTextCount(EntrySize size, const PendingLayout& layout, XmlNode entry, const OldExifBlock* old) {
  if (old == nullptr || ClassifyEntry(entry.getAttribute("id"), entry.getAttribute("d")) != ValueKind::Ascii) {
    return size;
  }
  const std::optional<std::uint16_t> tag = TagOfId(entry.getAttribute("id"));
  const OldEntry* found = tag ? FindOldEntry(old, entry.parentNode().nodeName(), *tag) : nullptr;
  if (found == nullptr) return size;
  const OldEntry& was = *found;
  const std::string bytes = AnsiBytes(layout.valueText(entry));
  if (was.type() != TiffType::Ascii || was.count() <= size.count || !was.valueInBlock() ||
      was.value.compare(0, bytes.size(), bytes) != 0 ||
      was.value.find_first_not_of('\0', bytes.size()) != std::string::npos) {
    return size;
  }
  return EntrySize{was.count(), was.count() <= 4};
}

// The count and place of an entry: from its text, or from the old file's
// entry (old, when at hand) for a value the entry keeps from there.
EntrySize EntrySizeOf(const PendingLayout& layout, XmlNode entry, std::int64_t makeBytes, const OldExifBlock* old) {
  if (const OldEntry* kept = KeptNumberEntry(entry, old)) return EntrySize{kept->count(), kept->value.size() <= 4};
  std::string id = entry.getAttribute("id");
  const EntrySize size =
      SizeEntry(ClassifyEntry(id, entry.getAttribute("d")), layout.valueText(entry), makeBytes, IsOneByteTag(id));
  return KeepOldTextCount(size, layout, entry, old);
}

void StoreSize(JpegWriter& writer, PendingLayout& layout, XmlNode entry, std::int64_t makeBytes,
               const OldExifBlock* old) {
  EntrySize size = EntrySizeOf(layout, entry, makeBytes, old);
  layout.set(writer, entry, "l", std::to_string(size.count));
  layout.set(writer, entry, "s", size.inlined ? "1" : "0");
}

// Whether the layout still holds for an entry whose text the layout just set:
// its new value fits where the sizing put the old one. An inline value stays
// inline with the count it had (a pointer of count 0 keeps it); a value in
// the data area must keep its size.
bool SizeHolds(const PendingLayout& layout, XmlNode entry, std::int64_t makeBytes, const OldExifBlock* old) {
  EntrySize size = EntrySizeOf(layout, entry, makeBytes, old);
  bool inlined = layout.attribute(entry, "s") == "1";
  if (inlined || size.inlined) return inlined == size.inlined;
  return layout.attribute(entry, "l") == std::to_string(size.count);
}

// Lays out every part, IFD0 first, and records the pointer entries
// whose texts it set. False when a checkpoint stopped the layout.
class Layout {
 public:
  Layout(JpegWriter& writer, PendingLayout& layout, const ExifParts& parts, const TiffSpace& space,
         const KeptOffsets& kept, const OldExifBlock* old)
      : writer_(writer), layout_(layout), parts_(parts), space_(space), kept_(kept), old_(old) {}

  // Gives the end of the last part laid out.
  bool run(std::int64_t& end) {
    assigned_.clear();
    used_ = space_;
    end_ = 8;
    std::int64_t offset = take(DirectorySize(layout_, parts_.exif, old_));
    CalcIfdOffsets(writer_, layout_, offset, parts_.exif, old_);
    if (writer_.failed()) return false;
    for (const ExifDirectoryRow& row : kExifDirectories) {
      if (!LinkedByPointer(row)) continue;
      if (!linkDirectory(parts_.directory(row.directory), parts_.entry(row.pointerIn, row.pointerTag))) {
        return false;
      }
    }

    XmlNode makerNote = parts_.entry(ExifDirectory::Exif, TagWith(ExifDirectory::Exif, kMakerNote));
    if (parts_.make && kept_.make) {
      setText(makerNote, *kept_.make);
      layout_.set(writer_, parts_.make, "o", std::to_string(*kept_.make));
    } else if (parts_.make) {
      offset = take(WordAligned(parts_.makeBytes));
      setText(makerNote, offset);
      layout_.set(writer_, parts_.make, "o", std::to_string(offset));
    } else if (makerNote) {
      setText(makerNote, 0);
    }
    if (writer_.failed()) {
      writer_.report("Can't tie up the MakerNote to its entry in the header (!?\?)");
      return false;
    }

    XmlNode ifd1 = parts_.directory(ExifDirectory::Ifd1);
    if (!ifd1) {
      layout_.set(writer_, parts_.exif, "lo", "0");
      end = end_;
      return true;
    }
    offset = take(DirectorySize(layout_, ifd1, old_));
    layout_.set(writer_, parts_.exif, "lo", std::to_string(offset));
    CalcIfdOffsets(writer_, layout_, offset, ifd1, old_);
    if (writer_.failed()) return false;
    thumbAt_ = kept_.thumbnail ? *kept_.thumbnail : take(WordAligned(parts_.thumBytes));
    // The thumbnail's location: as strips when the directory has them, else as
    // JPEG interchange format.
    XmlNode strips = parts_.entry(ExifDirectory::Ifd1, TagWith(ExifDirectory::Ifd1, kThumbOffset | kStrips));
    if (!strips) {
      if (parts_.thum) {
        setText(parts_.entry(ExifDirectory::Ifd1, TagWith(ExifDirectory::Ifd1, kThumbOffset, kStrips)), thumbAt_);
        setText(parts_.entry(ExifDirectory::Ifd1, TagWith(ExifDirectory::Ifd1, kThumbLength, kStrips)),
                parts_.thumBytes);
      }
    } else {
      setText(strips, thumbAt_);
      if (parts_.thum) {
        setText(parts_.entry(ExifDirectory::Ifd1, TagWith(ExifDirectory::Ifd1, kThumbLength | kStrips)),
                parts_.thumBytes);
      }
    }
    end = end_;
    return true;
  }

  const std::vector<XmlNode>& assigned() const { return assigned_; }
  // Where the thumbnail's bytes go.
  std::int64_t thumbAt() const { return thumbAt_; }

 private:
  // The directory gets its place and its pointer entry the offset; without the
  // directory, a pointer entry left over points to 0.
  bool linkDirectory(XmlNode directory, XmlNode pointer) {
    if (directory) {
      std::int64_t offset = take(DirectorySize(layout_, directory, old_));
      setText(pointer, offset);
      CalcIfdOffsets(writer_, layout_, offset, directory, old_);
      return !writer_.failed();
    }
    if (pointer) setText(pointer, 0);
    return true;
  }

  // Each part goes in the first gap from the TIFF header on where it fits, so
  // a part that must move past the kept parts leaves the room it had to the
  // parts after it. A part of no bytes (a thumbnail left out) is at the end.
  std::int64_t take(std::int64_t n) {
    if (n == 0) return end_;
    const std::int64_t at = used_.place(8, n);
    used_.reserve({at, at + n, {}, false});
    end_ = std::max(end_, at + n);
    return at;
  }

  void setText(XmlNode entry, std::int64_t value) {
    layout_.set(writer_, entry, "", std::to_string(value));
    if (entry) assigned_.push_back(entry);
  }

  JpegWriter& writer_;
  PendingLayout& layout_;
  const ExifParts& parts_;
  const TiffSpace& space_;
  const KeptOffsets kept_;
  const OldExifBlock* old_;
  std::vector<XmlNode> assigned_;
  TiffSpace used_;  // the kept parts and the parts laid out so far
  std::int64_t end_ = 8;
  std::int64_t thumbAt_ = 0;
};

// Lays the block out around the kept parts and gives the size of its TIFF
// data and where the thumbnail goes; none when a step failed.
std::optional<std::int64_t> SettledLayout(JpegWriter& writer, PendingLayout& pending, const ExifParts& parts,
                                          const TiffSpace& space, const KeptOffsets& kept, const OldExifBlock* old,
                                          std::int64_t& thumbAt) {
  Layout layout(writer, pending, parts, space, kept, old);
  for (int pass = 1;; ++pass) {
    std::int64_t end = 8;
    if (!layout.run(end)) return std::nullopt;
    bool settled = true;
    for (XmlNode entry : layout.assigned()) {
      if (SizeHolds(pending, entry, parts.makeBytes, old)) continue;
      settled = false;
      StoreSize(writer, pending, entry, parts.makeBytes, old);
    }
    if (settled) {
      thumbAt = layout.thumbAt();
      return std::max(end, space.end());
    }
    if (pass == kLayoutPasses) {
      writer.fail(kFailureFormat, "The offsets of the pointer entries do not settle into one layout");
      writer.report("Exif section - calculate data length");
      return std::nullopt;
    }
  }
}

// What a part's move from its old offset (-1: none) to to is.
PartFate FateOf(std::int64_t from, std::int64_t to) {
  if (from < 0) return PartFate::Added;
  return from == to ? PartFate::InPlace : PartFate::Moved;
}

// The maker note or the thumbnail: kept when it stays where it was with the
// old bytes.
PlannedPart BlobPart(const char* name, std::optional<ByteRange> was, const OldExifBlock* old, std::int64_t at,
                     const std::string& hex) {
  const std::int64_t from = was ? was->start : -1;
  const std::int64_t size = static_cast<std::int64_t>(HexByteCount(hex));
  const bool same = was && from == at && old->bytes(*was) == HexTextBytes(hex);
  return {name, same ? PartFate::Kept : FateOf(from, at), from, at, size};
}

// Every part of the laid-out block, in the order of the plan's parts.
std::vector<PlannedPart> CompactParts(const ExifParts& parts, const PendingLayout& layout, const OldExifBlock* old,
                                      std::int64_t thumbAt) {
  std::vector<PlannedPart> planned;
  for (const ExifDirectoryRow& row : kExifDirectories) {
    const XmlNode directory = parts.directory(row.directory);
    const OldDirectory* was = old ? old->directory(row.directory) : nullptr;
    const std::string name = DirectoryPartName(row);
    if (!directory) {
      if (was) planned.push_back({name, PartFate::Removed, was->offset, -1, was->range().size()});
      continue;
    }
    const std::int64_t at = layout.number(directory, "o");
    const std::int64_t from = was ? was->offset : -1;
    planned.push_back({name, FateOf(from, at), from, at, DirectorySize(layout, directory, old)});
    for (const DirectoryEntry& item : DirectoryEntries(directory)) {
      if (layout.attribute(item.entry, "s") != "0") continue;
      const OldEntry* oldEntry = FindOldEntry(old, directory.nodeName(), static_cast<std::uint16_t>(item.tag));
      const std::int64_t valueFrom = oldEntry && !oldEntry->where.inlined() && oldEntry->valueInBlock()
                                         ? static_cast<std::int64_t>(oldEntry->where.valueAt)
                                         : -1;
      const std::int64_t valueAt = layout.number(item.entry, "o");
      planned.push_back({name + " " + item.id, FateOf(valueFrom, valueAt), valueFrom, valueAt,
                         DataSize(EntryKind(item.entry, old), layout.number(item.entry, "l"))});
    }
  }
  const std::optional<ByteRange> oldMake = old ? old->makerNote : std::nullopt;
  if (parts.make) {
    planned.push_back(BlobPart("MAKE", oldMake, old, layout.number(parts.make, "o"), parts.makeHex));
  } else if (oldMake) {
    planned.push_back({"MAKE", PartFate::Removed, oldMake->start, -1, oldMake->size()});
  }
  const std::optional<ByteRange> oldThumb = old ? old->thumbnail : std::nullopt;
  if (parts.thum && parts.directory(ExifDirectory::Ifd1)) {
    planned.push_back(BlobPart("THUM", oldThumb, old, thumbAt, parts.thumHex));
  } else if (oldThumb) {
    planned.push_back({"THUM", PartFate::Removed, oldThumb->start, -1, oldThumb->size()});
  }
  return planned;
}

}  // namespace

std::optional<ExifPatchPlan> PlanCompactExif(JpegWriter& writer, XmlNode exif, const OldExifBlock* old) {
  ExifParts parts(exif);
  PendingLayout pending;

  // Sizing: the count and place of every entry below the Exif element.
  std::vector<XmlNode> entries;
  DescendantElements(exif, "IFD", entries);
  for (XmlNode entry : entries) StoreSize(writer, pending, entry, parts.makeBytes, old);
  if (writer.failed()) {
    writer.report("Exif section - calculate data length");
    return std::nullopt;
  }

  XmlNode makerNote = parts.entry(ExifDirectory::Exif, TagWith(ExifDirectory::Exif, kMakerNote));
  KeptOffsets kept;
  kept.make = KeptMakerNoteOffset(parts, makerNote);
  kept.thumbnail = KeptThumbnailOffset(parts, old, kept.make);

  // Offsets, from the end of the TIFF header on. A thumbnail that can stay
  // where it was stays when that gives the smaller block, that is the fewer
  // zero bytes: kept, it may push the directories after it past reserved
  // bytes; moved, it may be pushed past them itself and leave its old room
  // empty. A layout around kept parts that outgrows the segment is done again
  // with every part placed like the rest. The plan holds the last layout.
  TiffSpace space;
  std::int64_t thumbAt = 0;
  auto layOut = [&](const KeptOffsets& with) {
    space = ReservedSpace(parts, old, with);
    return SettledLayout(writer, pending, parts, space, with, old, thumbAt);
  };
  std::optional<std::int64_t> offset = layOut(kept);
  if (offset && kept.thumbnail) {
    const KeptOffsets moved{kept.make, std::nullopt};
    const std::optional<std::int64_t> movedOffset = layOut(moved);
    if (movedOffset && *movedOffset < *offset) {
      kept = moved;
      offset = movedOffset;
    } else {
      offset = movedOffset ? layOut(kept) : std::nullopt;
    }
  }
  if (offset && kept.make && *offset + 8 > 65535) {
    kept = KeptOffsets();
    offset = layOut(kept);
  }
  if (!offset) return std::nullopt;

  // The block's bytes, in one pass: the parts in offset order, zero bytes in
  // any gap between them. The block keeps the byte order it was read in:
  // maker notes and UNDEFINED values holding 16-bit numbers are in that
  // order, and converting the numbers around them would leave them wrong.
  MemoryOutput output;
  JpegWriter block(output, writer.reporter());
  const bool bigEndian = exif.getAttribute("byteSeq") == "MM";
  block.IntelOrder = !bigEndian;
  struct Piece {
    std::int64_t offset;
    std::int64_t size;
    std::function<void()> write;
  };
  std::vector<Piece> pieces;
  auto directoryPiece = [&](XmlNode directory) {
    pieces.push_back({pending.number(directory, "o"), DirectorySize(pending, directory, old),
                      [&block, &pending, directory, old] { WriteIfd(block, directory, old, pending); }});
  };
  directoryPiece(exif);
  for (const ExifDirectoryRow& row : kExifDirectories) {
    if (LinkedByPointer(row) && parts.directory(row.directory)) directoryPiece(parts.directory(row.directory));
  }
  if (parts.make && !kept.make) {
    pieces.push_back({pending.number(parts.make, "o"), WordAligned(parts.makeBytes), [&block, &parts] {
                        block.WriteHexString(parts.makeHex);
                        WriteWordPadding(block, static_cast<std::uint64_t>(parts.makeBytes));
                      }});
  }
  if (XmlNode ifd1 = parts.directory(ExifDirectory::Ifd1)) {
    directoryPiece(ifd1);
    if (parts.thum && !kept.thumbnail) {
      pieces.push_back({thumbAt, WordAligned(parts.thumBytes), [&block, &parts] {
                          block.WriteHexString(parts.thumHex);
                          WriteWordPadding(block, static_cast<std::uint64_t>(parts.thumBytes));
                        }});
    }
  }
  for (const Reserved& range : space.reserved()) {
    pieces.push_back({range.start, range.end - range.start, [&block, range] {
                        const std::int64_t written = range.hex ? static_cast<std::int64_t>(HexByteCount(range.bytes))
                                                               : static_cast<std::int64_t>(range.bytes.size());
                        if (range.hex) {
                          block.WriteHexString(range.bytes);
                        } else {
                          block.writeBytes(range.bytes);
                        }
                        if (range.end - range.start > written) {
                          block.writeBytes(
                              std::string(static_cast<std::size_t>(range.end - range.start - written), '\0'));
                        }
                      }});
  }
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.offset < b.offset; });

  block.WriteHexString(bigEndian ? "4D4D002A" : "49492A00");
  block.WriteLong(pending.number(exif, "o"));
  std::int64_t at = 8;
  for (const Piece& piece : pieces) {
    if (piece.offset < at) {
      block.fail(kFailureFormat, "Two parts of the Exif block were laid out at offset " + std::to_string(piece.offset));
      break;
    }
    if (piece.offset > at) block.writeBytes(std::string(static_cast<std::size_t>(piece.offset - at), '\0'));
    piece.write();
    at = piece.offset + piece.size;
  }
  if (at < *offset) block.writeBytes(std::string(static_cast<std::size_t>(*offset - at), '\0'));
  // A value that could not be written fails the save; its directory reported it.
  if (block.failed()) writer.fail(block.failure().failure());

  ExifPatchPlan plan;
  plan.parts = CompactParts(parts, pending, old, thumbAt);
  plan.tiff = output.bytes();
  plan.layout = pending.texts();
  return plan;
}

}  // namespace tessaly
