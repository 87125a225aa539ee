#include "document/LoadJpeg.h"

#include "document/DocumentText.h"
#include "document/DocumentTree.h"
#include "document/JpegXml.h"

namespace tessaly {

namespace {

void Prepare(LoadedJpeg& result) {
  result.doc.setValidateOnParse(true);
  result.doc.setPreserveWhiteSpace(true);
}

void LoadText(LoadedJpeg& result, const std::string& text) {
  if (!result.doc.loadXML(text)) {
    const XmlParseError& e = result.doc.parseError();
    result.parseError =
        e.reason + " line:" + std::to_string(e.line) + " pos:" + std::to_string(e.linepos) + " src:" + e.srcText;
  }
}

// The document through its text, or, with a tree, built as the reader goes;
// a tree a parse of the text might not give is left for the text's way.
template <typename Read>
LoadedJpeg Load(bool throughText, Read read) {
  LoadedJpeg result;
  Prepare(result);
  JpegXml reader;
  if (!throughText) {
    DocumentTree tree;
    const bool jpeg = read(reader, result.changesMade, tree);
    result.failure = reader.failure();
    if (jpeg && tree.finish(result.doc)) return result;
    // Nothing read: the load of no text tells why there is no document.
    if (!jpeg) {
      LoadText(result, "");
      return result;
    }
  }
  DocumentText text;
  read(reader, result.changesMade, text);
  result.failure = reader.failure();
  LoadText(result, text.take());
  return result;
}

}  // namespace

LoadedJpeg LoadJpegDocument(const std::string& path, const DecodeOptions& options) {
  return Load(false, [&](JpegXml& reader, bool& changes, DocumentSink& sink) {
    return reader.XMLtranslate(path, options, changes, sink);
  });
}

LoadedJpeg LoadJpegDocument(const std::string& path, std::string_view bytes, const DecodeOptions& options) {
  return Load(false, [&](JpegXml& reader, bool& changes, DocumentSink& sink) {
    return reader.XMLtranslate(path, bytes, options, changes, sink);
  });
}

LoadedJpeg LoadJpegDocumentThroughText(const std::string& path, std::string_view bytes, const DecodeOptions& options) {
  return Load(true, [&](JpegXml& reader, bool& changes, DocumentSink& sink) {
    return reader.XMLtranslate(path, bytes, options, changes, sink);
  });
}

}  // namespace tessaly
