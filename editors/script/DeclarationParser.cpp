// The first pass over a text (names it declares anywhere) and the
// declaring statements: Dim, ReDim, Const, Sub and Function.

#include "editors/script/CompilerParser.h"

namespace script::detail {

// Finds the names a text declares before its statements are parsed, then parses the declaring
// statements themselves. prescan() walks the tokens without building trees and sorts names into
// script globals and one set per procedure definition; procedure() later takes the set for its
// definition and creates those locals up front, so a Dim near the end already covers uses above
// it. Inside a procedure dim() and constant() pass names through declare(), which catches repeats;
// at top level they use the interpreter's globals. Names new to the interpreter are noted in
// addedGlobals so rollback() can remove them.
void Compiler::prescan()
{
    QString procedure;
    bool statementStart = true;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.type == Tok::Newline || t.type == Tok::Colon) {
            statementStart = true;
            continue;
        }
        // "End Sub" may follow a statement on its line.
        if (t.kw == Kw::End && i + 1 < tokens.size() && (tokens[i + 1].kw == Kw::Sub || tokens[i + 1].kw == Kw::Function)) {
            procedure.clear();
            ++i;
            statementStart = false;
            continue;
        }
        if (!statementStart)
            continue;
        statementStart = false;
        size_t j = i;
        if (tokens[j].kw == Kw::Public || tokens[j].kw == Kw::Private)
            ++j;
        const Token& head = tokens[std::min(j, tokens.size() - 1)];
        if ((head.kw == Kw::Sub || head.kw == Kw::Function) && j + 1 < tokens.size()
            && tokens[j + 1].type == Tok::Name && tokens[j + 1].kw == Kw::None) {
            procedure = tokens[j + 1].text;
            textProcedures.insert(procedure);
            // One set per definition, so two Subs of the same name keep their declarations apart;
            // last() below is the one being scanned.
            procLocals[procedure].append(QSet<QString>());
        } else if (head.kw == Kw::ReDim && !procedure.isEmpty()) {
            // ReDim in a procedure names a local or argument, else the
            // script-level variable; only a name neither knows becomes a
            // local, when the statement is compiled.
        } else if (head.kw == Kw::Dim || head.kw == Kw::Const || head.kw == Kw::ReDim || j != i) {
            // The start index skips a keyword but not a bare name: Dim a starts one past Dim,
            // Public Const c one past Const, and Public a at a itself.
            declaredNames(j + (j == i || head.kw == Kw::Dim || head.kw == Kw::Const ? 1 : 0),
                          procedure.isEmpty() ? textGlobals : procLocals[procedure].last());
        } else if (procedure.isEmpty() && head.type == Tok::Name && head.kw == Kw::None && j + 1 < tokens.size()
                   && tokens[j + 1].type == Tok::Op && tokens[j + 1].text == u"=") {
            // A plain x = 1 at script level also declares x, so a procedure earlier in the text
            // resolves it as a global. An element assignment such as a(1) = 2 does not count.
            textGlobals.insert(head.text);
        }
    }
    for (const QString& name : std::as_const(textGlobals)) {
        if (textProcedures.contains(name))
            continue; // reported as redefined where it appears
        // Only names that were missing are recorded, so rollback() leaves globals from earlier
        // texts in place.
        if (!in.globalNames.contains(name)) {
            in.addGlobal(name);
            addedGlobals.append(name);
        }
    }
}

// Collects "name" tokens that follow the keyword or a comma at bracket depth 0.
void Compiler::declaredNames(size_t i, QSet<QString>& into)
{
    if (i < tokens.size() && tokens[i].type == Tok::Name && tokens[i].text == u"preserve")
        ++i;
    int depth = 0;
    bool expectName = true;
    for (; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.type == Tok::Newline || t.type == Tok::Colon || t.type == Tok::End)
            return;
        if (t.type == Tok::Op && t.text == u"(")
            ++depth;
        else if (t.type == Tok::Op && t.text == u")")
            --depth;
        if (expectName && t.type == Tok::Name && t.kw == Kw::None)
            into.insert(t.text);
        // In Dim a(2, n), b the comma inside the brackets is at depth 1, so n is passed over and
        // only a and b are collected.
        expectName = depth == 0 && t.type == Tok::Op && t.text == u",";
    }
}

StmtPtr Compiler::dim(bool redim, bool preserve)
{
    const Token& start = tokens[pos - 1];
    auto d = node<DimStmt>(start);
    d->redim = redim;
    d->preserve = preserve;
    QSet<QString> seen;
    while (true) {
        const Token& name = identifier();
        if (!redim) {
            if (seen.contains(name.text) || textProcedures.contains(name.text))
                fail(err::NameRedefined, &name);
            seen.insert(name.text);
            // Must come before variable() below, so that in a procedure the name resolves to its
            // local and not to a global of the same name.
            declare(name);
        }
        DimItem item;
        item.variable = variable(name, true);
        item.global = dynamic_cast<const GlobalExpr*>(item.variable.get()) != nullptr;
        if (isOp("(")) {
            item.isArray = true;
            item.bounds = parenArgs();
            if (scope && !item.global) {
                // Dim a(3) fixes the size, Dim a() does not; a later ReDim of a fixed one is
                // flagged through fixedLocal.
                if (!redim && !item.bounds.empty())
                    scope->fixedArrays.insert(name.text);
                item.fixedLocal = redim && scope->fixedArrays.contains(name.text);
            }
            // Dim bounds must be literals, so Dim a(n) fails here while ReDim a(n) passes.
            if (!redim)
                for (const ExprPtr& b : item.bounds)
                    if (!dynamic_cast<const LiteralExpr*>(b.get()) && !b->literal)
                        fail(err::ExpectedInteger, &name);
        } else if (redim) {
            fail(err::ExpectedLParen);
        }
        d->items.push_back(std::move(item));
        if (!isOp(","))
            break;
        ++pos;
    }
    return d;
}

