// Execution of the statement nodes.
#include "editors/script/Builtins.h"
#include "editors/script/Interpreter.h"

#include <algorithm>
#include <cmath>

namespace script {

using Kind = ScriptValue::Kind;

Flow AssignStmt::exec(Interpreter& in) const
{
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

bool isWhole(const ScriptValue& v)
{
    return v.kind() == Kind::Integer || v.kind() == Kind::Long;
}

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
    // The counter's subtype is the widest of the three.
    const bool whole = isWhole(first) && isWhole(last) && isWhole(increment);
    const bool small = whole && first.kind() == Kind::Integer && last.kind() == Kind::Integer
                       && increment.kind() == Kind::Integer;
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
        if (whole && isWhole(*counter)) {
            const int64_t next = static_cast<int64_t>(counter->intValue()) + increment.intValue();
            if (small ? (next < -32768 || next > 32767) : (next < INT32_MIN || next > INT32_MAX))
                raise(err::Overflow);
            *counter = small ? ScriptValue::fromInteger(static_cast<int16_t>(next))
                             : ScriptValue::fromLong(static_cast<int32_t>(next));
        } else {
            *counter = binaryOp(BinOp::Add, *counter, increment);
        }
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

// New array of the given upper bounds; Out of memory for huge ones.
std::shared_ptr<ScriptArray> makeArray(const std::vector<int32_t>& upper)
{
    auto array = std::make_shared<ScriptArray>();
    qsizetype total = upper.empty() ? 0 : 1;
    for (int32_t u : upper) {
        if (u < -1)
            raise(err::SubscriptRange);
        total *= static_cast<qsizetype>(u) + 1;
        if (total > MaxArrayElements)
            raise(err::OutOfMemory);
    }
    array->upper = upper;
    array->items.resize(static_cast<size_t>(total));
    return array;
}

// Copies the elements that both shapes hold (ReDim Preserve changes only the last bound).
void preserveInto(const ScriptArray& old, ScriptArray& fresh)
{
    if (old.upper.size() != fresh.upper.size())
        raise(err::SubscriptRange);
    for (size_t d = 0; d + 1 < old.upper.size(); ++d)
        if (old.upper[d] != fresh.upper[d])
            raise(err::SubscriptRange);
    // The last index runs slowest, so the elements kept are the first ones.
    const size_t keep = std::min(old.items.size(), fresh.items.size());
    std::copy(old.items.begin(), old.items.begin() + static_cast<std::ptrdiff_t>(keep), fresh.items.begin());
}

} // namespace

Flow DimStmt::exec(Interpreter& in) const
{
    for (const DimItem& item : items) {
        if (!item.isArray)
            continue;
        std::vector<int32_t> upper;
        for (const ExprPtr& bound : item.bounds)
            upper.push_back(toLong(bound->eval(in)));
        ScriptValue* target = item.variable->ref(in);
        if (redim && (item.fixedLocal || in.fixedArrays.contains(target)))
            raise(err::FixedArray);
        auto fresh = makeArray(upper);
        if (preserve) {
            if (const ScriptArray* old = target->array())
                preserveInto(*old, *fresh);
        }
        *target = ScriptValue::fromArray(std::move(fresh));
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
