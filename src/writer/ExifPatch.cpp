/*
 * Works out how to save an edited Exif block by altering a copy of its old bytes. The Planner
 * pairs the document's entries with the old ones, encodes those that differ, gives new room to
 * what cannot stay in its place, and composes the result in one string. The order of its steps
 * matters: the blobs' fates come before the matching, and offsets are settled after the placing,
 * since a directory can point to one placed later. A refusal comes back as an empty optional. The
 * document stays untouched until StoreLayout writes the new counts, places and offsets into it.
 */
#include "writer/ExifPatch.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "common/ExifTags.h"
#include "common/Hex.h"
#include "common/NodeAccess.h"
#include "writer/ElementWalk.h"
#include "writer/EntryValue.h"
#include "writer/ValueText.h"
#include "writer/WriteIfd.h"
#include "writer/WriteOutput.h"

namespace tessaly {

namespace {

// What a layout entry's value is: the offset of a directory, of the maker
// note or of the thumbnail, or the thumbnail's length.
enum class Managed { None, Pointer, MakerNote, ThumbOffset, ThumbLength };

// Filled in stages: match pairs the entry and encodes its value, place sets valueAt, and
// settleManaged gives a layout entry its type, count and value. The old pointer leads into the
// caller's OldExifBlock, which must outlive the planning; it is null for an entry without a
// partner there.
struct PatchEntry {
  XmlNode node;
  std::uint16_t tag = 0;
  std::string id, d;
  const OldEntry* old = nullptr;
  // An unchanged entry goes out as its old 12 bytes. For a layout entry this is known only after
  // settleManaged.
  bool unchanged = false;
  Managed managed = Managed::None;
  // As written: the field type, the count, the value (inline: the value
  // field's bytes; otherwise what goes to valueAt).
  std::uint16_t type = 0;
  std::int64_t count = 0;
  bool inlined = true;
  std::string value;
  std::string rawField;  // count and value field of an entry of a type the reader does not decode
  bool raw = false;
  // Stays -1 unless place gives the value room in the data area.
  std::int64_t valueAt = -1;
  bool valueWritten = false;  // the value goes to valueAt in this save
  std::int64_t settled = 0;   // a layout entry's value
};

struct PatchDirectory {
  const ExifDirectoryRow* row = nullptr;
  XmlNode node;
  const OldDirectory* old = nullptr;
  std::vector<PatchEntry> entries;  // in the order written
  std::vector<const OldEntry*> removed;
  PartFate fate = PartFate::Kept;
  std::int64_t at = -1;
  // The entry count, 12 bytes an entry and the link: 10 entries take 2 + 120 + 4 = 126 bytes.
  std::int64_t size() const { return 2 + 12 * static_cast<std::int64_t>(entries.size()) + 4; }
};

// A blob: the maker note or the thumbnail.
struct PatchBlob {
  XmlNode node;
  std::string bytes;
  std::optional<ByteRange> old;
  PartFate fate = PartFate::Kept;
  // Stays -1 for a removed blob.
  std::int64_t at = -1;
  bool present() const { return static_cast<bool>(node); }
  std::int64_t size() const { return static_cast<std::int64_t>(bytes.size()); }
};

// One object makes one plan: match appends to the removed lists and place moves end_, so the steps
// cannot simply be run again.
class Planner {
 public:
  Planner(JpegWriter& writer, XmlNode exif, const OldExifBlock& old) : writer_(writer), exif_(exif), old_(old) {}

