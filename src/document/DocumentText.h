#pragma once
// The document as text (UTF-8): what an export, the xml verb, the file search
// and the report read.
#include <string>

#include "document/DocumentSink.h"

namespace tessaly {

class DocumentText final : public DocumentSink {
 public:
  void startElement(std::string_view name, std::span<const SinkAttribute> attributes) override;
  using DocumentSink::startElement;
  void endElement(std::string_view name) override;
  void text(std::string_view characters) override;
  void plainText(std::string_view characters) override { out_ += characters; }
  void hex(ByteReader& bytes, std::uint64_t Offset, std::int64_t Length) override;
  void cdata(std::string_view characters) override;
  void comment(std::string_view characters) override;
  void lineBreak() override { out_.append("\r\n", 2); }
  std::uint64_t textSize() const override { return out_.size(); }
  void expect(std::uint64_t bytes) override { out_.reserve(out_.size() + bytes); }

  // The text written so far, taken.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace tessaly
