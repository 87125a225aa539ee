/*
 * Implements the XmlNode operations on raw libxml2 nodes: reading, navigating, editing,
 * serializing and XPath queries. An XmlNode wraps one raw pointer, and an empty one is answered
 * with an empty result or a no-node failure. Edits check their arguments first and change the tree
 * afterwards, so a refused call leaves it as it was. Nodes that an edit takes out for good go to
 * the owning XmlDocument, found through the _private field of the libxml2 document, so that
 * handles to them stay usable. Queries run through a per-thread cache of one XPath context and the
 * compiled expressions, and their errors are gathered by an ErrorScope.
 */
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <string>
#include <unordered_map>

#include "common/Dom.h"
#include "common/XmlLibrary.h"

namespace tessaly {
namespace {

// Must be asked before node->doc is used or the pointer is cast: a document is an xmlDoc that
// shares only its leading fields with xmlNode.
bool isDocument(xmlNodePtr node) { return node->type == XML_DOCUMENT_NODE || node->type == XML_HTML_DOCUMENT_NODE; }

// The cast is unchecked, so _private of a document in these trees may hold nothing but its
// XmlDocument pointer. It may be null, which callers have to expect.
XmlDocument* ownerOf(xmlNodePtr node) {
  xmlDocPtr doc = isDocument(node) ? reinterpret_cast<xmlDocPtr>(node) : node->doc;
  return doc != nullptr ? static_cast<XmlDocument*>(doc->_private) : nullptr;
}

// Hands a node just taken out of the tree to its document, which frees it when
// it goes; without a document (never the case for our trees) it is freed now.
void keepDetached(xmlNodePtr node) {
  if (XmlDocument* owner = ownerOf(node)) {
    owner->keepDetached(node);
  } else {
    xmlFreeNode(node);
  }
}

// Joins prefix and local name, so an element b bound to prefix a gives "a:b"; without a namespace,
// or with a default one that has no prefix, the result is just "b".
std::string qualifiedName(xmlNodePtr node) {
  std::string name = xmllib::toString(node->name);
  if (node->ns != nullptr && node->ns->prefix != nullptr) name = xmllib::toString(node->ns->prefix) + ":" + name;
  return name;
}

// The attribute of an element by its name as written (prefix included).
xmlAttrPtr findAttribute(xmlNodePtr element, const std::string& name) {
  // Only elements have a properties list; on another node type that field must not be read. The
  // comparison is on prefix and name, not on the namespace URI: the same namespace under another
  // prefix does not match.
  if (element->type != XML_ELEMENT_NODE) return nullptr;
  for (xmlAttrPtr attribute = element->properties; attribute != nullptr; attribute = attribute->next) {
    if (qualifiedName(reinterpret_cast<xmlNodePtr>(attribute)) == name) return attribute;
  }
  return nullptr;
}

// Moves all children of node out of the tree, into the document's care.
void detachChildren(xmlNodePtr node) {
  xmlNodePtr child = node->children;
  while (child != nullptr) {
    // The successor is read first because xmlUnlinkNode clears the child's next pointer. The child
    // is handed over rather than freed, since an XmlNode may still point to it.
    xmlNodePtr next = child->next;
    xmlUnlinkNode(child);
    keepDetached(child);
    child = next;
  }
}

// Appends a new text node by hand: xmlAddChild would merge it with a text
// neighbour and free it, behind the back of any handle.
void appendText(xmlNodePtr parent, const std::string& text) {
  // The text is stored as it is, without parsing entities: "a & b" stays these five characters in
  // the tree and is escaped only when saved.
  xmlNodePtr node = xmlNewDocTextLen(parent->doc, xmllib::xmlText(text), static_cast<int>(text.size()));
  if (node == nullptr) return;
  node->parent = parent;
  node->prev = parent->last;
  if (parent->last != nullptr)
    parent->last->next = node;
  else
    parent->children = node;
  parent->last = node;
}

// Replaces the value below the attribute but keeps the attribute node itself, so handles to the
// attribute survive. An empty value gets no text node at all.
void setAttributeValue(xmlAttrPtr attribute, const std::string& value) {
  auto* node = reinterpret_cast<xmlNodePtr>(attribute);
  detachChildren(node);
  if (!value.empty()) appendText(node, value);
}

// Climbs from node to the top, so the cost grows with the depth of node and not with the size of
// the tree.
bool isAncestorOrSelf(xmlNodePtr candidate, xmlNodePtr node) {
  for (xmlNodePtr n = node; n != nullptr; n = n->parent) {
    if (n == candidate) return true;
  }
  return false;
}

bool canHoldChildren(xmlNodePtr node) {
  return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_FRAG_NODE || isDocument(node);
}

// Attributes, documents and document fragments fall to the default: a fragment can hold children
// but cannot itself be inserted as one.
bool canBeChild(xmlNodePtr node) {
  switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
    case XML_ENTITY_REF_NODE:
      return true;
    default:
      return false;
  }
}

// Why child may not go below parent, or "" when it may.
std::string insertionProblem(xmlNodePtr parent, xmlNodePtr child) {
  if (!canHoldChildren(parent)) return "This node cannot hold child nodes";
  if (!canBeChild(child)) return "This kind of node cannot be inserted as a child";
  // A document node is its own document; for other nodes the doc field tells. Moving a node
  // between documents is refused, as its strings may live in the dictionary of its own document
  // and its ownership lies there.
  xmlDocPtr parentDoc = isDocument(parent) ? reinterpret_cast<xmlDocPtr>(parent) : parent->doc;
  if (child->doc != parentDoc) return "The node belongs to another document";
  // Without this check, putting an element below its own descendant would close a cycle, and walks
  // up or down the tree would not end.
  if (isAncestorOrSelf(child, parent)) return "A node cannot be inserted below itself";
  // The top level takes comments and processing instructions freely, but only one element and no
  // text.
  if (isDocument(parent)) {
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE || child->type == XML_ENTITY_REF_NODE)
      return "Text cannot be inserted at the top level of a document";
    if (child->type == XML_ELEMENT_NODE) {
      xmlNodePtr root = xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(parent));
      // The root itself is let through, so it can be moved among its siblings, for example to
      // stand before a top-level comment.
      if (root != nullptr && root != child) return "Only one top level element is allowed in an XML document";
    }
  }
  return "";
}

