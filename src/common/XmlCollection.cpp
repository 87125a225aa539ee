// The report's collection, loaded through libxml2's push parser with its
// repeated attribute values shared.
#include "common/XmlCollection.h"

#include <algorithm>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include "common/XmlLibrary.h"

namespace tessaly {

namespace {

// libxml2 takes a part's length as an int.
constexpr std::size_t kLargestChunk = 1 << 30;

// Values beyond this many different ones keep nodes of their own, so that the
// table stays small when every file brings values of its own (its name).
constexpr std::size_t kMostSharedValues = 1 << 16;

}  // namespace

// The parser's element callback: libxml2 builds the element, then its
// attributes share what they can.
struct CollectionParsing {
  static void startElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                           int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                           const xmlChar** attributes) {
    // The element has to be built before its attributes can share: parser->node is then the new
    // element, its values still its own.
    xmlSAX2StartElementNs(context, localName, prefix, uri, namespaceCount, namespaces, attributeCount, defaultedCount,
                          attributes);
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    if (parser->node != nullptr) static_cast<XmlCollection*>(parser->_private)->values_.share(parser->node);
  }
};

XmlCollection::XmlCollection(bool preserveWhiteSpace) {
  xmllib::ErrorScope scope;
  document_.setValidateOnParse(true);
  document_.setPreserveWhiteSpace(preserveWhiteSpace);
  context_ = xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr);
  if (context_ == nullptr) {
    failed_ = true;
    return;
  }
  // startElement finds the collection through _private, so both are set before the first chunk is
  // parsed.
  context_->_private = this;
  values_.useDictionary(context_->dict);
  context_->sax->startElementNs = CollectionParsing::startElement;
  // The text is UTF-8 whatever a declaration in it says, as for loadXML.
  xmlCtxtUseOptions(context_, document_.parseOptions() | XML_PARSE_IGNORE_ENC | XML_PARSE_COMPACT);
  keep(scope);
}

XmlCollection::~XmlCollection() {
  if (context_ == nullptr) return;
  // Still set when finish() never took the tree. freeDocument unhooks the shared values, which a
  // plain xmlFreeDoc would free once per attribute.
  if (context_->myDoc != nullptr) xmllib::freeDocument(context_->myDoc);
  context_->myDoc = nullptr;
  xmlFreeParserCtxt(context_);
}

XmlCollection::SharedValues::~SharedValues() {
  for (xmlNodePtr node : nodes_) {
    const xmlChar* text = node->content;
    // A text sits inside the node over its properties field (short ones, by XML_PARSE_COMPACT), in
    // the dictionary, or on the heap; just the last is freed here. xmlFreeNode would look for the
    // dictionary through node->doc, which is gone by now.
    const bool inNode = text == reinterpret_cast<const xmlChar*>(&node->properties);
    if (text != nullptr && !inNode && (dictionary_ == nullptr || xmlDictOwns(dictionary_, text) == 0)) {
      xmlFree(node->content);
    }
    xmlFree(node);
  }
  if (dictionary_ != nullptr) xmlDictFree(dictionary_);
}

void XmlCollection::SharedValues::useDictionary(xmlDictPtr dictionary) {
  if (dictionary_ != nullptr || dictionary == nullptr) return;
  xmlDictReference(dictionary);
  dictionary_ = dictionary;
}

void XmlCollection::SharedValues::share(xmlNodePtr element) {
  for (xmlAttrPtr attribute = element->properties; attribute != nullptr; attribute = attribute->next) {
    xmlNodePtr value = attribute->children;
    // A value is shared when it is one single text node; a null parent marks one that is shared
    // already and is left alone.
    if (value == nullptr || value != attribute->last || value->type != XML_TEXT_NODE || value->content == nullptr ||
        value->parent != reinterpret_cast<xmlNodePtr>(attribute)) {
      continue;
    }
    const std::string_view text(reinterpret_cast<const char*>(value->content));
    if (const auto found = byText_.find(text); found != byText_.end()) {
      // When d="2" was seen before, this attribute is pointed at the node that first held 2, and
      // then its own node can go.
      attribute->children = attribute->last = found->second;
      xmlFreeNode(value);
    } else if (byText_.size() < kMostSharedValues) {
      value->parent = nullptr;
      nodes_.push_back(value);
      // The key is a view of the node's own content, so it holds as long as the node does. Once
      // the table has 65536 values, known ones are still shared but new ones are not added.
      byText_.emplace(text, value);
    }
  }
}

void XmlCollection::SharedValues::close() { decltype(byText_)().swap(byText_); }

bool XmlCollection::add(std::string_view part) {
  if (failed_ || finished_) return false;
  xmllib::ErrorScope scope;
  while (!part.empty() && !failed_) {
    const std::size_t size = std::min(part.size(), kLargestChunk);
    // A part of 2.5 GiB goes in as chunks of 1, 1 and 0.5 GiB. A failing chunk ends the loop for
    // good, as failed_ is not reset.
    failed_ = xmlParseChunk(context_, part.data(), static_cast<int>(size), 0) != 0 || context_->wellFormed == 0;
    part.remove_prefix(size);
  }
  keep(scope);
  if (!failed_) dropWhiteSpace(false);
  return !failed_;
}

void XmlCollection::keep(const xmllib::ErrorScope& scope) {
  // The scope ends with its caller, so its errors are copied for finish() to report; of several
  // refusals the first stays.
  errors_.insert(errors_.end(), scope.errors().begin(), scope.errors().end());
  if (refusal_.empty()) refusal_ = scope.refusal();
}

void XmlCollection::dropWhiteSpace(bool complete) {
  if (document_.preserveWhiteSpace() || context_->myDoc == nullptr) return;
  xmlNodePtr root = xmlDocGetRootElement(context_->myDoc);
  if (root == nullptr) return;
  if (unpruned_ == nullptr) unpruned_ = root->children;
  if (unpruned_ == nullptr) return;
  // The root's last child may still be growing: it waits for the next part.
  xmlNodePtr stop = complete ? nullptr : root->last;
  xmllib::dropWhiteSpaceText(root, unpruned_, stop);
  // With the children blank, a, blank, b, a pass between parts removes both blanks and stops at b.
  // As b is not freed, the next pass can start from it.
  unpruned_ = stop;
}

bool XmlCollection::finish() {
  if (finished_) return false;
  finished_ = true;
  xmllib::ErrorScope scope;
  xmlDocPtr doc = nullptr;
  bool wellFormed = false;
  bool valid = false;
  if (context_ != nullptr) {
    if (!failed_) xmlParseChunk(context_, nullptr, 0, 1);
    wellFormed = !failed_ && context_->wellFormed != 0;
    valid = context_->valid != 0;
    if (wellFormed) dropWhiteSpace(true);
    doc = context_->myDoc;
    // The tree now belongs to adopt(), which frees it on refusal, so the destructor must not find
    // it here.
    context_->myDoc = nullptr;
  }
  values_.close();
  keep(scope);
  return document_.adopt(doc, wellFormed, valid, errors_, refusal_, "", nullptr);
}

}  // namespace tessaly
