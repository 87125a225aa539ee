/*
 * Reads and changes single properties in the text of an XMP packet. Loading reads the text twice,
 * with ScanMarkup for byte ranges and with libxml2 for namespaces and decoded values, and keeps
 * two lists in which the same index means the same element. A change is collected as splices
 * against the current text, applied to a copy, loaded into a second packet and read back; only
 * then does it replace this one, so a refused change leaves the packet as it was. After the edits,
 * fitted uses the padding, which parse has measured, to bring the text back to its former size.
 */
#include "properties/XmpPacket.h"

#include <algorithm>
#include <cctype>

namespace tessaly {

namespace {

constexpr std::string_view kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr std::string_view kXmpNote = "http://ns.adobe.com/xmp/note/";
constexpr std::size_t kNone = MarkupElement::kNone;

// Padding of a new packet, and of a grown one that had padding: lines of 100
// blanks, as the XMP toolkits write it.
constexpr std::size_t kPaddingLines = 20;
// Gives 1 + 20 * 101 = 2021 characters. The last one is a line break, so the wrapper's end starts
// a line of its own.
std::string Padding() {
  std::string padding = "\n";
  for (std::size_t i = 0; i < kPaddingLines; ++i) padding += std::string(100, ' ') + "\n";
  return padding;
}

// Replaces text[begin, end) with text: equal ends insert, an empty text deletes. The offsets count
// in the text before any splice of the same batch.
struct Splice {
  std::size_t begin;
  std::size_t end;
  std::string text;
};

// The ranges of a batch must not overlap, and two pure insertions at one place would have no
// settled order, so callers join such texts into one splice.
std::string Applied(const std::string& text, std::vector<Splice> splices) {
  // From the end, so that each range is still where it was; of two at one
  // place the insertion comes last and so ends up first.
  std::sort(splices.begin(), splices.end(),
            [](const Splice& a, const Splice& b) { return a.begin != b.begin ? a.begin > b.begin : a.end > b.end; });
  std::string out = text;
  for (const Splice& s : splices) out.replace(s.begin, s.end - s.begin, s.text);
  return out;
}

// A value as element content (quote 0) or between quote characters; in an
// attribute, white space other than the blank would become a blank when read.
std::string Escaped(std::string_view value, char quote) {
  // Works character by character, so the "&" of a reference it writes is not escaped again. A
  // carriage return is escaped in content too, because XML parsers turn a plain one into a line
  // feed.
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '\r') {
      out += "&#xD;";
    } else if (quote != 0 && (c == '\t' || c == '\n')) {
      out += c == '\t' ? "&#x9;" : "&#xA;";
    } else if (quote != 0 && c == quote) {
      out += c == '"' ? "&quot;" : "&apos;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string EscapedText(std::string_view value) { return Escaped(value, 0); }
std::string EscapedAttribute(std::string_view value, char quote) { return Escaped(value, quote); }

std::string Qualified(std::string_view prefix, std::string_view local) {
  return prefix.empty() ? std::string(local) : std::string(prefix) + ":" + std::string(local);
}

bool IsDefaultLanguage(const std::string& lang) {
  std::string lower = lang;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "x-default";
}

// The indentation that follows the last line break of white space; none when
// it holds no line break (a packet on one line).
std::optional<std::string> Indent(std::string_view lead) {
  const std::size_t nl = lead.rfind('\n');
  if (nl == std::string_view::npos) return std::nullopt;
  return std::string(lead.substr(nl + 1));
}

// One indentation step: how much deeper inner lies than outer.
std::string Step(std::string_view inner, std::string_view outer) {
  // Between a lead of three blanks and an outer one of two the step is one blank. The same single
  // blank serves when a side has no line break or when the inner indentation does not begin with
  // the outer one, as with tabs against blanks.
  const std::optional<std::string> i = Indent(inner);
  const std::optional<std::string> o = Indent(outer);
  if (i && o && i->size() > o->size() && i->compare(0, o->size(), *o) == 0) return i->substr(o->size());
  return " ";
}

// The elements of libxml2's tree in document order.
void Elements(XmlNode node, std::vector<XmlNode>& out) {
  // Puts a parent ahead of its children, the order of the start tags in which ScanMarkup lists
  // them; load depends on this to pair both lists by index.
  for (XmlNode child = node.firstChild(); child; child = child.nextSibling()) {
    if (!child.isElement()) continue;
    out.push_back(child);
    Elements(child, out);
  }
}

}  // namespace

bool XmpPacket::parse(std::string text) {
  if (!load(std::move(text))) return false;
  // A line break before the wrapper's end is no padding.
  const std::size_t end = text_.rfind("<?xpacket end");
  if (end != std::string::npos) {
    const std::size_t from = WhiteSpaceBefore(text_, end);
    // With only a line break before the wrapper's end this is 1 > 1, no padding; with the blanks
    // of a new packet it is 2021 > 1. Packets made by an edit come from load, which does not
    // measure, so the flag is handed on to them.
    hadPadding_ = end - from > (from < end && text_[end - 1] == '\n' ? 1 : 0);
  }
  return true;
}

bool XmpPacket::load(std::string text) {
  std::optional<std::vector<MarkupElement>> markup = ScanMarkup(text);
  if (!markup) return false;
  XmlDocument doc;
  doc.setValidateOnParse(false);
  doc.setPreserveWhiteSpace(true);
  if (!doc.loadXML(text)) return false;
  std::vector<XmlNode> nodes;
  Elements(doc.documentNode(), nodes);
  // Both readings must see the same elements, or a range could be the wrong one.
  if (nodes.size() != markup->size()) return false;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].nodeName() != (*markup)[i].name) return false;
  }
  // The nodes belong to the tree of doc, so both move into the members together.
  text_ = std::move(text);
  doc_ = std::move(doc);
  elements_ = std::move(*markup);
  nodes_ = std::move(nodes);
  // isRdf reads the members, so this test can run only once they are set. When it fails they stay
  // filled although load returns false; the editing methods load into a second packet and drop it
  // in that case.
  bool hasRdf = false;
  for (std::size_t i = 0; i < elements_.size(); ++i) hasRdf = hasRdf || isRdf(i, "RDF");
  return hasRdf;
}