// Links an unlinked node before reference (at the end when reference is null).
void link(xmlNodePtr parent, xmlNodePtr child, xmlNodePtr reference) {
  // The pointers are set by hand because libxml2's own insertion calls may merge adjacent text
  // nodes and free one of them. The caller has already checked the parent, the document and the
  // reference; nothing is checked here.
  child->parent = parent;
  if (reference == nullptr) {
    child->next = nullptr;
    child->prev = parent->last;
    if (parent->last != nullptr)
      parent->last->next = child;
    else
      parent->children = child;
    parent->last = child;
  } else {
    child->next = reference;
    // When reference is the first child its prev is null, and the parent's children pointer has to
    // move to the new node instead. The parent's last pointer stays, since reference still
    // follows.
    child->prev = reference->prev;
    if (reference->prev != nullptr)
      reference->prev->next = child;
    else
      parent->children = child;
    reference->prev = child;
  }
}

std::string serialize(xmlNodePtr node) {
  // Collects what libxml2 reports while saving; these messages are not passed on to the caller.
  xmllib::ErrorScope scope;
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlSaveCtxtPtr save = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_DECL);
  if (save != nullptr) {
    if (isDocument(node)) {
      xmlSaveDoc(save, reinterpret_cast<xmlDocPtr>(node));
    } else {
      xmlSaveTree(save, node);
    }
    // Closing flushes the output into the buffer, so it has to come before the content is read.
    xmlSaveClose(save);
  }
  std::string text = xmllib::toString(xmlBufferContent(buffer));
  xmlBufferFree(buffer);
  // libxml2 writes an attribute with the blank that separates it from the element name, as in '
  // a="1"'; the result here starts at the name.
  if (node->type == XML_ATTRIBUTE_NODE && !text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

void raiseNoNode(PendingFailure& failure) { failure.raise(kFailureNoNode, kNoNodeText); }

// A text XML cannot hold would make the saved document unreadable.
bool checkText(const std::string& text, PendingFailure& failure) {
  if (xmllib::isXmlText(text)) return true;
  failure.raise(kFailureXml, "The text holds a character that an XML document cannot hold");
  return false;
}

// Making an XPath context registers every XPath function anew, and compiling
// an expression parses it: each thread keeps one context and the expressions
// it compiled last, so that the many queries of a batch, mostly the same few
// paths, pay for neither again.
class XPathCache {
 public:
  XPathCache() = default;
  // The cache owns its context and expressions through raw pointers; a copy would free them a
  // second time.
  XPathCache(const XPathCache&) = delete;
  XPathCache& operator=(const XPathCache&) = delete;
  ~XPathCache() {
    forget();
    if (context_ != nullptr) xmlXPathFreeContext(context_);
  }

  // The context, set to evaluate with node (of doc) as its context node.
  xmlXPathContextPtr context(xmlDocPtr doc, xmlNodePtr node) {
    // The document given at creation is only a start value: every call sets the document and node
    // again before the context is used.
    if (context_ == nullptr) context_ = xmlXPathNewContext(doc);
    if (context_ == nullptr) return nullptr;
    context_->doc = doc;
    context_->node = node;
    // Puts size and position back to the values of a fresh context, so nothing from an earlier
    // query carries over.
    context_->contextSize = -1;
    context_->proximityPosition = -1;
    return context_;
  }
  // The compiled expression, kept by the cache; nullptr when it does not compile.
  xmlXPathCompExprPtr compiled(const std::string& xpath) {
    // The pointer stays the cache's property and holds only until a later call on this thread
    // empties the cache, so it is to be used at once and not stored.
    if (const auto found = compiled_.find(xpath); found != compiled_.end()) return found->second;
    xmlXPathCompExprPtr compiled = xmlXPathCompile(xmllib::xmlText(xpath));
    // Failures are not cached: a bad expression is parsed again each time, which also reports its
    // error again into the current scope.
    if (compiled == nullptr) return nullptr;
    // The cache is emptied as a whole rather than entry by entry: with 256 expressions kept, the
    // 257th different one frees them all and is then the only entry. This comes after compiling,
    // so an invalid expression does not cost the cache its content.
    if (compiled_.size() == kKept) forget();
    compiled_.emplace(xpath, compiled);
    return compiled;
  }

 private:
  static constexpr std::size_t kKept = 256;
  void forget() {
    for (const auto& entry : compiled_) xmlXPathFreeCompExpr(entry.second);
    compiled_.clear();
  }

  xmlXPathContextPtr context_ = nullptr;
  std::unordered_map<std::string, xmlXPathCompExprPtr> compiled_;
};

// One per thread, because an XPath context holds the state of the evaluation and cannot serve two
// threads at once.
thread_local XPathCache g_xpath;

// Evaluates an XPath with node as context; false (and a raised failure) when
// the expression does not parse or gives no node-set.
bool evaluate(xmlNodePtr node, const std::string& xpath, std::vector<XmlNode>& result, PendingFailure& failure) {
  // Opened before compiling, so that the summaries below hold the messages of both compiling and
  // evaluating.
  xmllib::ErrorScope scope;
  xmlDocPtr doc = isDocument(node) ? reinterpret_cast<xmlDocPtr>(node) : node->doc;
  xmlXPathCompExprPtr compiled = g_xpath.compiled(xpath);
  if (compiled == nullptr) {
    failure.raise(kFailureXml, "Invalid XPath expression: " + xpath + "\n" + scope.summary("syntax error"));
    return false;
  }
  xmlXPathContextPtr context = g_xpath.context(doc, node);
  xmlXPathObjectPtr object = context != nullptr ? xmlXPathCompiledEval(compiled, context) : nullptr;
  // A valid expression can still give a number, string or boolean: count(//a) is refused here,
  // while //a that matches nothing is a node-set and succeeds with no nodes.
  bool ok = object != nullptr && object->type == XPATH_NODESET;
  if (!ok) {
    failure.raise(kFailureXml, "The XPath expression does not give nodes: " + xpath +
                                   (object == nullptr ? "\n" + scope.summary("evaluation failed") : std::string()));
  } else if (object->nodesetval != nullptr) {
    // Sorts into document order, which is what makes the first entry the right answer for
    // selectSingleNode.
    xmlXPathNodeSetSort(object->nodesetval);
    for (int i = 0; i < object->nodesetval->nodeNr; ++i) {
      xmlNodePtr found = object->nodesetval->nodeTab[i];
      // Namespace nodes are copies owned by the result; they are not offered.
      if (found != nullptr && found->type != XML_NAMESPACE_DECL) result.push_back(XmlNode::fromRaw(found));
    }
  }
  xmlXPathFreeObject(object);
  // The context must not keep a document that may go.
  if (context != nullptr) {
    context->doc = nullptr;
    context->node = nullptr;
  }
  return ok;
}

}  // namespace

