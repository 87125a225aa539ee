// The report's collection, loaded through libxml2's push parser with its
// repeated attribute values shared.
#include "common/XmlCollection.h"

#include <algorithm>
#include <cstring>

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

// The parser's callbacks: libxml2 builds what the projection keeps, then the
// attributes of each element share what they can.
struct CollectionParsing {
  // The constructor stores the collection in _private; libxml2 hands the parser context to each
  // callback.
  static XmlCollection& of(void* context) {
    return *static_cast<XmlCollection*>(static_cast<xmlParserCtxtPtr>(context)->_private);
  }

  // Handles an element in one of two ways: passed on unchanged without a projection, else matched
  // against the open step and built with the attributes that step keeps. A dropped element returns
  // early, before parser->node is used, as that would still be the enclosing element.
  static void startElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                           int namespaceCount, const xmlChar** namespaces, int attributeCount, int defaultedCount,
                           const xmlChar** attributes) {
    XmlCollection& self = of(context);
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    if (!self.projects()) {
      xmlSAX2StartElementNs(context, localName, prefix, uri, namespaceCount, namespaces, attributeCount,
                            defaultedCount, attributes);
    } else {
      // Each attribute is five pointers: local name, prefix, namespace, value start and end.
      std::string_view id;
      bool hasId = false;
      for (int i = 0; i < attributeCount; ++i) {
        const xmlChar** attribute = attributes + 5 * i;
        if (attribute[1] == nullptr && std::strcmp(reinterpret_cast<const char*>(attribute[0]), "id") == 0) {
          // The value is not NUL-terminated, so its length comes from the two pointers.
          id = std::string_view(reinterpret_cast<const char*>(attribute[3]),
                                static_cast<std::size_t>(attribute[4] - attribute[3]));
          hasId = true;
        }
      }
      // No step names an element with a prefix: it is kept only below a Text or All step.
      const std::string_view name = prefix == nullptr ? reinterpret_cast<const char*>(localName) : "";
      const DocumentProjection::Element* step = self.projection_.enter(self.openStep(), name, hasId ? &id : nullptr);
      // Pushed even when it is nullptr, so that endElement() can pop exactly one entry for each
      // element.
      self.steps_.push_back(step);
      if (step == nullptr) return;
      std::vector<const xmlChar*> kept;
      int keptDefaulted = 0;
      for (int i = 0; i < attributeCount; ++i) {
        const xmlChar** attribute = attributes + 5 * i;
        // xml:space and xml:lang decide how the kept texts read.
        const bool xmlAttribute =
            attribute[1] != nullptr && std::strcmp(reinterpret_cast<const char*>(attribute[1]), "xml") == 0;
        if (!xmlAttribute && !self.projection_.keepsAttribute(step, reinterpret_cast<const char*>(attribute[0]))) {
          continue;
        }
        kept.insert(kept.end(), attribute, attribute + 5);
        // libxml2 lists defaulted attributes last: with five attributes, two of them defaulted,
        // these are indexes 3 and 4. The count passed on must cover just those that were kept.
        if (i >= attributeCount - defaultedCount) ++keptDefaulted;
      }
      xmlSAX2StartElementNs(context, localName, prefix, uri, namespaceCount, namespaces,
                            static_cast<int>(kept.size() / 5), keptDefaulted, kept.data());
    }
    if (parser->node != nullptr) self.values_.share(parser->node);
  }

  // Pops what startElement() pushed. For a dropped element libxml2 must not hear of the end, or it
  // would close the enclosing element instead.
  static void endElement(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri) {
    XmlCollection& self = of(context);
    if (self.projects()) {
      const DocumentProjection::Element* step = self.steps_.empty() ? nullptr : self.steps_.back();
      if (!self.steps_.empty()) self.steps_.pop_back();
      if (step == nullptr) return;
    }
    xmlSAX2EndElementNs(context, localName, prefix, uri);
  }

  // Whether the text, comment or instruction now parsed stays.
  static bool keepsContent(XmlCollection& self) {
    // With no open element, content beside the root is kept.
    if (!self.projects() || self.steps_.empty()) return true;
    const DocumentProjection::Element* step = self.steps_.back();
    return step != nullptr && DocumentProjection::keepsContent(step);
  }

  static void characters(void* context, const xmlChar* text, int length) {
    if (keepsContent(of(context))) xmlSAX2Characters(context, text, length);
  }

  static void cdataBlock(void* context, const xmlChar* text, int length) {
    if (keepsContent(of(context))) xmlSAX2CDataBlock(context, text, length);
  }

  static void comment(void* context, const xmlChar* text) {
    XmlCollection& self = of(context);
    // Checked first, so an empty comment in a dropped place does not ask for the document to be
    // read again.
    if (!keepsContent(self)) return;
    // The reader's stand-in for a value whose hex it left out is an empty comment.
    if (self.projects() && !self.steps_.empty() && text != nullptr && text[0] == '\0') self.hexNeeded_ = true;
    xmlSAX2Comment(context, text);
  }

  static void instruction(void* context, const xmlChar* target, const xmlChar* data) {
    if (keepsContent(of(context))) xmlSAX2ProcessingInstruction(context, target, data);
  }
};