  std::optional<ExifPatchPlan> run() {
    for (const ExifDirectoryRow& row : kExifDirectories) {
      directories_[Index(row.directory)].row = &row;
      // The entries of IFD0 hang on the Exif node itself. A directory may have a node, an old
      // counterpart, both or neither.
      directories_[Index(row.directory)].node =
          row.directory == ExifDirectory::Ifd0 ? exif_ : ChildElement(exif_, row.element);
      directories_[Index(row.directory)].old = old_.directory(row.directory);
    }
    // Both blobs come before match, because ManagedOf asks for their fates and encode for the
    // maker note's size.
    blob(make_, ChildElement(directories_[Index(ExifDirectory::Exif)].node, kMakerNoteElement), old_.makerNote);
    blob(thumb_, ChildElement(directories_[Index(ExifDirectory::Ifd1)].node, kThumbnailElement), old_.thumbnailRead);
    // A thumbnail in strips that changed in size would need its strip
    // entries laid out anew, and an old maker note or thumbnail that ran past
    // the block has no room to be kept in: such blocks are laid out compactly.
    const PatchDirectory& ifd1 = directories_[Index(ExifDirectory::Ifd1)];
    strips_ = static_cast<bool>(EntryChild(ifd1.node, TagId(TagWith(ExifDirectory::Ifd1, kThumbOffset | kStrips))));
    // (Strips whose offsets the reader could not take as one number gave the
    // document other bytes than the thumbnail's: a change there has no room.)
    const bool roomKnown = thumb_.old && old_.thumbnail && thumb_.old->start == old_.thumbnail->start &&
                           thumb_.old->end == old_.thumbnail->end;
    // Changed strips pass only with a known old range of the same size: 5000 bytes can replace
    // 5000, but 4990 would no longer agree with the strip lengths, which are not recomputed. A new
    // thumbnail in an IFD1 that the old block already has is refused as well.
    if (thumb_.present() && thumb_.fate != PartFate::Kept &&
        ((strips_ && (!roomKnown || thumb_.size() != thumb_.old->size())) || (thumb_.old && !roomKnown) ||
         (!thumb_.old && ifd1.old))) {
      return std::nullopt;
    }
    // The old block has a maker-note entry but no range for its bytes, so there is nothing to
    // compare with or to clear.
    if (make_.present() && !make_.old && FindOldEntry(&old_, "IFDE", TagWith(ExifDirectory::Exif, kMakerNote))) {
      return std::nullopt;
    }
    // Every directory has to be matched before placing starts, as this fixes the number of entries
    // and the value sizes that place needs.
    for (PatchDirectory& directory : directories_) {
      if (!match(directory)) return std::nullopt;
    }
    place();
    for (PatchDirectory& directory : directories_) {
      for (PatchEntry& entry : directory.entries) settleManaged(entry);
    }
    ExifPatchPlan plan;
    compose(plan);
    return plan;
  }

 private:
  static std::size_t Index(ExifDirectory d) { return static_cast<std::size_t>(d); }
  // New bytes stand next to old ones, so they follow the old block's byte order: 0x0112 gives 01
  // 12 in big-endian order, 12 01 otherwise.
  std::string u16(std::uint32_t v) const {
    std::string b(2, '\0');
    b[old_.bigEndian ? 0 : 1] = static_cast<char>(v >> 8);
    b[old_.bigEndian ? 1 : 0] = static_cast<char>(v);
    return b;
  }
  // Keeps the low 32 bits. The halves are swapped along with their bytes: 0x12345678 becomes 78 56
  // 34 12 in little-endian order.
  std::string u32(std::uint64_t v) const {
    std::string b = old_.bigEndian ? u16(static_cast<std::uint32_t>(v >> 16) & 0xFFFF) + u16(v & 0xFFFF)
                                   : u16(v & 0xFFFF) + u16(static_cast<std::uint32_t>(v >> 16) & 0xFFFF);
    return b;
  }
  // Reads the old bytes, not the planned ones. An offset outside the block gives 0, which as a
  // link means that no directory follows.
  std::uint64_t oldU32(std::int64_t at) const {
    if (at < 0 || at + 4 > static_cast<std::int64_t>(old_.tiff.size())) return 0;
    const auto byte = [&](std::int64_t i) { return static_cast<std::uint64_t>(static_cast<std::uint8_t>(old_.tiff[i])); };
    return old_.bigEndian ? byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3)
                          : byte(at + 3) << 24 | byte(at + 2) << 16 | byte(at + 1) << 8 | byte(at);
  }