XmlNodeType XmlNode::nodeType() const {
  if (node_ == nullptr) return XmlNodeType::None;
  switch (node_->type) {
    case XML_ELEMENT_NODE:
      return XmlNodeType::Element;
    case XML_ATTRIBUTE_NODE:
      return XmlNodeType::Attribute;
    case XML_TEXT_NODE:
      return XmlNodeType::Text;
    case XML_CDATA_SECTION_NODE:
      return XmlNodeType::CData;
    case XML_COMMENT_NODE:
      return XmlNodeType::Comment;
    case XML_PI_NODE:
      return XmlNodeType::ProcessingInstruction;
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
      return XmlNodeType::Document;
    case XML_DTD_NODE:
    case XML_DOCUMENT_TYPE_NODE:
      return XmlNodeType::DocumentType;
    // Document fragments and entity references, among others, end up here.
    default:
      return XmlNodeType::Other;
  }
}

std::string XmlNode::nodeName() const {
  if (node_ == nullptr) return "";
  switch (node_->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
      return qualifiedName(node_);
    case XML_TEXT_NODE:
      return "#text";
    case XML_CDATA_SECTION_NODE:
      return "#cdata-section";
    case XML_COMMENT_NODE:
      return "#comment";
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
      return "#document";
    case XML_DOCUMENT_FRAG_NODE:
      return "#document-fragment";
    // For a processing instruction the name field holds its target.
    default:
      return xmllib::toString(node_->name);
  }
}

