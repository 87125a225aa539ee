/*
 * Turns packet text into a flat list of elements with byte offsets, in one pass from left to
 * right. ScanMarkup jumps from "<" to "<", steps over comments, CDATA sections and processing
 * instructions, hands start tags to StartTag and keeps a stack of the open elements, by which an
 * end tag finds its partner. Elements name their parent and children by index into the list,
 * because the list still grows, and may move, during the scan. Input that does not fit gives no
 * list at all instead of a partial one.
 */
#include "properties/XmpMarkup.h"

namespace tessaly {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Anything that can stand in a name; libxml2 checks the names themselves.
bool IsNameByte(char c) {
  // As a signed char, the bytes of a UTF-8 character above 127 would be negative and fail the
  // comparison with the blank.
  const unsigned char b = static_cast<unsigned char>(c);
  return b > ' ' && c != '/' && c != '>' && c != '<' && c != '=' && c != '"' && c != '\'';
}

std::size_t SkipSpace(std::string_view t, std::size_t at) {
  while (at < t.size() && IsSpace(t[at])) ++at;
  return at;
}

std::size_t SkipName(std::string_view t, std::size_t at) {
  while (at < t.size() && IsNameByte(t[at])) ++at;
  return at;
}

// The position after the first close from at on, or npos.
std::size_t After(std::string_view t, std::size_t at, std::string_view close) {
  const std::size_t found = t.find(close, at);
  return found == std::string_view::npos ? found : found + close.size();
}

// A start tag from its "<": name, attributes, ">" or "/>".
std::optional<MarkupElement> StartTag(std::string_view t, std::size_t at) {
  MarkupElement e;
  e.begin = at;
  std::size_t p = SkipName(t, at + 1);
  if (p == at + 1) return std::nullopt;
  e.name = std::string(t.substr(at + 1, p - at - 1));
  e.attributesEnd = p;
  for (;;) {
    // Remembers where the white space starts: if none was skipped, a second attribute that touches
    // the closing quote of the first is refused below.
    const std::size_t spaced = p;
    p = SkipSpace(t, p);
    if (p >= t.size()) return std::nullopt;
    if (t[p] == '>') {
      e.tagEnd = p + 1;
      return e;
    }
    if (t[p] == '/') {
      if (p + 1 >= t.size() || t[p + 1] != '>') return std::nullopt;
      e.emptyTag = true;
      e.tagEnd = p + 2;
      return e;
    }
    // name = "value" or 'value', after white space
    if (p == spaced) return std::nullopt;
    MarkupAttribute a;
    a.begin = p;
    p = SkipName(t, p);
    if (p == a.begin) return std::nullopt;
    a.name = std::string(t.substr(a.begin, p - a.begin));
    p = SkipSpace(t, p);
    if (p >= t.size() || t[p] != '=') return std::nullopt;
    p = SkipSpace(t, p + 1);
    if (p >= t.size() || (t[p] != '"' && t[p] != '\'')) return std::nullopt;
    a.quote = t[p];
    a.valueBegin = p + 1;
    const std::size_t close = t.find(a.quote, a.valueBegin);
    if (close == std::string_view::npos) return std::nullopt;
    // XML forbids "<" in an attribute value. A ">" is allowed there and does not end the tag,
    // since p jumps past the closing quote.
    if (t.substr(a.valueBegin, close - a.valueBegin).find('<') != std::string_view::npos) return std::nullopt;
    a.valueEnd = close;
    a.end = close + 1;
    p = a.end;
    // Moves only past an attribute, not past white space before ">". In <a b="1" > it is 8 while
    // tagEnd is 10, so an attribute inserted there directly follows the last one.
    e.attributesEnd = p;
    e.attributes.push_back(std::move(a));
  }
}

}  // namespace

std::string_view MarkupElement::prefix() const {
  const std::size_t colon = name.find(':');
  return colon == std::string::npos ? std::string_view() : std::string_view(name).substr(0, colon);
}

std::string_view MarkupElement::localName() const {
  const std::size_t colon = name.find(':');
  return colon == std::string::npos ? std::string_view(name) : std::string_view(name).substr(colon + 1);
}

// Compares the name as written, prefix included; namespaces are not resolved here. The pointer
// leads into this element's own list and ends with it.
const MarkupAttribute* MarkupElement::attribute(std::string_view qualified) const {
  for (const MarkupAttribute& a : attributes) {
    if (a.name == qualified) return &a;
  }
  return nullptr;
}

std::optional<std::vector<MarkupElement>> ScanMarkup(std::string_view t) {
  std::vector<MarkupElement> elements;
  std::vector<std::size_t> open;
  std::size_t p = 0;
  while (p < t.size()) {
    if (t[p] != '<') {
      p = t.find('<', p);
      if (p == std::string_view::npos) break;
      continue;
    }
    // Stays npos when a comment, CDATA section or instruction is not closed, which ends the scan
    // below. The tests go from the longer openings to "<!", which would match the first two as
    // well.
    std::size_t next = std::string_view::npos;
    if (t.compare(p, 4, "<!--") == 0) {
      next = After(t, p + 4, "-->");
    } else if (t.compare(p, 9, "<![CDATA[") == 0) {
      next = After(t, p + 9, "]]>");
    } else if (t.compare(p, 2, "<?") == 0) {
      next = After(t, p + 2, "?>");
    } else if (t.compare(p, 2, "<!") == 0) {
      return std::nullopt;  // a document type declaration: no packet has one
    } else if (t.compare(p, 2, "</") == 0) {
      const std::size_t nameEnd = SkipName(t, p + 2);
      const std::size_t close = SkipSpace(t, nameEnd);
      if (open.empty() || close >= t.size() || t[close] != '>' ||
          t.substr(p + 2, nameEnd - p - 2) != elements[open.back()].name) {
        return std::nullopt;
      }
      MarkupElement& e = elements[open.back()];
      e.contentEnd = p;
      e.end = close + 1;
      open.pop_back();
      next = close + 1;
    } else {
      std::optional<MarkupElement> e = StartTag(t, p);
      if (!e) return std::nullopt;
      // The index the element will have once it is appended; parent and children are linked before
      // that, while the references into the list still hold.
      const std::size_t index = elements.size();
      e->parent = open.empty() ? MarkupElement::kNone : open.back();
      if (!open.empty()) elements[open.back()].children.push_back(index);
      if (e->emptyTag) {
        e->contentEnd = e->tagEnd;
        e->end = e->tagEnd;
      } else {
        open.push_back(index);
      }
      next = e->tagEnd;
      elements.push_back(std::move(*e));
    }
    if (next == std::string_view::npos) return std::nullopt;
    p = next;
  }
  // Text without a single element passes and gives an empty list.
  if (!open.empty()) return std::nullopt;
  return elements;
}

// Gives the position where that white space starts, or at itself when there is none.
std::size_t WhiteSpaceBefore(std::string_view text, std::size_t at) {
  while (at > 0 && IsSpace(text[at - 1])) --at;
  return at;
}

}  // namespace tessaly
