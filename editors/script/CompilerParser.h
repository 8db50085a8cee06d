#pragma once

// The parser behind compileProgram and compileExpression: one object per
// compiled text.  Its work is spread over Compiler.cpp (entry points and
// statements), ExpressionParser.cpp (names and expressions) and
// DeclarationParser.cpp (the first pass, Dim, Const, Sub and Function).

#include "editors/script/Compiler.h"
#include "editors/script/Errors.h"
#include "editors/script/Interpreter.h"
#include "editors/script/Lexer.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace script::detail {

constexpr int MaxNesting = 120; // nested expressions and blocks

// What a name stands for where it is used.
enum class NameKind { Local, Global, Procedure, Constant, Builtin, ObjectMember, Unknown };

struct ProcScope {
    Procedure* procedure = nullptr;
    QString name; // lower case
    QHash<QString, int> locals;
    QSet<QString> constants;
    QSet<QString> declared; // parameters and names declared so far
    QSet<QString> fixedArrays; // locals dimensioned with a size (Dim a(3))
    int doDepth = 0;
    int forDepth = 0;
};

class Compiler {
public:
    Compiler(Interpreter& in, const QString& text) : in(in), tokens(tokenize(text)) {}

    std::unique_ptr<CompiledText> program();
    ExprPtr expression();
    // Removes what a failed compile added to the global scope.
    void rollback();
    // Sums with a written zero, "x + 0", pass a text x that does not read as
    // a number unchanged.
    bool zeroKeepsTexts = false;
    // Names the engine does not know are errors when evaluated, not new
    // variables (set by Option Explicit, or by the caller of an expression).
    void requireKnownNames() { optionExplicit = true; }

private:
    Interpreter& in;
    std::vector<Token> tokens;
    size_t pos = 0;
    int nesting = 0;
    ProcScope* scope = nullptr;
    bool optionExplicit = false;
    QSet<QString> textProcedures;             // procedures this text defines
    // Names each procedure declares, per definition in the text (a later
    // definition of the same name replaces an earlier one).
    QHash<QString, QList<QSet<QString>>> procLocals;
    QHash<QString, int> procedureOccurrence; // definitions of each name compiled so far
    QSet<QString> textGlobals;                // names this text declares at top level
    std::vector<std::pair<int, std::shared_ptr<Procedure>>> procedures;
    QStringList addedGlobals;
    size_t globalsBefore = in.globals.size();
    int topDoDepth = 0;
    int topForDepth = 0;

    // --- tokens

    const Token& peek(size_t ahead = 0) const
    {
        const size_t i = std::min(pos + ahead, tokens.size() - 1);
        return tokens[i];
    }
    const Token& next() { return tokens[std::min(pos++, tokens.size() - 1)]; }
    bool isOp(const char* op, size_t ahead = 0) const
    {
        const Token& t = peek(ahead);
        return t.type == Tok::Op && t.text == QLatin1String(op);
    }
    bool isKw(Kw kw, size_t ahead = 0) const { return peek(ahead).type == Tok::Name && peek(ahead).kw == kw; }
    bool isWord(const char* word, size_t ahead = 0) const
    {
        const Token& t = peek(ahead);
        return t.type == Tok::Name && t.kw == Kw::None && t.text == QLatin1String(word);
    }
    bool atStatementEnd() const
    {
        const Tok t = peek().type;
        return t == Tok::Newline || t == Tok::Colon || t == Tok::End;
    }
    [[noreturn]] void fail(int number, const Token* at = nullptr)
    {
        const Token& t = at ? *at : peek();
        ScriptException e{number, errorDescription(number)};
        e.line = t.line;
        e.column = t.column;
        throw e;
    }
    [[noreturn]] void failWith(int number, const QString& description, const Token& at)
    {
        ScriptException e{number, description};
        e.line = at.line;
        e.column = at.column;
        throw e;
    }
    void expectOp(const char* op, int error)
    {
        if (!isOp(op))
            fail(error);
        ++pos;
    }
    void expectKw(Kw kw, int error)
    {
        if (!isKw(kw))
            fail(error);
        ++pos;
    }
    const Token& identifier()
    {
        if (peek().type != Tok::Name || peek().kw != Kw::None)
            fail(err::ExpectedIdentifier);
        return next();
    }
    void skipNewlines()
    {
        while (peek().type == Tok::Newline || peek().type == Tok::Colon)
            ++pos;
    }
    void endOfStatement()
    {
        if (!atStatementEnd())
            fail(err::ExpectedEndOfStatement);
    }
    // "End Sub" or "End Function" next, also right after a statement on its line.
    bool closesProcedure() const { return isKw(Kw::End) && (isKw(Kw::Sub, 1) || isKw(Kw::Function, 1)); }

