#pragma once
// The reader: one JPEG file -> its document, as text or into any other
// DocumentSink (the tree an edit works on). The segment walk reads the
// marker segments, the directory decoder the Exif block; the decode options
// say what to keep, and ChangesMade tells whether an option left something
// out. The reader keeps nothing after the read apart from the one failure it
// left pending.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Failure.h"
#include "document/DecodeOptions.h"

namespace tessaly {

class DocumentSink;

// Where the document's IMG element puts the image data (from the start of the
// scan's entropy-coded data up to the last two bytes of the file); -1 for a
// text without IMG.
struct ImageData {
  std::int64_t offset = -1;
  std::int64_t length = -1;
};

class JpegXml {
 public:
  // Reads the file and returns its document text (UTF-8). ChangesMade comes back
  // true when an option left a maker note, a thumbnail or an Exif1 segment out.
  std::string XMLtranslate(const std::string& picFile, const DecodeOptions& options, bool& ChangesMade);
  // The same over bytes already in memory; picFile names them in the text.
  std::string XMLtranslate(const std::string& picFile, std::string_view bytes, const DecodeOptions& options,
                           bool& ChangesMade);

  // The same into a sink (DocumentSink.h): false, with nothing written, when
  // the file cannot be read or is no JPEG at all.
  bool XMLtranslate(const std::string& picFile, const DecodeOptions& options, bool& ChangesMade, DocumentSink& sink);
  bool XMLtranslate(const std::string& picFile, std::string_view bytes, const DecodeOptions& options, bool& ChangesMade,
                    DocumentSink& sink);

  // The one failure the last read left pending.
  const PendingFailure& failure() const { return failure_; }
  // Where the text of the last read put the image data.
  const ImageData& imageData() const { return image_; }

  // With on, each read also hashes every byte before the image data into the
  // file's content stamp (ContentHash.h), from the blocks the read already
  // holds rather than by opening the file again.
  void stampContent(bool on) { stampContent_ = on; }
  // The stamp of the last read: "" when not asked for, when the text has no
  // image data, or when the bytes before it cannot all be read.
  const std::string& contentStamp() const { return stamp_; }

 private:
  PendingFailure failure_;
  ImageData image_;
  bool stampContent_ = false;
  std::string stamp_;
};

}  // namespace tessaly
