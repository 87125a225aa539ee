// XPath 1.0 text -> syntax tree: the lexical rules of the language (which "*"
// multiplies and which name is an operator) and a recursive descent over its
// grammar.
#include "common/XPathSyntax.h"

#include <cctype>
#include <cstring>

namespace tessaly::xpath {

namespace {

// Turns expression text into a tree in two passes. Lexer first cuts the whole text into lexemes,
// because the meaning of a star or a name depends on the token before it and, for names, on the
// character after it. Parser then walks that list by index through a chain of precedence levels,
// each calling the next tighter one, and returns to expression() for parentheses, arguments and
// predicates. A failure at any depth travels up as false or nullopt, so ParseExpression gives a
// complete tree or nothing.
enum class Token {
  End,
  Open,         // (
  Close,        // )
  OpenBracket,  // [
  CloseBracket, // ]
  Dot,          // .
  DotDot,       // ..
  At,           // @
  Comma,        // ,
  ColonColon,   // ::
  NameTest,     // name, prefix:name, prefix:*, *
  NodeType,     // node text comment processing-instruction, before "("
  FunctionName, // a name before "("
  AxisName,     // a name before "::"
  Operator,     // and or mod div * / // | + - = != < <= > >=
  Literal,
  Number,
  Variable,
};

struct Lexeme {
  Token token = Token::End;
  std::string text;
};

// Judges single bytes: those from 0x80 up count as name characters, so a UTF-8 name is taken whole
// without decoding it. The parameter is unsigned because isalpha is undefined for negative char
// values.
bool NameStart(unsigned char c) { return std::isalpha(c) != 0 || c == '_' || c >= 0x80; }
bool NameChar(unsigned char c) { return NameStart(c) || std::isdigit(c) != 0 || c == '-' || c == '.'; }

// Holds a view, so the text must outlive the lexer; each lexeme copies the characters it needs.
class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  // False when the text holds a character no token starts with, or an unclosed literal.
  bool run(std::vector<Lexeme>& out) {
    while (true) {
      skipBlanks();
      if (pos_ >= text_.size()) break;
      Lexeme lexeme;
      if (!next(out, lexeme)) return false;
      out.push_back(std::move(lexeme));
    }
    // The closing End lexeme lets Parser look at the current token without a bounds check. An
    // empty text yields just this one.
    out.push_back(Lexeme{});
    return true;
  }

 private:
  // strchr also finds the terminating NUL of its list, so without the last test a NUL byte in the
  // text would pass for a blank.
  void skipBlanks() {
    while (pos_ < text_.size() && std::strchr(" \t\r\n", text_[pos_]) != nullptr && text_[pos_] != 0) ++pos_;
  }

  // Whether a "*" or a name here is an operator: it is when a token precedes
  // that is none of @ :: ( [ , and no operator.
  static bool operatorFollows(const std::vector<Lexeme>& before) {
    // In "* * *" the first star has no token before it and is a name test, the second follows a
    // name test and multiplies, the third follows an operator and is a name test again.
    if (before.empty()) return false;
    const Token t = before.back().token;
    return t != Token::At && t != Token::ColonColon && t != Token::Open && t != Token::OpenBracket &&
           t != Token::Comma && t != Token::Operator;
  }

