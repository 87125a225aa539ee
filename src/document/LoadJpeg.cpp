/*
 * Reads a JPEG into document text and parses that into a DOM, handing back read failure and parse
 * error separately.
 */
#include "document/LoadJpeg.h"

#include "document/JpegXml.h"

namespace tessaly {

LoadedJpeg LoadJpegDocument(const std::string& path, const DecodeOptions& options) {
  LoadedJpeg result;
  std::string text;
  {
    JpegXml reader;
    text = reader.XMLtranslate(path, options, result.changesMade);
    // Copied out because the reader ends with this block, before parsing starts.
    result.failure = reader.failure();
  }
  result.doc.setValidateOnParse(true);
  result.doc.setPreserveWhiteSpace(true);
  if (!result.doc.loadXML(text)) {
    const XmlParseError& e = result.doc.parseError();
    result.parseError =
        e.reason + " line:" + std::to_string(e.line) + " pos:" + std::to_string(e.linepos) + " src:" + e.srcText;
  }
  return result;
}

}  // namespace tessaly