  // The fate follows from the decoded bytes. If the old blob had 100 bytes, different content of
  // up to 100 stays in place and 101 must move. A blob absent both before and now counts as Kept,
  // without a place.
  void blob(PatchBlob& blob, XmlNode node, std::optional<ByteRange> old) {
    blob.node = node;
    blob.old = old;
    if (node) blob.bytes = HexTextBytes(node.text());
    if (!node) {
      blob.fate = old ? PartFate::Removed : PartFate::Kept;
    } else if (!old) {
      blob.fate = PartFate::Added;
    } else if (old_.bytes(*old) == blob.bytes) {
      blob.fate = PartFate::Kept;
    } else {
      blob.fate = blob.size() <= old->size() ? PartFate::InPlace : PartFate::Moved;
    }
  }

  Managed ManagedOf(ExifDirectory where, std::uint16_t tag) const {
    // A pointer or a maker-note entry that leads nowhere, before and after
    // (a GPS pointer of count 0, say), is an entry like any other.
    const std::uint16_t traits = TagTraits(tag);
    if (traits & kPointer) {
      const PatchDirectory& target = directories_[Index(*PointerTarget(tag))];
      // A target on one side is enough: when the directory was removed, its pointer still has to
      // be settled, to 0.
      return target.node || target.old ? Managed::Pointer : Managed::None;
    }
    if (traits & kMakerNote) return make_.present() || make_.old ? Managed::MakerNote : Managed::None;
    // The thumbnail's location is the layout's only while there is a
    // thumbnail that does not stay as it was.
    // Strips rewritten in place keep their offsets and lengths.
    if (where != ExifDirectory::Ifd1 || !thumb_.present() || thumb_.fate == PartFate::Kept || strips_) {
      return Managed::None;
    }
    const std::uint16_t here = TagTraits(ExifDirectory::Ifd1, tag);
    if (here & kThumbOffset) return Managed::ThumbOffset;
    if (here & kThumbLength) return Managed::ThumbLength;
    return Managed::None;
  }

