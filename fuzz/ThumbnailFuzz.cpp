// Feeds arbitrary bytes to the thumbnail reader of the file list's strip: it
// must stay inside the bytes it is given, and a thumbnail it finds is a run of
// them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/ByteSource.h"
#include "document/ExifThumbnail.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tessaly::MemoryByteSource source(bytes);
  const std::optional<std::string> thumbnail = tessaly::ReadExifThumbnail(source);
  if (thumbnail && (thumbnail->empty() || bytes.find(*thumbnail) == std::string_view::npos)) std::abort();
  return 0;
}
