/*
 * Runs the compiled script tree. execBlock() steps through statements, and expression nodes
 * evaluate themselves through eval(), calling back into the Interpreter for variables, procedures
 * and objects. beginOperation() has to come before a run, because it resets the step counters, the
 * stack base and the current frame that the limit checks and execBlock() rely on. Script errors
 * travel as ScriptException up to the nearest execBlock(), which adds the position and then either
 * passes them on or, when the current frame resumes on errors, records them in the Err object and
 * continues.
 */
#include "editors/script/Interpreter.h"

#include "editors/script/Builtins.h"

#include <QDateTime>
#include <chrono>
#include <cstring>
#include <cmath>

namespace script {

namespace {

constexpr int MaxCallDepth = 3000;
constexpr std::ptrdiff_t StackBudget = 1536 * 1024; // bytes of C++ stack a run may use

// The looks at the host and the memory come about this often; the steps
// between them start few and double while steps are quick.
constexpr qint64 LookIntervalNs = 5'000'000;
constexpr qint64 FirstStride = 8;
constexpr qint64 LongestStride = 1 << 16;

qint64 monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The steps until the next look, from the time the last stride took.
qint64 nextStride(qint64 stride, qint64& lastLookNs)
{
    const qint64 now = monotonicNs();
    const qint64 spent = now - lastLookNs;
    lastLookNs = now;
    // Under 2.5 ms the stride doubles, say 8 to 16. Over 10 ms it shrinks in proportion: 1000
    // steps in 50 ms become 100, and never fewer than 1, so the next look stays ahead of the
    // current step.
    if (spent < LookIntervalNs / 2)
        return std::min(stride * 2, LongestStride);
    if (spent > LookIntervalNs * 2)
        return std::max<qint64>(1, stride * LookIntervalNs / spent);
    return stride;
}

const char* currentFrame()
{
    return static_cast<const char*>(__builtin_frame_address(0));
}

// Sets the position of the statement that failed, unless an inner one did.
void locate(ScriptException& e, const Node& node)
{
    if (e.line == 0) {
        e.line = node.line;
        e.column = node.column;
    }
}

} // namespace

bool stackHasRoom(const char* base)
{
    const char* here = currentFrame();
    // Counts on a stack that grows downwards: the deeper the call, the lower its address and the
    // larger the difference. A null base means that no start was recorded, and nothing is limited.
    return !base || base - here < StackBudget;
}

// --- the Err object

bool ErrObject::hasMethod(const QString& name) const
{
    const QString n = name.toLower();
    return n == u"number" || n == u"description" || n == u"source" || n == u"clear" || n == u"raise";
}

// Returns 0 or an error number for callObject() to raise. Raise is the exception: it throws by
// itself, so that the script's own source and description travel along.
int ErrObject::call(const QString& name, const QList<ScriptValue>& arguments, ScriptValue& result)
{
    const QString n = name.toLower();
    if (n == u"number") {
        result = ScriptValue::fromLong(number);
    } else if (n == u"description") {
        result = ScriptValue(description);
    } else if (n == u"source") {
        result = ScriptValue(source);
    } else if (n == u"clear") {
        number = 0;
        description.clear();
        source.clear();
    } else if (n == u"raise") {
        if (arguments.isEmpty())
            return err::WrongArguments;
        // The language's numbers 1 to 65535, and an object's own ones
        // counted from vbObjectError.
        const int32_t code = toLong(arguments[0]);
        // The object range runs from -2147221504 to -2147155969. Outside both ranges, as with 0 or
        // 65536, the caller gets InvalidCall in place of the requested error.
        const bool objectError = code >= err::ObjectErrorBase && code <= err::ObjectErrorBase + 65535;
        if (!objectError && (code <= 0 || code > 65535))
            return err::InvalidCall;
        // Err.Raise number[, source[, description]]
        ScriptException e{code, arguments.size() > 2 ? toText(arguments[2]) : errorDescription(code)};
        if (arguments.size() > 1)
            e.source = toText(arguments[1]);
        throw e;
    } else {
        return err::NoSuchMember;
    }
    return 0;
}

// --- the interpreter

Interpreter::Interpreter() : err(std::make_shared<ErrObject>())
{
    GlobalName& name = globalNames[QStringLiteral("err")];
    globals.push_back(ScriptValue::fromObject(err));
    name.slot = &globals.back();
    name.constant = true;
}

ScriptValue* Interpreter::addGlobal(const QString& lowerName, bool constant)
{
    // Compiled nodes keep this pointer, so globals must not move its elements when it grows.
    // Adding a name again would point the name to a new variable while compiled nodes kept the old
    // one; variable() looks the name up first.
    globals.emplace_back();
    globalNames.insert(lowerName, GlobalName{&globals.back(), constant});
    return &globals.back();
}

int Interpreter::procedureSlot(const QString& lowerName)
{
    const auto found = procedureSlots.constFind(lowerName);
    if (found != procedureSlots.constEnd())
        return *found;
    procedures.emplace_back();
    const int slot = static_cast<int>(procedures.size()) - 1;
    procedureSlots.insert(lowerName, slot);
    return slot;
}

void Interpreter::beginOperation()
{
    m_steps = 0;
    m_stride = FirstStride;
    m_lastLookNs = monotonicNs();
    m_nextHostCheck = m_stride;
    // The nearer of the two limits. With stepLimit 10 and a first stride of 8 the first check
    // falls at step 8; if the host check then moves to 24, the next one falls at 10 and stops the
    // run.
    m_nextCheck = stepLimit > 0 ? std::min(stepLimit, m_nextHostCheck) : m_nextHostCheck;
    m_stackBase = currentFrame();
    m_depth = 0;
    m_topFrame = Frame{};
    m_frame = &m_topFrame;
}

void Interpreter::slowTick()
{
    if (stepLimit > 0 && m_steps >= stepLimit)
        raise(err::UserInterrupt);
    if (m_steps >= m_nextHostCheck) {
        m_stride = nextStride(m_stride, m_lastLookNs);
        m_nextHostCheck = m_steps + m_stride;
        if (memory::heldBytes() > memoryLimit)
            raise(err::OutOfMemory);
        if (host && !host->keepRunning())
            raise(err::UserInterrupt);
    }
    m_nextCheck = stepLimit > 0 ? std::min(stepLimit, m_nextHostCheck) : m_nextHostCheck;
}

void Interpreter::checkStack() const
{
    if (m_depth >= MaxCallDepth || !stackHasRoom(m_stackBase))
        raise(err::OutOfStack);
}

Flow Interpreter::execBlock(const Block& block)
{
    for (const StmtPtr& statement : block) {
        try {
            tick();
            const Flow flow = statement->exec(*this);
            if (flow != Flow::Normal)
                return flow;
        } catch (ScriptException& e) {
            locate(e, *statement);
            // CallGuard has already put back this block's frame when an error arrives from a
            // called procedure, so the flag read is that of this block's own procedure.
            // UserInterrupt passes in any case; otherwise a resuming script could not be stopped.
            if (!m_frame->resumeNext || e.number == err::UserInterrupt)
                throw;
            err->number = e.number;
            err->description = e.description;
            err->source = e.source;
        }
    }
    return Flow::Normal;
}

void Interpreter::setResumeNext(bool on)
{
    // Applies to the current frame, so a called procedure starts with it off and the caller keeps
    // its own setting. Err is cleared on switching off as well as on.
    m_frame->resumeNext = on;
    err->number = 0;
    err->description.clear();
    err->source.clear();
}

void Interpreter::runTopLevel(const Block& block)
{
    execBlock(block);
}

// Restores the caller's frame and empties the callee's refs, also when an
// error leaves the call.
struct CallGuard {
    Interpreter& in;
    Frame* saved;
    std::vector<ScriptValue>& values;
    ~CallGuard()
    {
        // Empties the pooled values now, so objects and arrays are let go at the return and the
        // next call at this depth starts with Empty locals.
        for (ScriptValue& v : values)
            v = ScriptValue();
        in.m_frame = saved;
        --in.m_depth;
    }
};

ScriptValue Interpreter::callProcedure(const Procedure& procedure, const ExprList& args)
{
    if (static_cast<int>(args.size()) != procedure.paramCount)
        raise(err::WrongArguments);
    checkStack();
    tick();
    // Raised before the arguments are evaluated, so a call inside an argument takes the next store
    // and not the one being filled.
    ++m_depth;
    if (static_cast<int>(m_pool.size()) <= m_depth)
        m_pool.resize(m_depth + 1);
    // Stores are held by pointer: a deeper call may enlarge m_pool while this one still uses its
    // store reference.
    if (!m_pool[m_depth])
        m_pool[m_depth] = std::make_unique<FrameStore>();
    FrameStore& store = *m_pool[m_depth];
    store.values.resize(procedure.localCount);
    store.refs.resize(procedure.localCount);
    CallGuard guard{*this, m_frame, store.values};
    for (int i = 0; i < procedure.localCount; ++i)
        store.refs[i] = &store.values[i];
    // Arguments are evaluated in the caller's frame.  An array element
    // passed ByRef is copied in and written back when the call returns: a
    // reference into the array could not survive a ReDim in the callee.
    struct WriteBack {
        // Keeps the evaluated subscripts. In "Inc a(i)" with i at 2 the result goes back to a(2)
        // even if the callee changes i, and a function used as a subscript runs once.
        const IndexExpr* element;
        IndexExpr::Subscripts at;
        int parameter;
    };
    std::vector<WriteBack> writeBacks;
    for (int i = 0; i < procedure.paramCount; ++i) {
        const Expr& arg = *args[i];
        const bool byRef = procedure.byRef[i] && !arg.paren;
        if (byRef && arg.isVariable()) {
            store.refs[i] = arg.ref(*this);
        } else if (const IndexExpr* element = byRef ? arg.asIndex() : nullptr) {
            const IndexExpr::Subscripts at = element->subscripts(*this);
            store.values[i] = element->elementAt(*this, at);
            writeBacks.push_back(WriteBack{element, at, i});
        } else {
            store.values[i] = arg.eval(*this);
        }
    }
    Frame frame{store.refs.data(), false};
    m_frame = &frame;
    execBlock(procedure.body);
    // The caller's frame must be back first, since writing back looks up the array variable there.
    // When the body throws, this part is skipped and no element is written back.
    m_frame = guard.saved;
    for (const WriteBack& back : writeBacks)
        back.element->elementForWriting(*this, back.at) = store.values[back.parameter];
    // The result is moved out before the guard empties the store. A procedure without a result
    // slot returns Empty.
    if (procedure.resultSlot >= 0)
        return std::move(store.values[procedure.resultSlot]);
    return {};
}

ScriptValue Interpreter::callObject(ScriptObject& object, const QString& member, const ExprList& args)
{
    QList<ScriptValue> values;
    values.reserve(static_cast<qsizetype>(args.size()));
    for (const ExprPtr& arg : args)
        values.append(arg->eval(*this));
    return callObject(object, member, values);
}

ScriptValue Interpreter::callObject(ScriptObject& object, const QString& member, const QList<ScriptValue>& args)
{
    if (!object.hasMethod(member))
        raise(err::NoSuchMember, errorDescription(err::NoSuchMember) + QStringLiteral(": '") + member + u'\'');
    ScriptValue result;
    const int code = object.call(member, args, result);
    if (code != 0)
        raise(code);
    return result;
}

float Interpreter::nextRandom(const ScriptValue* argument)
{
    // The classic 24-bit generator of the language's Rnd.
    if (argument) {
        const double x = toDouble(*argument);
        // 0 repeats the last number and leaves the seed alone; a positive argument, like none,
        // draws the next one.
        if (x == 0)
            return m_lastRnd;
        if (x < 0) {
            const float f = static_cast<float>(x);
            uint32_t bits = 0;
            std::memcpy(&bits, &f, sizeof bits);
            // A negative argument restarts the sequence at a fixed place. For -1 the float bits
            // are 0xBF800000, and adding the top byte 0xBF gives the seed 0x8000BF.
            m_rndSeed = (bits + (bits >> 24)) & 0xFFFFFF;
        }
    }
    // The mask is arithmetic modulo 2^24, which 32-bit wrap-around does not disturb. Dividing by
    // 2^24 keeps the result from 0 up to but not including 1.
    m_rndSeed = (m_rndSeed * 1140671485u + 12820163u) & 0xFFFFFF;
    m_lastRnd = static_cast<float>(m_rndSeed) / 16777216.0f;
    return m_lastRnd;
}

void Interpreter::randomize(const ScriptValue* seed)
{
    const double x = seed ? toDouble(*seed) : static_cast<double>(QDateTime::currentMSecsSinceEpoch() % 86400000) / 1000.0;
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const uint32_t mixed = static_cast<uint32_t>(bits >> 32) ^ static_cast<uint32_t>(bits);
    // Replaces the upper 16 bits of the 24-bit seed and keeps the low byte, so the same Randomize
    // value need not restart the same sequence. For 1.0, mixed is 0x3FF00000 and the new upper
    // part is 0xCFF000.
    m_rndSeed = (m_rndSeed & 0xFF) | (((mixed >> 8) ^ mixed) & 0xFFFF00);
}

// --- expressions

ScriptValue LocalExpr::eval(Interpreter& in) const
{
    return in.local(index);
}

ScriptValue* LocalExpr::ref(Interpreter& in) const
{
    return &in.local(index);
}

ScriptValue UndefinedExpr::eval(Interpreter&) const
{
    raise(err::Undefined, errorDescription(err::Undefined) + QStringLiteral(": '") + name + u'\'');
}

ScriptValue* UndefinedExpr::ref(Interpreter& in) const
{
    eval(in);
    return nullptr;
}

ScriptValue UnaryExpr::eval(Interpreter& in) const
{
    const ScriptValue v = operand->eval(in);
    switch (op) {
    case '-': return negate(v);
    case '!': return logicalNot(v);
    default:
        if (v.isArray() || v.isObject())
            raise(err::TypeMismatch);
        return v;
    }
}

// Left to the default, destruction would recurse once per operator, and the parser's loops can
// build very long chains.
BinaryExpr::~BinaryExpr()
{
    // Unlinks the chain node by node: each inner node dies with no left operand.
    while (left && left->asBinary()) {
        auto* inner = static_cast<BinaryExpr*>(left.get());
        ExprPtr rest = std::move(inner->left);
        left = std::move(rest);
    }
}

ScriptValue BinaryExpr::eval(Interpreter& in) const
{
    if (!left->asBinary()) {
        const ScriptValue a = left->eval(in);
        return apply(a, right->eval(in));
    }
    // The operators of the chain, innermost last; a short chain needs no heap.
    constexpr size_t Inline = 16;
    const BinaryExpr* inlineSpine[Inline];
    std::vector<const BinaryExpr*> longSpine;
    size_t count = 0;
    const Expr* leftmost = this;
    // Walks down the left side instead of recursing. For 1 + 2 + 3 the spine holds the outer + and
    // then the inner one, leftmost is 1, and the loop below runs backwards: 1 + 2, then + 3.
    for (const BinaryExpr* node = this; node; node = node->left->asBinary()) {
        if (count == Inline)
            longSpine.assign(inlineSpine, inlineSpine + Inline);
        if (count < Inline)
            inlineSpine[count] = node;
        else
            longSpine.push_back(node);
        ++count;
        leftmost = node->left.get();
    }
    const BinaryExpr* const* spine = count <= Inline ? inlineSpine : longSpine.data();
    ScriptValue value = leftmost->eval(in);
    for (size_t i = count; i-- > 0;) {
        const BinaryExpr& node = *spine[i];
        const ScriptValue right = node.right->eval(in);
        if (!node.appendTo(value, right))
            value = node.apply(value, right);
    }
    return value;
}

bool BinaryExpr::appendText(ScriptValue& text, const ScriptValue& b) const
{
    if (b.isNull())
        return true; // Null adds nothing to a text
    const QString tail = toText(b);
    if (text.text().size() + tail.size() > MaxTextLength)
        raise(err::OutOfMemory);
    text.appendText(tail);
    return true;
}

ScriptValue BinaryExpr::apply(const ScriptValue& a, const ScriptValue& b) const
{
    if (a.kind() == ScriptValue::Kind::Double && b.kind() == ScriptValue::Kind::Double) {
        // The common case of numeric code, without the subtype dispatch.
        const double x = a.doubleValue();
        const double y = b.doubleValue();
        switch (op) {
        case BinOp::Add: return checkedDouble(x + y);
        case BinOp::Sub: return checkedDouble(x - y);
        case BinOp::Mul: return checkedDouble(x * y);
        case BinOp::Lt: return ScriptValue::fromBool(x < y);
        case BinOp::Gt: return ScriptValue::fromBool(x > y);
        case BinOp::Le: return ScriptValue::fromBool(x <= y);
        case BinOp::Ge: return ScriptValue::fromBool(x >= y);
        case BinOp::Eq: return ScriptValue::fromBool(x == y);
        case BinOp::Ne: return ScriptValue::fromBool(x != y);
        default: break;
        }
    }
    // "abc" + 0 stays "abc", while "12" + 0 goes on to the normal addition.
    if (zeroKeepsText && a.isString() && !a.isNumeric())
        return a;
    if (op == BinOp::Concat || op == BinOp::Add) {
        const qsizetype length = (a.isString() ? a.text().size() : 0) + (b.isString() ? b.text().size() : 0);
        if (length > MaxTextLength)
            raise(err::OutOfMemory);
    }
    return binaryOp(op, a, b, left->literal, right->literal);
}

namespace {

// Reads the subscripts into index; raises 9 for too many.
IndexExpr::Subscripts readIndexes(Interpreter& in, const ExprList& indexes)
{
    if (indexes.size() > IndexExpr::MaxDimensions)
        raise(err::SubscriptRange);
    IndexExpr::Subscripts at;
    for (size_t d = 0; d < indexes.size(); ++d)
        at.index[d] = toLong(indexes[d]->eval(in));
    at.count = indexes.size();
    return at;
}

} // namespace

IndexExpr::Subscripts IndexExpr::subscripts(Interpreter& in) const
{
    return readIndexes(in, indexes);
}

const ScriptValue& IndexExpr::elementAt(Interpreter& in, const Subscripts& at) const
{
    // The reference returned points into the array, so copy it before anything can change the
    // array, as callProcedure() and eval() do.
    const ScriptValue* v = variable->ref(in);
    const ScriptArray* array = v ? v->array() : nullptr;
    if (!array)
        raise(err::TypeMismatch);
    const qsizetype offset = array->offset(at.index, at.count);
    if (offset < 0)
        raise(err::SubscriptRange);
    return array->items[static_cast<size_t>(offset)];
}

ScriptValue& IndexExpr::elementForWriting(Interpreter& in, const Subscripts& at) const
{
    // Finds the array anew through the variable, so after a ReDim in the callee the write lands in
    // the new array, or raises SubscriptRange if the place is gone.
    ScriptValue* v = variable->ref(in);
    ScriptArray* array = v ? v->ownArray() : nullptr;
    if (!array)
        raise(err::TypeMismatch);
    const qsizetype offset = array->offset(at.index, at.count);
    if (offset < 0)
        raise(err::SubscriptRange);
    return array->items[static_cast<size_t>(offset)];
}

ScriptValue IndexExpr::eval(Interpreter& in) const
{
    return elementAt(in, subscripts(in));
}

ScriptValue ApplyExpr::eval(Interpreter& in) const
{
    if (procedureSlot >= 0) {
        // The copied pointer keeps the procedure alive during the call, even if its slot is given
        // another one meanwhile.
        const std::shared_ptr<Procedure> procedure = in.procedures[static_cast<size_t>(procedureSlot)];
        if (procedure && procedure->paramCount > 0)
            return in.callProcedure(*procedure, indexes);
    }
    const ScriptValue value = target->eval(in);
    const ScriptArray* array = value.array();
    if (!array)
        raise(value.isObject() && !value.object() ? err::ObjectNotSet : err::TypeMismatch);
    const IndexExpr::Subscripts at = readIndexes(in, indexes);
    const qsizetype offset = array->offset(at.index, at.count);
    if (offset < 0)
        raise(err::SubscriptRange);
    return array->items[static_cast<size_t>(offset)];
}

ScriptValue& IndexExpr::element(Interpreter& in) const
{
    return elementForWriting(in, subscripts(in));
}

ScriptValue ProcCallExpr::eval(Interpreter& in) const
{
    const std::shared_ptr<Procedure> procedure = in.procedures[static_cast<size_t>(slot)];
    if (!procedure)
        raise(err::TypeMismatch, errorDescription(err::TypeMismatch) + QStringLiteral(": '") + name + u'\'');
    return in.callProcedure(*procedure, args);
}

ScriptValue BuiltinExpr::eval(Interpreter& in) const
{
    // The arguments go over unevaluated, along with the interpreter that can evaluate them.
    return callBuiltin(in, id, args);
}

ScriptValue MemberExpr::eval(Interpreter& in) const
{
    // The target is evaluated before the arguments and held until the call returns. Nothing gives
    // ObjectRequired here, not ObjectNotSet as in ApplyExpr.
    const ScriptValue target = object->eval(in);
    ScriptObject* o = target.object();
    if (!o)
        raise(err::ObjectRequired);
    return in.callObject(*o, member, args);
}

ScriptValue LateCallExpr::eval(Interpreter& in) const
{
    // Searched at each evaluation, so a procedure stored after this call was compiled is found;
    // procedures come before object members, as in lookup().
    const auto slot = in.procedureSlots.constFind(name);
    if (slot != in.procedureSlots.constEnd() && in.procedures[static_cast<size_t>(*slot)])
        return in.callProcedure(*in.procedures[static_cast<size_t>(*slot)], args);
    for (const AddedObject& added : in.objects)
        if (added.globalMembers && added.object && added.object->hasMethod(name))
            return in.callObject(*added.object, name, args);
    raise(err::TypeMismatch, errorDescription(err::TypeMismatch) + QStringLiteral(": '") + spelled + u'\'');
}

} // namespace script
