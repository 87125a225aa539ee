#pragma once
// A document's tree built node by node, as libxml2's parse of the document's
// text would build it (white space kept, no DTD): adjacent texts are one text
// node, adjacent CDATA sections one CDATA node, an empty CDATA section a node
// of its own, every attribute value a text node. A document made this way
// needs no text written and parsed back.
//
// The builder refuses what a parse might refuse, so that a caller can take the
// text's way instead and meet the same failure: a text that is no valid UTF-8
// or holds a character XML does not allow, a comment or CDATA section that
// would not read back as one.
#include <cstdint>
#include <string>
#include <string_view>

struct _xmlNode;
struct _xmlDoc;

namespace tessaly {

class XmlDocument;

// A document text of at most this many bytes lies within libxml2's bounds
// (the input looked at, a text node, an attribute value: 10,000,000 bytes
// each without XML_PARSE_HUGE), so a parse of it meets none of them.
inline constexpr std::uint64_t kSurelyParsedText = 8'000'000;

class XmlTreeBuilder {
 public:
  XmlTreeBuilder();
  ~XmlTreeBuilder();
  XmlTreeBuilder(const XmlTreeBuilder&) = delete;
  XmlTreeBuilder& operator=(const XmlTreeBuilder&) = delete;

  // A child element of the current one (or the document element); it becomes
  // the current element.
  void startElement(std::string_view name);
  // An attribute of the element just started, after the ones before it.
  void attribute(std::string_view name, std::string_view value);
  // The current element ends; its parent is current again.
  void endElement();
  // Characters of the current element's content.
  void characters(std::string_view text);
  // Where characters go that are known to be plain ASCII XML allows (hex
  // digits, numbers, line feeds): appended straight to the current text.
  std::string& plainCharacters();
  void cdata(std::string_view text);
  void comment(std::string_view text);
  // The tree can no longer be taken (see above).
  void refuse() { refused_ = true; }
  bool refused() const { return refused_; }

  // Hands the tree to doc as a load with doc's settings would leave it (white
  // space dropped unless doc preserves it); false, and doc untouched, when the
  // builder refused it or no element was started.
  bool finish(XmlDocument& doc);

 private:
  enum class Pending { None, Text, CData };
  void flush();
  void append(_xmlNode* node);
  bool checked(std::string_view text);

  _xmlDoc* doc_ = nullptr;
  _xmlNode* current_ = nullptr;  // the element whose content comes, or the document node
  Pending pending_ = Pending::None;
  std::string text_;  // the text or CDATA section not yet made a node
  bool refused_ = false;
};

}  // namespace tessaly
