#pragma once
// A JPEG file read into a loaded document the way the rewrite verbs need it:
// all three decode options on, white space kept (so texts of blanks survive),
// validation on parse.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "common/Dom.h"
#include "common/ErrorReporter.h"
#include "document/DecodeOptions.h"

namespace tessaly::cli {

// Reads path into doc. A failure the reader leaves is reported with an empty
// context, a document that does not load with the file's name; false then.
// The decode options say what is kept (everything unless told otherwise).
bool ReadFileDocument(const std::string& path, XmlDocument& doc, ErrorReporter& reporter,
                      const DecodeOptions& options = {});

// What the reading verbs do for each of many files: read it as
// ReadFileDocument does and give its document to use, which says whether to
// go on. The files are read on worker threads, a few ahead; the failures are
// reported and use is called here, in the order of the files, so everything
// happens as reading one file after the other does. A file that fails stops
// the loop with stopOnError. Returns whether any file failed.
bool ForEachFileDocument(const std::vector<std::string>& files, const DecodeOptions& options, ErrorReporter& reporter,
                         bool stopOnError, const std::function<bool(std::size_t file, XmlDocument& doc)>& use);

}  // namespace tessaly::cli
