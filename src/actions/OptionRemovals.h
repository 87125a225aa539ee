#pragma once
// What the decode options leave out of a file's document, and so what a save
// of that document removes from the file: the maker note, the thumbnail with
// its directory, the XMP packet and the other FF E1 segments. The main window
// names these parts when it shows a file without them, in the save question
// and in the status bar after the save, so no option ever removes anything
// the user was not told about.
#include <cstddef>
#include <vector>

#include "common/Dom.h"
#include "document/DecodeOptions.h"

namespace tessaly {

enum class DecodeOption { MakerNotes, Thumbnails, Exif1 };

enum class RemovedPart {
  MakerNote,      // the maker note entry and its bytes
  Thumbnail,      // IFD1 with the thumbnail
  XmpPacket,      // an FF E1 segment holding XMP
  OtherSegments,  // FF E1 segments that are neither Exif nor XMP
};

struct OptionRemoval {
  RemovedPart part;
  DecodeOption option;  // the option that is off
  std::size_t count;    // how many such parts (segments) the file holds; 1 for the others
};

// The parts of full (a document read with every option on) that options leave
// out, in file order of their kinds; empty when the options keep everything.
std::vector<OptionRemoval> OptionRemovals(const XmlDocument& full, const DecodeOptions& options);

}  // namespace tessaly
