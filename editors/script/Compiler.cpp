// Compiling a text: the entry points and the statements (blocks, If, For,
// Do, While, Select Case, Call, assignments, Exit, On Error).

#include "editors/script/CompilerParser.h"

namespace script {

namespace detail {

// Parses a tokenized text into statement trees by recursive descent. program() runs prescan()
// first, so names declared further down are already known, and then block() loops over
// statement(), which picks a parser by the leading word; those parsers call block() again for
// their bodies. They share the cursor pos and leave it on the first token they did not use, so the
// caller decides whether that token is allowed. Procedures are gathered in a separate list instead
// of the tree. Errors travel as exceptions to compileProgram() and compileExpression(), which call
// rollback() and throw on.
std::unique_ptr<CompiledText> Compiler::program()
{
    auto unit = std::make_unique<CompiledText>();
    prescan();
    unit->topLevel = block({}, true);
    // block() also returns before an End Sub that follows a statement on its line, so r = 1 End
    // Sub outside a procedure leaves tokens over and fails here.
    if (peek().type != Tok::End)
        fail(err::ExpectedStatement);
    unit->procedures = std::move(procedures);
    return unit;
}

ExprPtr Compiler::expression()
{
    skipNewlines();
    if (peek().type == Tok::End) {
        auto empty = std::make_unique<LiteralExpr>();
        return empty;
    }
    ExprPtr e = expr();
    skipNewlines();
    if (peek().type != Tok::End)
        fail(err::ExpectedEndOfStatement);
    return e;
}

// Removes what a failed compile added to the global scope.
void Compiler::rollback()
{
    for (const QString& name : addedGlobals)
        in.globalNames.remove(name);
    // globalsBefore was taken when the compiler was constructed. This relies on new slots being
    // appended at the back: with 10 slots before and 13 now, the last three go. The names removed
    // above hold pointers to such slots, so both must go together.
    while (in.globals.size() > globalsBefore)
        in.globals.pop_back();
}

// Parses statements until one starts with an ender keyword (or the text ends).
Block Compiler::block(std::initializer_list<Kw> enders, bool topLevel)
{
    // Counts this block as one nesting level until it returns; level 121 fails with OutOfStack
    // instead of recursing further.
    Nest nest(*this);
    Block statements;
    while (true) {
        skipNewlines();
        const Token& t = peek();
        if (t.type == Tok::End)
            return statements;
        if (t.type == Tok::Name && std::find(enders.begin(), enders.end(), t.kw) != enders.end())
            return statements;
        // End closes a nested block whatever word follows it, which is why callers do not list it;
        // closeBlock() then checks that word. At top level End reaches statement() and is rejected
        // there.
        if (t.kw == Kw::End && !topLevel)
            return statements;
        // A null result means the statement was handled while compiling, as with a procedure, Stop
        // or Option Explicit, and leaves nothing to run.
        if (StmtPtr s = statement(topLevel))
            statements.push_back(std::move(s));
        if (closesProcedure())
            return statements; // Sub S() r = 1 End Sub
        endOfStatement();
    }
}

StmtPtr Compiler::statement(bool topLevel)
{
    const Token& t = peek();
    if (t.type != Tok::Name)
        fail(err::ExpectedStatement);
    switch (t.kw) {
    case Kw::None: return nameStatement();
    // dim() takes its position from the token before pos, so the keyword is stepped over here,
    // while constant() and procedure() read their own.
    case Kw::Dim: ++pos; return dim(false, false);
    case Kw::Public:
    case Kw::Private:
        ++pos;
        if (isKw(Kw::Sub) || isKw(Kw::Function))
            return procedure();
        if (isKw(Kw::Const))
            return constant();
        if (!topLevel || scope)
            fail(err::ExpectedStatement, &t);
        return dim(false, false);
    case Kw::ReDim: {
        ++pos;
        const bool preserve = isWord("preserve");
        if (preserve)
            ++pos;
        return dim(true, preserve);
    }
    case Kw::Const: return constant();
    case Kw::If: return ifStatement();
    case Kw::For: return forStatement();
    case Kw::Do: return doStatement();
    case Kw::While: return whileStatement();
    case Kw::Select: return selectStatement();
    case Kw::Sub:
    case Kw::Function: return procedure();
    case Kw::Call: return callStatement();
    case Kw::Exit: return exitStatement();
    case Kw::Set:
    case Kw::Let: {
        ++pos;
        const bool isSet = t.kw == Kw::Set;
        if (peek().type != Tok::Name || peek().kw != Kw::None)
            fail(err::ExpectedIdentifier);
        StmtPtr s = nameStatement();
        auto* assign = dynamic_cast<AssignStmt*>(s.get());
        if (!assign)
            fail(err::ExpectedEquals);
        assign->isSet = isSet;
        assign->line = t.line;
        assign->column = t.column;
        return s;
    }
    case Kw::Erase: {
        ++pos;
        auto erase = node<EraseStmt>(t);
        const Token& name = identifier();
        erase->variable = variable(name, true);
        erase->fixedLocal = scope && scope->fixedArrays.contains(name.text);
        return erase;
    }
    default:
        break;
    }
    fail(err::ExpectedStatement);
}

// Tries the readings of a leading name in order: On Error, Stop, Option Explicit, assignment,
// member call, parentheses, and last a call with bare arguments. The first three are not keywords,
// so the token after them decides and on = 1 is still an assignment.
StmtPtr Compiler::nameStatement()
{
    const Token& t = peek();
    if (t.text == u"on" && isWord("error", 1))
        return onError();
    if (t.text == u"stop" && (peek(1).type == Tok::Newline || peek(1).type == Tok::Colon || peek(1).type == Tok::End)) {
        ++pos; // a breakpoint for a debugger: nothing here
        return nullptr;
    }
    if (t.text == u"option" && isWord("explicit", 1)) {
        pos += 2;
        optionExplicit = true;
        return nullptr;
    }
    ++pos;
    if (isOp("=")) {
        ++pos;
        auto assign = node<AssignStmt>(t);
        assign->target = assignTarget(t, {});
        assign->value = expr();
        return assign;
    }
    if (isOp(".") && !peek().spaceBefore) {
        ExprPtr target = members(nameUse(t, {}, false, false));
        auto* member = dynamic_cast<MemberExpr*>(target.get());
        // In obj.Save a, b the arguments follow without parentheses, so they are attached to the
        // last member. If it already has some, further tokens stay unread for the caller to
        // reject.
        if (member && member->args.empty() && !atStatementEnd())
            member->args = statementArgs();
        auto call = node<CallStmt>(t);
        call->call = std::move(target);
        return call;
    }
    if (isOp("(")) {
        // What the parentheses mean shows only after them: a(1) = 2 assigns, S(1) calls, and in S
        // (1) + 2, 3 they are just part of the first argument. In that last case the cursor goes
        // back and the arguments are parsed again.
        const size_t save = pos;
        ExprList args = parenArgs();
        if (isOp("=")) {
            ++pos;
            auto assign = node<AssignStmt>(t);
            assign->target = assignTarget(t, std::move(args));
            assign->value = expr();
            return assign;
        }
        if (atStatementEnd()) {
            // S(1, 2) is refused because a call without Call takes its list bare; a single
            // argument passes, with its parentheses recorded as part of the expression.
            if (args.size() > 1)
                fail(err::ParenthesesInSubCall, &t);
            for (ExprPtr& a : args)
                a->paren = true;
            return callOf(t, std::move(args), true);
        }
        pos = save;
    }
    return callOf(t, atStatementEnd() ? ExprList{} : statementArgs(), false);
}

ExprList Compiler::statementArgs()
{
    ExprList args;
    while (true) {
        args.push_back(expr());
        if (!isOp(","))
            return args;
        ++pos;
    }
}

StmtPtr Compiler::callOf(const Token& t, ExprList args, bool hasParens)
{
    auto call = node<CallStmt>(t);
    call->call = nameUse(t, std::move(args), hasParens, true);
    return call;
}

ExprPtr Compiler::assignTarget(const Token& t, ExprList indexes)
{
    // Inside function f, f = 1 writes the result slot. With indexes, f(1) = 2 is treated as an
    // array element instead.
    if (scope && scope->procedure->isFunction && t.text == scope->name && indexes.empty()) {
        auto result = node<LocalExpr>(t);
        result->index = scope->procedure->resultSlot;
        return result;
    }
    ExprPtr var = variable(t, true);
    if (indexes.empty())
        return var;
    auto element = node<IndexExpr>(t);
    element->variable = std::move(var);
    element->indexes = std::move(indexes);
    return element;
}

StmtPtr Compiler::callStatement()
{
    const Token& callToken = next();
    const Token& t = peek();
    if (isOp("(")) { // Call (F)(x): the value is worked out and dropped
        auto call = node<CallStmt>(callToken);
        call->call = primary();
        return call;
    }
    if (t.type != Tok::Name || t.kw != Kw::None)
        fail(err::ExpectedIdentifier);
    ++pos;
    ExprPtr target;
    if (isOp(".") && !peek().spaceBefore) {
        target = members(nameUse(t, {}, false, false));
    } else {
        ExprList args;
        const bool hasParens = isOp("(");
        if (hasParens)
            args = parenArgs();
        target = nameUse(t, std::move(args), hasParens, true);
    }
    auto call = node<CallStmt>(callToken);
    call->call = std::move(target);
    return call;
}

StmtPtr Compiler::ifStatement()
{
    const Token& start = next();
    auto s = node<IfStmt>(start);
    ExprPtr condition = expr();
    expectKw(Kw::Then, err::ExpectedThen);
    if (peek().type != Tok::Newline && peek().type != Tok::End) {
        // One-line form: If c Then a : b Else c : d, where either part may
        // be empty (If c Then :) and End If may close the line.
        Block then = lineStatements();
        s->branches.emplace_back(std::move(condition), std::move(then));
        if (isKw(Kw::Else)) {
            ++pos;
            s->otherwise = lineStatements();
        }
        // Both words are tested before either is used, so that End Sub after a one-line If is left
        // for the enclosing procedure.
        if (isKw(Kw::End) && isKw(Kw::If, 1))
            pos += 2;
        return s;
    }
    Block body = block({Kw::ElseIf, Kw::Else});
    s->branches.emplace_back(std::move(condition), std::move(body));
    while (isKw(Kw::ElseIf)) {
        ++pos;
        ExprPtr c = expr();
        expectKw(Kw::Then, err::ExpectedThen);
        Block b = block({Kw::ElseIf, Kw::Else});
        s->branches.emplace_back(std::move(c), std::move(b));
    }
    if (isKw(Kw::Else)) {
        ++pos;
        // Only End or the end of the text stops this block, so a second Else or an ElseIf after
        // Else is rejected by statement().
        s->otherwise = block({});
    }
    closeBlock(Kw::If);
    return s;
}

Block Compiler::lineStatements()
{
    Nest nest(*this);
    Block statements;
    while (true) {
        while (peek().type == Tok::Colon)
            ++pos;
        // Stops without using Else, which gives it to the innermost If: in If a Then If b Then c
        // Else d, the inner statement takes Else d.
        if (peek().type == Tok::Newline || peek().type == Tok::End || isKw(Kw::Else)
            || (isKw(Kw::End) && isKw(Kw::If, 1)))
            return statements;
        if (StmtPtr st = statement(false))
            statements.push_back(std::move(st));
        if (peek().type != Tok::Colon)
            return statements;
    }
}

// "End If", "End Select", "End Sub", "End Function".
void Compiler::closeBlock(Kw kind)
{
    if (!isKw(Kw::End))
        fail(err::ExpectedEnd);
    ++pos;
    if (!isKw(kind)) {
        // fail() does not return, so no case runs into the next. The error points at the word
        // after End: closing an If with End Sub reports ExpectedIf at Sub.
        switch (kind) {
        case Kw::If: fail(err::ExpectedIf);
        case Kw::Select: fail(err::ExpectedSelect);
        case Kw::Sub: fail(err::ExpectedSub);
        default: fail(err::ExpectedFunction);
        }
    }
    ++pos;
}

StmtPtr Compiler::forStatement()
{
    const Token& start = next();
    // Bound before the body is parsed and separate for each procedure, so a Sub defined inside a
    // top-level For starts at zero and its own Exit For is not covered by that loop.
    int& depth = scope ? scope->forDepth : topForDepth;
    if (isWord("each")) {
        ++pos;
        auto s = node<ForEachStmt>(start);
        s->variable = variable(identifier(), true);
        if (!isWord("in") && !(peek().type == Tok::Name && peek().text == u"in"))
            fail(err::ExpectedIn);
        ++pos;
        s->collection = expr();
        ++depth;
        s->body = block({Kw::Next});
        --depth;
        closeNext();
        return s;
    }
    auto s = node<ForStmt>(start);
    const Token& name = identifier();
    s->variable = variable(name, true);
    if (!s->variable->isVariable())
        fail(err::InvalidForVariable, &name);
    expectOp("=", err::ExpectedEquals);
    s->start = expr();
    if (!isWord("to"))
        fail(err::ExpectedTo);
    ++pos;
    s->end = expr();
    if (isWord("step")) {
        ++pos;
        s->step = expr();
    }
    ++depth;
    s->body = block({Kw::Next});
    --depth;
    closeNext();
    return s;
}

void Compiler::closeNext()
{
    if (!isKw(Kw::Next))
        fail(err::ExpectedNext);
    ++pos;
    if (peek().type == Tok::Name && peek().kw == Kw::None)
        ++pos; // Next i
}

StmtPtr Compiler::doStatement()
{
    const Token& start = next();
    auto s = node<DoStmt>(start);
    if (isKw(Kw::While) || isKw(Kw::Until)) {
        s->until = next().kw == Kw::Until;
        s->where = DoStmt::Before;
        s->condition = expr();
    } else if (!atStatementEnd()) {
        fail(err::ExpectedWhileUntilEnd);
    }
    int& depth = scope ? scope->doDepth : topDoDepth;
    ++depth;
    s->body = block({Kw::Loop});
    --depth;
    expectKw(Kw::Loop, err::ExpectedLoop);
    if (isKw(Kw::While) || isKw(Kw::Until)) {
        if (s->where == DoStmt::Before)
            fail(err::ExpectedEndOfStatement);
        s->until = next().kw == Kw::Until;
        s->where = DoStmt::After;
        s->condition = expr();
    }
    return s;
}

// Builds the same node as Do While, but leaves doDepth alone, so Exit Do in a While body is
// accepted only when a Do loop of the same procedure, or of the top level, surrounds it.
StmtPtr Compiler::whileStatement()
{
    const Token& start = next();
    auto s = node<DoStmt>(start);
    s->where = DoStmt::Before;
    s->condition = expr();
    s->body = block({Kw::Wend});
    expectKw(Kw::Wend, err::ExpectedWend);
    return s;
}

StmtPtr Compiler::selectStatement()
{
    const Token& start = next();
    expectKw(Kw::Case, err::ExpectedCase);
    auto s = node<SelectStmt>(start);
    s->subject = expr();
    endOfStatement();
    skipNewlines();
    while (isKw(Kw::Case)) {
        ++pos;
        if (isKw(Kw::Else)) {
            ++pos;
            s->hasElse = true;
            // Case Else has to come last: the loop ends after it, so a further Case stops this
            // block and then fails in closeBlock().
            s->otherwise = block({Kw::Case});
            break;
        }
        CaseClause clause;
        // Builds one test per comma-separated item: Case 1, 5 To 9, Is > 20 gives a plain value, a
        // Range from 5 to 9 and an Is test with Gt.
        while (true) {
            CaseTest test;
            if (isKw(Kw::Is)) {
                ++pos;
                test.kind = CaseTest::Is;
                if (isOp("=")) test.op = BinOp::Eq;
                else if (isOp("<>")) test.op = BinOp::Ne;
                else if (isOp("<")) test.op = BinOp::Lt;
                else if (isOp(">")) test.op = BinOp::Gt;
                else if (isOp("<=")) test.op = BinOp::Le;
                else if (isOp(">=")) test.op = BinOp::Ge;
                else fail(err::Syntax);
                ++pos;
                // Parses at the level below comparisons, since the comparison operator was already
                // read after Is.
                test.first = concatExpr();
            } else {
                test.first = expr();
                if (isWord("to")) {
                    ++pos;
                    test.kind = CaseTest::Range;
                    test.second = expr();
                }
            }
            clause.tests.push_back(std::move(test));
            if (!isOp(","))
                break;
            ++pos;
        }
        clause.body = block({Kw::Case});
        s->cases.push_back(std::move(clause));
    }
    closeBlock(Kw::Select);
    return s;
}

StmtPtr Compiler::exitStatement()
{
    const Token& start = next();
    auto s = node<ExitStmt>(start);
    if (isKw(Kw::Do)) {
        if ((scope ? scope->doDepth : topDoDepth) == 0)
            fail(err::InvalidExit, &start);
        s->flow = Flow::ExitDo;
    } else if (isKw(Kw::For)) {
        if ((scope ? scope->forDepth : topForDepth) == 0)
            fail(err::InvalidExit, &start);
        s->flow = Flow::ExitFor;
    } else if (isKw(Kw::Sub) || isKw(Kw::Function)) {
        if (!scope || scope->procedure->isFunction != isKw(Kw::Function))
            fail(err::InvalidExit, &start);
        s->flow = Flow::ExitProc;
    } else {
        fail(err::Syntax);
    }
    ++pos;
    return s;
}

StmtPtr Compiler::onError()
{
    const Token& start = next(); // on
    if (!isWord("error"))
        fail(err::Syntax);
    ++pos;
    auto s = node<OnErrorStmt>(start);
    // Two forms are accepted: Resume Next and GoTo 0, the latter leaving resumeNext at its initial
    // value. GoTo with another number is a syntax error.
    if (isWord("resume") && isKw(Kw::Next, 1)) {
        pos += 2;
        s->resumeNext = true;
    } else if (isWord("goto") && peek(1).type == Tok::Number && peek(1).number == 0) {
        pos += 2;
    } else {
        fail(err::Syntax);
    }
    return s;
}

} // namespace detail

std::unique_ptr<CompiledText> compileProgram(Interpreter& in, const QString& text, bool zeroKeepsTexts)
{
    // Declared outside the try so the handler can reach it. It is still null when the constructor
    // itself throws, for instance from tokenize(), and then no globals were added.
    std::unique_ptr<detail::Compiler> compiler;
    try {
        compiler = std::make_unique<detail::Compiler>(in, text);
        compiler->zeroKeepsTexts = zeroKeepsTexts;
        return compiler->program();
    } catch (...) {
        if (compiler)
            compiler->rollback();
        throw;
    }
}

// An expression can also create global variables through the names it uses, so a failure is rolled
// back here too. After a success they stay.
ExprPtr compileExpression(Interpreter& in, const QString& text, NameRule names)
{
    std::unique_ptr<detail::Compiler> compiler;
    try {
        compiler = std::make_unique<detail::Compiler>(in, text);
        if (names == NameRule::KnownNamesOnly)
            compiler->requireKnownNames();
        return compiler->expression();
    } catch (...) {
        if (compiler)
            compiler->rollback();
        throw;
    }
}

} // namespace script
