// The TIFF block of an Exif segment -> the Exif element: the walk's
// directories, entries and blobs as the document's elements.
#include "document/DirectoryDecoder.h"

#include <algorithm>
#include <limits>

#include "common/HexText.h"
#include "common/TextEncoding.h"
#include "document/TiffWalk.h"
#include "document/XmlEscape.h"

namespace tessaly {

namespace {

constexpr std::uint64_t kMaxLength = std::numeric_limits<std::int64_t>::max();

class ExifElementWriter final : public TiffVisitor {
 public:
  explicit ExifElementWriter(ReadState& state) : bytes_(state.bytes), out_(state.output) {}

  void openDirectory(const ExifDirectoryRow& row) override {
    out_ += '<';
    out_ += row.element;
    out_ += " d=\"2\">";
  }
  void closeDirectory(const ExifDirectoryRow& row) override {
    out_ += "</";
    out_ += row.element;
    out_ += '>';
  }
  void corruptDirectory(ExifDirectory, std::uint64_t position) override {
    out_ += kCorruptDirectoryText;
    bytes_.AppendHexString(out_, position, 100);
  }
  void entry(const TiffEntry& entry, const EntryText& text) override {
    out_ += "<IFD";
    out_ += xmlAtt("id", hextext::word(entry.tag));
    out_ += xmlAtt("d", std::to_string(text.code));
    if (!text.windows1252Mark.empty()) out_ += xmlAtt(kWindows1252Attribute, text.windows1252Mark);
    out_ += '>';
    out_ += text.text;
    out_ += "</IFD>\r\n";
  }
  void makerNote(std::uint64_t position, std::uint64_t length) override {
    blobElement(kMakerNoteElement, position, length);
    out_ += "\r\n";
  }
  void thumbnail(std::uint64_t position, std::uint64_t length) override {
    blobElement(kThumbnailElement, position, length);
  }

 private:
  void blobElement(std::string_view element, std::uint64_t at, std::uint64_t length) {
    out_ += '<';
    out_ += element;
    out_ += " d=\"1\">";
    bytes_.AppendHexString(out_, at, static_cast<std::int64_t>(std::min(length, kMaxLength)));
    out_ += "</";
    out_ += element;
    out_ += '>';
  }

  ByteReader& bytes_;
  std::string& out_;
};

}  // namespace

void DecodeExifSegment(ReadState& state, std::uint64_t pointer) {
  const std::uint64_t base = pointer + 10;
  const std::string order = state.bytes.ReadString(base, 2);
  state.output += "<Exif id=\"FFE1\"";
  state.output += xmlAtt("byteSeq", order);
  state.output += " d=\"7\">\r\n";
  ExifElementWriter writer(state);
  WalkTiff(state, base, order == "II" ? ByteOrder::LittleEndian : ByteOrder::BigEndian, writer);
  state.output += "</Exif>\r\n";
}

}  // namespace tessaly