std::string XmlNode::baseName() const {
  if (node_ != nullptr && (node_->type == XML_ELEMENT_NODE || node_->type == XML_ATTRIBUTE_NODE))
    return xmllib::toString(node_->name);
  return nodeName();
}

std::string XmlNode::namespaceURI() const {
  if (node_ != nullptr && (node_->type == XML_ELEMENT_NODE || node_->type == XML_ATTRIBUTE_NODE) &&
      node_->ns != nullptr) {
    return xmllib::toString(node_->ns->href);
  }
  return "";
}

std::string XmlNode::text() const {
  if (node_ == nullptr) return "";
  // xmlNodeGetContent returns a newly allocated string, which takeString copies and frees; for an
  // element it joins the text of all its descendants.
  return xmllib::takeString(xmlNodeGetContent(node_));
}

bool XmlNode::setText(const std::string& value) const {
  // The failure is dropped, so the caller learns only from the false result that nothing was set.
  // The other overloads without a failure argument work the same way.
  PendingFailure ignored;
  return setText(value, ignored);
}

// Being const protects only the handle's pointer; the tree behind it is changed.
bool XmlNode::setText(const std::string& value, PendingFailure& failure) const {
  if (node_ == nullptr) {
    raiseNoNode(failure);
    return false;
  }
  if (!checkText(value, failure)) return false;
  switch (node_->type) {
    case XML_ELEMENT_NODE:
    case XML_DOCUMENT_FRAG_NODE:
    case XML_ATTRIBUTE_NODE:
      // xmlNodeSetContentLen is not used for these types: it would free the children, leaving
      // handles to them dangling, and read the value as markup with entity references.
      detachChildren(node_);
      if (!value.empty()) appendText(node_, value);
      return true;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
      // These nodes carry their text themselves, so the content is replaced in place and the node
      // stays the same.
      xmlNodeSetContentLen(node_, xmllib::xmlText(value), static_cast<int>(value.size()));
      return true;
    default:
      failure.raise(kFailureXml, "The text of this node cannot be set");
      return false;
  }
}

