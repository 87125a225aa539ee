// The projection's tree of steps and the choice made for each element parsed.
#include "common/DocumentProjection.h"

namespace tessaly {

// A new step starts as Path with allIds false and no ids, so enter() matches no element to it
// until the caller sets allIds or adds an id. The map holds pointers, so the returned reference
// and the parent links stay valid as more steps are added.
DocumentProjection::Element& DocumentProjection::Element::child(const std::string& childName) {
  auto found = children.find(childName);
  if (found != children.end()) return *found->second;
  auto made = std::make_unique<Element>();
  made->name = childName;
  made->parent = this;
  return *children.emplace(childName, std::move(made)).first->second;
}

DocumentProjection::DocumentProjection()
    : document_(std::make_unique<Element>()), whole_(std::make_unique<Element>()), bare_(std::make_unique<Element>()) {
  whole_->keep = Keep::All;
  whole_->allIds = true;
  bare_->allIds = true;
}

// Moving hands over the heap elements themselves, so parent links and step pointers given out by
// enter() still hold.
DocumentProjection::DocumentProjection(DocumentProjection&&) noexcept = default;
DocumentProjection& DocumentProjection::operator=(DocumentProjection&&) noexcept = default;
DocumentProjection::~DocumentProjection() = default;

DocumentProjection DocumentProjection::Whole() {
  DocumentProjection projection;
  projection.document_->keep = Keep::All;
  return projection;
}

const DocumentProjection::Element* DocumentProjection::enter(const Element* parent, std::string_view name,
                                                             const std::string_view* id) const {
  if (parent == nullptr) return nullptr;
  // Text and All pass down unchanged, so a whole subtree shares one step.
  if (parent->keep != Keep::Path) return parent;
  const auto found = parent->children.find(name);
  if (found != parent->children.end()) {
    const Element* step = found->second.get();
    if (step->allIds || (id != nullptr && step->ids.count(*id) > 0)) return step;
  }
  // Also reached when a step has the name but not the id: with othersAll such an element is kept
  // whole.
  if (parent->othersAll) return whole_.get();
  // bare_ is a Path step without children, so everything below that root gets nullptr here.
  return parent == document_.get() ? bare_.get() : nullptr;
}

namespace {

void Describe(const DocumentProjection::Element& element, const std::string& path, std::string& out) {
  // Indexed by the enum's value: the order must match Keep.
  static const char* const kKeep[] = {"path", "text", "all"};
  out += path.empty() ? "/" : path;
  out += ' ';
  out += kKeep[static_cast<int>(element.keep)];
  // The document node has no parent and no id to list.
  if (!element.allIds && element.parent != nullptr) {
    out += " ids";
    for (const auto& id : element.ids) out += ' ' + id;
  }
  if (element.othersAll) out += " others-all";
  out += '\n';
  for (const auto& [name, child] : element.children) Describe(*child, path + "/" + name, out);
}

}  // namespace

std::string DocumentProjection::describe() const {
  std::string out;
  Describe(*document_, "", out);
  if (everyAttribute_) {
    out += "@*\n";
  } else {
    for (const auto& name : attributes_) out += "@" + name + "\n";
  }
  return out;
}

}  // namespace tessaly
