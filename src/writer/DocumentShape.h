#pragma once
// What a document must be before it is written as a JPEG file: the writer
// would otherwise write any layout it is given (a removed scan header, a
// segment between the scan header and the image data, hex texts with other
// characters read as zero digits) and the new file would open in no decoder.
#include <set>
#include <string>

#include "common/Dom.h"

namespace tessaly {

// The markers of the segments a decoder needs (frame headers, quantization,
// Huffman and arithmetic-coding tables, restart interval) that the JPEG file
// open as fd has before its first scan header. Reads only the segment
// headers; stops at anything that is no segment.
std::set<int> DecoderSegmentsOf(int fd);

// Why doc cannot be written, naming the element; "" when its shape is sound:
// a JPEG root; every hex text (segments, thumbnail, maker note, byte-valued
// entries) an even number of hex digits and nothing else; one SOS, holding a
// scan header, as the last segment, directly followed by IMG; and every
// segment of decoderSegments still there before SOS.
std::string ShapeProblem(const XmlDocument& doc, const std::set<int>& decoderSegments);

}  // namespace tessaly
