#pragma once
// The program's own small XML DOM over libxml2 and libxslt.
//
// Ownership: an XmlDocument owns its whole tree. XmlNode is a cheap, copyable,
// non-owning handle; default-constructed it is "none". A handle stays valid for
// as long as the document that made it lives and keeps its tree: the document
// never frees a node before it is destroyed or loaded anew. Nodes taken out of
// the tree (removeChild, removeAttribute, the children replaced by setText) and
// created nodes that were never attached are kept by the document and freed
// with it, so a handle to a removed node can still be inserted again and
// nothing leaks. load and loadXML replace the tree: every handle into the old
// tree becomes invalid.
//
// Parsing never touches the network and never expands external entities; an
// external DTD is read from local files only when the document is validated.
// Errors of the XML library never reach stderr: they end up in parseError()
// or in the failure of the call that failed.
//
// All text is UTF-8. The XML parser turns every CRLF of a text into LF, as XML
// requires; a CR that reaches a text node through setText or a character
// reference &#13; is kept and saved as &#13;, so it reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Failure.h"

struct _xmlNode;
struct _xmlDoc;
struct _xmlParserCtxt;

namespace tessaly {

namespace xmllib {
struct CollectedError;
class ErrorScope;
}  // namespace xmllib

class XmlDocument;
class XmlNodeList;

// The number a failed DOM call raises (an XPath that does not parse, a tree
// change the DOM refuses, a transformation that fails, saving an empty
// document). A file that cannot be written raises kFailureFile.
inline constexpr std::int32_t kFailureXml = -2147467259;
// The number of an operation on no node, with the description kNoNodeText.
inline constexpr std::int32_t kFailureNoNode = 91;
inline constexpr const char* kNoNodeText = "Object variable or With block variable not set";

// Details of the last failed load; all empty / 0 after a successful one.
struct XmlParseError {
  std::int32_t errorCode = 0;  // 0 when the last load succeeded
  std::string reason;          // the parser's message, one line, without a trailing line break
  long line = 0;               // 1-based line of the failure; 0 when not known (missing file)
  long linepos = 0;            // 1-based character position in that line; 0 when not known
  std::string srcText;         // the start of the failing line (a short excerpt), without its line break
  std::string url;             // the file that failed (the loaded path, or the DTD that failed)
};

enum class XmlNodeType {
  None,
  Element,
  Attribute,
  Text,
  CData,
  Comment,
  ProcessingInstruction,
  Document,
  DocumentType,
  Other,
};

class XmlNode {
 public:
  XmlNode() = default;
  explicit operator bool() const { return node_ != nullptr; }
  bool isNone() const { return node_ == nullptr; }
  // Two handles are equal when they denote the same node (or are both none).
  friend bool operator==(const XmlNode& a, const XmlNode& b) { return a.node_ == b.node_; }

  XmlNodeType nodeType() const;
  bool isElement() const { return nodeType() == XmlNodeType::Element; }

  // Element or attribute name with its prefix; "#text", "#cdata-section",
  // "#comment", "#document" for the other kinds; "" for none.
  std::string nodeName() const;
  // As nodeName, without a namespace prefix.
  std::string baseName() const;
  // The namespace of an element or attribute; "" for none and for other nodes.
  std::string namespaceURI() const;

  // The concatenated text of the node and its descendants (text and CDATA;
  // comments and processing instructions are left out). "" for none.
  std::string text() const;
  // Replaces the node's whole content by one text node holding value (none for
  // ""); child elements go too. On a text, CDATA, comment or attribute node the
  // value itself is replaced. False (or a raised failure) for none, for the
  // document node, and for a value that is no valid UTF-8 or holds a character
  // XML does not allow (a control character other than tab, CR, LF), since the
  // saved document would not read back.
  bool setText(const std::string& value) const;
  bool setText(const std::string& value, PendingFailure& failure) const;

  // The node as XML text: markup of an element with all its content, the
  // escaped text of a text node, name="value" of an attribute; the whole
  // document (without XML declaration) for the document node.
  std::string xml() const;

