#include "document/JpegXml.h"

#include <cerrno>
#include <cstring>

#include "document/ByteSource.h"
#include "document/SegmentWalk.h"

namespace tessaly {

namespace {

std::string Translate(ByteSource& source, const std::string& picFile, const DecodeOptions& options, bool& ChangesMade,
                      PendingFailure& failure, ImageData& image) {
  ByteReader reader(source, picFile);
  reader.leaveOutHexBeyond(options.hexUpTo);
  ReadState state(reader, options);
  std::string text = WalkSegments(state, picFile, failure);
  image = state.image;
  // A file that is no JPEG at all leaves the flag as it was passed.
  if (!text.empty()) ChangesMade = state.changesMade || reader.hexLeftOut() > 0;
  return text;
}

}  // namespace

std::string JpegXml::XMLtranslate(const std::string& picFile, const DecodeOptions& options, bool& ChangesMade) {
  failure_.clear();
  image_ = ImageData();
  FileByteSource file;
  if (!file.open(picFile)) {
    failure_.raise(kFailureFile, FileFailureText(file.openError(), picFile));
    return {};
  }
  return Translate(file, picFile, options, ChangesMade, failure_, image_);
}

std::string JpegXml::XMLtranslate(const std::string& picFile, std::string_view bytes, const DecodeOptions& options,
                                  bool& ChangesMade) {
  failure_.clear();
  image_ = ImageData();
  MemoryByteSource memory(bytes);
  return Translate(memory, picFile, options, ChangesMade, failure_, image_);
}

}  // namespace tessaly
