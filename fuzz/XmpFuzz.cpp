// Feeds arbitrary bytes to the XMP packet editor (from the first packet
// start they hold, so the sample photos' packets are the seeds); a packet it
// takes must give every change of a file property back when read, or refuse
// the change and keep its text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "properties/FileProperty.h"
#include "properties/XmpPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  const std::size_t start = text.find("<?xpacket");
  if (start != std::string::npos) text.erase(0, start);
  if (text.size() > 65536) text.resize(65536);
  tessaly::XmpPacket packet;
  if (!packet.parse(text)) return 0;
  if (packet.text() != text) std::abort();
  for (const tessaly::FileProperty& p : tessaly::kFileProperties) {
    const std::string before = packet.text();
    for (const auto& values : {std::vector<std::string>{"K\xC3\xB6ln", "a<&>'\"\n"}, std::vector<std::string>{}}) {
      if (!packet.setValues(p, values)) {
        if (packet.text() != before) std::abort();
        continue;
      }
      const auto read = packet.values(p);
      if (values.empty() ? read.has_value() : !read || read->front() != values.front()) std::abort();
    }
    if (!packet.fitted(text.size(), 1 << 20, tessaly::PacketEncoding::Utf8)) std::abort();
  }
  return 0;
}