  // Navigation; none where there is nothing. The document element's parent is
  // the document node; an attribute has no parent (see ownerElement).
  XmlNode parentNode() const;
  XmlNodeList childNodes() const;
  XmlNode firstChild() const;
  XmlNode lastChild() const;
  XmlNode nextSibling() const;
  XmlNode previousSibling() const;
  bool hasChildNodes() const;
  // The element an attribute node belongs to; none for other nodes.
  XmlNode ownerElement() const;
  // The document the node belongs to; nullptr for none. The pointer follows the
  // document when the XmlDocument object is moved.
  XmlDocument* ownerDocument() const;

  // Attributes of an element. getAttribute gives "" when absent; for a
  // distinction between absent and empty use hasAttribute or getAttributeNode.
  bool hasAttribute(const std::string& name) const;
  std::string getAttribute(const std::string& name) const;
  XmlNode getAttributeNode(const std::string& name) const;
  // Every attribute node of an element, in document order.
  XmlNodeList attributes() const;
  // Sets (creating when absent) the attribute; false on a node that is no
  // element, for a name that is no XML name and for a value setText refuses.
  bool setAttribute(const std::string& name, const std::string& value) const;
  bool setAttribute(const std::string& name, const std::string& value, PendingFailure& failure) const;
  // Attaches an attribute node made by createAttribute, replacing a same-named
  // attribute; gives the replaced attribute node, or none.
  XmlNode setAttributeNode(XmlNode attribute, PendingFailure& failure) const;
  // Removes the named attribute; false when the element had none of that name.
  bool removeAttribute(const std::string& name) const;

  // XPath 1.0 with this node as the context node. The failure-less overloads
  // give none / an empty list for an XPath that does not parse.
  XmlNode selectSingleNode(const std::string& xpath) const;
  XmlNode selectSingleNode(const std::string& xpath, PendingFailure& failure) const;
  XmlNodeList selectNodes(const std::string& xpath) const;
  XmlNodeList selectNodes(const std::string& xpath, PendingFailure& failure) const;

  // Tree changes. Both nodes must belong to the same document (see
  // XmlDocument::importNode); a node that is already in the tree is moved.
  // appendChild and insertBefore give the inserted node, removeChild the
  // removed one; none on failure. insertBefore with a none reference appends.
  XmlNode appendChild(XmlNode child) const;
  XmlNode appendChild(XmlNode child, PendingFailure& failure) const;
  XmlNode insertBefore(XmlNode child, XmlNode reference) const;
  XmlNode insertBefore(XmlNode child, XmlNode reference, PendingFailure& failure) const;
  XmlNode removeChild(XmlNode child) const;
  XmlNode removeChild(XmlNode child, PendingFailure& failure) const;

  // The output text of the stylesheet applied to this node (the document node,
  // or a copy of the subtree of any other node as a document of its own).
  std::string transformNode(const XmlDocument& stylesheet, PendingFailure& failure) const;

  // The libxml2 node, for code in this folder only.
  _xmlNode* raw() const { return node_; }
  static XmlNode fromRaw(_xmlNode* node) { return XmlNode(node); }

 private:
  explicit XmlNode(_xmlNode* node) : node_(node) {}
  _xmlNode* node_ = nullptr;
};

// The result of selectNodes or childNodes: a snapshot of handles in document order.
class XmlNodeList {
 public:
  XmlNodeList() = default;
  explicit XmlNodeList(std::vector<XmlNode> nodes) : nodes_(std::move(nodes)) {}
  std::size_t length() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }
  // The node at index i (from 0); none when i is out of range.
  XmlNode item(std::size_t i) const { return i < nodes_.size() ? nodes_[i] : XmlNode(); }
  XmlNode operator[](std::size_t i) const { return item(i); }
  std::vector<XmlNode>::const_iterator begin() const { return nodes_.begin(); }
  std::vector<XmlNode>::const_iterator end() const { return nodes_.end(); }
  const std::vector<XmlNode>& nodes() const { return nodes_; }

 private:
  std::vector<XmlNode> nodes_;
};

// What a transformation produced, with its output settings.
struct XsltOutput {
  std::string text;      // the serialized output, UTF-8; its XML declaration or HTML meta element names UTF-8
  std::string method;    // "xml", "html", "text" (the stylesheet's or the default)
  std::string encoding;  // the stylesheet's xsl:output encoding, "" when it names none
};

