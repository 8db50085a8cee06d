#pragma once

// The tree a program text compiles into.  Names are already resolved:
// variables to local or global slots, calls to procedure slots, built-in
// functions or object methods.  Each node evaluates or executes itself.

#include "editors/script/Operators.h"
#include "editors/script/ScriptValue.h"

#include <memory>
#include <vector>

namespace script {

class Interpreter;
struct BinaryExpr;
struct IndexExpr;

struct Node {
    int line = 0;
    int column = 0;
};

struct Expr : Node {
    bool literal = false; // written as a literal or a constant
    bool paren = false;   // written inside parentheses (never passed ByRef)
    virtual ~Expr() = default;
    virtual ScriptValue eval(Interpreter& in) const = 0;
    // The variable a ByRef argument binds to; nullptr for anything else.
    virtual ScriptValue* ref(Interpreter&) const { return nullptr; }
    // Whether the node names a variable (a ByRef argument binds to it).
    virtual bool isVariable() const { return false; }
    // The node as an operator node (cheaper than a cast on hot paths).
    virtual const BinaryExpr* asBinary() const { return nullptr; }
    virtual const IndexExpr* asIndex() const { return nullptr; }
};
using ExprPtr = std::unique_ptr<Expr>;
using ExprList = std::vector<ExprPtr>;

struct LiteralExpr : Expr {
    ScriptValue value;
    ScriptValue eval(Interpreter&) const override { return value; }
};

struct LocalExpr : Expr {
    int index = 0;
    bool constant = false;
    ScriptValue eval(Interpreter& in) const override;
    ScriptValue* ref(Interpreter& in) const override;
    bool isVariable() const override { return !constant; }
};

struct GlobalExpr : Expr {
    ScriptValue* slot = nullptr;
    bool constant = false;
    ScriptValue eval(Interpreter&) const override { return *slot; }
    ScriptValue* ref(Interpreter&) const override { return slot; }
    bool isVariable() const override { return !constant; }
};

// A name that Option Explicit does not allow.
struct UndefinedExpr : Expr {
    QString name;
    ScriptValue eval(Interpreter&) const override;
    ScriptValue* ref(Interpreter& in) const override;
};

struct UnaryExpr : Expr {
    char op = '-'; // '-', '+' or '!' (Not)
    ExprPtr operand;
    ScriptValue eval(Interpreter& in) const override;
};

// A chain of operators written one after another (1 + 2 + 3 ...) leans to
// the left: its left operand is the chain so far.  Such a chain is evaluated
// and destroyed in a loop, so that its length never costs stack.
struct BinaryExpr : Expr {
    BinOp op = BinOp::Add;
    // "x + 0" where a text x that does not read as a number passes unchanged.
    bool zeroKeepsText = false;
    ExprPtr left;
    ExprPtr right;
    ~BinaryExpr() override;
    ScriptValue eval(Interpreter& in) const override;
    const BinaryExpr* asBinary() const override { return this; }
    // This node's operator applied to its evaluated operands.
    ScriptValue apply(const ScriptValue& a, const ScriptValue& b) const;
    // Joins b to the text a chain has built so far, in place, where the
    // operator joins texts (&, or + of two texts): a long chain of texts
    // then costs its length, not its length squared.  False where it does not.
    bool appendTo(ScriptValue& text, const ScriptValue& b) const
    {
        return text.isString() && (op == BinOp::Concat || (op == BinOp::Add && b.isString())) && appendText(text, b);
    }
    bool appendText(ScriptValue& text, const ScriptValue& b) const;
};

// An element of an array variable: a(i), m(i, j).
struct IndexExpr : Expr {
    static constexpr size_t MaxDimensions = 16;
    // The subscripts of one use, evaluated once.
    struct Subscripts {
        int32_t index[MaxDimensions];
        size_t count = 0;
    };
    ExprPtr variable; // LocalExpr or GlobalExpr
    ExprList indexes;
    ScriptValue eval(Interpreter& in) const override;
    const IndexExpr* asIndex() const override { return this; }
    // The element for writing (the array detached from any copy first).
    ScriptValue& element(Interpreter& in) const;
    // The same in two steps, for a ByRef argument that is written back
    // after the call: the subscripts now, the element (for reading or
    // writing) later.
    Subscripts subscripts(Interpreter& in) const;
    const ScriptValue& elementAt(Interpreter& in, const Subscripts& at) const;
    ScriptValue& elementForWriting(Interpreter& in, const Subscripts& at) const;
};

// Subscripts applied to a value that is not a variable: Split(t)(2),
// q(0)(0), (F)(3).
struct ApplyExpr : Expr {
    ExprPtr target;
    ExprList indexes;
    // The procedure slot where a procedure is named alone in brackets:
    // (F)(x) calls F with x when F takes parameters, else indexes F's result.
    int procedureSlot = -1;
    ScriptValue eval(Interpreter& in) const override;
};

struct Procedure;

struct ProcCallExpr : Expr {
    int slot = 0;
    QString name;
    ExprList args;
    bool bare = false; // the name written alone, without brackets of its own
    ScriptValue eval(Interpreter& in) const override;
};

struct BuiltinExpr : Expr {
    int id = 0;
    ExprList args;
    ScriptValue eval(Interpreter& in) const override;
};

// A method or property of an object value: Output.Show x, Err.Number.
struct MemberExpr : Expr {
    ExprPtr object;
    QString member;
    ExprList args;
    ScriptValue eval(Interpreter& in) const override;
};

// A call of a name not known when compiled: a procedure added later, or an error.
struct LateCallExpr : Expr {
    QString name;    // lower case
    QString spelled; // as written
    ExprList args;
    ScriptValue eval(Interpreter& in) const override;
};

enum class Flow : uint8_t { Normal, ExitFor, ExitDo, ExitProc };

struct Stmt : Node {
    virtual ~Stmt() = default;
    virtual Flow exec(Interpreter& in) const = 0;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct AssignStmt : Stmt {
    ExprPtr target; // LocalExpr, GlobalExpr or IndexExpr
    ExprPtr value;
    bool isSet = false;
    Flow exec(Interpreter& in) const override;

private:
    // s = s & a & b: joins the pieces onto the variable's own text in place,
    // so that a text grown a piece at a time costs its length, not its
    // square.  False (and nothing evaluated) where the statement is not of
    // that form.
    bool appendInPlace(Interpreter& in) const;
};

struct CallStmt : Stmt {
    ExprPtr call;
    Flow exec(Interpreter& in) const override;
};

struct IfStmt : Stmt {
    std::vector<std::pair<ExprPtr, Block>> branches;
    Block otherwise;
    Flow exec(Interpreter& in) const override;
};

struct ForStmt : Stmt {
    ExprPtr variable;
    ExprPtr start;
    ExprPtr end;
    ExprPtr step; // may be null (1)
    Block body;
    Flow exec(Interpreter& in) const override;
};

struct ForEachStmt : Stmt {
    ExprPtr variable;
    ExprPtr collection;
    Block body;
    Flow exec(Interpreter& in) const override;
};

struct DoStmt : Stmt {
    enum Where : uint8_t { None, Before, After };
    Where where = None;
    bool until = false;
    ExprPtr condition;
    Block body;
    Flow exec(Interpreter& in) const override;
};

struct CaseTest {
    enum Kind : uint8_t { Value, Range, Is };
    Kind kind = Value;
    BinOp op = BinOp::Eq;
    ExprPtr first;
    ExprPtr second;
};

struct CaseClause {
    std::vector<CaseTest> tests;
    Block body;
};

struct SelectStmt : Stmt {
    ExprPtr subject;
    std::vector<CaseClause> cases;
    bool hasElse = false;
    Block otherwise;
    Flow exec(Interpreter& in) const override;
};

struct DimItem {
    ExprPtr variable;
    ExprList bounds;
    bool isArray = false;
    bool global = false;     // the variable is a global one
    bool fixedLocal = false; // ReDim of a local that its procedure dimensions with a size
};

struct DimStmt : Stmt {
    std::vector<DimItem> items;
    bool redim = false;
    bool preserve = false;
    Flow exec(Interpreter& in) const override;
};

struct EraseStmt : Stmt {
    ExprPtr variable;
    bool fixedLocal = false; // a local that its procedure dimensions with a size
    Flow exec(Interpreter& in) const override;
};

struct ExitStmt : Stmt {
    Flow flow = Flow::ExitProc;
    Flow exec(Interpreter&) const override { return flow; }
};

struct OnErrorStmt : Stmt {
    bool resumeNext = false;
    Flow exec(Interpreter& in) const override;
};

struct Procedure {
    QString name;
    bool isFunction = false;
    int paramCount = 0;
    std::vector<bool> byRef; // per parameter
    int localCount = 0;      // parameters first, then the result (functions), then the rest
    int resultSlot = -1;
    Block body;
    int line = 0;
};

} // namespace script
