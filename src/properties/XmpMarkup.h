#pragma once
// The markup of an XMP packet with the byte range of every element and
// attribute, so that an edit replaces exactly the bytes of one property and
// every other byte stays as it was. It follows the XML that packets are made
// of: elements, attributes, text, comments, processing instructions and CDATA
// sections; a document type declaration, a tag left open or an end tag that
// does not match ends the scan. It resolves no entity and checks no name:
// the packet is parsed by libxml2 too, and the two must agree on the elements.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

struct MarkupAttribute {
  std::string name;            // qualified, as written
  std::size_t begin = 0;       // the first byte of the name
  std::size_t end = 0;         // after the closing quote
  std::size_t valueBegin = 0;  // after the opening quote
  std::size_t valueEnd = 0;    // at the closing quote
  char quote = '"';
};

struct MarkupElement {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::string name;               // qualified, as written
  std::size_t begin = 0;          // the "<" of the start tag
  std::size_t attributesEnd = 0;  // after the name or the last attribute
  std::size_t tagEnd = 0;         // after the start tag's ">"
  std::size_t contentEnd = 0;     // the "<" of the end tag; tagEnd for an empty-element tag
  std::size_t end = 0;            // after the end tag
  bool emptyTag = false;          // written as <name ... />
  std::vector<MarkupAttribute> attributes;
  std::size_t parent = kNone;
  std::vector<std::size_t> children;  // child elements, in order

  // The prefix of the name, "" for none; the name after the prefix.
  std::string_view prefix() const;
  std::string_view localName() const;
  const MarkupAttribute* attribute(std::string_view qualified) const;
};

// The elements of text in the order of their start tags; none when the text
// is no markup of the kind above.
std::optional<std::vector<MarkupElement>> ScanMarkup(std::string_view text);

// The white space that ends text[0, at).
std::size_t WhiteSpaceBefore(std::string_view text, std::size_t at);

}  // namespace tessaly
