/*
 * Finds the Exif segment of an open file, copies its TIFF block into memory and maps which bytes
 * its structure uses. ReadOldExifBlock fetches the block and passes it to WalkOldBlock, which lets
 * ClaimWalk follow the directories. That walk collects claimed ranges and, on the way, fills the
 * block's entries and thumbnail; WalkOldBlock then turns the gaps between the claims into the
 * unclaimed ranges. Offsets and counts come from the file, so they are checked against the block's
 * size before bytes are taken.
 */
#include "writer/OldExifBlock.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>

#include "common/ExifTags.h"
#include "writer/SegmentHeaders.h"

namespace tessaly {

namespace {

// Directories a walk visits at most: far more than any camera writes, few
// enough that offsets pointing in circles cost nothing.
constexpr std::size_t kMaxDirectories = 64;

// Fills out with exactly n bytes or returns false. pread may deliver fewer bytes than asked for,
// so the loop goes on from done; an interrupted call is repeated, and the end of the file counts
// as failure.
bool ReadAt(int fd, std::int64_t position, std::size_t n, std::string& out) {
  out.assign(n, '\0');
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd, out.data() + done, n - done, static_cast<off_t>(position) + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// Bytes of one item of a TIFF field type; 0 for a type without a size.
std::int64_t TypeSize(std::uint32_t type) {
  switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
      return 1;
    case 3:
    case 8:
      return 2;
    case 4:
    case 9:
    case 11:
      return 4;
    case 5:
    case 10:
    case 12:
      return 8;
    default:
      return 0;
  }
}

// One walk over one block. It holds references into the block and writes entries and thumbnail
// straight there, so the block must outlive it; claimed() moves the claims out and is meant to run
// once.
class ClaimWalk {
 public:
  explicit ClaimWalk(OldExifBlock& block)
      : tiff_(block.tiff), bigEndian_(block.bigEndian()), entries_(block.entries), thumbnail_(block.thumbnail) {}

  std::vector<ByteRange> claimed() {
    claim(0, 8);
    const std::int64_t ifd0 = u32(4);
    const std::int64_t ifd1 = directory(ifd0, ExifDirectory::Ifd0, true);
    // Offsets already visited are skipped, so a pointer leading back to an earlier directory ends
    // there instead of looping.
    std::set<std::int64_t> seen{ifd0};
    while (!pending_.empty() && seen.size() < kMaxDirectories) {
      const auto [next, which] = pending_.back();
      pending_.pop_back();
      if (seen.insert(next).second) directory(next, which, false);
    }
    // IFD1 comes last, so thumbnail offsets and lengths found in it replace those of the
    // directories before it.
    if (ifd1 > 0 && seen.insert(ifd1).second) directory(ifd1, ExifDirectory::Ifd1, false);
    thumbnail();
    return std::move(claims_);
  }

 private:
  std::int64_t size() const { return static_cast<std::int64_t>(tiff_.size()); }
  // Reading past the end gives 0, which lets u16 and u32 run on a truncated block without checks
  // of their own.
  std::uint8_t byte(std::int64_t at) const { return at < size() ? static_cast<std::uint8_t>(tiff_[at]) : 0; }
  std::uint32_t u16(std::int64_t at) const {
    return bigEndian_ ? (byte(at) << 8 | byte(at + 1)) : (byte(at) | byte(at + 1) << 8);
  }
  std::int64_t u32(std::int64_t at) const {
    const std::int64_t a = u16(at), b = u16(at + 2);
    return bigEndian_ ? (a << 16 | b) : (b << 16 | a);
  }
  // A value of odd length claims the zero byte after it too: writers follow
  // every odd value with one, so that the next part starts on a word boundary.
  void claim(std::int64_t start, std::int64_t length) {
    if (length <= 0 || start >= size()) return;
    length += length & 1;
    // A claim running past the block is cut at its end: in a block of 100 bytes, 90 with length 21
    // becomes 90 to 100.
    claims_.push_back({start, start + std::min(length, size() - start)});
  }

  // Claims the directory at offset and its values; gives its next-directory offset.
  std::int64_t directory(std::int64_t offset, ExifDirectory which, bool first) {
    // Offsets below 8 would lie in the TIFF header; 0 is also how TIFF says that no directory
    // follows.
    if (offset < 8 || offset + 2 > size()) return 0;
    const std::int64_t count = u16(offset);
    if (count > kMaxDirectoryEntries) return 0;
    // Two bytes of entry count, 12 per entry and four for the next-directory offset: 10 entries at
    // offset 8 claim 8 to 134.
    claim(offset, 2 + 12 * count + 4);
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t e = offset + 2 + 12 * i;
      const std::uint16_t tag = static_cast<std::uint16_t>(u16(e));
      const std::uint32_t type = u16(e + 2);
      const std::int64_t bytes = TypeSize(type) * u32(e + 4);
      // Up to four bytes sit in the entry itself: two SHORTs (4 bytes) are read at e + 8, three (6
      // bytes) at the offset stored there.
      const std::int64_t at = bytes > 4 ? u32(e + 8) : e + 8;
      if (bytes > 4) claim(at, bytes);
      // substr throws for a start beyond the end, hence the test of at. It shortens a value that
      // runs over the end, so value can hold fewer bytes than type and count promise. try_emplace
      // keeps the first entry of a repeated tag.
      if (at < size() && bytes <= size()) {
        entries_.try_emplace(
            {which, tag},
            OldEntry{type, u32(e + 4), tiff_.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(bytes))});
      }
      const std::uint16_t traits = TagTraits(tag);
      if (traits & kPointer) pending_.push_back({u32(e + 8), *PointerTarget(tag)});
      if (traits & kThumbOffset) thumbOffsets_ = ValuesOf(e);
      if (traits & kThumbLength) thumbLengths_ = ValuesOf(e);
    }
    return first ? u32(offset + 2 + 12 * count) : 0;
  }

