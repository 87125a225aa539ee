/*
 * Turns entries of a source document into edits, pairing each entry's text with its definition;
 * neither document is changed.
 */
#include "actions/PropertyTransfer.h"

#include <algorithm>

#include "actions/TagNames.h"
#include "common/NodeAccess.h"

namespace tessaly {

namespace {

// Entries (leaves with a data type) below element, each with its definition.
void Entries(XmlNode element, const XmlDocument& definitions, bool skipUnnamed, std::vector<PropertyEdit>& edits) {
  for (XmlNode child : element.childNodes()) {
    if (!child.isElement()) continue;
    const std::string name = child.nodeName();
    // The thumbnail and the maker note go only when named.
    if (skipUnnamed && (name == "IFD1" || name == "MAKE" || child.getAttribute("id") == "927C")) continue;
    XmlNode definition = SelectNodePath(definitions, child);
    if (HasChildElement(child)) {
      // Passing skipUnnamed down applies the exclusions at every depth, not just directly below
      // the starting element.
      Entries(child, definitions, skipUnnamed, edits);
      continue;
    }
    // Tested only after the descent, so a directory without a definition still has its children
    // visited.
    if (!definition || definition.getAttribute("d").empty() || definition.getAttribute("prot") == "2") continue;
    // The value is set even when the text is empty, because an edit without a value would delete
    // the property.
    edits.push_back(PropertyEdit{GroupedTagName(definition), definition, child.text()});
  }
}

}  // namespace

std::vector<PropertyEdit> TransferEdits(const XmlDocument& source, const XmlDocument& definitions,
                                        const std::vector<XmlNode>& named) {
  std::vector<PropertyEdit> edits;
  if (named.empty()) {
    if (XmlNode exif = source.selectSingleNode("/JPEG/Exif")) Entries(exif, definitions, true, edits);
    return edits;
  }
  for (XmlNode definition : named) {
    XmlNode element = SelectNodePath(source, definition);
    // A named property the source lacks yields no edit, so it isn't deleted from the target.
    if (!element) continue;
    if (HasChildElement(element)) {
      // Naming a directory and also an entry inside it produces that entry's edit twice.
      Entries(element, definitions, false, edits);
    } else if (definition.getAttribute("prot") != "2" && !definition.getAttribute("d").empty()) {
      edits.push_back(PropertyEdit{GroupedTagName(definition), definition, element.text()});
    }
  }
  return edits;
}

}  // namespace tessaly
