// The reach of a stylesheet: an abstract run of its templates over the
// projection's tree of steps, in which every node set is a set of steps.
#include "common/StylesheetReach.h"

#include <libxml/tree.h>

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/XPathSyntax.h"

namespace tessaly {

namespace {

using Element = DocumentProjection::Element;
using Keep = DocumentProjection::Keep;
using xpath::Axis;
using xpath::Expr;
using xpath::NodeTest;
using xpath::Step;

constexpr const char* kXslt = "http://www.w3.org/1999/XSL/Transform";
// Steps deeper than this come from a recursion over the tree: unbounded.
constexpr int kDeepest = 48;

// What an expression gives, as far as the input is concerned.
struct Value {
  bool nodeSet = false;
  std::set<Element*> elements;  // an All step stands for everything below it too
  bool others = false;          // attributes, text or other nodes that are no element

  // Adds what more holds and tells whether anything was new. The set only grows here, so comparing
  // sizes is enough. addContext relies on the answer to decide whether a template must run again.
  bool merge(const Value& more) {
    const std::size_t before = elements.size();
    const bool wasNodeSet = nodeSet, hadOthers = others;
    nodeSet = nodeSet || more.nodeSet;
    others = others || more.others;
    elements.insert(more.elements.begin(), more.elements.end());
    return elements.size() != before || nodeSet != wasNodeSet || others != hadOthers;
  }
};

using Env = std::map<std::string, Value>;

// Where an expression is evaluated: its context nodes and current().
struct Context {
  // Both sets are borrowed and must outlive the context. They differ inside a predicate: in a[b =
  // current()/c], nodes holds the a steps while current still holds the nodes of the enclosing
  // instruction.
  const std::set<Element*>* nodes;
  const std::set<Element*>* current;
};

// A missing attribute and an empty one both give an empty string; HasAttribute tells them apart.
// libxml2 returns an allocated copy, hence the xmlFree.
std::string Attribute(xmlNodePtr node, const char* name) {
  xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(name));
  if (value == nullptr) return {};
  std::string text(reinterpret_cast<const char*>(value));
  xmlFree(value);
  return text;
}

bool HasAttribute(xmlNodePtr node, const char* name) {
  return xmlHasNsProp(node, reinterpret_cast<const xmlChar*>(name), nullptr) != nullptr;
}

bool IsXslt(xmlNodePtr node) {
  return node->type == XML_ELEMENT_NODE && node->ns != nullptr &&
         std::strcmp(reinterpret_cast<const char*>(node->ns->href), kXslt) == 0;
}

bool IsXslt(xmlNodePtr node, const char* name) {
  return IsXslt(node) && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

std::string LocalName(xmlNodePtr node) { return reinterpret_cast<const char*>(node->name); }

// The literals of a predicate @id = 'x' (either way round), or of several
// joined by "or"; nothing for any other predicate.
bool IdLiterals(const Expr& e, std::set<std::string, std::less<>>& ids) {
  // On false, ids may already hold literals from one side of an "or": @id = 'a' or @x leaves 'a'
  // in it. The caller must then ignore the set. @id = 'a' or @id = 'b' gives both and true.
  if (e.kind != Expr::Kind::Binary) return false;
  if (e.text == "or") return IdLiterals(e.operands[0], ids) && IdLiterals(e.operands[1], ids);
  if (e.text != "=") return false;
  auto isId = [](const Expr& side) {
    return side.kind == Expr::Kind::Path && side.operands.empty() && !side.absolute && side.steps.size() == 1 &&
           side.steps[0].axis == Axis::Attribute && side.steps[0].test == NodeTest::Name &&
           side.steps[0].name == "id" && side.steps[0].predicates.empty();
  };
  const Expr& left = e.operands[0];
  const Expr& right = e.operands[1];
  if (isId(left) && right.kind == Expr::Kind::Literal) return ids.insert(right.text), true;
  if (isId(right) && left.kind == Expr::Kind::Literal) return ids.insert(left.text), true;
  return false;
}

class Reach {
 public:
  explicit Reach(xmlDocPtr stylesheet) : stylesheet_(stylesheet) {}

  // Runs templates until nothing new reaches any of them. Contexts and parameters only grow, and
  // apply() limits the depth of steps, so the loop comes to an end. The projection is filled as a
  // side effect of evaluating expressions; call this once, since it moves the projection out.
  DocumentProjection run() {
    xmlNodePtr root = stylesheet_ == nullptr ? nullptr : xmlDocGetRootElement(stylesheet_);
    // A document whose root is a literal result element is not followed; it gets the whole input,
    // as does a null document.
    if (root == nullptr || !(IsXslt(root, "stylesheet") || IsXslt(root, "transform"))) return DocumentProjection::Whole();
    collectTopLevel(root);
    documentSet_.insert(&projection_.document());
    // Globals are evaluated even if no template refers to them, so the paths they read are in the
    // projection either way.
    for (auto& [name, node] : globalDeclarations_) global(name);
    dispatch(Value{true, {&projection_.document()}, false}, "", {});
    for (bool more = true; more && !whole_;) {
      more = false;
      for (std::size_t i = 0; i < templates_.size() && !whole_; ++i) {
        if (!templates_[i].dirty) continue;
        // Cleared before the run, not after: a template that applies itself to new steps sets the
        // flag again during its own run, and that must not be lost.
        templates_[i].dirty = false;
        more = true;
        runTemplate(templates_[i]);
      }
    }
    if (whole_) return DocumentProjection::Whole();
    // Has to wait for the loop to end, because templates may still add root elements while they
    // run.
    finishDocumentChildren();
    return std::move(projection_);
  }

 private:
  struct Template {
    xmlNodePtr node = nullptr;
    std::vector<Expr> alternatives;  // the match pattern's location paths
    bool hasMatch = false;
    std::string mode;
    std::string name;
    // The steps the template has been applied to so far, over all callers. One run covers them all
    // together.
    std::set<Element*> contexts;
    Env params;  // what callers pass
    // Set when contexts or params grew since the last run began.
    bool dirty = false;
  };

  // --- the stylesheet's top level ---

  void collectTopLevel(xmlNodePtr root) {
    // Elements of an extension namespace would be instructions whose reads cannot be followed.
    if (HasAttribute(root, "extension-element-prefixes")) unbounded();
    for (xmlNodePtr child = root->children; child != nullptr; child = child->next) {
      if (!IsXslt(child)) continue;
      const std::string name = LocalName(child);
      if (name == "template") {
        Template t;
        t.node = child;
        t.mode = Attribute(child, "mode");
        t.name = Attribute(child, "name");
        if (HasAttribute(child, "match")) {
          t.hasMatch = true;
          std::optional<Expr> pattern = xpath::ParsePattern(Attribute(child, "match"));
          if (!pattern) {
            // The steps such a template takes are unknown, so no narrower answer than the whole
            // document holds.
            unbounded();
            continue;
          }
          splitUnion(*pattern, t.alternatives);
        }
        // dispatch and runTemplate keep references into this vector, so it may grow only here,
        // before the first template is applied.
        templates_.push_back(std::move(t));
      } else if (name == "variable" || name == "param") {
        globalDeclarations_[Attribute(child, "name")] = child;
      } else if (name == "key" || name == "import" || name == "include" || name == "attribute-set") {
        // Each of these brings in nodes or instructions from a place this run does not look at.
        unbounded();
      }
    }
  }

  static void splitUnion(const Expr& e, std::vector<Expr>& out) {
    // Flattens nested unions in reading order: a | b | c, held as (a | b) | c, gives a, then b,
    // then c.
    if (e.kind == Expr::Kind::Binary && e.text == "|") {
      splitUnion(e.operands[0], out);
      splitUnion(e.operands[1], out);
    } else {
      out.push_back(e);
    }
  }

  // Evaluates a global on first use, at the document node, and remembers the result. Null means it
  // is undeclared or is being evaluated already, as when two variables refer to each other;
  // evaluate() then gives up. The pointer stays valid because inserting into a std::map moves no
  // entries.
  const Value* global(const std::string& name) {
    if (const auto found = globals_.find(name); found != globals_.end()) return &found->second;
    const auto declared = globalDeclarations_.find(name);
    if (declared == globalDeclarations_.end() || !evaluating_.insert(name).second) return nullptr;
    Env none;
    Value value = bindingValue(declared->second, Context{&documentSet_, &documentSet_}, none);
    evaluating_.erase(name);
    return &(globals_[name] = value);
  }

  // Gives up on narrowing, for good. It does not leave the caller: work in progress may go on
  // until it next looks at whole_, and run() then discards the partial projection.
  void unbounded() { whole_ = true; }

  // --- patterns ---

  static bool testMatchesElement(const Step& step, const Element* e) {
    if (step.axis != Axis::Child && step.axis != Axis::Descendant && step.axis != Axis::DescendantOrSelf) return false;
    // Such a step also stands for the elements below it, whose names are not recorded, so a name
    // test cannot rule it out.
    if (e->keep == Keep::All) return step.test == NodeTest::AnyName || step.test == NodeTest::Node || step.test == NodeTest::Name;
    if (e->parent == nullptr) return false;  // the document node is matched by "/" alone
    if (step.test == NodeTest::AnyName || step.test == NodeTest::Node) return true;
    return step.test == NodeTest::Name && step.name == e->name;
  }

  static bool isDescendantGap(const Step& step) {
    return step.axis == Axis::DescendantOrSelf && step.test == NodeTest::Node && step.predicates.empty();
  }

  // Whether steps[0 .. i] of a pattern can match e (certain: they match every
  // element of that step, with no predicate to decide).
  bool patternMatches(const Expr& path, std::size_t i, const Element* e, bool certain) const {
    // Compares from the right: for a/b at a step b, the test of b comes first, then the call for i
    // - 1 asks whether the parent is an a.
    const Step& step = path.steps[i];
    if (!testMatchesElement(step, e)) return false;
    // An All step mixes elements of many names, and a predicate may fail at run time, so neither
    // allows certainty.
    if (certain && (!step.predicates.empty() || e->keep == Keep::All)) return false;
    // The leftmost step of an absolute pattern must sit directly below the document: /a matches
    // the root element a, not an a further down.
    if (i == 0) return path.absolute ? e->parent != nullptr && e->parent->parent == nullptr : true;
    if (isDescendantGap(path.steps[i - 1])) {
      if (i - 1 == 0) return true;  // "//name"
      // The gap may span any number of levels, so each ancestor is tried: a//b at x/a/c/b fails at
      // c and succeeds at a.
      for (const Element* up = e->parent; up != nullptr; up = up->parent)
        if (patternMatches(path, i - 2, up, certain)) return true;
      // The ancestor sought may itself be one of the unrecorded elements that this All step stands
      // for.
      return !certain && e->keep == Keep::All;
    }
    if (e->keep == Keep::All && !certain) return true;
    return e->parent != nullptr && patternMatches(path, i - 1, e->parent, certain);
  }

  // Whether template t may (or, with certain, must) apply to the elements of step e.
  bool templateMatches(const Template& t, const Element* e, bool certain) {
    for (const Expr& alternative : t.alternatives) {
      if (alternative.kind != Expr::Kind::Path || !alternative.operands.empty()) {
        unbounded();  // id() or key() patterns
        return false;
      }
      if (alternative.steps.empty()) {
        if (alternative.absolute && e->parent == nullptr) return true;  // "/"
        continue;
      }
      if (e->parent == nullptr) continue;
      // Starts at the last step, the one that describes the matched node itself.
      if (patternMatches(alternative, alternative.steps.size() - 1, e, certain)) return true;
    }
    return false;
  }

  // Whether a pattern of t can match a node that is no element (an attribute, a text).
  static bool matchesOthers(const Template& t) {
    // Looks at the kind of node alone, not at names or earlier steps, so it may say yes too often
    // but misses no listed kind.
    for (const Expr& alternative : t.alternatives) {
      if (alternative.steps.empty()) continue;
      const Step& last = alternative.steps.back();
      if (last.axis == Axis::Attribute || last.test == NodeTest::Node || last.test == NodeTest::Text ||
          last.test == NodeTest::Comment || last.test == NodeTest::Instruction)
        return true;
    }
    return false;
  }

  // --- templates ---

  void addContext(Template& t, Element* e, const Env& params) {
    // Schedules another run only if the template learns something new. Parameters are merged even
    // for a known step, since a second caller may pass other nodes.
    if (t.contexts.insert(e).second) t.dirty = true;
    for (const auto& [name, value] : params)
      if (t.params[name].merge(value)) t.dirty = true;
  }

  // apply-templates over the nodes of v in mode.
  void dispatch(const Value& v, const std::string& mode, const Env& params) {
    // Attributes and texts are not tracked one by one. If a template could take one, its context
    // would be unknown, and the run gives up.
    if (v.others) {
      for (const Template& t : templates_)
        if (t.hasMatch && t.mode == mode && matchesOthers(t)) unbounded();
    }
    for (Element* e : v.elements) {
      bool matched = false;
      for (Template& t : templates_) {
        if (!t.hasMatch || t.mode != mode) continue;
        // Priorities and predicates are not decided, so each template that may match gets the
        // step. With templates a[@x] and *, a step a goes to both, and * matches for certain, so
        // the built-in template is ruled out.
        if (templateMatches(t, e, false)) addContext(t, e, params);
        matched = matched || templateMatches(t, e, true);
      }
      if (!matched) builtIn(e, mode);
    }
  }

  // The built-in template of an element (or of the document): templates for
  // its children, in the same mode, and the text of those no template takes.
  void builtIn(Element* e, const std::string& mode) {
    if (e->parent != nullptr) {
      // The children can have any name, so the subtree is kept whole and e itself, standing for
      // them, goes to each matching template of the mode.
      e->atLeast(Keep::All);
      for (Template& t : templates_)
        if (t.hasMatch && t.mode == mode) addContext(t, e, {});
      return;
    }
    // The document: its one child is the root element, of whichever name.
    builtInAtDocument_ = true;
    e->othersAll = true;
    // The input's root element is unknown here, so each name that a pattern ends in is tried as
    // one.
    for (Template& t : templates_) {
      if (!t.hasMatch || t.mode != mode) continue;
      for (const Expr& alternative : t.alternatives) {
        if (alternative.kind != Expr::Kind::Path || alternative.steps.empty()) continue;
        const Step& last = alternative.steps.back();
        if (last.test != NodeTest::Name) {
          if (last.axis != Axis::Attribute) unbounded();  // a template for root elements of any name
          continue;
        }
        if (last.name.find(':') != std::string::npos) continue;
        Element& root = e->child(last.name);
        root.allIds = true;
        // dispatch decides whether the pattern really fits there. For a/b, the step b made below
        // the document has no parent a; unless another template surely takes it, the built-in one
        // keeps it whole.
        dispatch(Value{true, {&root}, false}, mode, {});
      }
    }
  }

  // A root element no template surely takes goes to the built-in template:
  // all its text is printed.
  void finishDocumentChildren() {
    if (!builtInAtDocument_) return;
    // Covers root elements made by absolute paths such as /a/b as well, which dispatch may not
    // have seen. The built-in template would print their text if one of them were the root.
    for (auto& [name, root] : projection_.document().children) {
      bool taken = false;
      for (Template& t : templates_)
        if (t.hasMatch && t.mode.empty() && templateMatches(t, root.get(), true)) taken = true;
      if (!taken) root->atLeast(Keep::All);
      root->allIds = true;
    }
  }

  void runTemplate(Template& t) {
    // A copy, because the body can apply this same template to further steps and so change
    // t.contexts. Those steps are handled by the next run.
    const std::set<Element*> contexts = t.contexts;
    if (t.hasMatch) {
      for (const Expr& alternative : t.alternatives) patternPredicates(alternative, contexts);
    }
    // Starts empty: a template sees its own parameters and the globals, not the variables of its
    // caller.
    Env env;
    const Context context{&contexts, &contexts};
    for (xmlNodePtr child = t.node->children; child != nullptr; child = child->next) {
      if (!IsXslt(child, "param")) continue;
      Value value = bindingValue(child, context, env);
      // Some callers may pass the parameter and others leave it to its default, so both values
      // count. Binding in document order lets a later default use an earlier parameter.
      if (const auto passed = t.params.find(Attribute(child, "name")); passed != t.params.end()) value.merge(passed->second);
      env[Attribute(child, "name")] = value;
    }
    body(t.node, context, env);
  }

  // The predicates of a pattern, evaluated at the elements it matched.
  void patternPredicates(const Expr& pattern, const std::set<Element*>& contexts) {
    for (const Step& step : pattern.steps) {
      for (const Expr& predicate : step.predicates) {
        // The step matched may be any of the context's ancestors: their
        // attributes and children are read as for a path from there.
        std::set<Element*> at;
        // For a[@x]/b at a step b, the set holds b, a and the document, so @x is read at a among
        // others.
        for (Element* e : contexts)
          for (Element* up = e; up != nullptr; up = up->parent) at.insert(up);
        Env none;
        // The result is dropped; what matters is what the evaluation marks in the projection.
        evaluate(predicate, Context{&at, &at}, none);
      }
    }
  }

  // --- instructions ---

  Value bindingValue(xmlNodePtr node, const Context& context, Env& env) {
    // select wins over content. Content gives a Value that is no node set, and path() takes no
    // steps from such a value.
    if (HasAttribute(node, "select")) return select(node, "select", context, env);
    body(node, context, env);  // a result tree fragment: no node of the input
    return Value{};
  }

  Value select(xmlNodePtr node, const char* attribute, const Context& context, const Env& env) {
    std::optional<Expr> expr = xpath::ParseExpression(Attribute(node, attribute));
    if (!expr) {
      unbounded();
      return Value{};
    }
    return evaluate(*expr, context, env);
  }

  void attributeValueTemplate(const std::string& text, const Context& context, const Env& env) {
    // Marks what the expressions in braces read. In a{@id}b the brace at 1 is closed at 5, the
    // text between, @id, is evaluated, and the scan goes on after 5. A doubled {{ is a literal
    // brace and is skipped.
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '{' && i + 1 < text.size() && text[i + 1] == '{') {
        ++i;
        continue;
      }
      if (text[i] != '{') continue;
      const std::size_t end = text.find('}', i);
      std::optional<Expr> expr = end == std::string::npos ? std::nullopt : xpath::ParseExpression(text.substr(i + 1, end - i - 1));
      if (!expr) {
        unbounded();
        return;
      }
      asString(evaluate(*expr, context, env));
      i = end;
    }
  }

