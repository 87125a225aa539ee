#pragma once
// The document as a tree an edit works on: built as the reader goes, exactly
// the tree a parse of the document text would give, without writing the text.
#include "common/XmlTreeBuilder.h"
#include "document/DocumentSink.h"

namespace tessaly {

class XmlDocument;

class DocumentTree final : public DocumentSink {
 public:
  void startElement(std::string_view name, std::span<const SinkAttribute> attributes) override;
  using DocumentSink::startElement;
  void endElement(std::string_view name) override;
  void text(std::string_view characters) override;
  void plainText(std::string_view characters) override;
  void hex(ByteReader& bytes, std::uint64_t Offset, std::int64_t Length) override;
  void cdata(std::string_view characters) override;
  void comment(std::string_view characters) override;
  void lineBreak() override;
  std::uint64_t textSize() const override { return textSize_; }

  // Hands the tree to doc (see XmlTreeBuilder::finish); false when a parse of
  // the text might have refused it or given another tree, so that the caller
  // reads the file as text instead.
  bool finish(XmlDocument& doc);

 private:
  XmlTreeBuilder builder_;
  // The length of the document text these calls would have written.
  std::uint64_t textSize_ = 0;
};

}  // namespace tessaly