    struct Nest {
        Compiler& c;
        explicit Nest(Compiler& compiler) : c(compiler)
        {
            if (++c.nesting > MaxNesting || !stackHasRoom(nullptr))
                c.fail(err::OutOfStack);
        }
        ~Nest() { --c.nesting; }
    };

    template <typename T>
    std::unique_ptr<T> node(const Token& at)
    {
        auto n = std::make_unique<T>();
        n->line = at.line;
        n->column = at.column;
        return n;
    }

    // --- the first pass and declarations (DeclarationParser.cpp)

    void prescan();
    // Collects "name" tokens that follow the keyword or a comma at bracket depth 0.
    void declaredNames(size_t i, QSet<QString>& into);
    StmtPtr dim(bool redim, bool preserve);
    // Makes a declared name a local of the procedure being compiled.
    void declare(const Token& name);
    StmtPtr constant();
    StmtPtr procedure();

    // --- names and expressions (ExpressionParser.cpp)

    NameKind lookup(const QString& name, int& localIndex, GlobalName& global) const;
    int newLocal(const QString& name);
    // A variable for reading or writing; unknown names become new variables.
    ExprPtr variable(const Token& t, bool forWriting);
    // A name used with or without arguments: a variable, an array element,
    // a call of a procedure, built-in function or object method.
    ExprPtr nameUse(const Token& t, ExprList args, bool hasParens, bool statement);
    ExprPtr binary(BinOp op, ExprPtr left, ExprPtr right, const Token& at);
    ExprPtr expr();
    ExprPtr impExpr();
    ExprPtr eqvExpr();
    ExprPtr xorExpr();
    ExprPtr orExpr();
    ExprPtr andExpr();
    ExprPtr notExpr();
    ExprPtr compareExpr();
    ExprPtr concatExpr();
    ExprPtr addExpr();
    ExprPtr modExpr();
    ExprPtr intDivExpr();
    ExprPtr mulExpr();
    // "^" joins signed operands: -2 ^ 2 is 4, 2 ^ -1 is 0.5.
    ExprPtr powerExpr();
    ExprPtr signedOperand();
    ExprPtr signed_(const Token& t, ExprPtr operand);
    ExprList parenArgs();
    ExprPtr members(ExprPtr object);
    ExprPtr primary();

    // --- statements (Compiler.cpp)

    // Parses statements until one starts with an ender keyword (or the text ends).
    Block block(std::initializer_list<Kw> enders, bool topLevel = false);
    StmtPtr statement(bool topLevel);
    StmtPtr nameStatement();
    ExprList statementArgs();
    StmtPtr callOf(const Token& t, ExprList args, bool hasParens);
    ExprPtr assignTarget(const Token& t, ExprList indexes);
    StmtPtr callStatement();
    StmtPtr ifStatement();
    Block lineStatements();
    // "End If", "End Select", "End Sub", "End Function".
    void closeBlock(Kw kind);
    StmtPtr forStatement();
    void closeNext();
    StmtPtr doStatement();
    StmtPtr whileStatement();
    StmtPtr selectStatement();
    StmtPtr exitStatement();
    StmtPtr onError();
};

} // namespace script::detail