  void avtAttributes(xmlNodePtr node, std::initializer_list<const char*> names, const Context& context, const Env& env) {
    for (const char* name : names)
      if (HasAttribute(node, name)) attributeValueTemplate(Attribute(node, name), context, env);
  }

  void sortsAndParams(xmlNodePtr node, const Value& selected, const Context& context, Env& env, Env& params) {
    for (xmlNodePtr child = node->children; child != nullptr; child = child->next) {
      if (IsXslt(child, "sort")) {
        // Sort keys are evaluated at the selected nodes, while the attributes of the sort and the
        // values of with-param belong to the caller's context.
        const Context each{&selected.elements, &selected.elements};
        // Without select, the key is the string value of each selected node.
        if (HasAttribute(child, "select")) asString(select(child, "select", each, env));
        else asString(Value{true, selected.elements, selected.others});
        avtAttributes(child, {"lang", "data-type", "order", "case-order"}, context, env);
      } else if (IsXslt(child, "with-param")) {
        params[Attribute(child, "name")].merge(bindingValue(child, context, env));
      }
    }
  }

  // env is taken by value: a variable bound here is visible to later siblings and what is inside
  // them, and is gone when this body ends. Since no condition is decided, each instruction is
  // followed as if it ran.
  void body(xmlNodePtr parent, const Context& context, Env env) {
    for (xmlNodePtr node = parent->children; node != nullptr && !whole_; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      if (!IsXslt(node)) {
        literalElement(node, context, env);
        continue;
      }
      const std::string name = LocalName(node);
      if (name == "apply-templates") {
        Value selected;
        if (HasAttribute(node, "select")) {
          selected = select(node, "select", context, env);
        } else {
          // child::node(): the children of every current node, whatever their names.
          for (Element* e : *context.nodes) {
            if (e->parent == nullptr) {
              // The document's child has no known name, so this case is handed to builtIn instead
              // of keeping everything.
              builtIn(e, Attribute(node, "mode"));
            } else {
              e->atLeast(Keep::All);
              // The step, now kept whole, stands for its own children.
              selected.elements.insert(e);
            }
          }
          selected.nodeSet = true;
          // child::node() takes in texts and comments too, so a template for text() in this mode
          // makes dispatch give up.
          selected.others = true;
        }
        Env params;
        sortsAndParams(node, selected, context, env, params);
        dispatch(selected, Attribute(node, "mode"), params);
      } else if (name == "call-template") {
        Env params;
        sortsAndParams(node, Value{}, context, env, params);
        bool found = false;
        for (Template& t : templates_) {
          if (t.name != Attribute(node, "name")) continue;
          found = true;
          // A call leaves the current node as it is, so the called template gets the caller's
          // steps.
          for (Element* e : *context.current) addContext(t, e, params);
          // Needed when there are no current steps: the loop above then passes nothing, and the
          // parameters would be lost.
          for (const auto& [param, value] : params)
            if (t.params[param].merge(value)) t.dirty = true;
        }
        if (!found) unbounded();
      } else if (name == "for-each") {
        const Value selected = select(node, "select", context, env);
        // Paths inside the loop would start at attributes or texts, from which no steps are
        // followed.
        if (selected.others) unbounded();
        Env params;
        sortsAndParams(node, selected, context, env, params);
        // Runs the body once for the whole selection, not once for each node; both the context and
        // current() move to it.
        body(node, Context{&selected.elements, &selected.elements}, env);
      } else if (name == "value-of") {
        asString(select(node, "select", context, env));
      } else if (name == "copy-of") {
        const Value copied = select(node, "select", context, env);
        // The whole subtree goes to the output, so names and texts below it are needed, not just
        // its string value.
        for (Element* e : copied.elements) e->atLeast(Keep::All);
      } else if (name == "if") {
        // A test such as a needs only to know whether an a exists, so no text is kept for the
        // result itself.
        select(node, "test", context, env);
        body(node, context, env);
      } else if (name == "choose") {
        // Any branch may be the one taken, so the tests and bodies of all are followed.
        for (xmlNodePtr branch = node->children; branch != nullptr; branch = branch->next) {
          if (IsXslt(branch, "when")) select(branch, "test", context, env);
          if (IsXslt(branch, "when") || IsXslt(branch, "otherwise")) body(branch, context, env);
        }
      } else if (name == "variable" || name == "param") {
        // A template's parameters were bound before its body ran.
        if (name == "variable" || parent->type != XML_ELEMENT_NODE || !IsXslt(parent, "template")) {
          const Value value = bindingValue(node, context, env);
          env[Attribute(node, "name")] = value;
        }
      } else if (name == "element" || name == "attribute" || name == "processing-instruction") {
        avtAttributes(node, {"name", "namespace"}, context, env);
        if (HasAttribute(node, "use-attribute-sets")) unbounded();
        body(node, context, env);
      } else if (name == "copy") {
        // xsl:copy copies the node without its children or attributes, so just its content is
        // followed.
        if (HasAttribute(node, "use-attribute-sets")) unbounded();
        body(node, context, env);
      } else if (name == "comment" || name == "message" || name == "fallback") {
        body(node, context, env);
      } else if (name == "text" || name == "sort" || name == "with-param") {
        // text is no expression; sort and with-param belong to their instruction
      } else {
        unbounded();  // number, apply-imports, and whatever this reading does not know
      }
    }
  }