  // Pairs the document's entries with the old ones (the n-th of a tag with the
  // n-th of that tag), decides what changed and the directory's fate.
  bool match(PatchDirectory& directory) {
    const OldDirectory* old = directory.old;
    if (!directory.node) {
      // With neither a node nor an old directory the fate stays Kept, and compose passes the
      // directory over.
      if (old) directory.fate = PartFate::Removed;
      return true;
    }
    std::vector<XmlNode> nodes = ChildElements(directory.node, "IFD");
    if (old && old->corrupt) {
      // The document shows the garbage, not entries: it stays as it was.
      directory.fate = PartFate::Kept;
      directory.at = old->offset;
      // A corrupt directory offers no old entries to pair with, so entries in the document make
      // the plan fail.
      return nodes.empty();
    }
    std::map<std::uint16_t, std::vector<const OldEntry*>> byTag;
    if (old) {
      for (const OldEntry& entry : old->entries) byTag[entry.where.tag].push_back(&entry);
    }
    std::map<std::uint16_t, std::size_t> seen;
    std::vector<bool> used(old ? old->entries.size() : 0, false);
    std::vector<PatchEntry> fresh;
    std::vector<PatchEntry> matched;
    for (XmlNode node : nodes) {
      PatchEntry entry;
      entry.node = node;
      entry.id = node.getAttribute("id");
      entry.d = node.getAttribute("d");
      entry.tag = static_cast<std::uint16_t>(HexWord(entry.id));
      // If a tag stands twice in the old directory and three times in the document, the third has
      // n = 2, finds no partner and counts as new.
      const std::size_t n = seen[entry.tag]++;
      auto found = byTag.find(entry.tag);
      if (found != byTag.end() && n < found->second.size()) {
        entry.old = found->second[n];
        used[IndexOf(*old, entry.old)] = true;
      }
      entry.managed = ManagedOf(directory.row->directory, entry.tag);
      if (entry.managed == Managed::None) {
        // Type code and text must both equal what the reader made of the old entry. This also
        // keeps a value that the document shows with an empty text.
        entry.unchanged = entry.old && entry.d == std::to_string(entry.old->text.code) &&
                          node.text() == entry.old->text.text;
        if (!entry.unchanged && !encode(entry, *directory.row)) return false;
      }
      (entry.old ? matched : fresh).push_back(std::move(entry));
    }
    if (old) {
      for (std::size_t i = 0; i < old->entries.size(); ++i) {
        if (!used[i]) directory.removed.push_back(&old->entries[i]);
      }
    }
    // Old entries in their old order, new ones where their tag sorts.
    std::stable_sort(matched.begin(), matched.end(),
                     [](const PatchEntry& a, const PatchEntry& b) { return a.old->where.index < b.old->where.index; });
    std::stable_sort(fresh.begin(), fresh.end(), [](const PatchEntry& a, const PatchEntry& b) { return a.tag < b.tag; });
    directory.entries = std::move(matched);
    for (PatchEntry& entry : fresh) {
      // A new entry goes before the first larger tag: 0110 joining 010F, 0112 and 0132 lands after
      // 010F. An equal tag is not larger, so a further duplicate follows those already there.
      auto at = std::find_if(directory.entries.begin(), directory.entries.end(),
                             [&](const PatchEntry& e) { return e.tag > entry.tag; });
      directory.entries.insert(at, std::move(entry));
    }
    if (!old) {
      directory.fate = PartFate::Added;
    } else if (!fresh.empty()) {
      // One new entry is enough to move the table, even if others were removed; place finds its
      // offset.
      directory.fate = PartFate::Moved;
    } else if (!directory.removed.empty()) {
      // The table can only shrink here, so it is written anew at its old offset and compose clears
      // the tail.
      directory.fate = PartFate::InPlace;
      directory.at = old->offset;
    } else {
      // No entry came or went, so changed entries are patched one by one where they stand.
      directory.fate = PartFate::Kept;
      directory.at = old->offset;
    }
    return true;
  }

  static std::size_t IndexOf(const OldDirectory& directory, const OldEntry* entry) {
    // Valid only for a pointer into this directory's own entries, as it subtracts addresses.
    return static_cast<std::size_t>(entry - directory.entries.data());
  }

  // The type, count and value bytes of a changed entry, from its text.
  bool encode(PatchEntry& entry, const ExifDirectoryRow& row) {
    const ValueKind kind = ClassifyEntry(entry.id, entry.d);
    const std::string text = EntryValueText(entry.node);
    const std::int64_t type = ParseNumber(entry.d).value_or(0);
    // The written type can differ from d: Unicode text, d 11, goes out as type 1.
    entry.type = static_cast<std::uint16_t>(FieldType(row.element, entry.tag, type));
    if (kind == ValueKind::Raw) {
      entry.raw = true;
      const std::optional<std::string> raw = RawEntryBytes(entry.node.text());
      // These 8 bytes are the count and the value field already, so they bypass the sizing. A text
      // of any other form gives a count of 0 and an empty field.
      entry.rawField = raw ? *raw : std::string(8, '\0');
      return true;
    }
    const EntrySize size = SizeEntry(kind, text, make_.size(), IsOneByteTag(entry.id));
    entry.count = size.count;
    entry.inlined = size.inlined;
    MemoryOutput output;
    // The value's place is not known yet, so a second writer collects its bytes in memory.
    JpegWriter values(output, reporter_);
    values.IntelOrder = !old_.bigEndian;
    WriteIfdValue(values, text, entry.d, entry.id);
    if (values.failed()) {
      // The failure sits in the temporary writer and would be lost with it unless handed on.
      writer_.fail(values.failure().failure());
      writer_.report("Data format " + entry.d + " error:" + entry.node.text());
      return false;
    }
    entry.value = output.bytes();
    const std::size_t room = entry.inlined ? 4 : static_cast<std::size_t>(std::max<std::int64_t>(0, DataSize(kind, size.count)));
    // The value must fill the room its count promises. As Ascii, "Hi" has a count of 3 and is
    // padded to the 4-byte field, while "Sunset" has a count of 7 and takes 7 bytes in the data
    // area.
    if (entry.value.size() < room) entry.value.resize(room, '\0');
    if (entry.inlined) entry.value.resize(4, '\0');
    return true;
  }

