#pragma once
// What the reader keeps of a file. A part an option leaves out is reported as
// a change (ChangesMade), since a save would then drop it.
namespace tessaly {

struct DecodeOptions {
  bool makerNotes = true;
  bool thumbnails = true;
  bool exif1 = true;  // FF E1 segments other than the Exif one (XMP packets, say)
};

}  // namespace tessaly
