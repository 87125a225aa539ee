#pragma once
// What the segment walk and the directory decoder share during one read: the
// bytes, the decode options, where the document goes, whether an option left
// something out, and the budget that ends a read whose offsets point the same
// bytes into the text again and again.
#include <cstdint>
#include <limits>

#include "document/ByteReader.h"
#include "document/DecodeOptions.h"
#include "document/DocumentSink.h"
#include "document/JpegXml.h"

namespace tessaly {

// Where a walk that only visits the bytes (the writer's) puts its document:
// nowhere.
class NoDocument final : public DocumentSink {
 public:
  void startElement(std::string_view, std::span<const SinkAttribute>) override {}
  void endElement(std::string_view) override {}
  void text(std::string_view) override {}
  void plainText(std::string_view) override {}
  void hex(ByteReader&, std::uint64_t, std::int64_t) override {}
  void cdata(std::string_view) override {}
  void comment(std::string_view) override {}
  void lineBreak() override {}
  std::uint64_t textSize() const override { return 0; }
};

struct ReadState {
  ReadState(ByteReader& reader, const DecodeOptions& decodeOptions, DocumentSink& documentSink)
      : bytes(reader), options(decodeOptions), sink(documentSink) {}
  // A walk that writes no document.
  ReadState(ByteReader& reader, const DecodeOptions& decodeOptions) : ReadState(reader, decodeOptions, nowhere_) {}
  ReadState(const ReadState&) = delete;
  ReadState& operator=(const ReadState&) = delete;

  // Whether the text has outgrown what the file can account for (counting
  // the hex left out, so that a read ends at the same point either way).
  bool spent() {
    if (sink.textSize() + bytes.hexLeftOut() > budget) overBudget = true;
    return overBudget;
  }

  ByteReader& bytes;
  DecodeOptions options;
  DocumentSink& sink;
  bool changesMade = false;
  // Where the IMG element puts the image data; -1 while the text has none.
  ImageData image;
  std::uint64_t budget = std::numeric_limits<std::uint64_t>::max();
  bool overBudget = false;

 private:
  NoDocument nowhere_;
};

}  // namespace tessaly
