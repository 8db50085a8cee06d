// Names and expressions: what a name stands for where it is used, and the
// operators from Imp (loosest) down to "^" and the primaries.

#include "editors/script/CompilerParser.h"

#include "editors/script/Builtins.h"

namespace script::detail {

// Decides what a name stands for by asking one table after another; the first hit wins, so a local
// hides a global, a global hides a procedure, and a script's own names hide built-in functions and
// the members of added objects. localIndex is set just for Local and global just for Global; for
// other kinds they keep the caller's values.
NameKind Compiler::lookup(const QString& name, int& localIndex, GlobalName& global) const
{
    if (scope) {
        const auto local = scope->locals.constFind(name);
        if (local != scope->locals.constEnd()) {
            localIndex = *local;
            return NameKind::Local;
        }
    }
    const auto g = in.globalNames.constFind(name);
    if (g != in.globalNames.constEnd()) {
        global = *g;
        return NameKind::Global;
    }
    // Asked before the slots because a name in this set counts as a procedure even while its slot
    // is missing or still empty.
    if (textProcedures.contains(name)) 
        return NameKind::Procedure;
    // A slot alone proves nothing: procedureSlot() makes an empty one for a name on first request,
    // so the slot must also hold a procedure.
    const auto slot = in.procedureSlots.constFind(name);
    if (slot != in.procedureSlots.constEnd() && in.procedures[static_cast<size_t>(*slot)])
        return NameKind::Procedure;
    if (findConstant(name))
        return NameKind::Constant;
    if (findBuiltin(name))
        return NameKind::Builtin;
    for (const AddedObject& added : in.objects)
        if (added.globalMembers && added.object && added.object->hasMethod(name))
            return NameKind::ObjectMember;
    return NameKind::Unknown;
}

int Compiler::newLocal(const QString& name)
{
    // The new variable takes the next free number in the frame. callProcedure() sizes the frame
    // from localCount, so the count must grow with each index handed out. Needs a scope, which
    // variable() checks first.
    const int index = scope->procedure->localCount++;
    scope->locals.insert(name, index);
    return index;
}

// A variable for reading or writing; unknown names become new variables.
ExprPtr Compiler::variable(const Token& t, bool forWriting)
{
    int index = 0;
    GlobalName global;
    NameKind kind = lookup(t.text, index, global);
    // A write to a procedure, constant, built-in function or object member is refused here, while
    // a read of one falls through to the null return at the end. nameUse() calls this for
    // variables and unknown names, so it gets a node back.
    if (kind == NameKind::Unknown || (forWriting && kind != NameKind::Local && kind != NameKind::Global)) {
        if (kind != NameKind::Unknown)
            failWith(err::IllegalAssignment, errorDescription(err::IllegalAssignment) + QStringLiteral(": '") + t.text + u'\'', t);
        // Under optionExplicit an undeclared name still compiles; the node raises Undefined when
        // it is evaluated, so a branch that never runs causes no error.
        if (optionExplicit) {
            auto undefined = node<UndefinedExpr>(t);
            undefined->name = t.text;
            return undefined;
        }
        if (scope) {
            index = newLocal(t.text);
            kind = NameKind::Local;
        } else {
            global.slot = in.addGlobal(t.text);
            addedGlobals.append(t.text);
            kind = NameKind::Global;
        }
    }
    if (kind == NameKind::Local) {
        auto local = node<LocalExpr>(t);
        local->index = index;
        local->constant = scope->constants.contains(t.text);
        local->literal = local->constant;
        if (forWriting && local->constant)
            failWith(err::IllegalAssignment, errorDescription(err::IllegalAssignment) + QStringLiteral(": '") + t.text + u'\'', t);
        return local;
    }
    if (kind == NameKind::Global) {
        auto g = node<GlobalExpr>(t);
        g->slot = global.slot;
        g->constant = global.constant;
        g->literal = global.constant;
        if (forWriting && global.constant)
            failWith(err::IllegalAssignment, errorDescription(err::IllegalAssignment) + QStringLiteral(": '") + t.text + u'\'', t);
        return g;
    }
    return nullptr;
}

// A name used with or without arguments: a variable, an array element,
// a call of a procedure, built-in function or object method.
ExprPtr Compiler::nameUse(const Token& t, ExprList args, bool hasParens, bool statement)
{
    // Inside a function its bare name reads the result so far: in F, "x = F" takes the result
    // slot, whereas "F(n - 1)" goes on to lookup() and can become a recursive call.
    if (scope && scope->procedure->isFunction && t.text == scope->name && !hasParens && !statement) {
        auto result = node<LocalExpr>(t);
        result->index = scope->procedure->resultSlot;
        return result;
    }
    int index = 0;
    GlobalName global;
    switch (lookup(t.text, index, global)) {
    case NameKind::Local:
    case NameKind::Global: {
        if (statement && !hasParens && args.empty())
            break; // a variable named as a statement: late call
        ExprPtr var = variable(t, false);
        if (!hasParens || args.empty())
            return var;
        auto element = node<IndexExpr>(t);
        element->variable = std::move(var);
        element->indexes = std::move(args);
        return element;
    }
    case NameKind::Procedure: {
        auto call = node<ProcCallExpr>(t);
        // The node keeps the slot number, not the procedure. A call can thus be compiled before
        // the body exists, and it runs whatever the slot holds at that moment.
        call->slot = in.procedureSlot(t.text);
        call->name = t.text;
        call->args = std::move(args);
        return call;
    }
    case NameKind::Constant: {
        if (!args.empty())
            fail(err::ExpectedEndOfStatement);
        auto literal = node<LiteralExpr>(t);
        literal->value = *findConstant(t.text);
        literal->literal = true;
        return literal;
    }
    case NameKind::Builtin: {
        const BuiltinInfo info = *findBuiltin(t.text);
        const int count = static_cast<int>(args.size());
        if (count < info.minArgs || count > info.maxArgs)
            failWith(err::WrongArguments, errorDescription(err::WrongArguments) + QStringLiteral(": '") + t.text + u'\'', t);
        auto call = node<BuiltinExpr>(t);
        call->id = info.id;
        call->args = std::move(args);
        return call;
    }
    case NameKind::ObjectMember:
        // lookup() tells the kind but not the object, so the search is repeated in the same order.
        // The object found is fixed in the node as a literal operand.
        for (const AddedObject& added : in.objects) {
            if (added.globalMembers && added.object && added.object->hasMethod(t.text)) {
                auto call = node<MemberExpr>(t);
                auto object = node<LiteralExpr>(t);
                object->value = ScriptValue::fromObject(added.object);
                call->object = std::move(object);
                call->member = t.text;
                call->args = std::move(args);
                return call;
            }
        }
        break;
    // An unknown bare name in an expression is a new or undeclared variable. With brackets or
    // arguments, or as a statement, it becomes a late call that is resolved when it runs, so a
    // procedure compiled later can still be found.
    case NameKind::Unknown:
        if (!hasParens && args.empty() && !statement)
            return variable(t, false);
        break;
    }
    auto late = node<LateCallExpr>(t);
    late->name = t.text;
    late->spelled = t.text;
    late->args = std::move(args);
    return late;
}

ExprPtr Compiler::binary(BinOp op, ExprPtr left, ExprPtr right, const Token& at)
{
    auto b = node<BinaryExpr>(at);
    b->op = op;
    b->left = std::move(left);
    b->right = std::move(right);
    // Marks "s + 0" but not "0 + s": the right side must be a literal whose kind is Integer and
    // whose value is 0. apply() then hands back a non-numeric text unchanged.
    if (zeroKeepsTexts && op == BinOp::Add) {
        const auto* zero = dynamic_cast<const LiteralExpr*>(b->right.get());
        b->zeroKeepsText = zero && zero->value.kind() == ScriptValue::Kind::Integer && zero->value.intValue() == 0;
    }
    return b;
}

ExprPtr Compiler::expr()
{
    // The levels below read their operands from the next tighter one. For 1 + 2 * 3, addExpr()
    // takes 1, then modExpr() swallows 2 * 3 whole, giving 1 + (2 * 3).
    return impExpr();
}

ExprPtr Compiler::impExpr()
{
    Nest nest(*this);
    ExprPtr e = eqvExpr();
    // The loop folds to the left, a Imp b Imp c into (a Imp b) Imp c, and a long chain costs no
    // parser recursion. The operator's token gives the new node its position.
    while (isKw(Kw::Imp)) {
        const Token& t = next();
        e = binary(BinOp::Imp, std::move(e), eqvExpr(), t);
    }
    return e;
}

ExprPtr Compiler::eqvExpr()
{
    ExprPtr e = xorExpr();
    while (isKw(Kw::Eqv)) {
        const Token& t = next();
        e = binary(BinOp::Eqv, std::move(e), xorExpr(), t);
    }
    return e;
}

ExprPtr Compiler::xorExpr()
{
    ExprPtr e = orExpr();
    while (isKw(Kw::Xor)) {
        const Token& t = next();
        e = binary(BinOp::Xor, std::move(e), orExpr(), t);
    }
    return e;
}

ExprPtr Compiler::orExpr()
{
    // "a Or b And c" groups as a Or (b And c). Both sides of Or and And are evaluated at run time:
    // BinaryExpr::eval() has no short circuit.
    ExprPtr e = andExpr();
    while (isKw(Kw::Or)) {
        const Token& t = next();
        e = binary(BinOp::Or, std::move(e), andExpr(), t);
    }
    return e;
}

ExprPtr Compiler::andExpr()
{
    ExprPtr e = notExpr();
    while (isKw(Kw::And)) {
        const Token& t = next();
        e = binary(BinOp::And, std::move(e), notExpr(), t);
    }
    return e;
}

ExprPtr Compiler::notExpr()
{
    // Not is looser than a comparison and tighter than And: "Not a = b And c" is (Not (a = b)) And
    // c. It calls itself for "Not Not a", hence its own nesting count.
    if (isKw(Kw::Not)) {
        Nest nest(*this);
        const Token& t = next();
        auto n = node<UnaryExpr>(t);
        n->op = '!';
        n->operand = notExpr();
        return n;
    }
    return compareExpr();
}

ExprPtr Compiler::compareExpr()
{
    // Comparisons chain to the left too: 3 > 2 = True compares the outcome of 3 > 2 with True. A
    // right operand starts at concatExpr(), so "a = Not b" ends in primary() with
    // ExpectedExpression.
    ExprPtr e = concatExpr();
    while (true) {
        BinOp op;
        if (isOp("="))
            op = BinOp::Eq;
        else if (isOp("<>"))
            op = BinOp::Ne;
        else if (isOp("<"))
            op = BinOp::Lt;
        else if (isOp(">"))
            op = BinOp::Gt;
        else if (isOp("<="))
            op = BinOp::Le;
        else if (isOp(">="))
            op = BinOp::Ge;
        else if (isKw(Kw::Is))
            op = BinOp::Is;
        else
            return e;
        const Token& t = next();
        e = binary(op, std::move(e), concatExpr(), t);
    }
}

ExprPtr Compiler::concatExpr()
{
    ExprPtr e = addExpr();
    while (isOp("&")) {
        const Token& t = next();
        e = binary(BinOp::Concat, std::move(e), addExpr(), t);
    }
    return e;
}

ExprPtr Compiler::addExpr()
{
    ExprPtr e = modExpr();
    while (isOp("+") || isOp("-")) {
        const Token& t = next();
        e = binary(t.text == u"+" ? BinOp::Add : BinOp::Sub, std::move(e), modExpr(), t);
    }
    return e;
}

ExprPtr Compiler::modExpr()
{
    ExprPtr e = intDivExpr();
    while (isKw(Kw::Mod)) {
        const Token& t = next();
        e = binary(BinOp::Mod, std::move(e), intDivExpr(), t);
    }
    return e;
}

ExprPtr Compiler::intDivExpr()
{
    ExprPtr e = mulExpr();
    while (isOp("\\")) {
        const Token& t = next();
        e = binary(BinOp::IntDiv, std::move(e), mulExpr(), t);
    }
    return e;
}

ExprPtr Compiler::mulExpr()
{
    ExprPtr e = powerExpr();
    while (isOp("*") || isOp("/")) {
        const Token& t = next();
        e = binary(t.text == u"*" ? BinOp::Mul : BinOp::Div, std::move(e), powerExpr(), t);
    }
    return e;
}

// "^" joins signed operands: a sign binds more tightly than "^", so -2 ^ 2
// is 4 and 2 ^ -1 is 0.5, and a chain of powers leans to the left.
ExprPtr Compiler::powerExpr()
{
    ExprPtr e = signedOperand();
    while (isOp("^")) {
        const Token& t = next();
        e = binary(BinOp::Pow, std::move(e), signedOperand(), t);
    }
    return e;
}

ExprPtr Compiler::signedOperand()
{
    if (isOp("-") || isOp("+")) {
        Nest nest(*this);
        const Token& t = next();
        return signed_(t, signedOperand());
    }
    return primary();
}

ExprPtr Compiler::signed_(const Token& t, ExprPtr operand)
{
    // Folds the sign into a number literal. The node has its own copy of the value, so negating a
    // named constant leaves the constant alone. "- -4" folds twice, to 4; "+4" and a signed text
    // keep a UnaryExpr.
    if (auto* literal = dynamic_cast<LiteralExpr*>(operand.get()); literal && literal->literal
        && literal->value.isNumberKind() && t.text == u"-") {
        literal->value = negate(literal->value); // "-4" is a literal
        return operand;
    }
    auto u = node<UnaryExpr>(t);
    u->op = t.text == u"-" ? '-' : '+';
    u->operand = std::move(operand);
    return u;
}

ExprList Compiler::parenArgs()
{
    expectOp("(", err::ExpectedLParen);
    ExprList args;
    if (isOp(")")) {
        ++pos;
        return args;
    }
    while (true) {
        args.push_back(expr());
        if (isOp(",")) {
            ++pos;
            continue;
        }
        expectOp(")", err::ExpectedRParen);
        return args;
    }
}

ExprPtr Compiler::members(ExprPtr object)
{
    // Each member or subscript evaluates its object first: a chain counts as nesting.
    int chain = 0;
    // A dot after a space is left for the caller: "a .b" is not read as a member of a. A bracket
    // needs no such test.
    while ((isOp(".") && !peek().spaceBefore) || isOp("(")) {
        if (++chain + nesting > MaxNesting)
            fail(err::OutOfStack);
        if (isOp("(")) {
            const Token& at = peek();
            auto apply = node<ApplyExpr>(at);
            apply->target = std::move(object);
            apply->indexes = parenArgs();
            object = std::move(apply);
            continue;
        }
        ++pos;
        const Token& name = peek();
        // Keywords are Name tokens as well, so obj.Next is a valid member access.
        if (name.type != Tok::Name)
            fail(err::ExpectedIdentifier);
        ++pos;
        auto m = node<MemberExpr>(name);
        m->object = std::move(object);
        m->member = name.text;
        if (isOp("(") )
            m->args = parenArgs();
        object = std::move(m);
    }
    return object;
}

ExprPtr Compiler::primary()
{
    Nest nest(*this);
    const Token& t = peek();
    switch (t.type) {
    case Tok::Number:
    case Tok::Text: {
        ++pos;
        auto literal = node<LiteralExpr>(t);
        literal->value = t.value();
        literal->literal = true;
        return literal;
    }
    case Tok::Op:
        if (t.text == u"(") {
            ++pos;
            ExprPtr inner = expr();
            expectOp(")", err::ExpectedRParen);
            // Marks the operand as bracketed: callProcedure() then passes it by value even to a
            // ByRef parameter.
            inner->paren = true;
            const auto* call = dynamic_cast<const ProcCallExpr*>(inner.get());
            if (call && call->bare && isOp("(")) {
                // (F)(x), ((F))(x): the brackets that follow may hold F's arguments.
                auto apply = node<ApplyExpr>(peek());
                // Which meaning holds is settled at run time: if the slot's procedure takes
                // parameters, ApplyExpr calls it with the brackets' contents; otherwise it
                // evaluates the target and indexes the result.
                apply->procedureSlot = call->slot;
                apply->target = std::move(inner);
                apply->indexes = parenArgs();
                inner = std::move(apply);
            }
            return members(std::move(inner));
        }
        break;
    case Tok::Name: {
        if (t.kw == Kw::None) {
            ++pos;
            ExprList args;
            const bool hasParens = isOp("(");
            if (hasParens)
                args = parenArgs();
            ExprPtr use = nameUse(t, std::move(args), hasParens, false);
            // Lets the bracket case above tell (F)(x) from (F())(x), where F has been called
            // already.
            if (auto* call = dynamic_cast<ProcCallExpr*>(use.get()))
                call->bare = !hasParens;
            return members(std::move(use));
        }
        ScriptValue value;
        switch (t.kw) {
        case Kw::True: value = ScriptValue::fromBool(true); break;
        case Kw::False: value = ScriptValue::fromBool(false); break;
        case Kw::Empty: break;
        case Kw::Null: value = ScriptValue::null(); break;
        case Kw::Nothing: value = ScriptValue::fromObject(nullptr); break;
        default: fail(err::ExpectedExpression);
        }
        ++pos;
        auto literal = node<LiteralExpr>(t);
        literal->value = value;
        literal->literal = true;
        return literal;
    }
    default:
        break;
    }
    fail(err::ExpectedExpression);
}

} // namespace script::detail
