// Feeds arbitrary bytes to the reader, with the decode options taken from the
// last byte, and checks that what comes back is a well-formed document, and
// that the tree the reader builds for an edit is the tree of that text.
#include <libxml/parser.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "document/JpegXml.h"
#include "support/SameTree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t options = size > 0 ? data[size - 1] : 0;
  tessaly::JpegXml reader;
  bool changes = false;
  const std::string text =
      reader.XMLtranslate("/fuzz/R&D/input.jpg", std::string_view(reinterpret_cast<const char*>(data), size),
                          tessaly::DecodeOptions{(options & 1) == 0, (options & 2) == 0, (options & 4) == 0}, changes);
  if (!text.empty()) {
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "input.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) std::abort();  // the reader wrote text that does not load
    xmlFreeDoc(doc);
  }
  const std::string difference = tessaly::test::ReadingDifference(
      "/fuzz/R&D/input.jpg", std::string_view(reinterpret_cast<const char*>(data), size),
      tessaly::DecodeOptions{(options & 1) == 0, (options & 2) == 0, (options & 4) == 0,
                             (options & 8) == 0 ? 0 : tessaly::kReadersHexUpTo});
  if (!difference.empty()) {
    std::fprintf(stderr, "%s\n", difference.c_str());
    std::abort();  // the tree is not the tree of the text
  }
  return 0;
}
