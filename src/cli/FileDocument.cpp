#include "cli/FileDocument.h"

#include "common/OrderedWork.h"
#include "common/WorkerThreads.h"
#include "document/LoadJpeg.h"

namespace tessaly::cli {

namespace {

// The document of a file read, or its failure reported.
bool TakeDocument(const std::string& path, LoadedJpeg& loaded, XmlDocument& doc, ErrorReporter& reporter) {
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

}  // namespace

bool ReadFileDocument(const std::string& path, XmlDocument& doc, ErrorReporter& reporter,
                      const DecodeOptions& options) {
  LoadedJpeg loaded = LoadJpegDocument(path, options);
  return TakeDocument(path, loaded, doc, reporter);
}

bool ForEachFileDocument(const std::vector<std::string>& files, const DecodeOptions& options, ErrorReporter& reporter,
                         bool stopOnError, const std::function<bool(std::size_t file, XmlDocument& doc)>& use) {
  bool anyFailed = false;
  // A loaded tree's size is not known, so their count alone bounds them:
  // two for each thread.
  const unsigned threads = files.size() > 1 ? WorkerThreads(WorkKind::Reading) : 1;
  ForEachInOrder<LoadedJpeg>(
      files.size(), threads, OrderedWindow{2 * std::size_t{threads}, 0},
      [&](std::size_t f) { return LoadJpegDocument(files[f], options); }, [](const LoadedJpeg&) { return 0; },
      [&](std::size_t f, LoadedJpeg& loaded) {
        XmlDocument doc;
        if (!TakeDocument(files[f], loaded, doc, reporter)) {
          anyFailed = true;
          return !stopOnError;
        }
        return use(f, doc);
      });
  return anyFailed;
}

}  // namespace tessaly::cli
