#include "document/JpegXml.h"

#include <cerrno>
#include <cstring>

#include "document/ByteSource.h"
#include "document/DocumentText.h"
#include "document/SegmentWalk.h"

namespace tessaly {

namespace {

bool Translate(ByteSource& source, const std::string& picFile, const DecodeOptions& options, bool& ChangesMade,
               PendingFailure& failure, ImageData& image, DocumentSink& sink) {
  ByteReader reader(source, picFile);
  reader.leaveOutHexBeyond(options.hexUpTo);
  ReadState state(reader, options, sink);
  const bool jpeg = WalkSegments(state, picFile, failure);
  image = state.image;
  // A file that is no JPEG at all leaves the flag as it was passed.
  if (jpeg) ChangesMade = state.changesMade || reader.hexLeftOut() > 0;
  return jpeg;
}

}  // namespace

bool JpegXml::XMLtranslate(const std::string& picFile, const DecodeOptions& options, bool& ChangesMade,
                           DocumentSink& sink) {
  failure_.clear();
  image_ = ImageData();
  FileByteSource file;
  if (!file.open(picFile)) {
    failure_.raise(kFailureFile, FileFailureText(file.openError(), picFile));
    return false;
  }
  return Translate(file, picFile, options, ChangesMade, failure_, image_, sink);
}

std::string JpegXml::XMLtranslate(const std::string& picFile, const DecodeOptions& options, bool& ChangesMade) {
  DocumentText text;
  XMLtranslate(picFile, options, ChangesMade, text);
  return text.take();
}

std::string JpegXml::XMLtranslate(const std::string& picFile, std::string_view bytes, const DecodeOptions& options,
                                  bool& ChangesMade) {
  DocumentText text;
  XMLtranslate(picFile, bytes, options, ChangesMade, text);
  return text.take();
}

bool JpegXml::XMLtranslate(const std::string& picFile, std::string_view bytes, const DecodeOptions& options,
                           bool& ChangesMade, DocumentSink& sink) {
  failure_.clear();
  image_ = ImageData();
  MemoryByteSource memory(bytes);
  return Translate(memory, picFile, options, ChangesMade, failure_, image_, sink);
}

}  // namespace tessaly