  // Whether another entry's value lies in the same bytes (some writers let
  // XResolution and YResolution share theirs): writing there would change it too.
  bool Shared(const OldEntry& entry) const {
    // The ranges are half-open, so 200 to 208 and 208 to 216 do not meet. The test goes by the old
    // positions: an entry that is itself changed or removed in this save still counts as sharing.
    const std::uint64_t start = entry.where.valueAt, end = start + entry.where.valueSize;
    for (const auto& directory : old_.directories) {
      if (!directory) continue;
      for (const OldEntry& other : directory->entries) {
        if (&other == &entry || other.where.inlined()) continue;
        if (other.where.valueAt < end && start < other.where.valueAt + other.where.valueSize) return true;
      }
    }
    return false;
  }

  // Starts each part on an even offset: with end_ at 1001, a part of 30 bytes goes to 1002 and
  // end_ becomes 1032.
  std::int64_t allocate(std::int64_t size) {
    const std::int64_t at = WordAligned(end_);
    end_ = at + size;
    return at;
  }

  // Where every part goes that does not stay.
  void place() {
    // New room begins behind the old block, so an allocated part cannot cover one that stays.
    end_ = static_cast<std::int64_t>(old_.tiff.size());
    for (PatchDirectory& directory : directories_) {
      if (directory.fate == PartFate::Moved || directory.fate == PartFate::Added) directory.at = allocate(directory.size());
      for (PatchEntry& entry : directory.entries) {
        if (entry.managed != Managed::None || entry.unchanged || entry.raw || entry.inlined) continue;
        entry.valueWritten = true;
        const OldEntry* old = entry.old;
        // The old room is used again if it lies in the block, is large enough and belongs to this
        // value alone: 12 bytes replacing 20 stay there, 24 get new room.
        if (old && !old->where.inlined() && old->valueInBlock() &&
            static_cast<std::uint64_t>(entry.value.size()) <= old->where.valueSize && !Shared(*old)) {
          entry.valueAt = static_cast<std::int64_t>(old->where.valueAt);
        } else {
          entry.valueAt = allocate(static_cast<std::int64_t>(entry.value.size()));
        }
      }
    }
    for (PatchBlob* blob : {&make_, &thumb_}) {
      if (blob->fate == PartFate::Kept || blob->fate == PartFate::InPlace) blob->at = blob->old ? blob->old->start : -1;
      if (blob->fate == PartFate::Moved || blob->fate == PartFate::Added) blob->at = allocate(blob->size());
    }
  }

  // An absent or removed directory gives 0, the TIFF mark for no directory.
  std::int64_t directoryOffset(ExifDirectory which) const {
    const PatchDirectory& directory = directories_[Index(which)];
    return directory.node && directory.fate != PartFate::Removed ? directory.at : 0;
  }

  // The value of a layout entry, now that every part has its place.
  void settleManaged(PatchEntry& entry) {
    if (entry.managed == Managed::None) return;
    std::int64_t value = 0;
    std::int64_t count = 1;
    // One LONG suits offsets and lengths. The maker note is UNDEFINED, type 7, and its count is
    // its size in bytes.
    std::uint16_t type = 4;
    switch (entry.managed) {
      case Managed::Pointer:
        value = directoryOffset(*PointerTarget(entry.tag));
        break;
      case Managed::MakerNote:
        value = make_.present() ? make_.at : 0;
        count = make_.size();
        type = 7;
        break;
      case Managed::ThumbOffset:
        value = thumb_.at;
        break;
      case Managed::ThumbLength:
        value = thumb_.size();
        break;
      case Managed::None:
        break;
    }
    // With the same value the old 12 bytes serve again. The maker note's count is compared too,
    // because it can shrink in place from 100 to 80 bytes without its offset changing.
    entry.unchanged = entry.old && entry.old->text.text == std::to_string(value) &&
                      (entry.managed != Managed::MakerNote || entry.old->count() == count);
    entry.type = type;
    entry.count = count;
    entry.inlined = true;
    entry.value = u32(static_cast<std::uint64_t>(value));
    entry.settled = value;
  }