  // Takes the longest run of name characters, possibly none, and moves pos_ past it. Hyphens and
  // dots belong to the run, so "a-b" is one name while "a - b" is a subtraction.
  std::string name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && NameChar(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // Looks ahead without moving pos_, so "text ()" is recognised just as "text()" is. NUL means the
  // end of the text.
  char peekAfterBlanks() {
    std::size_t at = pos_;
    while (at < text_.size() && std::strchr(" \t\r\n", text_[at]) != nullptr && text_[at] != 0) ++at;
    return at < text_.size() ? text_[at] : '\0';
  }

  // Needs pos_ on a non-blank byte inside the text, which run() ensures. The last lexeme in before
  // settles whether a star or a name is an operator.
  bool next(const std::vector<Lexeme>& before, Lexeme& lexeme) {
    const char c = text_[pos_];
    // At the end of the text d is NUL, so a trailing "!" or ":" fails its two-character test
    // instead of reading past the end.
    const char d = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
    auto single = [&](Token token, std::size_t length) {
      lexeme = Lexeme{token, std::string(text_.substr(pos_, length))};
      pos_ += length;
      return true;
    };
    switch (c) {
      case '(': return single(Token::Open, 1);
      case ')': return single(Token::Close, 1);
      case '[': return single(Token::OpenBracket, 1);
      case ']': return single(Token::CloseBracket, 1);
      case '@': return single(Token::At, 1);
      case ',': return single(Token::Comma, 1);
      case '|': case '+': case '-': case '=': return single(Token::Operator, 1);
      case '!': return d == '=' ? single(Token::Operator, 2) : false;
      case '<': case '>': return single(Token::Operator, d == '=' ? 2 : 1);
      case '/': return single(Token::Operator, d == '/' ? 2 : 1);
      case ':': return d == ':' ? single(Token::ColonColon, 2) : false;
      case '*': return single(operatorFollows(before) ? Token::Operator : Token::NameTest, 1);
      // A literal runs to the next quote of the same kind and has no escapes, so "it's" may hold
      // the other kind. The lexeme's text leaves the quotes out.
      case '"': case '\'': {
        const std::size_t end = text_.find(c, pos_ + 1);
        if (end == std::string_view::npos) return false;
        lexeme = Lexeme{Token::Literal, std::string(text_.substr(pos_ + 1, end - pos_ - 1))};
        pos_ = end + 1;
        return true;
      }
      // The name is read here together with its "$", so it is not tested for being an operator or
      // a function: "$div" is a variable.
      case '$': {
        ++pos_;
        std::string variable = name();
        if (variable.empty()) return false;
        if (pos_ + 1 < text_.size() && text_[pos_] == ':' && text_[pos_ + 1] != ':') {
          ++pos_;
          variable += ':' + name();
        }
        lexeme = Lexeme{Token::Variable, variable};
        return true;
      }
      default: break;
    }
    // Numbers are tested before the lone dot, so ".5" is one number while "." and ".." become
    // steps.
    if (std::isdigit(static_cast<unsigned char>(c)) != 0 || (c == '.' && std::isdigit(static_cast<unsigned char>(d)) != 0)) {
      const std::size_t start = pos_;
      while (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) != 0 || text_[pos_] == '.')) ++pos_;
      lexeme = Lexeme{Token::Number, std::string(text_.substr(start, pos_ - start))};
      return true;
    }
    if (c == '.') return single(d == '.' ? Token::DotDot : Token::Dot, d == '.' ? 2 : 1);
    if (!NameStart(static_cast<unsigned char>(c))) return false;
    std::string text = name();
    // Where an operator is due, no other name can stand: "a div b" passes, "a b" fails here. This
    // also lets "div div div" be a name, an operator and a name.
    if (operatorFollows(before)) {
      if (text != "and" && text != "or" && text != "mod" && text != "div") return false;
      lexeme = Lexeme{Token::Operator, text};
      return true;
    }
    // prefix:name or prefix:*
    if (pos_ + 1 < text_.size() && text_[pos_] == ':' && text_[pos_ + 1] != ':') {
      ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '*') {
        ++pos_;
        text += ":*";
      } else {
        const std::string local = name();
        if (local.empty()) return false;
        text += ':' + local;
      }
    }
    // What follows a name decides its kind: "last(" is a function, "text(" a node type, "child::"
    // an axis, anything else a name test. A lone colon after a blank, as in "a :b", also takes the
    // axis branch, but the next call then refuses that colon.
    const char after = peekAfterBlanks();
    const bool nodeType = text == "node" || text == "text" || text == "comment" || text == "processing-instruction";
    if (after == '(') {
      lexeme = Lexeme{nodeType ? Token::NodeType : Token::FunctionName, text};
    } else if (after == ':' && pos_ + 1 < text_.size()) {
      lexeme = Lexeme{Token::AxisName, text};
    } else {
      lexeme = Lexeme{Token::NameTest, text};
    }
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// Matches the full name, case included; an unknown axis gives nullopt, which makes step() fail.
std::optional<Axis> AxisNamed(const std::string& name) {
  static const std::pair<const char*, Axis> axes[] = {
      {"child", Axis::Child},
      {"descendant", Axis::Descendant},
      {"descendant-or-self", Axis::DescendantOrSelf},
      {"parent", Axis::Parent},
      {"ancestor", Axis::Ancestor},
      {"ancestor-or-self", Axis::AncestorOrSelf},
      {"following-sibling", Axis::FollowingSibling},
      {"preceding-sibling", Axis::PrecedingSibling},
      {"following", Axis::Following},
      {"preceding", Axis::Preceding},
      {"attribute", Axis::Attribute},
      {"namespace", Axis::Namespace},
      {"self", Axis::Self},
  };
  for (const auto& [text, axis] : axes)
    if (name == text) return axis;
  return std::nullopt;
}

class Parser {
 public:
  // The list must end with End, as Lexer::run leaves it: peek() and take() index it unchecked.
  explicit Parser(std::vector<Lexeme> lexemes) : lexemes_(std::move(lexemes)) {}

  std::optional<Expr> whole() {
    std::optional<Expr> expr = expression();
    // Tokens left over after a full expression are an error, so "1 2" is refused although "1"
    // alone parses.
    if (!expr || peek().token != Token::End) return std::nullopt;
    return expr;
  }