std::string XmlNode::xml() const { return node_ == nullptr ? std::string() : serialize(node_); }

XmlNode XmlNode::parentNode() const {
  // An attribute has its element in the parent field, but reports no parent here; ownerElement
  // gives the element instead.
  if (node_ == nullptr || node_->type == XML_ATTRIBUTE_NODE || isDocument(node_)) return {};
  return XmlNode(node_->parent);
}

XmlNodeList XmlNode::childNodes() const {
  std::vector<XmlNode> nodes;
  // The children pointer of an entity reference leads to the entity's declaration, not to nodes of
  // its own; firstChild and lastChild leave it out for the same reason. The list is a snapshot:
  // nodes added later do not appear in it.
  if (node_ != nullptr && node_->type != XML_ENTITY_REF_NODE) {
    for (xmlNodePtr child = node_->children; child != nullptr; child = child->next) nodes.push_back(XmlNode(child));
  }
  return XmlNodeList(std::move(nodes));
}

XmlNode XmlNode::firstChild() const {
  return node_ == nullptr || node_->type == XML_ENTITY_REF_NODE ? XmlNode() : XmlNode(node_->children);
}

XmlNode XmlNode::lastChild() const {
  return node_ == nullptr || node_->type == XML_ENTITY_REF_NODE ? XmlNode() : XmlNode(node_->last);
}

XmlNode XmlNode::nextSibling() const {
  // Attributes are chained through next as well, but they are not siblings in the sense of this
  // interface; attributes() lists them.
  return node_ == nullptr || isDocument(node_) || node_->type == XML_ATTRIBUTE_NODE ? XmlNode() : XmlNode(node_->next);
}

XmlNode XmlNode::previousSibling() const {
  return node_ == nullptr || isDocument(node_) || node_->type == XML_ATTRIBUTE_NODE ? XmlNode() : XmlNode(node_->prev);
}

bool XmlNode::hasChildNodes() const { return static_cast<bool>(firstChild()); }

XmlNode XmlNode::ownerElement() const {
  return node_ != nullptr && node_->type == XML_ATTRIBUTE_NODE ? XmlNode(node_->parent) : XmlNode();
}

XmlDocument* XmlNode::ownerDocument() const { return node_ == nullptr ? nullptr : ownerOf(node_); }

bool XmlNode::hasAttribute(const std::string& name) const {
  return node_ != nullptr && findAttribute(node_, name) != nullptr;
}

std::string XmlNode::getAttribute(const std::string& name) const {
  xmlAttrPtr attribute = node_ != nullptr ? findAttribute(node_, name) : nullptr;
  // A missing attribute and an empty one both give ""; hasAttribute tells them apart.
  return attribute != nullptr ? xmllib::takeString(xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute))) : "";
}