  // The 12 bytes of an entry as written.
  std::string entryBytes(const PatchEntry& entry) const {
    if (entry.unchanged) return old_.tiff.substr(static_cast<std::size_t>(entry.old->where.at), 12);
    // Tag and type take 2 bytes each, count and value field 4 each; a raw entry brings the last 8
    // in one piece.
    std::string bytes = u16(entry.tag) + u16(entry.type);
    if (entry.raw) return bytes + entry.rawField;
    bytes += u32(static_cast<std::uint64_t>(entry.count));
    bytes += entry.inlined ? entry.value.substr(0, 4) : u32(static_cast<std::uint64_t>(entry.valueAt));
    return bytes;
  }

  // Collects three lists and applies them at the end: zero for room given up, keep for bytes that
  // must survive the clearing, and writes for new bytes. Where zero and keep overlap, keep wins.
  void compose(ExifPatchPlan& plan) {
    std::vector<ByteRange> zero;
    std::vector<ByteRange> keep = old_.unclaimed;
    // The 8 bytes of the TIFF header.
    keep.push_back({0, 8});
    // An empty range means there is nothing in the data area to clear or keep, because the value
    // sits in the entry or ran past the block.
    auto oldValue = [](const OldEntry& entry) {
      return entry.where.inlined() || !entry.valueInBlock()
                 ? ByteRange{}
                 : ByteRange{static_cast<std::int64_t>(entry.where.valueAt),
                             static_cast<std::int64_t>(entry.where.valueAt + entry.where.valueSize)};
    };
    struct Write {
      std::int64_t at;
      std::string bytes;
    };
    std::vector<Write> writes;

    for (PatchDirectory& directory : directories_) {
      const std::string name = DirectoryPartName(*directory.row);
      if (!directory.node && !directory.old) continue;
      const OldDirectory* old = directory.old;
      if (directory.fate == PartFate::Removed) {
        zero.push_back(old->range());
        for (const OldEntry& entry : old->entries) zero.push_back(oldValue(entry));
        plan.parts.push_back({name, PartFate::Removed, old->offset, -1, old->range().size()});
        continue;
      }
      if (old && old->corrupt) {
        keep.push_back({old->offset, old->offset + 2});
        plan.parts.push_back({name, PartFate::Kept, old->offset, old->offset, 2});
        continue;
      }
      plan.parts.push_back({name, directory.fate, old ? old->offset : -1, directory.at, directory.size()});
      // IFD1 is reached through the link of IFD0, so that link is worked out anew and becomes 0
      // when IFD1 goes. The other directories keep the link they had.
      const std::uint64_t link = directory.row->directory == ExifDirectory::Ifd0
                                     ? static_cast<std::uint64_t>(directoryOffset(ExifDirectory::Ifd1))
                                 : old ? oldU32(old->range().end - 4)
                                       : 0;
      if (directory.fate == PartFate::Kept) {
        keep.push_back(old->range());
        for (const PatchEntry& entry : directory.entries) {
          // A Kept directory has no new entries, so entry.old is set here.
          if (!entry.unchanged) writes.push_back({static_cast<std::int64_t>(entry.old->where.at), entryBytes(entry)});
        }
        if (oldU32(old->range().end - 4) != link) writes.push_back({old->range().end - 4, u32(link)});
      } else {
        std::string bytes = u16(static_cast<std::uint32_t>(directory.entries.size()));
        for (const PatchEntry& entry : directory.entries) bytes += entryBytes(entry);
        bytes += u32(link);
        writes.push_back({directory.at, bytes});
        // When a table shrinks in place, the old range overlaps the new one and the keep range
        // below protects the front. Going from 10 to 9 entries, 126 bytes become 114 and the last
        // 12 are cleared.
        if (old) zero.push_back(old->range());
        keep.push_back({directory.at, directory.at + directory.size()});
      }
      for (const OldEntry* removed : directory.removed) zero.push_back(oldValue(*removed));
      for (const PatchEntry& entry : directory.entries) {
        const std::string valueName = name + " " + entry.id;
        if (entry.unchanged) {
          // Protects a value that a removed or changed entry shares with this one and gives up.
          keep.push_back(oldValue(*entry.old));
          continue;
        }
        const ByteRange was = entry.old ? oldValue(*entry.old) : ByteRange{};
        if (entry.valueWritten) {
          const std::int64_t size = static_cast<std::int64_t>(entry.value.size());
          writes.push_back({entry.valueAt, entry.value});
          keep.push_back({entry.valueAt, entry.valueAt + size});
          const bool inPlace = was.size() > 0 && entry.valueAt == was.start;
          // In place, only the tail is cleared: 12 bytes written at 300 over an old value of 20
          // leave 312 to 320.
          zero.push_back(inPlace ? ByteRange{was.start + size, was.end} : was);
          plan.parts.push_back({valueName, inPlace ? PartFate::InPlace : entry.old ? PartFate::Moved : PartFate::Added,
                                was.size() > 0 ? was.start : -1, entry.valueAt, size});
        } else if (was.size() > 0) {
          // The data area no longer holds a value for this entry, for example because a shorter
          // one now fits in the value field.
          zero.push_back(was);
          plan.parts.push_back({valueName, PartFate::Removed, was.start, -1, was.size()});
        }
      }
    }

    for (const auto& [blob, name] : {std::pair{&make_, "MAKE"}, std::pair{&thumb_, "THUM"}}) {
      const ByteRange was = blob->old ? *blob->old : ByteRange{};
      if (!blob->present() && !blob->old) continue;
      plan.parts.push_back({name, blob->fate, blob->old ? was.start : -1, blob->at,
                            blob->present() ? blob->size() : was.size()});
      switch (blob->fate) {
        case PartFate::Kept:
          keep.push_back(was);
          break;
        case PartFate::InPlace:
          writes.push_back({blob->at, blob->bytes});
          keep.push_back({blob->at, blob->at + blob->size()});
          zero.push_back({was.start + blob->size(), was.end});
          break;
        case PartFate::Moved:
        case PartFate::Removed:
          // A moved blob clears its old range and is then written like an added one; a removed
          // blob has nothing to write.
          zero.push_back(was);
          [[fallthrough]];
        case PartFate::Added:
          if (blob->present()) writes.push_back({blob->at, blob->bytes});
          break;
      }
    }

    // Bytes 4 to 7 of the header lead to IFD0, which moves when it gains an entry.
    const std::int64_t ifd0 = directoryOffset(ExifDirectory::Ifd0);
    if (static_cast<std::int64_t>(oldU32(4)) != ifd0) writes.push_back({4, u32(static_cast<std::uint64_t>(ifd0))});

    // One pass over a copy of the old bytes: zeros where a part left, nothing
    // over what stays, then every part written.
    plan.tiff = old_.tiff;
    // The zero fill also supplies the padding byte between parts of odd length.
    plan.tiff.resize(static_cast<std::size_t>(end_), '\0');
    for (const ByteRange& range : zero) ZeroOutside(plan.tiff, range, keep);
    // Each write replaces as many bytes as it brings, so nothing behind it shifts.
    for (const Write& write : writes) plan.tiff.replace(static_cast<std::size_t>(write.at), write.bytes.size(), write.bytes);
    layout(plan);
  }

