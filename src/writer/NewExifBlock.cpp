#include "writer/NewExifBlock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/ExifTags.h"
#include "writer/ElementWalk.h"
#include "writer/ValueText.h"

namespace tessaly {

namespace {

struct RequiredEntry {
  ExifDirectory directory;
  std::uint16_t tag;
  const char* d;
  const char* text;
};

// In the document's form: d and text as the reader gives them.
constexpr RequiredEntry kRequiredEntries[] = {
    {ExifDirectory::Ifd0, 0x011A, "5", "72/1"},      // XResolution
    {ExifDirectory::Ifd0, 0x011B, "5", "72/1"},      // YResolution
    {ExifDirectory::Ifd0, 0x0128, "3", "2"},         // ResolutionUnit: inches
    {ExifDirectory::Ifd0, 0x0213, "3", "1"},         // YCbCrPositioning: centred
    {ExifDirectory::Exif, 0x9000, "7", "0232"},      // ExifVersion 2.32
    {ExifDirectory::Exif, 0x9101, "7", "01020300"},  // ComponentsConfiguration: Y, Cb, Cr
    {ExifDirectory::Exif, 0xA000, "7", "0100"},      // FlashpixVersion 1.0
    {ExifDirectory::Exif, 0xA001, "3", "1"},         // ColorSpace: sRGB
};

XmlNode NewElement(JpegWriter& writer, XmlNode near, const std::string& name) {
  XmlDocument* doc = near.ownerDocument();
  PendingFailure failure;
  XmlNode element = doc ? doc->createElement(name, failure) : XmlNode();
  if (!element) writer.fail(failure ? failure.failure() : Failure{kFailureNoNode, kNoNodeText});
  return element;
}

// An entry element; IFD0's entries go before the first directory element.
void AddEntry(JpegWriter& writer, XmlNode directory, std::uint16_t tag, const std::string& d, const std::string& text) {
  XmlNode entry = NewElement(writer, directory, "IFD");
  if (!entry) return;
  entry.setAttribute("id", TagId(tag));
  entry.setAttribute("d", d);
  entry.setText(text);
  XmlNode before;
  for (XmlNode child = directory.firstChild(); child && !before; child = child.nextSibling()) {
    if (child.isElement() && child.nodeName() != "IFD") before = child;
  }
  directory.insertBefore(entry, before);
}

// The frame header's height and width: the first start-of-frame segment
// among the Exif element's siblings (the reader keeps it as APP1 FFC0 to
// FFCF, less DHT FFC4, JPG FFC8 and DAC FFCC), bytes 1-2 and 3-4 of its hex.
std::optional<std::pair<std::uint32_t, std::uint32_t>> FrameSize(XmlNode exif) {
  for (XmlNode segment = exif.parentNode().firstChild(); segment; segment = segment.nextSibling()) {
    if (!segment.isElement() || segment.nodeName() != "APP1") continue;
    const std::string id = segment.getAttribute("id");
    if (id.size() != 4 || id.compare(0, 3, "FFC") != 0 || id == "FFC4" || id == "FFC8" || id == "FFCC") continue;
    const std::string bytes = HexTextBytes(segment.text());
    if (bytes.size() < 5) return std::nullopt;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    return std::make_pair(byte(1) << 8 | byte(2), byte(3) << 8 | byte(4));
  }
  return std::nullopt;
}

}  // namespace

void CompleteNewExifBlock(JpegWriter& writer, XmlNode exif) {
  XmlNode ifde = ChildElement(exif, DirectoryRow(ExifDirectory::Exif).element);
  if (!ifde) {
    ifde = NewElement(writer, exif, std::string(DirectoryRow(ExifDirectory::Exif).element));
    if (!ifde) return;
    ifde.setAttribute("d", "2");
    // Before the directories that follow it in the block.
    XmlNode before;
    for (XmlNode child = exif.firstChild(); child && !before; child = child.nextSibling()) {
      if (child.isElement() && child.nodeName() != "IFD") before = child;
    }
    exif.insertBefore(ifde, before);
  }
  const std::uint16_t pointer = DirectoryRow(ExifDirectory::Exif).pointerTag;
  if (!EntryChild(exif, TagId(pointer))) AddEntry(writer, exif, pointer, "4", "0");
  for (const RequiredEntry& required : kRequiredEntries) {
    XmlNode directory = required.directory == ExifDirectory::Ifd0 ? exif : ifde;
    if (!EntryChild(directory, TagId(required.tag))) AddEntry(writer, directory, required.tag, required.d, required.text);
  }
  // PixelXDimension and PixelYDimension: the picture's size.
  if (const auto size = FrameSize(exif)) {
    if (!EntryChild(ifde, TagId(0xA002))) AddEntry(writer, ifde, 0xA002, "3", std::to_string(size->second));
    if (!EntryChild(ifde, TagId(0xA003))) AddEntry(writer, ifde, 0xA003, "3", std::to_string(size->first));
  }
}

}  // namespace tessaly
