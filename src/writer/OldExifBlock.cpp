/*
 * Takes the Exif block out of an open JPEG and maps it: directories, entries with their raw value
 * bytes, maker note, thumbnail, and the byte ranges none of these account for. A segment scan
 * finds the block, a TIFF walk runs over it in memory, and a recorder gathers what the walk
 * reports. The one-piece thumbnail and the unclaimed gaps are worked out after the walk, since
 * both need everything it found.
 */
#include "writer/OldExifBlock.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "document/ByteReader.h"
#include "document/ByteSource.h"
#include "writer/SegmentHeaders.h"
#include "writer/ValueText.h"

namespace tessaly {

namespace {

// pread may return fewer bytes than asked, so the loop goes on until n are in; the file ending
// sooner is a failure.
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

// The numbers of an entry text ("1200,3400"); none for a text that is no list of numbers.
std::vector<std::int64_t> Numbers(const std::string& text) {
  std::vector<std::int64_t> values;
  for (std::string_view item : SplitItems(text)) {
    const std::optional<std::int64_t> value = ParseNumber(item);
    if (!value) return {};
    values.push_back(*value);
  }
  return values;
}

// Records what the walk finds, and the ranges each part claims.
class OldBlockRecorder final : public TiffVisitor {
 public:
  explicit OldBlockRecorder(OldExifBlock& block) : block_(block), size_(static_cast<std::int64_t>(block.tiff.size())) {
    claim(0, 8);
  }

  void directoryAt(ExifDirectory which, std::uint64_t offset, std::uint32_t count) override {
    if (offset > static_cast<std::uint64_t>(size_)) return;
    OldDirectory found;
    found.offset = static_cast<std::int64_t>(offset);
    found.count = count;
    auto& slot = block_.directories[static_cast<std::size_t>(which)];
    // A second report for the same directory replaces the first along with its entries, though
    // bytes claimed earlier stay claimed.
    slot = std::move(found);
    if (count <= kMaxDirectoryEntries) claim(slot->offset, slot->range().size());
  }
  void corruptDirectory(ExifDirectory which, std::uint64_t) override {
    if (auto& slot = block_.directories[static_cast<std::size_t>(which)]) {
      slot->corrupt = true;
      claim(slot->offset, 2);
    }
  }
  void entry(const TiffEntry& where, const EntryText& text) override {
    auto& slot = block_.directories[static_cast<std::size_t>(where.directory)];
    if (!slot) return;
    OldEntry entry{where, text, {}};
    // substr throws when it starts past the end, hence the first test; a value that runs over the
    // end is cut there and comes out shorter than valueSize.
    if (where.valueAt < static_cast<std::uint64_t>(size_) && where.valueSize <= static_cast<std::uint64_t>(size_)) {
      entry.value = block_.tiff.substr(static_cast<std::size_t>(where.valueAt), static_cast<std::size_t>(where.valueSize));
    }
    // Clamping before the cast keeps a huge unsigned offset from turning negative; one clamped to
    // the block size is then dropped by claim.
    if (!where.inlined()) claim(static_cast<std::int64_t>(std::min<std::uint64_t>(where.valueAt, size_)),
                                static_cast<std::int64_t>(std::min<std::uint64_t>(where.valueSize, size_)), true);
    const std::uint16_t traits = TagTraits(where.tag);
    if (traits & kThumbOffset) thumbOffsets_ = Numbers(text.text);
    if (traits & kThumbLength) thumbLengths_ = Numbers(text.text);
    slot->entries.push_back(std::move(entry));
  }
  void makerNote(std::uint64_t position, std::uint64_t length) override {
    block_.makerNote = Inside(position, length);
    if (block_.makerNote) claim(block_.makerNote->start, block_.makerNote->size(), true);
  }
  void thumbnail(std::uint64_t position, std::uint64_t length) override {
    block_.thumbnailRead = Inside(position, length);
  }

  void finish() {
    // Offsets and lengths arrive as separate entries, so they are paired only now, and their
    // claims must be in before the sort.
    thumbnail();
    std::sort(claims_.begin(), claims_.end(), [](const ByteRange& a, const ByteRange& b) { return a.start < b.start; });
    std::int64_t at = 0;
    // Claims may overlap, so the position only moves forward: claims 0-8, 8-26, 20-24 and 30-34 in
    // 40 bytes leave the gaps 26-30 and 34-40.
    for (const ByteRange& claim : claims_) {
      if (claim.start > at) block_.unclaimed.push_back({at, claim.start});
      at = std::max(at, claim.end);
    }
    if (at < size_) block_.unclaimed.push_back({at, size_});
  }

