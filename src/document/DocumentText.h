#pragma once
// The document as text (UTF-8): what an export, the xml verb, the file search
// and the report read.
#include <cstring>
#include <string>
#include <string_view>

#include "document/DocumentSink.h"

namespace tessaly {

class DocumentText final : public DocumentSink {
 public:
  void startElement(std::string_view name, std::span<const SinkAttribute> attributes) override;
  using DocumentSink::startElement;
  void endElement(std::string_view name) override;
  void text(std::string_view characters) override;
  void plainText(std::string_view characters) override;
  void hex(ByteReader& bytes, std::uint64_t Offset, std::int64_t Length) override;
  void cdata(std::string_view characters) override;
  void comment(std::string_view characters) override;
  void lineBreak() override { put("\r\n"); }
  void lineElement(std::string_view name, std::span<const SinkAttribute> attributes, std::string_view characters,
                   bool plain) override;
  std::uint64_t textSize() const override { return used_; }
  void expect(std::uint64_t bytes) override;

  // The text written so far, taken.
  std::string take();
  // The text written so far, valid until the next write.
  std::string_view view() const { return {out_.data(), used_}; }
  // Starts the next document, keeping the room the last one took: a reader
  // that reads file after file (the search) then allocates nothing a file.
  void clear() { used_ = 0; }

 private:
  // Room for n more characters at the end of the text; they count once
  // written and added to used_.
  char* room(std::size_t n) {
    if (out_.size() - used_ < n) grow(n);
    return out_.data() + used_;
  }
  void grow(std::size_t n);
  // The most a start tag takes, its values escaped at their longest.
  static std::size_t mostForTag(std::string_view name, std::span<const SinkAttribute> attributes);
  // Writes the start tag at out, which has mostForTag's room; returns its end.
  static char* writeStartTag(char* out, std::string_view name, std::span<const SinkAttribute> attributes);
  void put(std::string_view characters) {
    if (characters.empty()) return;  // an empty view may have no data at all
    std::memcpy(room(characters.size()), characters.data(), characters.size());
    used_ += characters.size();
  }

  // The text is the first used_ characters; the rest of out_ is room.
  std::string out_;
  std::size_t used_ = 0;
};

}  // namespace tessaly
