/*
 * Loads XML files into a DOM document, reads and writes attributes, and derives the path text of a
 * node. Load problems and DOM errors go into the caller's PendingFailure, while the reading
 * functions report nothing and fall back to an empty text. NodePath takes ids through
 * AttributeText, so a missing id and an empty one give the same path.
 */
#include "common/NodeAccess.h"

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

bool HasChildElement(XmlNode node) {
  for (XmlNode child = node.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement()) return true;
  }
  return false;
}

}  // namespace tessaly
