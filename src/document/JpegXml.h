#pragma once
// The reader: one JPEG file -> its document text. The segment walk reads the
// marker segments, the directory decoder the Exif block; the decode options
// say what to keep, and ChangesMade tells whether an option left something
// out. The reader keeps nothing after the read apart from the one failure it
// left pending.
#include <string>
#include <string_view>

#include "common/Failure.h"
#include "document/DecodeOptions.h"

namespace tessaly {

class JpegXml {
 public:
  // Reads the file and returns its document text (UTF-8). ChangesMade comes back
  // true when an option left a maker note, a thumbnail or an Exif1 segment out.
  std::string XMLtranslate(const std::string& picFile, const DecodeOptions& options, bool& ChangesMade);
  // The same over bytes already in memory; picFile names them in the text.
  std::string XMLtranslate(const std::string& picFile, std::string_view bytes, const DecodeOptions& options,
                           bool& ChangesMade);

  // The one failure the last read left pending.
  const PendingFailure& failure() const { return failure_; }

 private:
  PendingFailure failure_;
};

}  // namespace tessaly