class XmlDocument {
 public:
  // A new, empty document (no document element).
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&& other) noexcept;
  XmlDocument& operator=(XmlDocument&& other) noexcept;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Settings for the next load. Validation (default on): a document that
  // declares a DTD must be valid against it; one without a DTD only needs to be
  // well formed. Preserve white space (default off): when off, text nodes that
  // hold only white space are dropped (unless inside xml:space="preserve").
  void setValidateOnParse(bool on) { validateOnParse_ = on; }
  bool validateOnParse() const { return validateOnParse_; }
  void setPreserveWhiteSpace(bool on) { preserveWhiteSpace_ = on; }
  bool preserveWhiteSpace() const { return preserveWhiteSpace_; }

  // Loads a file / a UTF-8 text (its XML declaration's encoding is ignored),
  // replacing the tree. True on success; false leaves an empty document and the
  // details in parseError().
  bool load(const std::string& path);
  bool loadXML(const std::string& text);
  const XmlParseError& parseError() const { return parseError_; }

  // The document node ("#document") and the root element (none when empty).
  XmlNode documentNode() const;
  XmlNode documentElement() const;

  // New nodes of this document, not yet in the tree. createElement and
  // createAttribute give none (or raise) for a name that is no XML name.
  XmlNode createElement(const std::string& name);
  XmlNode createElement(const std::string& name, PendingFailure& failure);
  XmlNode createAttribute(const std::string& name);
  XmlNode createAttribute(const std::string& name, PendingFailure& failure);
  // none for a text setText would refuse.
  XmlNode createTextNode(const std::string& text);
  // A copy of a node of another document (deep: with all its descendants),
  // belonging to this document and not yet in the tree.
  XmlNode importNode(XmlNode node, bool deep);

  // Shorthands for the document node's operations.
  XmlNode selectSingleNode(const std::string& xpath) const { return documentNode().selectSingleNode(xpath); }
  XmlNode selectSingleNode(const std::string& xpath, PendingFailure& failure) const {
    return documentNode().selectSingleNode(xpath, failure);
  }
  XmlNodeList selectNodes(const std::string& xpath) const { return documentNode().selectNodes(xpath); }
  XmlNodeList selectNodes(const std::string& xpath, PendingFailure& failure) const {
    return documentNode().selectNodes(xpath, failure);
  }
  XmlNode appendChild(XmlNode child, PendingFailure& failure) const {
    return documentNode().appendChild(child, failure);
  }
  std::string text() const { return documentNode().text(); }
  std::string xml() const { return documentNode().xml(); }

  // Applies a loaded XSL stylesheet to the whole document.
  std::string transformNode(const XmlDocument& stylesheet, PendingFailure& failure) const;
  XsltOutput transform(const XmlDocument& stylesheet, PendingFailure& failure) const;

  // Writes the document as UTF-8 with an XML declaration, replacing the file;
  // the text reads back into the same tree. False and a raised failure when the
  // document is empty (kFailureXml) or the file cannot be written (kFailureFile).
  bool save(const std::string& path, PendingFailure& failure) const;

  // The libxml2 document, for code in this folder only.
  _xmlDoc* raw() const { return doc_; }
  // Takes into the document's care a node that has just been taken out of the
  // tree or created; for code in this folder only.
  void keepDetached(_xmlNode* node);

 private:
  friend class XmlCollection;
  friend class XmlTreeBuilder;
  void reset();
  // The libxml2 options of a load with the current settings.
  int parseOptions() const;
  bool parse(const std::string& bytes, const std::string& url);
  // Takes a parsed tree as the document's, or refuses it (freeing it) and keeps
  // the details in parseError_: errors and refusal are what the error scopes of
  // the parse collected, bytes the parsed text when there is one to quote the
  // failing line from.
  bool adopt(_xmlDoc* doc, bool wellFormed, bool valid, const std::vector<xmllib::CollectedError>& errors,
             std::string refusal, const std::string& url, const std::string* bytes);

  _xmlDoc* doc_ = nullptr;
  std::vector<_xmlNode*> detached_;
  XmlParseError parseError_;
  bool validateOnParse_ = true;
  bool preserveWhiteSpace_ = false;
};

}  // namespace tessaly
