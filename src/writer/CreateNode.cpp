#include "writer/CreateNode.h"

#include <string>

#include "common/ExifTags.h"
#include "common/NodeAccess.h"

namespace tessaly {

namespace {

// The text a new link entry holds until the next save lays the file out:
// "9999" stands for an offset not yet known, "6" is the compression of a JPEG
// thumbnail, and a new thumbnail has no bytes yet.
std::string Placeholder(const LinkEntry& link) {
  const std::uint16_t traits = TagTraits(link.directory, link.tag);
  if (traits & kCompression) return "6";
  if (traits & kThumbLength) return "0";
  return "9999";
}

// The first child element of parent with that name.
XmlNode ChildNamed(XmlNode parent, const std::string& name) {
  for (XmlNode child = parent.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement() && child.nodeName() == name) return child;
  }
  return XmlNode();
}

class NodeCreator {
 public:
  NodeCreator(XmlDocument& doc, ErrorReporter& reporter, PendingFailure& reported)
      : doc_(doc), reporter_(reporter), reported_(reported) {}

  XmlNode create(DefinitionNode def) {
    // Each creation, also of an ancestor or a pointer entry, has its own
    // failure and its own report.
    PendingFailure failure;
    if (!def) failure.raise(kFailureNoNode, kNoNodeText);
    createPointers(def.path(), def, failure);

    DefinitionNode defParent = def.parentNode();
    std::string parentPath = defParent.path();
    XmlNode parent;
    if (defParent.nodeType() == XmlNodeType::Document) {
      parent = doc_.documentNode();
    } else if (defParent) {
      parent = doc_.selectSingleNode(parentPath, failure);
      if (!parent) parent = create(defParent);
    }

    XmlNode element = doc_.createElement(def ? def.nodeName() : std::string(), failure);
    std::string id = def.attribute("id");
    std::string d = def.attribute("d");
    if (!id.empty()) element.setAttribute("id", id, failure);
    if (!d.empty()) element.setAttribute("d", d, failure);
    if (id == "FFE1") element.setAttribute("byteSeq", "II", failure);
    if (element) place(element, def, defParent, parent, failure);

    if (failure) {
      reporter_.ReportError("Create node failed " + parentPath, failure);
      reported_.raise(failure.failure());
    }
    return element;
  }

 private:
  void createPointers(const std::string& path, DefinitionNode def, PendingFailure& failure) {
    for (const LinkEntry& link : LinkEntriesOf(path)) {
      std::string xpath = EntryXPath(link.directory, link.tag);
      if (doc_.selectSingleNode(xpath, failure)) continue;
      DefinitionNode pointerDef = def.selectInDocument(xpath, failure);
      if (!pointerDef) {
        // Without its definition the pointer entry cannot be made; the
        // save then reports the directory it cannot link.
        failure.raise(kFailureNoNode, kNoNodeText);
        continue;
      }
      create(pointerDef).setText(Placeholder(link), failure);
    }
  }

  // Before the first child of parent that is named like an element that comes
  // after def among the definitions; at the end when there is none.
  void place(XmlNode element, DefinitionNode def, DefinitionNode defParent, XmlNode parent, PendingFailure& failure) {
    if (!parent) {
      failure.raise(kFailureNoNode, kNoNodeText);
      return;
    }
    if (parent.hasChildNodes()) {
      std::string name = def.nodeName();
      DefinitionNode sibling = defParent.firstChild();
      while (sibling && !(sibling.isElement() && sibling.nodeName() == name)) sibling = sibling.nextSibling();
      for (sibling = sibling ? sibling.nextSibling() : sibling; sibling; sibling = sibling.nextSibling()) {
        if (!sibling.isElement()) continue;
        if (XmlNode before = ChildNamed(parent, sibling.nodeName())) {
          parent.insertBefore(element, before, failure);
          return;
        }
      }
    }
    parent.appendChild(element, failure);
  }

  XmlDocument& doc_;
  ErrorReporter& reporter_;
  PendingFailure& reported_;
};

}  // namespace

XmlNode CreateNode(XmlDocument& doc, DefinitionNode def, ErrorReporter& reporter, PendingFailure& failure) {
  failure.clear();
  return NodeCreator(doc, reporter, failure).create(def);
}

}  // namespace tessaly
