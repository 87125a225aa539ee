#pragma once
// Which nodes of a document a reader can reach: a tree of element names from
// the root down, each with how much of such an element is kept, and the
// names of the attributes kept. A document parsed through a projection holds
// only those nodes (see XmlCollection); every node kept has its ancestors.
//
// How much is kept of an element:
//   Path  the element and its kept attributes, as a step on the way to other
//         nodes: its text and its other children go;
//   Text  also everything below it, for its string value; below it only the
//         kept attributes;
//   All   the element and everything below it, every attribute included.
// An element the tree has no step for goes with everything below it; the
// root element stays in any case (without what is below it), as a document
// has one.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace tessaly {

class DocumentProjection {
 public:
  enum class Keep { Path, Text, All };

  struct Element {
    std::string name;
    Element* parent = nullptr;
    Keep keep = Keep::Path;
    // Which elements of this name are kept: all of them, or those whose id
    // attribute has one of ids.
    bool allIds = false;
    std::set<std::string, std::less<>> ids;
    // Children without a step of their own are kept whole.
    bool othersAll = false;
    std::map<std::string, std::unique_ptr<Element>, std::less<>> children;

    // The step to the child elements of that name, made when missing.
    Element& child(const std::string& childName);
    // At least this much is kept.
    void atLeast(Keep level) {
      if (level > keep) keep = level;
    }
    int depth() const { return parent == nullptr ? 0 : parent->depth() + 1; }
  };

  // Keeps everything until the tree is narrowed.
  DocumentProjection();
  DocumentProjection(DocumentProjection&&) noexcept;
  DocumentProjection& operator=(DocumentProjection&&) noexcept;
  ~DocumentProjection();

  // The projection that keeps the whole document.
  static DocumentProjection Whole();
  bool keepsWhole() const { return document_->keep == Keep::All; }

  // The document node; its children are the root elements.
  Element& document() { return *document_; }
  const Element& document() const { return *document_; }

  void keepAttribute(const std::string& name) { attributes_.insert(name); }
  void keepEveryAttribute() { everyAttribute_ = true; }

  // Where an element of that name and id (nullptr: it has none) below
  // parent leads: its step, or nullptr when it goes. Below a Text or All
  // element everything is kept: the step is that element's.
  const Element* enter(const Element* parent, std::string_view name, const std::string_view* id) const;
  // Whether an attribute of an element kept at that step stays.
  bool keepsAttribute(const Element* at, std::string_view name) const {
    return everyAttribute_ || at->keep == Keep::All || attributes_.count(name) > 0;
  }
  // Whether the text, comments and instructions directly inside an element
  // kept at that step stay.
  static bool keepsContent(const Element* at) { return at->keep != Keep::Path; }

  // The tree as lines of "path keep [ids]", one per step, for tests and notes.
  std::string describe() const;

 private:
  std::unique_ptr<Element> document_;
  std::unique_ptr<Element> whole_;  // the step of children kept by othersAll
  std::unique_ptr<Element> bare_;   // a root element no step names: kept, so that there is one, without its children
  std::set<std::string, std::less<>> attributes_;
  bool everyAttribute_ = false;
};

}  // namespace tessaly