// Goes by namespace, so the packet may use a prefix other than rdf. It accepts kNone and answers
// false, which spares callers a check for a root's parent.
bool XmpPacket::isRdf(std::size_t element, std::string_view localName) const {
  return element != kNone && nodes_[element].namespaceURI() == kRdf && nodes_[element].baseName() == localName;
}

// A Description deeper inside, such as the structured value of a property, is not counted, so its
// fields are not mistaken for properties of the file.
std::vector<std::size_t> XmpPacket::descriptions() const {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    if (isRdf(i, "Description") && isRdf(elements_[i].parent, "RDF")) found.push_back(i);
  }
  return found;
}

// The first match wins: description by description, in each the attributes before the child
// elements. libxml2 knows the namespace of an attribute and the scan knows its bytes, so the
// written name joins the two. The Place points into elements_ and holds only until the packet is
// replaced.
std::optional<XmpPacket::Place> XmpPacket::find(std::string_view ns, std::string_view localName) const {
  for (std::size_t d : descriptions()) {
    for (XmlNode a : nodes_[d].attributes()) {
      if (a.namespaceURI() != ns || a.baseName() != localName) continue;
      if (const MarkupAttribute* attribute = elements_[d].attribute(a.nodeName())) return Place{d, kNone, attribute};
    }
    for (std::size_t c : elements_[d].children) {
      if (nodes_[c].namespaceURI() == ns && nodes_[c].baseName() == localName) return Place{d, c, nullptr};
    }
  }
  return std::nullopt;
}

std::size_t XmpPacket::arrayOf(std::size_t element) const {
  for (std::size_t c : elements_[element].children) {
    if (isRdf(c, "Alt") || isRdf(c, "Bag") || isRdf(c, "Seq")) return c;
  }
  return kNone;
}

