/*
 * Builds a libxml2 document from a sequence of calls for elements, attributes, text, CDATA and
 * comments, without parsing any text. Characters collect in one buffer until a call that ends the
 * run flushes them into a node under the current element. The first problem sets a refusal that is
 * never cleared; later building calls then do nothing and finish returns false. An attribute must
 * follow its element's start before any content, and finish hands the tree over only once the
 * outermost element has ended.
 */
#include "common/XmlTreeBuilder.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "common/Dom.h"
#include "common/XmlLibrary.h"

namespace tessaly {

namespace {

const xmlChar* chars(std::string_view text) { return reinterpret_cast<const xmlChar*>(text.data()); }
int length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

XmlTreeBuilder::XmlTreeBuilder() {
  xmllib::ensureInitialized();
  doc_ = xmlNewDoc(BAD_CAST "1.0");
  // Names come from a dictionary, as a parse makes them.
  if (doc_ != nullptr) doc_->dict = xmlDictCreate();
  if (doc_ == nullptr || doc_->dict == nullptr) refused_ = true;
  // The document struct begins with the same link fields as a node, so append can hang the root
  // element under it like any other child.
  current_ = reinterpret_cast<xmlNodePtr>(doc_);
}

XmlTreeBuilder::~XmlTreeBuilder() { xmllib::freeDocument(doc_); }

bool XmlTreeBuilder::checked(std::string_view text) {
  if (text.size() > kSurelyParsedText || !xmllib::isXmlText(text)) refused_ = true;
  return !refused_;
}

// Links by hand as the last child. Unlike xmlAddChild, this never merges neighbouring text nodes
// or frees the node passed in.
void XmlTreeBuilder::append(xmlNodePtr node) {
  if (node == nullptr) {
    refused_ = true;
    return;
  }
  node->parent = current_;
  node->doc = doc_;
  if (current_->children == nullptr) {
    current_->children = node;
  } else {
    current_->last->next = node;
    node->prev = current_->last;
  }
  current_->last = node;
}

void XmlTreeBuilder::flush() {
  // An empty CDATA section still counts as content, so it is refused here, while inside an element
  // it becomes an empty node.
  if (current_->type != XML_ELEMENT_NODE && (pending_ == Pending::CData || !text_.empty())) {
    refused_ = true;  // text beside the document element
  } else if (pending_ == Pending::Text && !text_.empty()) {
    append(xmlNewDocTextLen(doc_, chars(text_), length(text_)));
  } else if (pending_ == Pending::CData) {
    append(xmlNewCDataBlock(doc_, chars(text_), length(text_)));
  }
  pending_ = Pending::None;
  text_.clear();
}

void XmlTreeBuilder::startElement(std::string_view name) {
  if (refused_) return;
  flush();
  // The document holds one element; text beside it is not kept by a parse.
  if (current_ == reinterpret_cast<xmlNodePtr>(doc_) && current_->children != nullptr) {
    refused_ = true;
    return;
  }
  // The lookup takes a length, so the name needs no terminating zero. The document's dictionary
  // owns the result, and the node uses that pointer without a copy.
  const xmlChar* interned = xmlDictLookup(doc_->dict, chars(name), length(name));
  xmlNodePtr element =
      interned != nullptr ? xmlNewDocNodeEatName(doc_, nullptr, const_cast<xmlChar*>(interned), nullptr) : nullptr;
  append(element);
  if (!refused_) current_ = element;
}

void XmlTreeBuilder::attribute(std::string_view name, std::string_view value) {
  if (refused_ || !checked(value)) return;
  // Buffered text is not yet a child, so pending_ is tested too: after characters("x") an
  // attribute is refused.
  if (current_->type != XML_ELEMENT_NODE || current_->children != nullptr || pending_ != Pending::None) {
    refused_ = true;  // an attribute belongs to the element just started
    return;
  }
  const xmlChar* interned = xmlDictLookup(doc_->dict, chars(name), length(name));
  xmlAttrPtr attribute =
      interned != nullptr ? xmlNewNsPropEatName(current_, nullptr, const_cast<xmlChar*>(interned), nullptr) : nullptr;
  xmlNodePtr text = attribute != nullptr ? xmlNewDocTextLen(doc_, chars(value), length(value)) : nullptr;
  if (text == nullptr) {
    refused_ = true;
    return;
  }
  // A parse gives every attribute its value as one text node, an empty one too.
  text->parent = reinterpret_cast<xmlNodePtr>(attribute);
  attribute->children = text;
  attribute->last = text;
}

void XmlTreeBuilder::endElement() {
  if (refused_) return;
  flush();
  if (current_->type != XML_ELEMENT_NODE) {
    refused_ = true;
    return;
  }
  // The root's parent is the document, so ending the root brings current_ back to where finish
  // expects it.
  current_ = current_->parent;
}

void XmlTreeBuilder::characters(std::string_view text) {
  if (refused_ || text.empty() || !checked(text)) return;
  plainCharacters().append(text);
}

std::string& XmlTreeBuilder::plainCharacters() {
  if (pending_ == Pending::CData) flush();
  pending_ = Pending::Text;
  return text_;
}

void XmlTreeBuilder::cdata(std::string_view text) {
  if (refused_ || !checked(text)) return;
  if (text.find("]]>") != std::string_view::npos) {
    refused_ = true;
    return;
  }
  // Successive CDATA calls share one section: "a" then "b" gives a single node "ab".
  if (pending_ == Pending::Text) flush();
  pending_ = Pending::CData;
  text_.append(text);
}

void XmlTreeBuilder::comment(std::string_view text) {
  if (refused_ || !checked(text)) return;
  if (text.find("--") != std::string_view::npos || (!text.empty() && text.back() == '-')) {
    refused_ = true;
    return;
  }
  flush();
  // The string copy supplies the terminating zero that a string_view may lack.
  append(xmlNewDocComment(doc_, reinterpret_cast<const xmlChar*>(std::string(text).c_str())));
}

bool XmlTreeBuilder::finish(XmlDocument& doc) {
  if (!refused_) flush();
  if (refused_ || current_ != reinterpret_cast<xmlNodePtr>(doc_) || xmlDocGetRootElement(doc_) == nullptr) {
    return false;
  }
  // What a parse records about the document it made.
  doc_->properties = XML_DOC_WELLFORMED | XML_DOC_NSVALID;
  doc_->parseFlags = doc.parseOptions();
  if (!doc.preserveWhiteSpace()) {
    xmllib::dropWhiteSpaceText(reinterpret_cast<xmlNodePtr>(doc_), doc_->children, nullptr);
  }
  xmlDocPtr built = doc_;
  doc_ = nullptr;
  return doc.adopt(built, true, true, {}, "", "", nullptr);
}

}  // namespace tessaly
