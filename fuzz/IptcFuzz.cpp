// Feeds arbitrary bytes to the IPTC record reader as the payload of a
// Photoshop FF ED segment; a payload it takes must survive a change of every
// file property and read back with the values set.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "properties/FileProperty.h"
#include "properties/IptcRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string payload =
      std::string(tessaly::kPhotoshopSignature) + std::string(reinterpret_cast<const char*>(data), size);
  tessaly::IptcRecord record;
  if (!record.parse(payload)) return 0;
  if (record.payload() != payload) std::abort();  // an unchanged record is written back as it was
  for (const tessaly::FileProperty& p : tessaly::kFileProperties)
    record.setValues(p.iptcDataset, {"K\xC3\xB6ln", "\xC5\x81"});
  tessaly::IptcRecord again;
  if (!again.parse(record.payload())) std::abort();
  for (const tessaly::FileProperty& p : tessaly::kFileProperties) {
    const auto values = again.values(p.iptcDataset);
    if (!values || values->size() != 2 || (*values)[0] != "K\xC3\xB6ln") std::abort();
  }
  return 0;
}
