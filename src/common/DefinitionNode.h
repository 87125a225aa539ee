#pragma once
// A read-only view of a node of the definitions document. The definitions are
// loaded once and then read by several threads at a time (the batch works on
// files ahead on worker threads): the view offers no way to change the tree,
// so code that holds one cannot write to what the threads share. It converts
// from an XmlNode, never back.
#include <string>

#include "common/Dom.h"
#include "common/NodeAccess.h"

namespace tessaly {

class DefinitionNode {
 public:
  DefinitionNode() = default;
  // Implicit: any node can be looked at without changing it.
  DefinitionNode(XmlNode node) : node_(node) {}  // NOLINT(google-explicit-constructor)

  explicit operator bool() const { return static_cast<bool>(node_); }
  XmlNodeType nodeType() const { return node_.nodeType(); }
  bool isElement() const { return node_.isElement(); }
  std::string nodeName() const { return node_.nodeName(); }
  // The attribute's text; "" for none, for a node that is no element, or when absent.
  std::string attribute(const std::string& name) const { return AttributeText(node_, name); }
  // The element path that ties the definition to the file's document (NodePath).
  std::string path() const { return NodePath(node_); }
  bool hasChildNodes() const { return node_.hasChildNodes(); }
  // Whether the definition holds other definitions (a directory or segment).
  bool hasChildElement() const { return HasChildElement(node_); }

  DefinitionNode parentNode() const { return node_.parentNode(); }
  DefinitionNode firstChild() const { return node_.firstChild(); }
  DefinitionNode nextSibling() const { return node_.nextSibling(); }
  // The first node the XPath selects in the definitions document.
  DefinitionNode selectInDocument(const std::string& xpath, PendingFailure& failure) const {
    const XmlDocument* doc = node_.ownerDocument();
    return doc != nullptr ? DefinitionNode(doc->selectSingleNode(xpath, failure)) : DefinitionNode();
  }

  friend bool operator==(const DefinitionNode& a, const DefinitionNode& b) { return a.node_ == b.node_; }

 private:
  XmlNode node_;
};

}  // namespace tessaly