  void literalElement(xmlNodePtr node, const Context& context, const Env& env) {
    for (xmlAttrPtr attribute = node->properties; attribute != nullptr; attribute = attribute->next) {
      if (attribute->ns != nullptr && std::strcmp(reinterpret_cast<const char*>(attribute->ns->href), kXslt) == 0) {
        if (std::strcmp(reinterpret_cast<const char*>(attribute->name), "use-attribute-sets") == 0 ||
            std::strcmp(reinterpret_cast<const char*>(attribute->name), "extension-element-prefixes") == 0)
          unbounded();
        continue;
      }
      // The string is allocated by libxml2 and must be freed here; entity references are replaced
      // in it.
      xmlChar* value = xmlNodeListGetString(node->doc, attribute->children, 1);
      if (value != nullptr) {
        attributeValueTemplate(reinterpret_cast<const char*>(value), context, env);
        xmlFree(value);
      }
    }
    body(node, context, env);
  }

  // --- expressions ---

  // The string values of v's elements are read.
  static void asString(const Value& v) {
    for (Element* e : v.elements) e->atLeast(Keep::Text);
  }

  // Returns the steps an expression can select and, on the way, records in the projection what it
  // reads. Strings, numbers and booleans come back as an empty Value.
  Value evaluate(const Expr& e, const Context& context, const Env& env) {
    if (whole_) return Value{};
    switch (e.kind) {
      case Expr::Kind::Literal:
      case Expr::Kind::Number:
        return Value{};
      case Expr::Kind::Variable: {
        // A local binding hides a global of the same name.
        if (const auto local = env.find(e.text); local != env.end()) return local->second;
        if (const Value* value = global(e.text)) return *value;
        unbounded();
        return Value{};
      }
      case Expr::Kind::Negate:
        asString(evaluate(e.operands[0], context, env));
        return Value{};
      case Expr::Kind::Binary: {
        // Both sides are evaluated even for "and" and "or", since either may be reached at run
        // time.
        Value left = evaluate(e.operands[0], context, env);
        Value right = evaluate(e.operands[1], context, env);
        if (e.text == "|") {
          left.merge(right);
          return left;
        }
        // Comparisons and arithmetic read text; "and" and "or" ask only whether nodes exist. So a
        // = 'x' keeps the text of a, while a and b just needs the two elements.
        if (e.text != "and" && e.text != "or") {
          asString(left);
          asString(right);
        }
        return Value{};
      }
      case Expr::Kind::Function:
        return function(e, context, env);
      case Expr::Kind::Path:
        return path(e, context, env);
    }
    return Value{};
  }

