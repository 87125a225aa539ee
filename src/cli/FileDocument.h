#pragma once
// A JPEG file read into a loaded document the way the rewrite verbs need it:
// all three decode options on, white space kept (so texts of blanks survive),
// validation on parse.
#include <string>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "document/DecodeOptions.h"

namespace tessaly::cli {

// Reads path into doc. A failure the reader leaves is reported with an empty
// context, a document that does not load with the file's name; false then.
// The decode options say what is kept (everything unless told otherwise).
bool ReadFileDocument(const std::string& path, XmlDocument& doc, ErrorReporter& reporter,
                      const DecodeOptions& options = {});

}  // namespace tessaly::cli
