/*
 * Gives each element of the three documents a place string and compares the documents by those
 * strings. A walk over the edited tree finds changed and added elements; a pass over the base
 * places then finds the removed ones. The place maps are built before target is modified and are
 * not updated, so every lookup sees the places as they stood at the start.
 */
#include "writer/ReapplyEdits.h"

#include <map>
#include <string>
#include <vector>

#include "writer/ElementWalk.h"

namespace tessaly {

namespace {

// Every element of a document by its place ("JPEG/Exif FFE1 0/IFD 010F 0").
using Places = std::map<std::string, XmlNode>;

bool HasChildElement(XmlNode element) {
  for (XmlNode child = element.firstChild(); child; child = child.nextSibling()) {
    if (child.isElement()) return true;
  }
  return false;
}

// The places of the children of parent, whose place is at.
std::vector<std::pair<std::string, XmlNode>> ChildPlaces(XmlNode parent, const std::string& at) {
  std::vector<std::pair<std::string, XmlNode>> places;
  // Counts per name and id, not per sibling: children A x, B y, A x under R become "R/A x 0", "R/B
  // y 0", "R/A x 1". When the first A x is deleted, the second moves to place 0 and place 1 counts
  // as removed.
  std::map<std::string, int> seen;
  for (XmlNode child : ChildElements(parent)) {
    const std::string kind = child.nodeName() + " " + child.getAttribute("id");
    places.emplace_back(at + "/" + kind + " " + std::to_string(seen[kind]++), child);
  }
  return places;
}

void CollectPlaces(XmlNode element, const std::string& at, Places& places) {
  places.emplace(at, element);
  for (const auto& [place, child] : ChildPlaces(element, at)) CollectPlaces(child, place, places);
}

Places PlacesOf(const XmlDocument& doc) {
  Places places;
  XmlNode root = doc.documentElement();
  if (root) CollectPlaces(root, root.nodeName(), places);
  return places;
}

XmlNode At(const Places& places, const std::string& place) {
  auto found = places.find(place);
  return found == places.end() ? XmlNode() : found->second;
}

struct Reapply {
  const Places& base;
  const Places& target;
  XmlDocument& targetDoc;
  ReappliedEdits result;

  // A copy of element (from edited) into the target element parent, before
  // the target's counterpart of the sibling that follows it in edited.
  void add(XmlNode element, XmlNode parent, const std::string& nextPlace) {
    XmlNode copy = targetDoc.importNode(element, true);
    // An empty nextPlace means element came last in edited, so the copy is appended; so it is when
    // target has no such sibling.
    XmlNode before = nextPlace.empty() ? XmlNode() : At(target, nextPlace);
    if (before && before.parentNode() == parent) {
      parent.insertBefore(copy, before);
    } else {
      parent.appendChild(copy);
    }
    ++result.added;
  }

  void walk(XmlNode edited, const std::string& at) {
    const auto children = ChildPlaces(edited, at);
    for (std::size_t i = 0; i < children.size(); ++i) {
      const auto& [place, child] = children[i];
      XmlNode old = At(base, place);
      XmlNode now = At(target, place);
      if (!old) {
        // Added by the user; the other program may have added it too.
        XmlNode parent = At(target, at);
        // Both sides added this place. A leaf takes the user's text; an element with children
        // stays as target has it, and nothing is counted.
        if (now && !HasChildElement(child)) {
          if (now.text() != child.text()) {
            now.setText(child.text());
            ++result.changed;
          }
        } else if (!now && parent) {
          add(child, parent, i + 1 < children.size() ? children[i + 1].first : std::string());
        } else if (!now) {
          ++result.lost;
        }
        // No descent here: a copy already brought its whole subtree.
        continue;
      }
      // One side with child elements is enough to descend; children found only in base are left to
      // the removal pass.
      if (HasChildElement(child) || HasChildElement(old)) {
        walk(child, place);
      } else if (child.text() != old.text()) {
        if (now && !HasChildElement(now)) {
          if (now.text() != child.text()) now.setText(child.text());
          // Counted even when target already held the user's text.
          ++result.changed;
        } else if (!now && At(target, at)) {
          // Target dropped the element but kept its parent, so the changed value returns as an
          // added element.
          add(child, At(target, at), i + 1 < children.size() ? children[i + 1].first : std::string());
        } else {
          ++result.lost;
        }
      }
    }
  }
};

}  // namespace

ReappliedEdits ReapplyEdits(const XmlDocument& base, const XmlDocument& edited, XmlDocument& target) {
  const Places basePlaces = PlacesOf(base);
  const Places editedPlaces = PlacesOf(edited);
  const Places targetPlaces = PlacesOf(target);
  Reapply reapply{basePlaces, targetPlaces, target, {}};
  XmlNode root = edited.documentElement();
  // Without this return, an edited document with no root would make every base place look removed.
  if (!root || !target.documentElement()) return reapply.result;
  reapply.walk(root, root.nodeName());
  // What the user removed goes from target too: the outermost element removed.
  for (const auto& [place, element] : basePlaces) {
    if (editedPlaces.count(place) > 0) continue;
    // The root's place has no slash, so parent equals place and the root is not skipped. Any other
    // element whose parent is also gone from edited is skipped, since it leaves with that parent.
    const std::string parent = place.substr(0, place.rfind('/'));
    if (parent != place && editedPlaces.count(parent) == 0) continue;
    XmlNode there = At(targetPlaces, place);
    if (there && there.parentNode()) {
      there.parentNode().removeChild(there);
      ++reapply.result.removed;
    }
  }
  return reapply.result;
}

}  // namespace tessaly