  Value function(const Expr& e, const Context& context, const Env& env) {
    // Functions that use their arguments' existence, number, position or names, but not their
    // text.
    static const std::set<std::string> kNoStrings = {"last",  "position", "true",          "false",     "count",
                                                      "boolean", "not",   "generate-id",   "local-name", "name",
                                                      "namespace-uri"};
    static const std::set<std::string> kStrings = {
        "string",           "normalize-space", "string-length", "number",           "concat",
        "contains",         "starts-with",     "substring",     "substring-before", "substring-after",
        "translate",        "sum",             "floor",         "ceiling",          "round",
        "format-number",    "system-property", "element-available", "function-available",
        "unparsed-entity-uri"};
    // Taken from current, not nodes, so that it still means the instruction's node when used
    // inside a predicate.
    if (e.text == "current") return Value{true, *context.current, false};
    const bool strings = kStrings.count(e.text) > 0;
    if (!strings && kNoStrings.count(e.text) == 0) {
      unbounded();  // document(), key(), id(), lang(), extension functions
      return Value{};
    }
    // Without an argument these work on the context node, whose text must then be kept.
    if (e.operands.empty() && (e.text == "string" || e.text == "normalize-space" || e.text == "string-length" ||
                               e.text == "number")) {
      asString(Value{true, *context.nodes, false});
    }
    for (const Expr& argument : e.operands) {
      const Value value = evaluate(argument, context, env);
      if (strings) asString(value);
    }
    return Value{};
  }