// The prefix bound to ns where element stands, "" for the default namespace;
// none (a text that is no prefix: "<") when ns is not bound there.
std::string XmpPacket::prefixIn(std::size_t element, std::string_view ns) const {
  // Walks outwards and notes each prefix met, because an inner binding hides an outer one. If the
  // description binds dc to one namespace and the root binds dc to ns, the outer dc is skipped and
  // the answer is "<".
  std::vector<std::string> seen;
  for (std::size_t e = element; e != kNone; e = elements_[e].parent) {
    for (const MarkupAttribute& a : elements_[e].attributes) {
      std::string prefix;
      if (a.name == "xmlns") {
        prefix = "";
      } else if (a.name.compare(0, 6, "xmlns:") == 0) {
        prefix = a.name.substr(6);
      } else {
        continue;
      }
      if (std::find(seen.begin(), seen.end(), prefix) != seen.end()) continue;
      seen.push_back(prefix);
      if (std::string_view(text_).substr(a.valueBegin, a.valueEnd - a.valueBegin) == ns) return prefix;
    }
  }
  return "<";
}

std::string XmpPacket::lead(std::size_t at) const {
  const std::size_t from = WhiteSpaceBefore(text_, at);
  return text_.substr(from, at - from);
}

bool XmpPacket::has(const FileProperty& property) const {
  return find(property.xmpNamespace, property.xmpName).has_value();
}

// None means that the packet lacks the property, an empty list that it has an array without items;
// setValues needs the difference to confirm a removal. For a language alternative the result is
// one text, the x-default item or else the first item.
std::optional<std::vector<std::string>> XmpPacket::values(const FileProperty& property) const {
  const std::optional<Place> place = find(property.xmpNamespace, property.xmpName);
  if (!place) return std::nullopt;
  if (place->attribute)
    return std::vector<std::string>{nodes_[place->description].getAttribute(place->attribute->name)};
  const std::size_t array = arrayOf(place->element);
  if (array == kNone) return std::vector<std::string>{nodes_[place->element].text()};
  std::vector<std::size_t> items;
  for (std::size_t c : elements_[array].children) {
    if (isRdf(c, "li")) items.push_back(c);
  }
  if (property.xmpForm != XmpForm::AltText) {
    std::vector<std::string> texts;
    for (std::size_t li : items) texts.push_back(nodes_[li].text());
    return texts;
  }
  if (items.empty()) return std::vector<std::string>{};
  std::size_t chosen = items.front();
  for (std::size_t li : items) {
    if (IsDefaultLanguage(nodes_[li].getAttribute("xml:lang"))) {
      chosen = li;
      break;
    }
  }
  return std::vector<std::string>{nodes_[chosen].text()};
}

