#pragma once
// What the segment walk and the directory decoder share during one read: the
// bytes, the decode options, the text written so far, whether an option left
// something out, and the budget that ends a read whose offsets point the same
// bytes into the text again and again.
#include <cstdint>
#include <limits>
#include <string>

#include "document/ByteReader.h"
#include "document/DecodeOptions.h"
#include "document/JpegXml.h"

namespace tessaly {

struct ReadState {
  ReadState(ByteReader& reader, const DecodeOptions& decodeOptions) : bytes(reader), options(decodeOptions) {}

  // Whether the text has outgrown what the file can account for (counting
  // the hex left out, so that a read ends at the same point either way).
  bool spent() {
    if (output.size() + bytes.hexLeftOut() > budget) overBudget = true;
    return overBudget;
  }

  ByteReader& bytes;
  DecodeOptions options;
  std::string output;
  bool changesMade = false;
  // Where the IMG element puts the image data; -1 while the text has none.
  ImageData image;
  std::uint64_t budget = std::numeric_limits<std::uint64_t>::max();
  bool overBudget = false;
};

}  // namespace tessaly