  // The numbers of a SHORT or LONG entry (strip offsets and counts).
  std::vector<std::int64_t> ValuesOf(std::int64_t e) const {
    const std::uint32_t type = u16(e + 2);
    // The cap keeps a damaged count from filling memory with numbers.
    const std::int64_t count = std::min<std::int64_t>(u32(e + 4), 1024);
    const std::int64_t itemSize = type == 3 ? 2 : 4;
    const std::int64_t at = count * itemSize > 4 ? u32(e + 8) : e + 8;
    std::vector<std::int64_t> values;
    for (std::int64_t i = 0; i < count; ++i) values.push_back(type == 3 ? u16(at + 2 * i) : u32(at + 4 * i));
    return values;
  }

  void thumbnail() {
    const std::size_t n = std::min(thumbOffsets_.size(), thumbLengths_.size());
    bool onePiece = n > 0 && thumbOffsets_[0] >= 8;
    std::int64_t end = n > 0 ? thumbOffsets_[0] : 0;
    for (std::size_t i = 0; i < n; ++i) {
      claim(thumbOffsets_[i], thumbLengths_[i]);
      // Each strip must start where the one before ended: offsets 500 and 700 with lengths 200 and
      // 100 give one piece, 500 to 800. A gap or an empty strip leaves thumbnail_ unset, though
      // the strips are still claimed.
      onePiece = onePiece && thumbOffsets_[i] == end && thumbLengths_[i] > 0;
      end += thumbLengths_[i];
    }
    if (onePiece && end <= size()) thumbnail_ = ByteRange{thumbOffsets_[0], end};
  }

  const std::string& tiff_;
  const bool bigEndian_;
  std::map<std::pair<ExifDirectory, std::uint16_t>, OldEntry>& entries_;
  std::optional<ByteRange>& thumbnail_;
  std::vector<ByteRange> claims_;
  std::vector<std::pair<std::int64_t, ExifDirectory>> pending_;
  std::vector<std::int64_t> thumbOffsets_;
  std::vector<std::int64_t> thumbLengths_;
};

}  // namespace

void WalkOldBlock(OldExifBlock& block) {
  const std::string& tiff = block.tiff;
  std::vector<ByteRange> claims = ClaimWalk(block).claimed();
  // Sorted by start, the claims can be swept once, with at as the furthest end so far; max keeps a
  // claim nested in an earlier one from moving it back. Claims 0 to 8, 8 to 134 and 200 to 240 in
  // a block of 300 leave 134 to 200 and 240 to 300.
  std::sort(claims.begin(), claims.end(), [](const ByteRange& a, const ByteRange& b) { return a.start < b.start; });
  std::vector<ByteRange> unclaimed;
  std::int64_t at = 0;
  for (const ByteRange& claim : claims) {
    if (claim.start > at) unclaimed.push_back({at, claim.start});
    at = std::max(at, claim.end);
  }
  const std::int64_t size = static_cast<std::int64_t>(tiff.size());
  if (at < size) unclaimed.push_back({at, size});
  block.unclaimed = std::move(unclaimed);
}

const OldEntry* FindOldEntry(const OldExifBlock* old, std::string_view directoryElement, std::uint16_t tag) {
  if (old == nullptr) return nullptr;
  const std::optional<ExifDirectory> directory = DirectoryOfElement(directoryElement);
  if (!directory) return nullptr;
  const auto found = old->entries.find({*directory, tag});
  // The pointer leads into old's own map, so it is good only while that block lives and keeps the
  // entry.
  return found == old->entries.end() ? nullptr : &found->second;
}

std::optional<OldExifBlock> ReadOldExifBlock(int fd) {
  // The first FF E1 segment whose identifier is "Exif" and its zero byte, as
  // the reader takes it: 2 length bytes, "Exif" 00 00, then the TIFF block.
  std::optional<OldExifBlock> found;
  ForEachSegmentHeader(fd, [&](int marker, std::int64_t at, int length) {
    if (marker != 0xFFE1 || length < 8 + 6) return true;
    std::string id;
    if (!ReadAt(fd, at + 4, 5, id)) return false;
    // Other data can use the same marker, so the walk goes on past a segment with another
    // identifier. The explicit length 5 keeps the zero byte in the comparison.
    if (id != std::string("Exif\0", 5)) return true;
    OldExifBlock block;
    // The segment's length includes its own two bytes and the six of the identifier: a length of
    // 108 leaves 100 bytes of TIFF, starting 10 bytes after the marker's position.
    if (ReadAt(fd, at + 10, static_cast<std::size_t>(length - 8), block.tiff)) {
      WalkOldBlock(block);
      found = std::move(block);
    }
    return false;
  });
  return found;
}

}  // namespace tessaly