  // Starts from the filter expression, the document or the context nodes and applies the steps one
  // by one. In $v/b the operand is $v; in /a/b the start is the document, then a, then b.
  Value path(const Expr& e, const Context& context, const Env& env) {
    Value current;
    if (!e.operands.empty()) {
      current = evaluate(e.operands[0], context, env);
      if (!current.nodeSet) return Value{};  // a result tree fragment or a string: nothing of the input
      predicates(e.predicates, current, context, env);
    } else {
      current.nodeSet = true;
      current.elements = e.absolute ? documentSet_ : *context.nodes;
    }
    for (const Step& step : e.steps) {
      if (whole_) return Value{};
      if (current.others) unbounded();  // steps from attributes or texts
      current = apply(step, current);
      // Predicates are evaluated for what they read and do not shrink current, so a[1] still gives
      // the same step as a.
      predicates(step.predicates, current, context, env);
    }
    return current;
  }

  void predicates(const std::vector<Expr>& list, const Value& at, const Context& context, const Env& env) {
    if (list.empty()) return;
    if (at.others) unbounded();
    // The context nodes become those being filtered, while current() stays with the instruction.
    for (const Expr& predicate : list) evaluate(predicate, Context{&at.elements, context.current}, env);
  }

  static bool nameFits(const Step& step, const Element* e) {
    // An All step may hide an element of the wanted name. The document has no name, so apart from
    // that just node() fits it, as in "..".
    if (e->keep == Keep::All) return true;
    if (e->parent == nullptr) return step.test == NodeTest::Node;
    return step.test == NodeTest::Node || step.test == NodeTest::AnyName ||
           (step.test == NodeTest::Name && step.name == e->name);
  }

