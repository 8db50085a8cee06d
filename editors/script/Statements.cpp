// Execution of the statement nodes.
#include "editors/script/Builtins.h"
#include "editors/script/Interpreter.h"

#include <algorithm>
#include <cmath>

namespace script {

bool AssignStmt::appendInPlace(Interpreter& in) const
{
    constexpr size_t MaxPieces = 8;
    const BinaryExpr* spine[MaxPieces]; // the joins, outermost first
    size_t count = 0;
    const Expr* leftmost = nullptr;
    for (const BinaryExpr* node = value->asBinary(); node; node = node->left->asBinary()) {
        if (node->op != BinOp::Concat || count == MaxPieces)
            return false;
        spine[count++] = node;
        leftmost = node->left.get();
    }
    if (count == 0 || isSet || !target->isVariable() || !leftmost->isVariable())
        return false;
    const ScriptValue* variable = target->ref(in);
    if (!variable || leftmost->ref(in) != variable || !variable->isString())
        return false;
    ScriptValue before = *variable; // shares its characters
    ScriptValue pieces[MaxPieces];
    for (size_t i = 0; i < count; ++i)
        pieces[i] = spine[count - 1 - i]->right->eval(in);
    ScriptValue& text = *target->ref(in);
    if (!text.isString() || !text.text().isSharedWith(before.text())) {
        // A call among the pieces changed the variable: join onto the text read first.
        for (size_t i = 0; i < count; ++i)
            spine[count - 1 - i]->appendTo(before, pieces[i]);
        text = std::move(before);
        return true;
    }
    // Every piece as text first: an error leaves the variable as it was.
    QString tails[MaxPieces];
    qsizetype length = text.text().size();
    for (size_t i = 0; i < count; ++i) {
        if (!pieces[i].isNull())
            tails[i] = toText(pieces[i]);
        length += tails[i].size();
    }
    if (length > MaxTextLength)
        raise(err::OutOfMemory);
    before = ScriptValue(); // the variable alone holds its characters again
    for (size_t i = 0; i < count; ++i)
        text.appendText(tails[i]);
    return true;
}

Flow AssignStmt::exec(Interpreter& in) const
{
    if (appendInPlace(in))
        return Flow::Normal;
    ScriptValue v = value->eval(in);
    if (isSet != v.isObject())
        // Set needs an object; Nothing has no value to assign without Set.
        if (isSet || !v.object())
            raise(isSet ? err::ObjectRequired : err::ObjectNotSet);
    if (const auto* index = dynamic_cast<const IndexExpr*>(target.get()))
        index->element(in) = std::move(v);
    else
        *target->ref(in) = std::move(v);
    return Flow::Normal;
}

Flow CallStmt::exec(Interpreter& in) const
{
    call->eval(in);
    return Flow::Normal;
}

Flow IfStmt::exec(Interpreter& in) const
{
    for (const auto& [condition, block] : branches) {
        const ScriptValue c = condition->eval(in);
        if (!c.isNull() && toBool(c))
            return in.execBlock(block);
    }
    return in.execBlock(otherwise);
}

namespace {

// A loop bound as a number (texts read as numbers).
ScriptValue loopNumber(const ScriptValue& v)
{
    if (v.isNumberKind())
        return v;
    if (v.isEmpty())
        return ScriptValue::fromInteger(0);
    return ScriptValue(toDouble(v));
}

} // namespace

Flow ForStmt::exec(Interpreter& in) const
{
    ScriptValue* counter = variable->ref(in);
    const ScriptValue first = loopNumber(start->eval(in));
    const ScriptValue last = loopNumber(end->eval(in));
    const ScriptValue increment = step ? loopNumber(step->eval(in)) : ScriptValue::fromInteger(1);
    const double lastNumber = toDouble(last);
    const double stepNumber = toDouble(increment);
    // The counter starts as the start (a Double with a fractional step) and
    // goes on as counter + step: its subtype follows the start and the step,
    // never the end.
    const bool whole = first.isWhole() && increment.isWhole();
    *counter = whole ? first : ScriptValue(toDouble(first));
    while (true) {
        const double current = toDouble(*counter);
        if (stepNumber >= 0 ? current > lastNumber : current < lastNumber)
            break;
        in.tick();
        const Flow flow = in.execBlock(body);
        if (flow == Flow::ExitFor)
            break;
        if (flow != Flow::Normal)
            return flow;
        counter = variable->ref(in);
        if (whole && counter->isWhole())
            *counter = wholeSum(*counter, increment);
        else
            *counter = binaryOp(BinOp::Add, *counter, increment);
    }
    return Flow::Normal;
}

Flow ForEachStmt::exec(Interpreter& in) const
{
    const ScriptValue source = collection->eval(in);
    const std::shared_ptr<ScriptArray> array = source.sharedArray();
    if (!array)
        raise(source.isObject() ? err::NoSuchMember : err::TypeMismatch);
    for (const ScriptValue& item : array->items) {
        in.tick();
        *variable->ref(in) = item;
        const Flow flow = in.execBlock(body);
        if (flow == Flow::ExitFor)
            break;
        if (flow != Flow::Normal)
            return flow;
    }
    return Flow::Normal;
}

Flow DoStmt::exec(Interpreter& in) const
{
    const auto holds = [&] {
        const ScriptValue c = condition->eval(in);
        const bool truth = !c.isNull() && toBool(c);
        return until ? !truth : truth;
    };
    while (true) {
        in.tick();
        if (where == Before && !holds())
            break;
        const Flow flow = in.execBlock(body);
        if (flow == Flow::ExitDo)
            break;
        if (flow != Flow::Normal)
            return flow;
        if (where == After && !holds())
            break;
    }
    return Flow::Normal;
}

Flow SelectStmt::exec(Interpreter& in) const
{
    const ScriptValue value = subject->eval(in);
    const auto matches = [&](const CaseTest& test) {
        const ScriptValue a = test.first->eval(in);
        if (value.isNull() || a.isNull())
            return false;
        if (test.kind == CaseTest::Value)
            return compareValues(value, a, subject->literal, test.first->literal) == 0;
        if (test.kind == CaseTest::Is)
            return toBool(binaryOp(test.op, value, a, subject->literal, test.first->literal));
        const ScriptValue b = test.second->eval(in);
        if (b.isNull())
            return false;
        return compareValues(value, a, subject->literal, test.first->literal) >= 0
               && compareValues(value, b, subject->literal, test.second->literal) <= 0;
    };
    for (const CaseClause& clause : cases)
        for (const CaseTest& test : clause.tests)
            if (matches(test))
                return in.execBlock(clause.body);
    return in.execBlock(otherwise);
}

namespace {

// The number of elements of an array of the given upper bounds; 9 for a
// bound below -1, Out of memory for huge ones.
qsizetype elementCount(const std::vector<int32_t>& upper)
{
    qsizetype total = upper.empty() ? 0 : 1;
    for (int32_t u : upper) {
        if (u < -1)
            raise(err::SubscriptRange);
        total *= static_cast<qsizetype>(u) + 1;
        if (total > MaxArrayElements)
            raise(err::OutOfMemory);
    }
    return total;
}

std::shared_ptr<ScriptArray> makeArray(const std::vector<int32_t>& upper)
{
    auto array = std::make_shared<ScriptArray>();
    array->items.resize(static_cast<size_t>(elementCount(upper)));
    array->upper = upper;
    return array;
}

// ReDim Preserve of an array that has bounds.  Only the last bound may
// change; as the last index runs slowest, the elements kept stay where they
// are, so the storage is resized in place.  It grows geometrically: a list
// that grows one element at a time costs amortised constant time per element.
void resizePreserved(ScriptValue& target, const std::vector<int32_t>& upper)
{
    const ScriptArray& current = *target.array();
    if (current.upper.size() != upper.size())
        raise(err::SubscriptRange);
    for (size_t d = 0; d + 1 < upper.size(); ++d)
        if (current.upper[d] != upper[d])
            raise(err::SubscriptRange);
    const auto total = static_cast<size_t>(elementCount(upper));
    ScriptArray& array = *target.ownArray();
    ScriptArray::Items& items = array.items;
    if (total > items.capacity())
        items.reserve(std::min(std::max(total, 2 * items.capacity()), static_cast<size_t>(MaxArrayElements)));
    items.resize(total);
    if (total < items.capacity() / 4)
        items.shrink_to_fit(); // a list cut far down gives its memory back
    array.upper = upper;
}

// Whether the variable holds an array with bounds (Dim a() and Erase leave none).
bool hasBounds(const ScriptValue& v)
{
    return v.array() && !v.array()->upper.empty();
}

} // namespace

Flow DimStmt::exec(Interpreter& in) const
{
    for (const DimItem& item : items) {
        if (!item.isArray)
            continue;
        ScriptValue* target = item.variable->ref(in);
        // A fixed array keeps its size whatever the bounds asked for.
        if (redim && (item.fixedLocal || in.fixedArrays.contains(target)))
            raise(err::FixedArray);
        std::vector<int32_t> upper;
        for (const ExprPtr& bound : item.bounds)
            upper.push_back(toLong(bound->eval(in)));
        if (preserve && hasBounds(*target)) {
            resizePreserved(*target, upper);
            continue;
        }
        *target = ScriptValue::fromArray(makeArray(upper));
        if (!redim && item.global && !upper.empty())
            in.fixedArrays.insert(target);
    }
    return Flow::Normal;
}

Flow EraseStmt::exec(Interpreter& in) const
{
    ScriptValue* target = variable->ref(in);
    if (!target->isArray())
        raise(err::TypeMismatch);
    if (!fixedLocal && !in.fixedArrays.contains(target)) {
        // A dynamic array gives its storage back and has no bounds until the next ReDim.
        *target = ScriptValue::fromArray(std::make_shared<ScriptArray>());
        return Flow::Normal;
    }
    ScriptArray* array = target->ownArray();
    for (ScriptValue& v : array->items)
        v = ScriptValue();
    return Flow::Normal;
}

Flow OnErrorStmt::exec(Interpreter& in) const
{
    in.setResumeNext(resumeNext);
    return Flow::Normal;
}

} // namespace script
