#pragma once
// Where the reader puts the document it reads: the one description of what a
// document holds, element by element, with two forms behind it. The document
// text (DocumentText) is what an export, the xml verb, the file search and the
// report read; the tree (DocumentTree) is what an edit works on, built without
// writing the text and parsing it back. Both come from the same calls, so they
// cannot disagree about what the document holds.
//
// Values are passed as the characters they hold (UTF-8, unescaped); the text
// form escapes them, the tree keeps them. The text form's layout (a line break
// after each segment and entry, no empty-element tags) is fixed by these calls,
// so that the tree holds exactly what a parse of the text would give.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace tessaly {

class ByteReader;

struct SinkAttribute {
  std::string_view name;
  std::string_view value;  // the characters, unescaped
};

class DocumentSink {
 public:
  virtual ~DocumentSink() = default;

  // An element with its attributes in their order.
  virtual void startElement(std::string_view name, std::span<const SinkAttribute> attributes) = 0;
  void startElement(std::string_view name, std::initializer_list<SinkAttribute> attributes) {
    startElement(name, std::span<const SinkAttribute>(attributes.begin(), attributes.size()));
  }
  virtual void endElement(std::string_view name) = 0;
  // Characters of the current element's content.
  virtual void text(std::string_view characters) = 0;
  // Characters that need no escaping in either form (digits, commas, slashes,
  // hex digits): the same as text, without looking at them.
  virtual void plainText(std::string_view characters) = 0;
  // The hex of Length bytes from the 1-based Offset, as ByteReader writes it;
  // where the reader leaves it out (DecodeOptions::hexUpTo), an empty comment.
  virtual void hex(ByteReader& bytes, std::uint64_t Offset, std::int64_t Length) = 0;
  // A CDATA section holding characters (no carriage return and no "]]>").
  virtual void cdata(std::string_view characters) = 0;
  virtual void comment(std::string_view characters) = 0;
  // The line break that follows a segment or an entry in the text (CR LF; a
  // parse gives a line feed).
  virtual void lineBreak() = 0;
  // An element holding only characters, and the line break after it: an Exif
  // entry, most of what a document holds. The same as those calls (text or
  // plainText as plain says); the text form writes it in one go.
  virtual void lineElement(std::string_view name, std::span<const SinkAttribute> attributes,
                           std::string_view characters, bool plain) {
    startElement(name, attributes);
    if (plain) {
      plainText(characters);
    } else {
      text(characters);
    }
    endElement(name);
    lineBreak();
  }

  // How many bytes the document text holds so far, in either form: the read's
  // budget counts them.
  virtual std::uint64_t textSize() const = 0;
  // About that many more bytes are coming (a segment's hex).
  virtual void expect(std::uint64_t /*bytes*/) {}
};

}  // namespace tessaly