  // Takes one step from each step in from and returns where it can lead, creating or widening
  // parts of the projection as needed. The result may name too many steps, but must not miss one.
  Value apply(const Step& step, const Value& from) {
    Value out;
    out.nodeSet = true;
    const bool elementTest = step.test == NodeTest::Name || step.test == NodeTest::AnyName || step.test == NodeTest::Node;
    // Prefixes are not resolved to namespaces here. For attributes it is enough to keep them all;
    // for elements the run gives up.
    if (step.test == NodeTest::AnyInSpace || (step.test == NodeTest::Name && step.name.find(':') != std::string::npos)) {
      if (step.axis == Axis::Attribute) {
        projection_.keepEveryAttribute();
        out.others = true;
        return out;
      }
      unbounded();
      return out;
    }
    for (Element* e : from.elements) {
      switch (step.axis) {
        case Axis::Child:
          // Everything below is already kept, so the children are stood for by e itself.
          if (e->keep == Keep::All) {
            if (elementTest) out.elements.insert(e);
            if (!elementTest || step.test == NodeTest::Node) out.others = true;
          } else if (step.test == NodeTest::Name) {
            // A template for a that selects a again makes a/a, a/a/a and so on, a new step each
            // time. Without this limit the loop in run() would not end.
            if (e->depth() >= kDeepest) {
              unbounded();
              return out;
            }
            Element& child = e->child(step.name);
            std::set<std::string, std::less<>> ids;
            // Only the first predicate may narrow the ids: in a[1][@id = 'x'] the position counts
            // among all a elements, so all must stay. a[@id = 'x'][1] needs just 'x'.
            if (!step.predicates.empty() && IdLiterals(step.predicates[0], ids)) {
              child.ids.insert(ids.begin(), ids.end());
            } else {
              child.allIds = true;
            }
            out.elements.insert(&child);
          } else if (step.test == NodeTest::Text) {
            e->atLeast(Keep::Text);
            out.others = true;
          } else {
            e->atLeast(Keep::All);  // *, node(), comment(), processing-instruction()
            // The children have no steps of their own, so e stands for them from here on.
            out.elements.insert(e);
            out.others = out.others || step.test != NodeTest::AnyName;
          }
          break;
        case Axis::Attribute:
          // Attributes are kept by name for the whole projection, not for each step.
          if (step.test == NodeTest::Name) projection_.keepAttribute(step.name);
          else if (elementTest) projection_.keepEveryAttribute();
          out.others = out.others || elementTest;
          break;
        case Axis::Self:
          if (elementTest && nameFits(step, e)) out.elements.insert(e);
          if (!elementTest && e->keep == Keep::All) out.others = true;
          break;
        case Axis::Parent:
        case Axis::Ancestor:
        case Axis::AncestorOrSelf: {
          // A parent or ancestor is an element or the document, so tests such as text() find
          // nothing.
          if (!elementTest) break;
          // Below an All step, the parent or an ancestor may be the step itself.
          std::vector<Element*> candidates;
          if (step.axis == Axis::AncestorOrSelf || e->keep == Keep::All) candidates.push_back(e);
          for (Element* up = e->parent; up != nullptr; up = up->parent) {
            candidates.push_back(up);
            if (step.axis == Axis::Parent) break;
          }
          // For the parent of an All step b below a, both b and a are candidates, and the test
          // then picks those whose name may fit.
          for (Element* candidate : candidates)
            if (nameFits(step, candidate)) out.elements.insert(candidate);
          break;
        }
        case Axis::Descendant:
        case Axis::DescendantOrSelf:
          // The descendants' names and depths are open, so the subtree is kept whole even if the
          // test names an element.
          e->atLeast(Keep::All);
          out.elements.insert(e);
          out.others = out.others || !elementTest || step.test == NodeTest::Node;
          break;
        case Axis::FollowingSibling:
        case Axis::PrecedingSibling:
          // The document has no siblings. For others the parent is kept whole and stands for them,
          // since order and names among the siblings matter.
          if (e->parent == nullptr) break;
          e->parent->atLeast(Keep::All);
          out.elements.insert(e->parent);
          out.others = out.others || !elementTest || step.test == NodeTest::Node;
          break;
        case Axis::Following:
        case Axis::Preceding:
        case Axis::Namespace:
          // Following and preceding nodes may lie anywhere in the document, and namespace nodes
          // are not tracked.
          unbounded();
          return out;
      }
    }
    return out;
  }

  xmlDocPtr stylesheet_;
  DocumentProjection projection_;
  // Holds just the document node; a member because contexts keep pointers to it.
  std::set<Element*> documentSet_;
  std::vector<Template> templates_;
  std::map<std::string, xmlNodePtr> globalDeclarations_;
  std::map<std::string, Value> globals_;
  // The globals being evaluated at this moment, which is how global() notices a circular
  // definition.
  std::set<std::string> evaluating_;
  bool builtInAtDocument_ = false;
  // Goes from false to true and is not reset; the loops look at it to stop early.
  bool whole_ = false;
};

}  // namespace

DocumentProjection StylesheetReach(const XmlDocument& stylesheet) { return Reach(stylesheet.raw()).run(); }

}  // namespace tessaly
