#pragma once
// The rewrite of a JPEG file from its document. A complete new file is written
// beside the old one under the temporary name "~" + file name: FF D8, every
// segment element of the document in order (the Exif segment rebuilt, every
// other one from the hex text the reader kept), the image data copied from the
// old file, FF D9. Only when all of that succeeded is the temporary file
// flushed to disk, given the old file's permission bits and renamed over the
// old file in one step; after any failure the old file stays as it was.
//
// Every failure is reported through the reporter as it happens (the primitive,
// then the caller's checkpoint, then the rewrite's checkpoint) and stays
// pending in the failure passed in; success leaves nothing pending.
#include <string>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "common/Failure.h"
#include "writer/JpegWriter.h"

namespace tessaly {

void WriteJpeg(XmlDocument& doc, const std::string& fileName, ErrorReporter& reporter, PendingFailure& failure);

// The part of the rewrite between opening the files and closing them: FF D8,
// the segments, the image data read from the open old file (oldFile, a file
// descriptor), FF D9. False when one of its checkpoints stopped it (and
// reported); a failure of the closing FF D9 is left to the caller's checkpoint.
// tempName and fileName only name the files in messages.
bool WriteJpegContent(JpegWriter& writer, XmlDocument& doc, int oldFile, const std::string& fileName,
                      const std::string& tempName);

// The text an Exif1 element stands for: its content without the line break
// that the reader puts before the CDATA section.
std::string Exif1Text(XmlNode exif1);

}  // namespace tessaly
