#include "cli/FileDocument.h"

#include "document/JpegXml.h"

namespace tessaly::cli {

bool ReadFileDocument(const std::string& path, XmlDocument& doc, ErrorReporter& reporter) {
  JpegXml reader;
  bool changesMade = false;
  std::string text = reader.XMLtranslate(path, true, true, true, changesMade);
  if (reader.failure().isPending()) {
    reporter.ReportError("", reader.failure());
    return false;
  }
  doc = XmlDocument();
  doc.setValidateOnParse(true);
  doc.setPreserveWhiteSpace(true);
  if (doc.loadXML(text)) return true;
  const XmlParseError& error = doc.parseError();
  PendingFailure failure;
  failure.raise(kFailureFile, error.reason + " line:" + std::to_string(error.line) +
                                  " pos:" + std::to_string(error.linepos) + " src:" + error.srcText);
  reporter.ReportError(path, failure);
  return false;
}

}  // namespace tessaly::cli
