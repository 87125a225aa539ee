#include "common/NodeAccess.h"

#include <libxml/tree.h>

#include <algorithm>
#include <vector>

#include "common/Cp1252.h"

namespace tessaly {
namespace {

// The first count characters of a UTF-8 text.
std::string leadingCharacters(const std::string& text, long count) {
  std::size_t pos = 0;
  // Moves by whole code points, so the cut never splits a character; a count of zero or less gives
  // "".
  for (long i = 0; i < count && pos < text.size(); ++i) cp1252::nextCodePoint(text, pos);
  return text.substr(0, pos);
}

std::string pathStep(XmlNode node) {
  std::string step = "/" + node.nodeName();
  std::string id = AttributeText(node, "id");
  if (!id.empty()) step += "[@id='" + id + "']";
  return step;
}

// One step of an element path: the element's name and its id ("" for none).
struct PathStep {
  const xmlChar* name;
  std::string id;
};

// Whether the attribute's text equals id, read in place when it is one text node.
bool AttributeEquals(xmlAttrPtr attribute, const std::string& id) {
  const xmlNode* only = attribute->children;
  if (only != nullptr && only->next == nullptr && only->type == XML_TEXT_NODE)
    return only->content != nullptr && id == reinterpret_cast<const char*>(only->content);
  xmlChar* text = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(attribute));
  const bool equal = text != nullptr ? id == reinterpret_cast<const char*>(text) : id.empty();
  xmlFree(text);
  return equal;
}

// Whether a child of the searched tree answers the step as the XPath step
// "/name" or "/name[@id='id']" does: an element without namespace of that name,
// with an unprefixed id attribute of that text when the step has an id.
bool Answers(const xmlNode* candidate, const PathStep& step) {
  if (candidate->type != XML_ELEMENT_NODE || candidate->ns != nullptr || !xmlStrEqual(candidate->name, step.name))
    return false;
  if (step.id.empty()) return true;
  for (xmlAttrPtr attribute = candidate->properties; attribute != nullptr; attribute = attribute->next) {
    if (attribute->ns == nullptr && xmlStrEqual(attribute->name, BAD_CAST "id") && AttributeEquals(attribute, step.id))
      return true;
  }
  return false;
}

// The first node in document order below parent that answers steps[at..]: the
// children are tried in order and each one's subtree before the next sibling,
// so a duplicate that leads nowhere gives way to the next.
xmlNodePtr FirstAlong(const xmlNode* parent, const std::vector<PathStep>& steps, std::size_t at) {
  for (xmlNodePtr child = parent->children; child != nullptr; child = child->next) {
    if (!Answers(child, steps[at])) continue;
    if (at + 1 == steps.size()) return child;
    if (xmlNodePtr found = FirstAlong(child, steps, at + 1)) return found;
  }
  return nullptr;
}

// The steps of node's element path from the root down, as NodePath writes
// them; false when the path is no plain XPath of names and quoted ids.
bool PlainSteps(XmlNode node, std::vector<PathStep>& steps) {
  const xmlNode* raw = node.raw();
  if (raw->type == XML_TEXT_NODE) raw = raw->parent;
  for (; raw != nullptr && raw->type != XML_DOCUMENT_NODE; raw = raw->parent) {
    if (raw->type != XML_ELEMENT_NODE || (raw->ns != nullptr && raw->ns->prefix != nullptr)) return false;
    std::string id = AttributeText(XmlNode::fromRaw(const_cast<xmlNodePtr>(raw)), "id");
    if (id.find('\'') != std::string::npos) return false;
    steps.push_back(PathStep{raw->name, std::move(id)});
  }
  if (steps.empty()) return false;
  std::reverse(steps.begin(), steps.end());
  return true;
}

}  // namespace

void LoadDocument(XmlDocument& doc, const std::string& path, PendingFailure& failure, WhiteSpaceText whiteSpace) {
  // The options are set on the new document before load because they govern how it parses.
  doc = XmlDocument();
  doc.setValidateOnParse(true);
  doc.setPreserveWhiteSpace(whiteSpace == WhiteSpaceText::Kept);
  if (!doc.load(path)) RaiseLoadFailure(path, doc.parseError(), failure);
}

void RaiseLoadFailure(const std::string& path, const XmlParseError& error, PendingFailure& failure) {
  failure.raise(kFailureFile, "File " + path + "\r\n" + "Line " + std::to_string(error.line) + " pos " +
                                  std::to_string(error.linepos) + " " + "\r\n" + error.reason + "\r\n" +
                                  leadingCharacters(error.srcText, error.linepos));
}

std::string AttributeText(XmlNode element, const std::string& name) {
  if (!element || !element.isElement()) return "";
  return element.getAttribute(name);
}

void SetAttributeText(XmlNode element, const std::string& name, const std::string& value, PendingFailure& failure) {
  if (!element) return;
  if (value.empty()) {
    element.removeAttribute(name);
    return;
  }
  element.setAttribute(name, value, failure);
}

std::string NodePath(XmlNode node) {
  if (!node || node.nodeType() == XmlNodeType::Document) return "";
  std::string path;
  // A text node adds no step of its own, so its path begins with its parent's.
  if (node.nodeName() != "#text") path = pathStep(node);
  // Climbs towards the root and puts each step in front: from IFDE, "/IFDE" becomes
  // "/Exif[@id='FFE1']/IFDE" and then "/JPEG/Exif[@id='FFE1']/IFDE". A node outside a document
  // ends the walk at its topmost ancestor.
  for (XmlNode parent = node.parentNode(); parent && parent.nodeName() != "#document"; parent = parent.parentNode())
    path = pathStep(parent) + path;
  return path;
}

XmlNode SelectNodePath(const XmlDocument& doc, XmlNode node) {
  std::vector<PathStep> steps;
  if (doc.raw() == nullptr || !node || !PlainSteps(node, steps)) return doc.selectSingleNode(NodePath(node));
  return XmlNode::fromRaw(FirstAlong(reinterpret_cast<const xmlNode*>(doc.raw()), steps, 0));
}

bool HasChildElement(XmlNode node) {
  for (XmlNode child = node.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement()) return true;
  }
  return false;
}

}  // namespace tessaly
