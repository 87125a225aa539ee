#pragma once
// The shared operations between the program and its DOM: loading an XML file
// into a new document with a readable failure, reading and writing one
// attribute (absent and empty count alike), and the element path that ties a
// file's document to the definitions file.
#include <string>

#include "common/Dom.h"
#include "common/Failure.h"

namespace tessaly {

// What a load does with text nodes that hold only white space. Documents drop
// them; a stylesheet keeps them, since XSLT strips its white space by rules of
// its own that keep the content of xsl:text.
enum class WhiteSpaceText { Dropped, Kept };

// Replaces doc by a new document (validated on parse, white space dropped
// unless kept) and loads the file at path into it. A load that fails leaves
// doc empty and raises kFailureFile with the description
//   "File " + path + CRLF + "Line " + line + " pos " + linepos + " " + CRLF +
//   reason + CRLF + the first linepos characters of the failing line.
// Nothing else is raised or cleared.
void LoadDocument(XmlDocument& doc, const std::string& path, PendingFailure& failure,
                  WhiteSpaceText whiteSpace = WhiteSpaceText::Dropped);
// Raises the failure LoadDocument raises for a load of path that failed with error.
void RaiseLoadFailure(const std::string& path, const XmlParseError& error, PendingFailure& failure);

// The text of the named attribute; "" when the element is none, is no element
// (a text node, say) or lacks the attribute. Reading never fails.
std::string AttributeText(XmlNode element, const std::string& name);

// Sets the named attribute to value; an empty value removes the attribute, so
// an empty value never leaves an empty attribute behind. Nothing happens for
// none. A DOM failure (a name that is no XML name, a node that is no element)
// is raised into failure.
void SetAttributeText(XmlNode element, const std::string& name, const std::string& value, PendingFailure& failure);

// The absolute path of a node from the root down: "/" + name, followed by
// "[@id='" + id + "']" when the element has a non-empty id, for every element;
// a text node gives the path of its element, the document node "". The id goes
// between the apostrophes unchanged.
std::string NodePath(XmlNode node);

// The element of doc at node's element path: what doc.selectSingleNode(NodePath(node))
// finds (the first match in document order, duplicate names and ids included),
// without building or evaluating the XPath. It ties a file's element to its
// definition and a definition to the file's element, once per element of a
// listing, so it walks the tree directly; the odd node kinds and names that
// make the path no plain XPath (a prefix, an id holding an apostrophe, a
// comment) still go through the XPath, which gives them its own answer.
XmlNode SelectNodePath(const XmlDocument& doc, XmlNode node);

// Whether node has an element among its children: a directory or the root
// rather than a value.
bool HasChildElement(XmlNode node);

}  // namespace tessaly
