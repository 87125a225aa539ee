/*
 * Runs one read of a JPEG, from a file or from bytes in memory, into a sink. Each sink overload
 * clears the last read's results, opens its source and lets Translate walk the segments; the
 * string overloads wrap a DocumentText around them. The stamp comes last, because it needs the
 * image offset that the walk finds.
 */
#include "document/JpegXml.h"

#include <cerrno>
#include <cstring>

#include "common/ContentHash.h"
#include "document/ByteSource.h"
#include "document/DocumentText.h"
#include "document/SegmentWalk.h"

namespace tessaly {

namespace {

// The stamp of the bytes before the image data (at 1-based imageOffset).
std::string StampOf(ByteSource& source, std::int64_t imageOffset) {
  // The 1-based offset becomes a count of the bytes before the image: 624 gives 623, positions 0
  // to 622. An offset below 1 wraps here, but the next line turns it away before the value is
  // used.
  const std::uint64_t end = static_cast<std::uint64_t>(imageOffset - 1);
  if (imageOffset < 1 || end > source.size()) return "";
  ContentHash hash;
  for (std::uint64_t at = 0; at < end;) {
    // A run may be shorter than asked for, so the loop moves on by what it got; an empty run ends
    // it, as it would otherwise never advance.
    const std::span<const std::uint8_t> run = source.view(at, static_cast<std::size_t>(end - at));
    if (run.empty()) return "";
    hash.add(run.data(), run.size());
    at += run.size();
  }
  return source.failed() ? "" : ContentStampText(source.size(), hash);
}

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
  // Cleared before the open, so that a file that cannot be opened does not leave the previous
  // read's image position or stamp in place.
  failure_.clear();
  image_ = ImageData();
  stamp_.clear();
  FileByteSource file;
  if (!file.open(picFile)) {
    failure_.raise(kFailureFile, FileFailureText(file.openError(), picFile));
    return false;
  }
  const bool jpeg = Translate(file, picFile, options, ChangesMade, failure_, image_, sink);
  if (stampContent_ && image_.offset > 0) stamp_ = StampOf(file, image_.offset);
  return jpeg;
}

std::string JpegXml::XMLtranslate(const std::string& picFile, const DecodeOptions& options, bool& ChangesMade) {
  DocumentText text;
  // The result is not checked: after a failed open the text is empty and failure() holds the
  // reason.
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
  stamp_.clear();
  MemoryByteSource memory(bytes);
  const bool jpeg = Translate(memory, picFile, options, ChangesMade, failure_, image_, sink);
  // The offset stays -1 when the text has no image data, and the stamp then stays empty.
  if (stampContent_ && image_.offset > 0) stamp_ = StampOf(memory, image_.offset);
  return jpeg;
}

}  // namespace tessaly
