#pragma once
// The document counted, not kept: how many bytes its text would hold, for a
// read that only wants what the reader finds (where the image data lie) and
// the same outcome as a read into the text, budget included.
#include <string>

#include "document/ByteReader.h"
#include "document/DocumentSink.h"
#include "document/XmlEscape.h"

namespace tessaly {

class DocumentSize final : public DocumentSink {
 public:
  void startElement(std::string_view name, std::span<const SinkAttribute> attributes) override {
    size_ += 2 + name.size();  // < and >
    for (const SinkAttribute& attribute : attributes) size_ += 4 + attribute.name.size() + escaped(attribute.value);
  }
  using DocumentSink::startElement;
  void endElement(std::string_view name) override { size_ += 3 + name.size(); }
  void text(std::string_view characters) override { size_ += escaped(characters); }
  void plainText(std::string_view characters) override { size_ += characters.size(); }
  void hex(ByteReader& bytes, std::uint64_t Offset, std::int64_t Length) override {
    if (!bytes.CountHexString(size_, Offset, Length)) comment("");
  }
  void cdata(std::string_view characters) override { size_ += 12 + characters.size(); }
  void comment(std::string_view characters) override { size_ += 7 + characters.size(); }
  void lineBreak() override { size_ += 2; }
  std::uint64_t textSize() const override { return size_; }

 private:
  // The size of the escaped text, as the text form writes it (a sequence that
  // is no UTF-8 included).
  std::uint64_t escaped(std::string_view characters) {
    scratch_.clear();
    AppendXmlEscaped(scratch_, characters);
    return scratch_.size();
  }

  std::uint64_t size_ = 0;
  std::string scratch_;
};

}  // namespace tessaly
