#pragma once
// The element lookups of the writer, by walking children instead of XPath: the
// writer asks for a few fixed children of each directory, and an XPath
// evaluation costs more than the whole rest of a rewrite.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Dom.h"
#include "common/Hex.h"
#include "writer/EntryValue.h"

namespace tessaly {

// The first child element named name; none when there is no such child.
inline XmlNode ChildElement(XmlNode parent, std::string_view name) {
  for (XmlNode child = parent.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement() && child.nodeName() == name) return child;
  }
  return XmlNode();
}

// The first child at the end of a path of element names ("IFDE", "MAKE").
inline XmlNode ChildElement(XmlNode parent, std::initializer_list<std::string_view> path) {
  XmlNode node = parent;
  for (std::string_view name : path) {
    if (!node) break;
    node = ChildElement(node, name);
  }
  return node;
}

// Every child element named name, in document order ("IFD").
inline std::vector<XmlNode> ChildElements(XmlNode parent, std::string_view name) {
  std::vector<XmlNode> children;
  for (XmlNode child = parent.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement() && child.nodeName() == name) children.push_back(child);
  }
  return children;
}

// Every child element of parent, in document order ("/JPEG/*").
inline std::vector<XmlNode> ChildElements(XmlNode parent) {
  std::vector<XmlNode> children;
  for (XmlNode child = parent.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement()) children.push_back(child);
  }
  return children;
}

// The entries of a directory with their tags, in ascending tag order: TIFF
// readers expect a directory sorted by tag, while the document keeps its
// entries in the order they were read or added. Entries with the same tag keep
// their document order. The layout and the writing of a directory both walk
// this order, so the offsets the layout gives are those written.
struct DirectoryEntry {
  std::int32_t tag;
  std::string id;
  XmlNode entry;
};

inline std::vector<DirectoryEntry> DirectoryEntries(XmlNode directory) {
  std::vector<DirectoryEntry> entries;
  for (XmlNode child = directory.firstChild(); child; child = child.nextSibling()) {
    if (!child.isElement() || child.nodeName() != "IFD") continue;
    std::string id = child.getAttribute("id");
    std::int32_t tag = HexWord(id);
    entries.push_back({tag, std::move(id), child});
  }
  auto byTag = [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.tag < b.tag; };
  if (!std::is_sorted(entries.begin(), entries.end(), byTag)) std::stable_sort(entries.begin(), entries.end(), byTag);
  // Other readers take a directory whose first entry has a type they do not
  // know (0, say) for garbage and drop it: such entries at the front go
  // right after the first entry of a known type.
  auto unknownType = [](const DirectoryEntry& e) {
    return ClassifyEntry(e.id, e.entry.getAttribute("d")) == ValueKind::Raw;
  };
  auto firstKnown = std::find_if_not(entries.begin(), entries.end(), unknownType);
  if (firstKnown != entries.begin() && firstKnown != entries.end()) {
    std::rotate(entries.begin(), firstKnown, firstKnown + 1);
  }
  return entries;
}

// The node after node in document order among the descendants of root
// (an element's children first); none at the end. A walk with it keeps no
// stack, so no depth of nesting can exhaust one.
inline XmlNode NextInTree(XmlNode node, XmlNode root) {
  XmlNode child = node.isElement() ? node.firstChild() : XmlNode();
  if (child) return child;
  while (node && node != root && !node.nextSibling()) node = node.parentNode();
  return node && node != root ? node.nextSibling() : XmlNode();
}

// Every descendant element named name, in document order (".//IFD").
inline void DescendantElements(XmlNode parent, std::string_view name, std::vector<XmlNode>& out) {
  for (XmlNode node = parent.firstChild(); node; node = NextInTree(node, parent)) {
    if (node.isElement() && node.nodeName() == name) out.push_back(node);
  }
}

// The first IFD entry child with that tag ("IFD[@id='8769']").
inline XmlNode EntryChild(XmlNode directory, std::string_view id) {
  if (!directory) return XmlNode();
  for (XmlNode child = directory.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement() && child.nodeName() == "IFD" && child.getAttribute("id") == id) return child;
  }
  return XmlNode();
}

}  // namespace tessaly