XmlCollection::XmlCollection(bool preserveWhiteSpace, DocumentProjection projection)
    : projection_(std::move(projection)) {
  xmllib::ErrorScope scope;
  document_.setValidateOnParse(true);
  document_.setPreserveWhiteSpace(preserveWhiteSpace);
  context_ = xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr);
  // A missing context counts as failed, which keeps add() from using it; finish() then reports
  // that the document cannot be parsed.
  if (context_ == nullptr) {
    failed_ = true;
    return;
  }
  context_->_private = this;
  // Done before any text is parsed, as the values shared later may point into this dictionary.
  values_.useDictionary(context_->dict);
  // The text is UTF-8 whatever a declaration in it says, as for loadXML.
  xmlCtxtUseOptions(context_, document_.parseOptions() | XML_PARSE_IGNORE_ENC | XML_PARSE_COMPACT);
  // The handler table belongs to this context, so the changes touch no other parser.
  xmlSAXHandlerPtr sax = context_->sax;
  sax->startElementNs = CollectionParsing::startElement;
  sax->endElementNs = CollectionParsing::endElement;
  sax->characters = CollectionParsing::characters;
  // Replaced only where it builds text, so that white space obeys the projection too; any other
  // handler stays.
  if (sax->ignorableWhitespace == xmlSAX2Characters) sax->ignorableWhitespace = CollectionParsing::characters;
  sax->cdataBlock = CollectionParsing::cdataBlock;
  sax->comment = CollectionParsing::comment;
  sax->processingInstruction = CollectionParsing::instruction;
  keep(scope);
}

XmlCollection::~XmlCollection() {
  if (context_ == nullptr) return;
  // xmlFreeParserCtxt does not free the document. One is still here only when finish() has not
  // taken it.
  if (context_->myDoc != nullptr) xmllib::freeDocument(context_->myDoc);
  context_->myDoc = nullptr;
  xmlFreeParserCtxt(context_);
}

XmlCollection::SharedValues::~SharedValues() {
  for (xmlNodePtr node : nodes_) {
    const xmlChar* text = node->content;
    // A value's text can lie in three places: inside the node itself, where libxml2 puts short
    // texts over the properties field, in the dictionary, or in memory of its own. Just the last
    // may be passed to xmlFree.
    const bool inNode = text == reinterpret_cast<const xmlChar*>(&node->properties);
    if (text != nullptr && !inNode && (dictionary_ == nullptr || xmlDictOwns(dictionary_, text) == 0)) {
      xmlFree(node->content);
    }
    xmlFree(node);
  }
  // Released last, since xmlDictOwns needs it in the loop above.
  if (dictionary_ != nullptr) xmlDictFree(dictionary_);
}

void XmlCollection::SharedValues::useDictionary(xmlDictPtr dictionary) {
  if (dictionary_ != nullptr || dictionary == nullptr) return;
  // A reference of its own keeps the dictionary alive after the parser context is freed.
  xmlDictReference(dictionary);
  dictionary_ = dictionary;
}

// Shares only a value that is a single text node still owned by its attribute; one in several
// pieces keeps its nodes. The first node with a text is kept for all, and later equal ones are
// freed: a thousand attributes d="2" end with one node.
void XmlCollection::SharedValues::share(xmlNodePtr element) {
  for (xmlAttrPtr attribute = element->properties; attribute != nullptr; attribute = attribute->next) {
    xmlNodePtr value = attribute->children;
    if (value == nullptr || value != attribute->last || value->type != XML_TEXT_NODE || value->content == nullptr ||
        value->parent != reinterpret_cast<xmlNodePtr>(attribute)) {
      continue;
    }
    const std::string_view text(reinterpret_cast<const char*>(value->content));
    if (const auto found = byText_.find(text); found != byText_.end()) {
      attribute->children = attribute->last = found->second;
      xmlFreeNode(value);
    } else if (byText_.size() < kMostSharedValues) {
      // A null parent marks the node as shared; dropLastDocument() relies on this mark. The
      // table's key is a view of the node's own text, so the node must outlive the table.
      value->parent = nullptr;
      nodes_.push_back(value);
      byText_.emplace(text, value);
    }
  }
}