XmlNode XmlNode::getAttributeNode(const std::string& name) const {
  return node_ != nullptr ? XmlNode(reinterpret_cast<xmlNodePtr>(findAttribute(node_, name))) : XmlNode();
}

XmlNodeList XmlNode::attributes() const {
  std::vector<XmlNode> nodes;
  if (node_ != nullptr && node_->type == XML_ELEMENT_NODE) {
    for (xmlAttrPtr attribute = node_->properties; attribute != nullptr; attribute = attribute->next)
      nodes.push_back(XmlNode(reinterpret_cast<xmlNodePtr>(attribute)));
  }
  return XmlNodeList(std::move(nodes));
}

bool XmlNode::setAttribute(const std::string& name, const std::string& value) const {
  PendingFailure ignored;
  return setAttribute(name, value, ignored);
}

bool XmlNode::setAttribute(const std::string& name, const std::string& value, PendingFailure& failure) const {
  if (node_ == nullptr) {
    raiseNoNode(failure);
    return false;
  }
  if (node_->type != XML_ELEMENT_NODE) {
    failure.raise(kFailureXml, "Only an element has attributes");
    return false;
  }
  if (!checkText(value, failure)) return false;
  // An existing attribute is reused, so it keeps its place and its handles; the name is validated
  // only when an attribute has to be created.
  if (xmlAttrPtr attribute = findAttribute(node_, name)) {
    setAttributeValue(attribute, value);
    return true;
  }
  // xmlValidateName returns 0 for a valid name; the second argument 0 allows no surrounding
  // blanks.
  if (xmlValidateName(xmllib::xmlText(name), 0) != 0) {
    failure.raise(kFailureXml, "This name may not be used as an attribute name: '" + name + "'");
    return false;
  }
  // Created without a value, which then goes through the same path as a change, so its text is
  // stored unparsed.
  xmlAttrPtr attribute = xmlNewProp(node_, xmllib::xmlText(name), nullptr);
  if (attribute == nullptr) {
    failure.raise(kFailureXml, "The attribute " + name + " cannot be created");
    return false;
  }
  setAttributeValue(attribute, value);
  return true;
}

XmlNode XmlNode::setAttributeNode(XmlNode attribute, PendingFailure& failure) const {
  if (node_ == nullptr || !attribute) {
    raiseNoNode(failure);
    return {};
  }
  xmlNodePtr added = attribute.node_;
  if (node_->type != XML_ELEMENT_NODE || added->type != XML_ATTRIBUTE_NODE || added->doc != node_->doc) {
    failure.raise(kFailureXml, "Only an attribute of the same document can be added to an element");
    return {};
  }
  // The attribute is already on this element: nothing changes, and the empty result comes without
  // a failure.
  if (added->parent == node_) return {};
  if (added->parent != nullptr) {
    failure.raise(kFailureXml, "The attribute belongs to another element; remove it there first");
    return {};
  }
  // An element may not carry two attributes of the same name, so the old one has to leave the list
  // before the new one is linked.
  xmlAttrPtr old = findAttribute(node_, qualifiedName(added));
  if (old != nullptr) {
    xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(old));
    keepDetached(reinterpret_cast<xmlNodePtr>(old));
  }
  auto* attr = reinterpret_cast<xmlAttrPtr>(added);
  attr->parent = node_;
  attr->next = nullptr;
  attr->prev = nullptr;
  if (node_->properties == nullptr) {
    node_->properties = attr;
  } else {
    // The properties list has no pointer to its end, so the last attribute is found by walking.
    xmlAttrPtr last = node_->properties;
    while (last->next != nullptr) last = last->next;
    last->next = attr;
    attr->prev = last;
  }
  // The replaced attribute, now detached but still usable, or an empty node when the name was new.
  return XmlNode(reinterpret_cast<xmlNodePtr>(old));
}

