#pragma once
// A JPEG file read into a loaded document: the one way the batch action, the
// command line and the main window open a file for editing. The document is
// validated on parse and keeps white space, so texts of blanks survive.
#include <string>

#include "common/Dom.h"
#include "common/Failure.h"
#include "document/DecodeOptions.h"

namespace tessaly {

struct LoadedJpeg {
  XmlDocument doc;           // empty when the text did not load
  bool changesMade = false;  // a decode option left something out
  PendingFailure failure;    // the failure the reader left
  std::string parseError;    // "" when the text loaded, else reason, line, position and source line

  bool loaded() const { return parseError.empty(); }
};

LoadedJpeg LoadJpegDocument(const std::string& path, const DecodeOptions& options = {});

}  // namespace tessaly