 private:
  const Lexeme& peek() const { return lexemes_[pos_]; }
  bool isOperator(const char* text) const { return peek().token == Token::Operator && peek().text == text; }
  // Stays on the last lexeme once there, so pos_ remains a valid index however often a failing
  // rule takes.
  Lexeme take() { return lexemes_[pos_ < lexemes_.size() - 1 ? pos_++ : pos_]; }
  // Consumes the token only when it matches, which lets the argument loop in primary() use it to
  // ask for an optional comma.
  bool expect(Token token) {
    if (peek().token != token) return false;
    take();
    return true;
  }

  static Expr binary(std::string op, Expr left, Expr right) {
    Expr expr;
    expr.kind = Expr::Kind::Binary;
    expr.text = std::move(op);
    expr.operands.push_back(std::move(left));
    expr.operands.push_back(std::move(right));
    return expr;
  }

  // One level of left-associative binary operators.
  template <typename Next>
  std::optional<Expr> level(std::initializer_list<const char*> ops, Next next) {
    // Each further operator folds the tree so far into its left operand, so "8 - 3 - 2" becomes (8
    // - 3) - 2. Without an operator of this level the operand is returned as it is, so a lone name
    // gains no extra nodes on its way up.
    std::optional<Expr> left = (this->*next)();
    while (left) {
      const char* found = nullptr;
      for (const char* op : ops)
        if (isOperator(op)) found = op;
      if (found == nullptr) break;
      take();
      std::optional<Expr> right = (this->*next)();
      if (!right) return std::nullopt;
      left = binary(found, std::move(*left), std::move(*right));
    }
    return left;
  }

  // The levels run from loosest to tightest. In "2 + 3 * 4 = 14" equality() gets 2 + (3 * 4) from
  // the levels below it as its left side and 14 as its right.
  std::optional<Expr> expression() { return level({"or"}, &Parser::andExpr); }
  std::optional<Expr> andExpr() { return level({"and"}, &Parser::equality); }
  std::optional<Expr> equality() { return level({"=", "!="}, &Parser::relational); }
  std::optional<Expr> relational() { return level({"<", "<=", ">", ">="}, &Parser::additive); }
  std::optional<Expr> additive() { return level({"+", "-"}, &Parser::multiplicative); }
  std::optional<Expr> multiplicative() { return level({"*", "div", "mod"}, &Parser::unary); }

  // Calls itself, so "--1" is two nested Negate nodes. The minus covers a whole union: "-a|b"
  // negates a|b.
  std::optional<Expr> unary() {
    if (!isOperator("-")) return unionExpr();
    take();
    std::optional<Expr> operand = unary();
    if (!operand) return std::nullopt;
    Expr expr;
    expr.kind = Expr::Kind::Negate;
    expr.operands.push_back(std::move(*operand));
    return expr;
  }

  std::optional<Expr> unionExpr() { return level({"|"}, &Parser::pathExpr); }

  // FunctionName is left out on purpose of the grammar: "id('x')/b" must reach primary() first and
  // take its steps afterwards.
  bool startsStep() const {
    const Token t = peek().token;
    return t == Token::NameTest || t == Token::NodeType || t == Token::AxisName || t == Token::At ||
           t == Token::Dot || t == Token::DotDot;
  }

  std::optional<Expr> pathExpr() {
    Expr path;
    path.kind = Expr::Kind::Path;
    if (isOperator("/") || isOperator("//")) {
      path.absolute = true;
      if (take().text == "//") {
        // "//" is short for a descendant-or-self::node() step, so "//a" gives two steps. Unlike
        // "/", it cannot stand alone: relativeSteps() then finds no step and fails.
        path.steps.push_back(Step{Axis::DescendantOrSelf, NodeTest::Node, {}, {}});
      } else if (!startsStep()) {
        return path;  // the root alone
      }
      return relativeSteps(path) ? std::optional<Expr>(std::move(path)) : std::nullopt;
    }
    if (startsStep()) return relativeSteps(path) ? std::optional<Expr>(std::move(path)) : std::nullopt;
    std::optional<Expr> primaryExpr = primary();
    if (!primaryExpr) return std::nullopt;
    // A primary with nothing attached is returned unwrapped, so "5" is a Number node and not a
    // Path around one.
    if (peek().token != Token::OpenBracket && !isOperator("/") && !isOperator("//")) return primaryExpr;
    path.operands.push_back(std::move(*primaryExpr));
    // These predicates filter the starting expression, not a step: "(a)[1]/b" puts [1] in
    // path.predicates, while "a[1]/b" keeps it with the step for a.
    if (!predicates(path.predicates)) return std::nullopt;
    if (isOperator("/") || isOperator("//")) {
      if (take().text == "//") path.steps.push_back(Step{Axis::DescendantOrSelf, NodeTest::Node, {}, {}});
      if (!relativeSteps(path)) return std::nullopt;
    }
    return path;
  }