// No values remove the property. Language alternatives and simple properties take only the first
// value. The branches below just collect splices that disturb as little as possible of the
// existing form; the end of the method applies and verifies them. False means that the packet is
// unchanged.
bool XmpPacket::setValues(const FileProperty& property, const std::vector<std::string>& values) {
  const std::string_view ns = property.xmpNamespace;
  const std::optional<Place> place = find(ns, property.xmpName);
  const bool alt = property.xmpForm == XmpForm::AltText;
  const bool simple = property.xmpForm == XmpForm::Simple;
  const std::vector<std::string> wanted =
      (alt || simple) && values.size() > 1 ? std::vector<std::string>{values.front()} : values;
  std::vector<Splice> splices;

  // The property as a new element at lead's depth below the description.
  const auto element = [&](std::size_t description, const std::string& dc, const std::string& lead) {
    const std::string name = Qualified(dc, property.xmpName);
    if (simple) return "<" + name + ">" + EscapedText(wanted.front()) + "</" + name + ">";
    const std::string rdf(elements_[description].prefix());
    const std::string step = Step(lead, this->lead(elements_[description].begin));
    const bool lines = Indent(lead).has_value();
    // With a description indented by two blanks and lead by three, the step is one blank: the
    // array stands at four blanks and its items at five. In a packet on one line all these leads
    // are empty.
    const std::string inner = lines ? lead + step : "";
    const std::string items = lines ? inner + step : "";
    const std::string kind = alt ? "Alt" : property.xmpForm == XmpForm::Bag ? "Bag" : "Seq";
    std::string s = "<" + name + ">" + inner + "<" + Qualified(rdf, kind) + ">";
    for (const std::string& v : wanted) {
      s += items + "<" + Qualified(rdf, "li") + (alt ? " xml:lang=\"x-default\"" : "") + ">" + EscapedText(v) + "</" +
           Qualified(rdf, "li") + ">";
    }
    s += inner + "</" + Qualified(rdf, kind) + ">" + (lines ? lead : "") + "</" + name + ">";
    return s;
  };
  // Inserts the property into a description: the one that binds its
  // namespace, else the first; the binding is added where it is missing. A
  // plain value becomes an attribute where the description holds its plain
  // values as attributes, else an element.
  const auto insert = [&]() -> bool {
    const std::vector<std::size_t> all = descriptions();
    if (all.empty()) return false;
    std::size_t d = all.front();
    for (std::size_t candidate : all) {
      if (prefixIn(candidate, ns) != "<") {
        d = candidate;
        break;
      }
    }
    const MarkupElement& e = elements_[d];
    // In the manner of the description's last attribute: on its own line, or after a blank.
    std::string separator = " ";
    char quote = '"';
    if (!e.attributes.empty()) {
      separator = lead(e.attributes.back().begin);
      quote = e.attributes.back().quote;
    }
    std::string dc = prefixIn(d, ns);
    std::string declaration;
    if (dc == "<") {
      // A second declaration of the same prefix on one tag would make the packet unreadable, so a
      // taken prefix is numbered: dc, then dc1, then dc2. Bindings on the enclosing elements count
      // as taken too.
      dc = std::string(property.xmpPrefix);
      // A prefix bound to something else nearer gets a number.
      for (int n = 1;; ++n) {
        bool taken = false;
        for (std::size_t a = d; a != kNone && !taken; a = elements_[a].parent) {
          taken = elements_[a].attribute("xmlns:" + dc) != nullptr;
        }
        if (!taken) break;
        dc = std::string(property.xmpPrefix) + std::to_string(n);
      }
      declaration = separator + "xmlns:" + dc + "=" + quote + std::string(ns) + quote;
    }
    // Attributes of the RDF namespace, such as rdf:about, say nothing about how the description
    // keeps its properties and do not count.
    bool attributeForm = false;
    for (XmlNode a : nodes_[d].attributes()) {
      attributeForm = attributeForm || (!a.namespaceURI().empty() && a.namespaceURI() != kRdf);
    }
    if (simple && attributeForm) {
      // Binding and attribute go in as one splice, since both belong at the same place and the
      // binding is to come first.
      splices.push_back({e.attributesEnd, e.attributesEnd,
                         declaration + separator + Qualified(dc, property.xmpName) + "=" + quote +
                             EscapedAttribute(wanted.front(), quote) + quote});
      return true;
    }
    // For an empty-element tag the content splice below begins at this same place but reaches to
    // the tag's end. Applied runs the longer one first, so the declaration still lands inside the
    // start tag.
    if (!declaration.empty()) splices.push_back({e.attributesEnd, e.attributesEnd, declaration});
    const std::string own = lead(e.begin);
    if (!e.children.empty()) {
      const MarkupElement& last = elements_[e.children.back()];
      const std::string l = lead(last.begin);
      // The lead of the last child is copied, so the new property lines up with its neighbours.
      splices.push_back({last.end, last.end, l + element(d, dc, l)});
    } else {
      // Without a child to copy from, the property goes one blank deeper than the description. An
      // empty-element tag is opened here and gets an end tag at the description's own indentation.
      const std::optional<std::string> indent = Indent(own);
      const std::string l = indent ? "\n" + *indent + " " : "";
      if (e.emptyTag) {
        splices.push_back({e.attributesEnd, e.tagEnd,
                           ">" + l + element(d, dc, l) + (indent ? "\n" + *indent : "") + "</" + e.name + ">"});
      } else {
        splices.push_back({e.tagEnd, e.tagEnd, l + element(d, dc, l)});
      }
    }
    return true;
  };
  const auto remove = [&](std::size_t begin, std::size_t end) {
    // Takes the white space before the range along, so that no blank line or doubled blank stays
    // behind.
    splices.push_back({WhiteSpaceBefore(text_, begin), end, ""});
  };
  // An element's content replaced by text, or an empty-element tag given it.
  const auto content = [&](std::size_t index, const std::string& value) {
    const MarkupElement& e = elements_[index];
    if (e.emptyTag) {
      // Starts at attributesEnd in order to replace the "/>" as well; the attributes, such as
      // xml:lang, stay.
      splices.push_back({e.attributesEnd, e.tagEnd, ">" + EscapedText(value) + "</" + e.name + ">"});
    } else {
      splices.push_back({e.tagEnd, e.contentEnd, EscapedText(value)});
    }
  };

  if (wanted.empty()) {
    // A property that is to go and is not there counts as done.
    if (!place) return true;
    if (place->attribute) {
      remove(place->attribute->begin, place->attribute->end);
    } else {
      remove(elements_[place->element].begin, elements_[place->element].end);
    }
  } else if (!place) {
    if (!insert()) return false;
  } else if (place->attribute) {
    // A list with a single value may stay an attribute, as values reads it back as one item.
    if (wanted.size() == 1) {
      const MarkupAttribute& a = *place->attribute;
      splices.push_back({a.valueBegin, a.valueEnd, EscapedAttribute(wanted.front(), a.quote)});
    } else {
      // Several items need the element form.
      remove(place->attribute->begin, place->attribute->end);
      // More than one value is left only for the list forms, so insert takes its element path here
      // and does not add the attribute again.
      if (!insert()) return false;
    }
  } else {
    const std::size_t p = place->element;
    const std::size_t array = arrayOf(p);
    std::vector<std::size_t> items;
    // True only for an array whose children are all li elements without elements of their own.
    // Anything else, such as structured items, is replaced as a whole.
    bool plainItems = array != kNone && !elements_[array].emptyTag;
    if (array != kNone) {
      for (std::size_t c : elements_[array].children) {
        plainItems = plainItems && isRdf(c, "li") && elements_[c].children.empty();
        items.push_back(c);
      }
    }
    plainItems = plainItems && !items.empty();
    // Rewrites the property at its old place with its old prefix and indentation; what its array
    // held beyond the wanted values is lost, hence the gentler branches first.
    const auto whole = [&] {
      const std::string dc(elements_[p].prefix());
      const std::string l = lead(elements_[p].begin);
      splices.push_back({elements_[p].begin, elements_[p].end, element(place->description, dc, l)});
    };
    if (plainItems && alt && isRdf(array, "Alt")) {
      // Only the x-default item is ours; the other languages stay.
      std::size_t xDefault = kNone;
      for (std::size_t li : items) {
        if (xDefault == kNone && IsDefaultLanguage(nodes_[li].getAttribute("xml:lang"))) xDefault = li;
      }
      if (xDefault != kNone) {
        content(xDefault, wanted.front());
      } else {
        const MarkupElement& first = elements_[items.front()];
        const std::string rdf(elements_[array].prefix());
        // The new item goes ahead of the others and is followed by a copy of the first item's
        // lead, so both stand on lines of their own.
        splices.push_back({first.begin, first.begin,
                           "<" + Qualified(rdf, "li") + " xml:lang=\"x-default\">" + EscapedText(wanted.front()) +
                               "</" + Qualified(rdf, "li") + ">" + lead(first.begin)});
      }
    } else if (plainItems) {
      // Item by item: the same items stay, others take new texts, the rest
      // go or follow the last one in its manner.
      for (std::size_t i = 0; i < items.size() && i < wanted.size(); ++i) {
        // From a, b, c to a, x: a keeps its bytes, b gets the text x and c is removed. From a, b
        // to a, b, d: d is added after b with the same lead and tag name.
        if (nodes_[items[i]].text() != wanted[i]) content(items[i], wanted[i]);
      }
      for (std::size_t i = wanted.size(); i < items.size(); ++i)
        remove(elements_[items[i]].begin, elements_[items[i]].end);
      const MarkupElement& last = elements_[items.back()];
      const std::string l = lead(last.begin);
      std::string added;
      for (std::size_t i = items.size(); i < wanted.size(); ++i) {
        added += l + "<" + last.name + ">" + EscapedText(wanted[i]) + "</" + last.name + ">";
      }
      if (!added.empty()) splices.push_back({last.end, last.end, added});
    } else if (array == kNone && elements_[p].children.empty() && wanted.size() == 1) {
      // A plain text without an array stays plain, even for a list property, and the attributes of
      // its element are kept.
      content(p, wanted.front());
    } else {
      whole();
    }
  }

  // The result has to load and read back as wanted. This refuses a character XML cannot hold, and
  // a removal after which a second copy in another description would come to light.
  XmpPacket changed;
  changed.hadPadding_ = hadPadding_;
  if (!changed.load(Applied(text_, splices))) return false;
  const std::optional<std::vector<std::string>> read = changed.values(property);
  if (wanted.empty() ? read.has_value() : read != wanted) return false;
  *this = std::move(changed);
  return true;
}