  // Tests byte by byte, so the keep ranges may overlap and come in any order. An empty range
  // clears nothing.
  static void ZeroOutside(std::string& bytes, ByteRange range, const std::vector<ByteRange>& keep) {
    range.end = std::min<std::int64_t>(range.end, static_cast<std::int64_t>(bytes.size()));
    for (std::int64_t at = std::max<std::int64_t>(range.start, 0); at < range.end; ++at) {
      bool kept = false;
      for (const ByteRange& k : keep) kept = kept || (at >= k.start && at < k.end);
      if (!kept) bytes[static_cast<std::size_t>(at)] = '\0';
    }
  }

  // Only records what the document should say; StoreLayout sets it later. A corrupt directory has
  // no entries and gets just its offset.
  void layout(ExifPatchPlan& plan) {
    auto set = [&](XmlNode node, const char* attribute, std::int64_t value) {
      plan.layout.push_back({node, attribute, std::to_string(value)});
    };
    for (const PatchDirectory& directory : directories_) {
      if (!directory.node || directory.fate == PartFate::Removed) continue;
      set(directory.node, "o", directory.at);
      for (const PatchEntry& entry : directory.entries) {
        // An unchanged plain entry was not encoded, so its place and count come from the old
        // entry. A layout entry has its value in the value field.
        const bool inlined = entry.unchanged && entry.managed == Managed::None ? entry.old->where.inlined()
                                                                                : entry.inlined;
        const std::int64_t count = entry.unchanged ? entry.old->count() : entry.count;
        set(entry.node, "l", count);
        plan.layout.push_back({entry.node, "s", inlined ? "1" : "0"});
        if (!inlined) {
          set(entry.node, "o", entry.unchanged ? static_cast<std::int64_t>(entry.old->where.valueAt) : entry.valueAt);
        }
        // An empty attribute name stands for the node's own text, which StoreLayout tells apart by
        // it.
        if (entry.managed != Managed::None) plan.layout.push_back({entry.node, "", std::to_string(entry.settled)});
      }
    }
    set(exif_, "lo", directoryOffset(ExifDirectory::Ifd1));
    if (make_.present()) set(make_.node, "o", make_.at);
  }

