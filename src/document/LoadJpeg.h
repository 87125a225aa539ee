#pragma once
// A JPEG file read into a loaded document: the one way the batch action, the
// command line and the main window open a file for editing. The document is
// the tree a load of the document text would give (validated, white space
// kept, so texts of blanks survive), built as the reader goes: no text is
// written and parsed back. Where that tree could differ from the parse (a
// text XML cannot hold, a document beyond the parser's bounds), the file is
// read as text and parsed, so the outcome is the parse's in every case.
#include <string>
#include <string_view>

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
// The same over bytes already in memory; path names them in the document.
LoadedJpeg LoadJpegDocument(const std::string& path, std::string_view bytes, const DecodeOptions& options = {});
// The document the other way: its text written, then parsed. What the tree
// must equal.
LoadedJpeg LoadJpegDocumentThroughText(const std::string& path, std::string_view bytes,
                                       const DecodeOptions& options = {});

}  // namespace tessaly