// Makes a declared name a local of the procedure being compiled.
void Compiler::declare(const Token& name)
{
    if (!scope)
        return;
    // procedure() creates scanned names as locals in advance, so being in locals is no error by
    // itself; declared tells whether a parameter or an earlier statement has already claimed the
    // name.
    if (scope->locals.contains(name.text)) {
        if (scope->declared.contains(name.text))
            fail(err::NameRedefined, &name);
    } else {
        newLocal(name.text);
    }
    scope->declared.insert(name.text);
}

StmtPtr Compiler::constant()
{
    const Token& start = next();
    Block assignments;
    auto list = node<IfStmt>(start); // an always-true holder for several constants
    while (true) {
        const Token& name = identifier();
        expectOp("=", err::ExpectedEquals);
        const Token& valueToken = peek();
        // Reads a single value with its sign. Const c = 1 + 2 stops after 1, and the caller
        // rejects the rest.
        ExprPtr value = signedOperand();
        auto* literal = dynamic_cast<LiteralExpr*>(value.get());
        if (!literal || !literal->literal)
            fail(err::ExpectedLiteral, &valueToken);
        // In a procedure the value is assigned when the statement runs; at top level it is stored
        // right here and the returned holder stays empty.
        if (scope) {
            declare(name);
            scope->constants.insert(name.text);
            auto local = node<LocalExpr>(name);
            local->index = scope->locals.value(name.text);
            auto assign = node<AssignStmt>(name);
            assign->target = std::move(local);
            assign->value = std::move(value);
            assignments.push_back(std::move(assign));
        } else {
            GlobalName& g = in.globalNames[name.text];
            if (!g.slot) {
                // The name keeps a pointer to this element, so in.globals must not move its
                // elements when it grows.
                g.slot = &in.globals.emplace_back();
                addedGlobals.append(name.text);
            }
            g.constant = true;
            *g.slot = literal->value;
        }
        if (!isOp(","))
            break;
        ++pos;
    }
    auto trueValue = node<LiteralExpr>(start);
    trueValue->value = ScriptValue::fromBool(true);
    list->branches.emplace_back(std::move(trueValue), std::move(assignments));
    return list;
}

StmtPtr Compiler::procedure()
{
    // Procedures may stand inside top-level blocks (they exist whatever the
    // block does), not inside another procedure.
    const Token& start = next();
    if (scope)
        fail(err::ExpectedStatement, &start);
    const bool isFunction = start.kw == Kw::Function;
    const Token& name = identifier();
    // A procedure defined again in the same text replaces the earlier one.
    std::erase_if(procedures, [&](const auto& entry) { return entry.second->name == name.text; });
    // Counts definitions in the same order as prescan(): the first Sub S reads set 0, the second
    // set 1. value() gives an empty set when none was recorded.
    const QSet<QString> declared = procLocals.value(name.text).value(procedureOccurrence[name.text]++);
    if (textGlobals.contains(name.text))
        fail(err::NameRedefined, &name);
    auto procedure = std::make_shared<Procedure>();
    procedure->name = name.text;
    procedure->isFunction = isFunction;
    procedure->line = start.line;
    ProcScope procScope;
    procScope.procedure = procedure.get();
    procScope.name = name.text;
    scope = &procScope;
    // scope points at a local object, so it is cleared on leaving, also when fail() throws.
    struct Reset {
        ProcScope*& s;
        ~Reset() { s = nullptr; }
    } reset{scope};
    if (isOp("(")) {
        ++pos;
        while (!isOp(")")) {
            bool byRef = true;
            if (isKw(Kw::ByVal) || isKw(Kw::ByRef))
                byRef = next().kw == Kw::ByRef;
            const Token& param = identifier();
            if (procScope.locals.contains(param.text))
                fail(err::NameRedefined, &param);
            newLocal(param.text);
            procScope.declared.insert(param.text);
            procedure->byRef.push_back(byRef);
            ++procedure->paramCount;
            if (isOp("(")) {
                ++pos;
                expectOp(")", err::ExpectedRParen);
            }
            if (!isOp(","))
                break;
            ++pos;
        }
        expectOp(")", err::ExpectedRParen);
    }
    // The result slot gets no entry in locals; assignTarget() reaches it through the function's
    // name.
    if (isFunction)
        procedure->resultSlot = procedure->localCount++;
    // Names the procedure declares anywhere are its locals from the start.
    for (const QString& local : declared)
        if (!procScope.locals.contains(local))
            newLocal(local);
    procedure->body = block({}); // may start on this line: Sub S() r = 1 End Sub
    closeBlock(isFunction ? Kw::Function : Kw::Sub);
    procedures.emplace_back(in.procedureSlot(name.text), procedure);
    return nullptr;
}

} // namespace script::detail
