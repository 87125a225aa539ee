#pragma once
// XPath 1.0 expressions as a syntax tree, for reading which nodes of a
// document an expression can reach (see StylesheetReach). Only the syntax:
// nothing here evaluates an expression.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::xpath {

enum class Axis {
  Child,
  Descendant,
  DescendantOrSelf,
  Parent,
  Ancestor,
  AncestorOrSelf,
  FollowingSibling,
  PrecedingSibling,
  Following,
  Preceding,
  Attribute,
  Namespace,
  Self,
};

enum class NodeTest {
  Name,       // a name, with or without a prefix
  AnyName,    // *
  AnyInSpace, // prefix:*
  Node,       // node()
  Text,       // text()
  Comment,    // comment()
  Instruction // processing-instruction()
};

struct Expr;

struct Step {
  Axis axis = Axis::Child;
  NodeTest test = NodeTest::Node;
  std::string name;  // for Name and AnyInSpace (the prefix)
  std::vector<Expr> predicates;
};

struct Expr {
  enum class Kind {
    Binary,    // text is the operator: or and = != < <= > >= + - * div mod |
    Negate,    // -operands[0]
    Path,      // [operands[0] with predicates] steps, or an absolute or relative location path
    Variable,  // $text
    Literal,   // 'text'
    Number,    // text
    Function,  // text(operands...)
  };
  Kind kind = Kind::Literal;
  std::string text;
  std::vector<Expr> operands;
  // Path: a filter expression at the start (operands[0]) with its predicates,
  // else a location path from the root (absolute) or from the context node.
  bool absolute = false;
  std::vector<Expr> predicates;
  std::vector<Step> steps;
};

// The syntax tree of text; nothing when it is no XPath 1.0 expression.
std::optional<Expr> ParseExpression(std::string_view text);

// An XSLT pattern is a union of location paths (with id() and key() calls at
// their start): parsed as an expression, it is a union of paths.
inline std::optional<Expr> ParsePattern(std::string_view text) { return ParseExpression(text); }

}  // namespace tessaly::xpath