  JpegWriter& writer_;
  XmlNode exif_;
  const OldExifBlock& old_;
  // Initialised from writer_, so it must stay declared after it.
  ErrorReporter& reporter_ = writer_.reporter();
  // Indexed by the enum's value through Index, so those values must stay below the number of rows.
  std::array<PatchDirectory, std::size(kExifDirectories)> directories_;
  PatchBlob make_;
  PatchBlob thumb_;
  // The end of the block as planned so far, and finally the size of the new bytes.
  std::int64_t end_ = 0;
  bool strips_ = false;  // the thumbnail's location is given as strips
};

}  // namespace

// The parts list uses these names, with the id added for an entry's value, as in "IFD0 010F".
std::string DirectoryPartName(const ExifDirectoryRow& row) {
  return row.directory == ExifDirectory::Ifd0 ? std::string("IFD0") : std::string(row.element);
}

// An empty result means either that the change has no room in the old layout or that a value could
// not be encoded. In the second case the failure is set on writer, which is how a caller can tell
// them apart.
std::optional<ExifPatchPlan> PlanExifPatch(JpegWriter& writer, XmlNode exif, const OldExifBlock& old) {
  return Planner(writer, exif, old).run();
}

// Has to wait until the block is written, because the recorded offsets hold for the new bytes
// alone.
void StoreLayout(const ExifPatchPlan& plan) {
  // Nothing here can fail the save, which is done: a text that cannot be set
  // leaves the document as it was read.
  for (const LayoutText& text : plan.layout) {
    // Each text gets a failure of its own, dropped after its turn.
    PendingFailure failure;
    if (text.attribute.empty()) {
      text.node.setText(text.value, failure);
    } else {
      SetAttributeText(text.node, text.attribute, text.value, failure);
    }
  }
}

}  // namespace tessaly