 private:
  // The range of length bytes from the 1-based position, when inside the block.
  std::optional<ByteRange> Inside(std::uint64_t position, std::uint64_t length) const {
    // Written as subtractions because position plus length could wrap round; in 100 bytes,
    // position 91 with length 10 gives 90 to 100, while length 11 gives none.
    if (position == 0 || position - 1 > static_cast<std::uint64_t>(size_) ||
        length > static_cast<std::uint64_t>(size_) - (position - 1)) {
      return std::nullopt;
    }
    const std::int64_t start = static_cast<std::int64_t>(position - 1);
    return ByteRange{start, start + static_cast<std::int64_t>(length)};
  }

  // A value of odd length claims the zero byte after it too: writers follow
  // every odd value with one, so that the next part starts on a word boundary.
  void claim(std::int64_t start, std::int64_t length, bool value = false) {
    if (length <= 0 || start < 0 || start >= size_) return;
    // A 5-byte value at 100 claims 100 to 106; the min below stops the extra byte at the block's
    // end.
    if (value) length += length & 1;
    claims_.push_back({start, start + std::min(length, size_ - start)});
  }

  void thumbnail() {
    const std::size_t n = std::min(thumbOffsets_.size(), thumbLengths_.size());
    // Strips form one piece when each starts where the last ended: offsets 500 and 700 with
    // lengths 200 and 100 give 500 to 800. Were the second offset 720, both strips would still be
    // claimed but no thumbnail range set.
    bool onePiece = n > 0 && thumbOffsets_[0] >= 8;
    std::int64_t end = n > 0 ? thumbOffsets_[0] : 0;
    for (std::size_t i = 0; i < n; ++i) {
      claim(thumbOffsets_[i], thumbLengths_[i], true);
      onePiece = onePiece && thumbOffsets_[i] == end && thumbLengths_[i] > 0;
      end += thumbLengths_[i];
    }
    if (onePiece && end <= size_) block_.thumbnail = ByteRange{thumbOffsets_[0], end};
  }

  OldExifBlock& block_;
  const std::int64_t size_;
  std::vector<ByteRange> claims_;
  std::vector<std::int64_t> thumbOffsets_;
  std::vector<std::int64_t> thumbLengths_;
};

}  // namespace

OldExifBlock WalkOldBlock(std::string tiff) {
  OldExifBlock block;
  block.tiff = std::move(tiff);
  // The reader's rule: "II" is little-endian, anything else big-endian.
  block.bigEndian = block.tiff.compare(0, 2, "II") != 0;
  MemoryByteSource source(block.tiff);
  ByteReader reader(source, std::string());
  ReadState state(reader, DecodeOptions{});
  OldBlockRecorder recorder(block);
  WalkTiff(state, 1, block.bigEndian ? ByteOrder::BigEndian : ByteOrder::LittleEndian, recorder);
  recorder.finish();
  return block;
}

// With duplicate tags the first entry wins. The pointer leads into old and lasts only as long as
// that block's entries do.
const OldEntry* FindOldEntry(const OldExifBlock* old, std::string_view directoryElement, std::uint16_t tag) {
  if (old == nullptr) return nullptr;
  const std::optional<ExifDirectory> directory = DirectoryOfElement(directoryElement);
  const OldDirectory* found = directory ? old->directory(*directory) : nullptr;
  if (found == nullptr) return nullptr;
  for (const OldEntry& entry : found->entries) {
    if (entry.where.tag == tag) return &entry;
  }
  return nullptr;
}

std::optional<OldExifBlock> ReadOldExifBlock(int fd) {
  // The first FF E1 segment whose identifier is "Exif" and its zero byte, as
  // the reader takes it: 2 length bytes, "Exif" 00 00, then the TIFF block.
  std::optional<OldExifBlock> found;
  ForEachSegmentHeader(fd, [&](int marker, std::int64_t at, int length) {
    // The length counts its own 2 bytes and the 6 of the identifier: 108 means 100 bytes of TIFF,
    // and at least 6 are demanded.
    if (marker != 0xFFE1 || length < 8 + 6) return true;
    std::string id;
    if (!ReadAt(fd, at + 4, 5, id)) return false;
    if (id != std::string("Exif\0", 5)) return true;
    std::string tiff;
    if (ReadAt(fd, at + 10, static_cast<std::size_t>(length - 8), tiff)) found = WalkOldBlock(std::move(tiff));
    return false;
  });
  return found;
}

}  // namespace tessaly
