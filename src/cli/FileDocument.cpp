/*
 * Loads one JPEG and turns either kind of failure into a report and false: a reader failure leaves
 * doc as it was, a parse failure comes after doc has been replaced.
 */
#include "cli/FileDocument.h"

#include "document/LoadJpeg.h"

namespace tessaly::cli {

bool ReadFileDocument(const std::string& path, XmlDocument& doc, ErrorReporter& reporter,
                      const DecodeOptions& options) {
  LoadedJpeg loaded = LoadJpegDocument(path, options);
  if (loaded.failure) {
    reporter.ReportError(path, loaded.failure);
    return false;
  }
  doc = std::move(loaded.doc);
  if (loaded.loaded()) return true;
  PendingFailure failure;
  failure.raise(kFailureFile, loaded.parseError);
  reporter.ReportError(path, failure);
  return false;
}

}  // namespace tessaly::cli