  // Needs at least one step, and one more after each slash, so "a/" fails. Steps are appended to
  // those the caller has already put in path.
  bool relativeSteps(Expr& path) {
    while (true) {
      std::optional<Step> next = step();
      if (!next) return false;
      path.steps.push_back(std::move(*next));
      if (isOperator("/")) {
        take();
      } else if (isOperator("//")) {
        take();
        path.steps.push_back(Step{Axis::DescendantOrSelf, NodeTest::Node, {}, {}});
      } else {
        return true;
      }
    }
  }

  std::optional<Step> step() {
    Step result;
    if (peek().token == Token::Dot) {
      take();
      // The short forms return before predicates are read, so in ".[1]" the bracket stays unread
      // and whole() refuses the text.
      return Step{Axis::Self, NodeTest::Node, {}, {}};
    }
    if (peek().token == Token::DotDot) {
      take();
      return Step{Axis::Parent, NodeTest::Node, {}, {}};
    }
    if (peek().token == Token::At) {
      take();
      result.axis = Axis::Attribute;
    } else if (peek().token == Token::AxisName) {
      const std::optional<Axis> axis = AxisNamed(take().text);
      if (!axis || !expect(Token::ColonColon)) return std::nullopt;
      result.axis = *axis;
    }
    const Lexeme test = take();
    if (test.token == Token::NameTest) {
      if (test.text == "*") {
        result.test = NodeTest::AnyName;
      } else if (test.text.size() > 2 && test.text.ends_with(":*")) {
        result.test = NodeTest::AnyInSpace;
        // The name keeps just the prefix: "svg:*" gives "svg".
        result.name = test.text.substr(0, test.text.size() - 2);
      } else {
        result.test = NodeTest::Name;
        result.name = test.text;
      }
    } else if (test.token == Token::NodeType) {
      result.test = test.text == "node"      ? NodeTest::Node
                    : test.text == "text"    ? NodeTest::Text
                    : test.text == "comment" ? NodeTest::Comment
                                             : NodeTest::Instruction;
      if (!expect(Token::Open)) return std::nullopt;
      // The target name is accepted but not stored, so the step stands for instructions of every
      // target.
      if (result.test == NodeTest::Instruction && peek().token == Token::Literal) take();
      if (!expect(Token::Close)) return std::nullopt;
    } else {
      return std::nullopt;
    }
    if (!predicates(result.predicates)) return std::nullopt;
    return result;
  }

  // Reads any number of bracketed expressions, including none, and keeps their order: "a[x][1]"
  // gives x, then 1.
  bool predicates(std::vector<Expr>& out) {
    while (peek().token == Token::OpenBracket) {
      take();
      std::optional<Expr> predicate = expression();
      if (!predicate || !expect(Token::CloseBracket)) return false;
      out.push_back(std::move(*predicate));
    }
    return true;
  }

  // Takes the token before judging it. Nothing is put back on failure, since a failure ends the
  // whole parse.
  std::optional<Expr> primary() {
    Expr expr;
    const Lexeme lexeme = take();
    switch (lexeme.token) {
      case Token::Variable:
        expr.kind = Expr::Kind::Variable;
        expr.text = lexeme.text;
        return expr;
      case Token::Literal:
        expr.kind = Expr::Kind::Literal;
        expr.text = lexeme.text;
        return expr;
      case Token::Number:
        expr.kind = Expr::Kind::Number;
        expr.text = lexeme.text;
        return expr;
      case Token::Open: {
        std::optional<Expr> inner = expression();
        if (!inner || !expect(Token::Close)) return std::nullopt;
        // Parentheses leave no node of their own; the grouping shows in the shape of the tree.
        return inner;
      }
      case Token::FunctionName: {
        expr.kind = Expr::Kind::Function;
        expr.text = lexeme.text;
        if (!expect(Token::Open)) return std::nullopt;
        // An empty list is allowed, but after a comma another argument must follow, so "f(1,)"
        // fails.
        if (peek().token != Token::Close) {
          while (true) {
            std::optional<Expr> argument = expression();
            if (!argument) return std::nullopt;
            expr.operands.push_back(std::move(*argument));
            if (!expect(Token::Comma)) break;
          }
        }
        if (!expect(Token::Close)) return std::nullopt;
        return expr;
      }
      default:
        return std::nullopt;
    }
  }

  std::vector<Lexeme> lexemes_;
  std::size_t pos_ = 0;
};

}  // namespace

std::optional<Expr> ParseExpression(std::string_view text) {
  std::vector<Lexeme> lexemes;
  if (!Lexer(text).run(lexemes)) return std::nullopt;
  return Parser(std::move(lexemes)).whole();
}

}  // namespace tessaly::xpath