void XmlCollection::dropLastDocument() {
  if (context_ == nullptr || context_->myDoc == nullptr) return;
  xmlNodePtr root = xmlDocGetRootElement(context_->myDoc);
  if (root == nullptr) return;
  xmlNodePtr last = root->last;
  while (last != nullptr && last->type != XML_ELEMENT_NODE) last = last->prev;
  if (last == nullptr || last == context_->node) return;  // none, or one still open
  // The marker must not point at a freed node. If nothing precedes, it becomes null and
  // dropWhiteSpace() starts at the root's first child again.
  if (unpruned_ == last) unpruned_ = last->prev;
  // Its attributes let go of the values they share, which the collection frees.
  for (xmlNodePtr node = last; node != nullptr;) {
    if (node->type == XML_ELEMENT_NODE) {
      for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
        if (attribute->children != nullptr && attribute->children->parent == nullptr) {
          attribute->children = attribute->last = nullptr;
        }
      }
    }
    // Walks the subtree without recursion: down to the first child, else to the next sibling, else
    // up until there is one. Stopping at last keeps the walk from its siblings.
    if (node->type == XML_ELEMENT_NODE && node->children != nullptr) {
      node = node->children;
      continue;
    }
    while (node != last && node->next == nullptr) node = node->parent;
    node = node == last ? nullptr : node->next;
  }
  // xmlFreeNode does not unlink, so the neighbours' pointers must be mended first.
  xmlUnlinkNode(last);
  xmlFreeNode(last);
}

// Swapping with an empty table gives back its memory, which clear() need not do. nodes_ stays, as
// the tree still uses the values.
void XmlCollection::SharedValues::close() { decltype(byText_)().swap(byText_); }

bool XmlCollection::add(std::string_view part) {
  if (failed_ || finished_) return false;
  xmllib::ErrorScope scope;
  while (!part.empty() && !failed_) {
    // With a limit of 1 GiB, a part of 2.5 GiB goes in as 1, 1 and 0.5.
    const std::size_t size = std::min(part.size(), kLargestChunk);
    failed_ = xmlParseChunk(context_, part.data(), static_cast<int>(size), 0) != 0 || context_->wellFormed == 0;
    part.remove_prefix(size);
  }
  keep(scope);
  if (!failed_) dropWhiteSpace(false);
  return !failed_;
}

// Errors of all parts are gathered in order for adopt(); of the refusals the first one counts.
void XmlCollection::keep(const xmllib::ErrorScope& scope) {
  errors_.insert(errors_.end(), scope.errors().begin(), scope.errors().end());
  if (refusal_.empty()) refusal_ = scope.refusal();
}

// unpruned_ marks where the next pass begins. If a part ends with children a, b, c, then a and b
// are handled and c is remembered; once d has arrived, c is handled and d waits.
void XmlCollection::dropWhiteSpace(bool complete) {
  if (document_.preserveWhiteSpace() || context_->myDoc == nullptr) return;
  xmlNodePtr root = xmlDocGetRootElement(context_->myDoc);
  if (root == nullptr) return;
  if (unpruned_ == nullptr) unpruned_ = root->children;
  if (unpruned_ == nullptr) return;
  // The root's last child may still be growing: it waits for the next part.
  xmlNodePtr stop = complete ? nullptr : root->last;
  xmllib::dropWhiteSpaceText(root, unpruned_, stop);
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
    // The closing call makes the parser read what it still buffers and notice elements left open,
    // so the flags are read after it.
    if (!failed_) xmlParseChunk(context_, nullptr, 0, 1);
    wellFormed = !failed_ && context_->wellFormed != 0;
    valid = context_->valid != 0;
    if (wellFormed) dropWhiteSpace(true);
    doc = context_->myDoc;
    // The document now belongs to document_, so the destructor must not find it here.
    context_->myDoc = nullptr;
  }
  values_.close();
  // Must come before adopt(), which picks the reported error from errors_ and refusal_.
  keep(scope);
  return document_.adopt(doc, wellFormed, valid, errors_, refusal_, "", nullptr);
}

}  // namespace tessaly