std::string XmpPacket::extendedGuid() const {
  const std::optional<Place> place = find(kXmpNote, "HasExtendedXMP");
  if (!place) return "";
  return place->attribute ? nodes_[place->description].getAttribute(place->attribute->name)
                          : nodes_[place->element].text();
}

// Changes an existing entry only and adds none. The guid is written without escaping, so it must
// hold no markup characters.
bool XmpPacket::setExtendedGuid(const std::string& guid) {
  const std::optional<Place> place = find(kXmpNote, "HasExtendedXMP");
  if (!place) return false;
  Splice s{0, 0, guid};
  if (place->attribute) {
    s.begin = place->attribute->valueBegin;
    s.end = place->attribute->valueEnd;
  } else {
    const MarkupElement& e = elements_[place->element];
    // An empty-element tag has no content range: its tagEnd lies behind the whole element, and the
    // guid would land outside it.
    if (e.emptyTag || !e.children.empty()) return false;
    s.begin = e.tagEnd;
    s.end = e.contentEnd;
  }
  XmpPacket changed;
  changed.hadPadding_ = hadPadding_;
  if (!changed.load(Applied(text_, {s})) || changed.extendedGuid() != guid) return false;
  *this = std::move(changed);
  return true;
}

// Aims at size, the encoded length before the edit, so that the segment keeps its length; maxSize
// is the hard limit, and none is returned when even the text without padding exceeds it. Sizes are
// in bytes of the encoding, while the edits count characters of text_.
std::optional<std::string> XmpPacket::fitted(std::size_t size, std::size_t maxSize, PacketEncoding encoding) const {
  const std::size_t now = EncodedSize(text_, encoding);
  const auto within = [maxSize, encoding](std::string text) -> std::optional<std::string> {
    if (EncodedSize(text, encoding) > maxSize) return std::nullopt;
    return text;
  };
  const std::size_t end = text_.rfind("<?xpacket end");
  // Without the wrapper a packet has no padding to give or take.
  if (now == size || end == std::string::npos) return within(text_);
  const std::size_t from = WhiteSpaceBefore(text_, end);
  // The padding's last line break stays before the wrapper's end.
  const std::size_t keep = from < end && text_[end - 1] == '\n' ? 1 : 0;
  const std::size_t room = end - from - keep;
  const std::size_t unit = CodeUnitBytes(encoding);
  std::string out = text_;
  if (now < size) {
    // From 2900 to 3000 bytes this adds 100 blanks with one-byte units and 50 with two-byte units.
    // The division rounds down here and up for the surplus, so neither passes size.
    out.insert(end - keep, (size - now) / unit, ' ');
    return within(std::move(out));
  }
  const std::size_t surplus = (now - size + unit - 1) / unit;
  if (surplus <= room) {
    // Cuts from the end of the padding, just before the line break that is kept.
    out.erase(end - keep - surplus, surplus);
    return within(std::move(out));
  }
  // The old padding cannot absorb the growth, so the packet gets a full new one for later edits.
  // If that passes maxSize, the code goes on and drops the padding instead of giving up.
  if (hadPadding_) {
    std::string padded = text_.substr(0, from) + Padding() + text_.substr(end);
    if (EncodedSize(padded, encoding) <= maxSize) return padded;
  }
  out.erase(from, room);
  return within(std::move(out));
}

// The three escaped bytes are the UTF-8 byte order mark. The description is an empty-element tag
// that the first property opens. Its last attribute stands on its own line, so insert puts further
// namespace bindings on lines of their own, four blanks in.
std::string NewXmpPacketText() {
  return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
         " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
         "  <rdf:Description rdf:about=\"\"\n"
         "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"/>\n"
         " </rdf:RDF>\n"
         "</x:xmpmeta>" +
         Padding() + "<?xpacket end=\"w\"?>";
}

}  // namespace tessaly