bool XmlNode::removeAttribute(const std::string& name) const {
  xmlAttrPtr attribute = node_ != nullptr ? findAttribute(node_, name) : nullptr;
  if (attribute == nullptr) return false;
  xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(attribute));
  // Kept rather than freed, because a handle from getAttributeNode may still point to it.
  keepDetached(reinterpret_cast<xmlNodePtr>(attribute));
  return true;
}

XmlNode XmlNode::selectSingleNode(const std::string& xpath) const {
  PendingFailure ignored;
  return selectSingleNode(xpath, ignored);
}

XmlNode XmlNode::selectSingleNode(const std::string& xpath, PendingFailure& failure) const {
  if (node_ == nullptr) {
    raiseNoNode(failure);
    return {};
  }
  std::vector<XmlNode> nodes;
  // No match and a failed evaluation both return an empty node; only the failure tells them apart.
  if (!evaluate(node_, xpath, nodes, failure) || nodes.empty()) return {};
  return nodes.front();
}

XmlNodeList XmlNode::selectNodes(const std::string& xpath) const {
  PendingFailure ignored;
  return selectNodes(xpath, ignored);
}

XmlNodeList XmlNode::selectNodes(const std::string& xpath, PendingFailure& failure) const {
  if (node_ == nullptr) {
    raiseNoNode(failure);
    return {};
  }
  std::vector<XmlNode> nodes;
  if (!evaluate(node_, xpath, nodes, failure)) nodes.clear();
  return XmlNodeList(std::move(nodes));
}

XmlNode XmlNode::appendChild(XmlNode child) const {
  PendingFailure ignored;
  return appendChild(child, ignored);
}

XmlNode XmlNode::appendChild(XmlNode child, PendingFailure& failure) const {
  // An empty reference node stands for the end of the child list.
  return insertBefore(child, XmlNode(), failure);
}

XmlNode XmlNode::insertBefore(XmlNode child, XmlNode reference) const {
  PendingFailure ignored;
  return insertBefore(child, reference, ignored);
}

XmlNode XmlNode::insertBefore(XmlNode child, XmlNode reference, PendingFailure& failure) const {
  if (node_ == nullptr || !child) {
    raiseNoNode(failure);
    return {};
  }
  std::string problem = insertionProblem(node_, child.node_);
  // Linking before a node with another parent would join two child lists, leaving the pointers of
  // both parents wrong.
  if (problem.empty() && reference && reference.node_->parent != node_)
    problem = "The reference node is not a child of this node";
  if (!problem.empty()) {
    failure.raise(kFailureXml, problem);
    return {};
  }
  // Inserting a node before itself leaves it in place; going on would make the node its own next
  // sibling.
  if (child == reference) return child;
  bool wasDetached = child.node_->parent == nullptr;
  // A node that is still in the tree is moved: it must leave its old place first, or its old
  // neighbours would go on pointing to it.
  if (!wasDetached) xmlUnlinkNode(child.node_);
  link(node_, child.node_, reference.node_);
  return child;
}

XmlNode XmlNode::removeChild(XmlNode child) const {
  PendingFailure ignored;
  return removeChild(child, ignored);
}

XmlNode XmlNode::removeChild(XmlNode child, PendingFailure& failure) const {
  if (node_ == nullptr || !child) {
    raiseNoNode(failure);
    return {};
  }
  // The parent of an attribute is its element, so the parent test alone would accept one;
  // attributes are taken out with removeAttribute.
  if (child.node_->parent != node_ || child.node_->type == XML_ATTRIBUTE_NODE) {
    failure.raise(kFailureXml, "The node to remove is not a child of this node");
    return {};
  }
  xmlUnlinkNode(child.node_);
  // The document takes charge of the node, so the returned child can still be read or inserted
  // again.
  keepDetached(child.node_);
  return child;
}

}  // namespace tessaly
