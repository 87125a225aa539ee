// The write path under mutated documents. The input picks one of a few sample
// photos and is then read as a list of edits to its document: texts, numbers,
// hex digits, data types, element order and nesting. The edited document is
// saved over a fresh copy of the photo, and then either the save failed
// cleanly (the photo byte for byte as it was, nothing left beside it) or the
// new file reads back with our reader and holds the image data the document
// pointed at.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "document/JpegXml.h"
#include "writer/ValueText.h"
#include "writer/WriteJpeg.h"

namespace {

namespace fs = std::filesystem;
using tessaly::XmlDocument;
using tessaly::XmlNode;

struct Seed {
  std::string bytes;
  std::string text;  // its document, as the reader gave it
};

std::vector<Seed> g_seeds;
fs::path g_folder;

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "write fuzz: %s\n", what);
  std::abort();
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The input, taken a piece at a time; zeros once it is used up.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return pos_ < size_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint32_t word() { return static_cast<std::uint32_t>(byte()) << 8 | byte(); }
  std::string text() {
    // Mostly the characters documents hold: hex digits, decimal numbers,
    // rationals, lists, dates; now and then any character.
    static const std::string_view kCommon = "0123456789ABCDEFabcdef /:-.,xX\r\n";
    std::string out;
    for (int n = byte() % 24; n > 0; --n) {
      std::uint8_t b = byte();
      if (b < 200) {
        out += kCommon[b % kCommon.size()];
      } else {
        out += static_cast<char>(0x20 + b % 0x5F);
      }
    }
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

std::vector<XmlNode> Elements(const XmlDocument& doc) {
  std::vector<XmlNode> out;
  for (XmlNode node : doc.selectNodes("/JPEG//*")) out.push_back(node);
  return out;
}

void Mutate(XmlDocument& doc, Input& in) {
  static const char* const kAttributes[] = {"offset", "length", "d", "id", "o", "l", "s", "lo", "byteSeq", "ns"};
  std::vector<XmlNode> elements = Elements(doc);
  for (int edits = 0; in.more() && edits < 16 && !elements.empty(); ++edits) {
    const std::uint8_t op = in.byte() % 8;
    XmlNode node = elements[in.word() % elements.size()];
    XmlNode other = elements[in.word() % elements.size()];
    switch (op) {
      case 0:
        node.setText(in.text());
        break;
      case 1: {
        const char* name = kAttributes[in.byte() % std::size(kAttributes)];
        const std::int64_t value = static_cast<std::int64_t>(in.word() << 16 | in.word()) - 0x10000;
        node.setAttribute(name, std::to_string(value));
        break;
      }
      case 2:
        if (node.parentNode()) node.parentNode().removeChild(node);
        break;
      case 3:
        if (other.parentNode()) other.parentNode().insertBefore(node, other);
        break;
      case 4:
        other.appendChild(node);
        break;
      case 5:
        if (other.parentNode()) other.parentNode().insertBefore(doc.importNode(node, true), other);
        break;
      case 6: {
        // One character of the text changed, as a slip of the keyboard would.
        std::string text = node.text();
        if (!text.empty()) text[in.word() % text.size()] = in.text().empty() ? ' ' : 'G';
        node.setText(text);
        break;
      }
      case 7:
        node.setAttribute("d", std::to_string(in.byte() % 14));
        break;
    }
    elements = Elements(doc);
  }
}

std::int64_t ImageOffsetOf(const XmlDocument& doc) {
  XmlNode img = doc.selectSingleNode("/JPEG/IMG");
  return img ? tessaly::ParseNumber(img.getAttribute("offset")).value_or(-1) : -1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path corpus = fs::path(TESSALY_SOURCE_DIR) / "tests" / "corpus";
  for (const char* name : {"Canon_40D.jpg", "Fujifilm_FinePix_E500.jpg", "Kodak_CX7530.jpg", "Nikon_D70.jpg",
                           "PaintTool_sample.jpg", "xmp/BlueSquare.jpg", "written/xp_tags_be.jpg"}) {
    Seed seed;
    seed.bytes = ReadBytes(corpus / name);
    tessaly::JpegXml reader;
    bool changes = false;
    seed.text = reader.XMLtranslate((corpus / name).string(), tessaly::DecodeOptions{}, changes);
    Check(!seed.text.empty(), "a seed photo does not read");
    g_seeds.push_back(std::move(seed));
  }
  // Memory rather than a disk: every save flushes its file.
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string folder = (base / "tessaly-write-fuzz-XXXXXX").string();
  Check(::mkdtemp(folder.data()) != nullptr, "no folder to work in");
  g_folder = folder;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Seed& seed = g_seeds[data[0] % g_seeds.size()];
  Input in(data + 1, size - 1);
  const fs::path photo = g_folder / "photo.jpg";
  WriteBytes(photo, seed.bytes);

  XmlDocument doc;
  doc.setPreserveWhiteSpace(true);
  Check(doc.loadXML(seed.text), "a seed document does not load");
  Mutate(doc, in);
  const std::int64_t imageFrom = ImageOffsetOf(doc);

  tessaly::RecordingErrorReporter reporter;
  tessaly::PendingFailure failure;
  tessaly::WriteJpeg(doc, photo.string(), reporter, failure);

  const std::string after = ReadBytes(photo);
  Check(std::distance(fs::directory_iterator(g_folder), fs::directory_iterator()) == 1,
        "the save left a file beside the photo");
  if (failure.isPending()) {
    Check(after == seed.bytes, "a failed save changed the photo");
    Check(!reporter.messages.empty(), "a failed save said nothing");
    return 0;
  }
  tessaly::JpegXml reader;
  bool changes = false;
  XmlDocument written;
  Check(written.loadXML(reader.XMLtranslate(photo.string(), tessaly::DecodeOptions{}, changes)),
        "the saved file does not read back into a document");
  const std::int64_t newImage = ImageOffsetOf(written);
  Check(newImage >= 1 && static_cast<std::size_t>(newImage - 1) <= after.size(), "the saved file has no image data");
  Check(imageFrom >= 1 && static_cast<std::size_t>(imageFrom - 1) <= seed.bytes.size(),
        "a save went through with image data outside the old file");
  Check(after.substr(static_cast<std::size_t>(newImage - 1)) ==
            seed.bytes.substr(static_cast<std::size_t>(imageFrom - 1)),
        "the saved file holds other image data than the document pointed at");
  return 0;
}
