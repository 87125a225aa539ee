// The TIFF block of an Exif segment -> the Exif element: the walk's
// directories, entries and blobs as the document's elements.
#include "document/DirectoryDecoder.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/HexText.h"
#include "common/TextEncoding.h"
#include "document/TiffWalk.h"

namespace tessaly {

namespace {

// The largest length the sink's signed Length can carry. A greater unsigned value would turn
// negative in the cast and read as nothing.
constexpr std::uint64_t kMaxLength = std::numeric_limits<std::int64_t>::max();

// Turns the callbacks of WalkTiff into sink calls, in the order the walk makes them. It holds
// references into the ReadState, which must outlive it.
class ExifElementWriter final : public TiffVisitor {
 public:
  explicit ExifElementWriter(ReadState& state) : bytes_(state.bytes), sink_(state.sink) {}

  void openDirectory(const ExifDirectoryRow& row) override { sink_.startElement(row.element, {{"d", "2"}}); }
  void closeDirectory(const ExifDirectoryRow& row) override { sink_.endElement(row.element); }
  void corruptDirectory(ExifDirectory, std::uint64_t position) override {
    sink_.text(kCorruptDirectoryText);
    // 100 bytes is the size for which leaveOutHexBeyond always keeps the hex, so the damage shows
    // even in a read that leaves out large values.
    sink_.hex(bytes_, position, 100);
  }
  void entry(const TiffEntry& entry, const EntryText& text) override {
    char id[4];
    // High byte first, whatever the file's byte order: tag 0x010F gives "010F".
    hextext::put(id, static_cast<std::uint8_t>(entry.tag >> 8));
    hextext::put(id + 2, static_cast<std::uint8_t>(entry.tag));
    char code[12];
    const auto [codeEnd, ec] = std::to_chars(code, code + sizeof code, text.code);
    const SinkAttribute attributes[] = {{"id", std::string_view(id, 4)},
                                        {"d", std::string_view(code, static_cast<std::size_t>(codeEnd - code))},
                                        {kWindows1252Attribute, text.windows1252Mark}};
    // The mark stands last so that an entry without one can drop it by shortening the span to two.
    const std::span<const SinkAttribute> shown(attributes, text.windows1252Mark.empty() ? 2 : 3);
    // lineElement can hold only characters, so the empty comment that marks left-out hex needs the
    // calls written out, line break included.
    if (text.hexLeftOut) {
      sink_.startElement("IFD", shown);
      sink_.comment("");
      sink_.endElement("IFD");
      sink_.lineBreak();
    } else {
      sink_.lineElement("IFD", shown, text.text, text.plain);
    }
  }
  void makerNote(std::uint64_t position, std::uint64_t length) override {
    blobElement(kMakerNoteElement, position, length);
    sink_.lineBreak();
  }
  void thumbnail(std::uint64_t position, std::uint64_t length) override {
    blobElement(kThumbnailElement, position, length);
  }

 private:
  void blobElement(std::string_view element, std::uint64_t at, std::uint64_t length) {
    sink_.startElement(element, {{"d", "1"}});
    sink_.hex(bytes_, at, static_cast<std::int64_t>(std::min(length, kMaxLength)));
    sink_.endElement(element);
  }

  ByteReader& bytes_;
  DocumentSink& sink_;
};

}  // namespace

void DecodeExifSegment(ReadState& state, std::uint64_t pointer) {
  // Marker, length and "Exif" 00 00 take 2 + 2 + 6 bytes: a segment at position 3 has its TIFF
  // header at 13.
  const std::uint64_t base = pointer + 10;
  const std::string order = state.bytes.ReadString(base, 2);
  state.sink.startElement("Exif", {{"id", "FFE1"}, {"byteSeq", order}, {"d", "7"}});
  state.sink.lineBreak();
  ExifElementWriter writer(state);
  // Any order text other than "II" is read as big-endian, including the empty or short one of a
  // file that ends here.
  WalkTiff(state, base, order == "II" ? ByteOrder::LittleEndian : ByteOrder::BigEndian, writer);
  state.sink.endElement("Exif");
  state.sink.lineBreak();
}

}  // namespace tessaly
