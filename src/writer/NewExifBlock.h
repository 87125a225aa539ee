#pragma once
// What a new Exif block carries besides what the user put in it: the entries
// the Exif standard requires of every block (the resolution, YCbCrPositioning;
// in the Exif directory ExifVersion, FlashpixVersion, ColorSpace and
// ComponentsConfiguration, and the picture's size from the frame header),
// with the values a camera writes for a plain sRGB photo. An entry the
// document already has keeps its value.
#include "common/Dom.h"
#include "writer/JpegWriter.h"

namespace tessaly {

// Adds the missing required entries (and the Exif directory with its pointer
// entry, when missing) to the Exif element of a file that had no Exif block.
void CompleteNewExifBlock(JpegWriter& writer, XmlNode exif);

}  // namespace tessaly
