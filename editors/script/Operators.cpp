#include "editors/script/Operators.h"

#include "editors/script/Errors.h"
#include "editors/script/NumberText.h"

#include <cmath>
#include <limits>
#include <optional>

namespace script {

using Kind = ScriptValue::Kind;

namespace {

bool isNothing(const ScriptValue& v)
{
    return v.isObject() && !v.object();
}

// An array or object where a plain value is needed: Nothing has no value
// (91), anything else is the wrong type (13).
[[noreturn]] void notAValue(const ScriptValue& a, const ScriptValue& b = {})
{
    raise(isNothing(a) || isNothing(b) ? err::ObjectNotSet : err::TypeMismatch);
}

bool isValue(const ScriptValue& v)
{
    return !v.isArray() && !v.isObject();
}

// The texts that read as truth values: "True", "False", "#TRUE#", "#FALSE#".
std::optional<bool> textTruth(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == u"true" || t == u"#true#")
        return true;
    if (t == u"false" || t == u"#false#")
        return false;
    return std::nullopt;
}

// The order in which numeric subtypes widen.
enum Rank { RByte, RInteger, RLong, RSingle, RDouble, RDate };

Rank rankOf(const ScriptValue& v)
{
    switch (v.kind()) {
    case Kind::Byte:
        return RByte;
    case Kind::Empty:
    case Kind::Boolean:
    case Kind::Integer:
        return RInteger;
    case Kind::Long:
        return RLong;
    case Kind::Single:
        return RSingle;
    case Kind::Date:
        return RDate;
    default:
        return RDouble; // Double, and texts read as Double
    }
}

bool isIntegral(Rank r)
{
    return r <= RLong;
}

// Bytes give a Byte where the result fits one, else an Integer or wider.
ScriptValue smallResult(int64_t value, Rank rank)
{
    if (rank == RByte && value >= 0 && value <= 255)
        return ScriptValue::fromByte(static_cast<uint8_t>(value));
    return ScriptValue::fromWhole(value);
}

ScriptValue wholeResult(int64_t value, Rank rank)
{
    if (rank <= RInteger)
        return smallResult(value, rank);
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        return ScriptValue::fromLong(static_cast<int32_t>(value));
    return ScriptValue(static_cast<double>(value));
}

ScriptValue floatResult(double value, Rank rank)
{
    if (!std::isfinite(value))
        raise(err::Overflow);
    if (rank == RSingle) {
        if (std::fabs(value) > std::numeric_limits<float>::max())
            return ScriptValue(value);
        return ScriptValue::fromSingle(static_cast<float>(value));
    }
    if (rank == RDate)
        return ScriptValue::fromDate(value);
    return ScriptValue(value);
}

ScriptValue arithmetic(BinOp op, const ScriptValue& a, const ScriptValue& b)
{
    const Rank rank = std::max(rankOf(a), rankOf(b));
    if (isIntegral(rank) && op != BinOp::Div && op != BinOp::Pow) {
        const int64_t x = a.kind() == Kind::Boolean ? (a.boolValue() ? -1 : 0) : a.isEmpty() ? 0 : a.intValue();
        const int64_t y = b.kind() == Kind::Boolean ? (b.boolValue() ? -1 : 0) : b.isEmpty() ? 0 : b.intValue();
        switch (op) {
        case BinOp::Add: return wholeResult(x + y, rank);
        case BinOp::Sub: return wholeResult(x - y, rank);
        case BinOp::Mul: return wholeResult(x * y, rank);
        default: break;
        }
    }
    const double x = toDouble(a);
    const double y = toDouble(b);
    switch (op) {
    case BinOp::Add: return floatResult(x + y, rank);
    case BinOp::Sub:
        if (a.kind() == Kind::Date && b.kind() == Kind::Date)
            return checkedDouble(x - y);
        return floatResult(x - y, rank);
    case BinOp::Mul: return floatResult(x * y, rank == RDate ? RDouble : rank);
    case BinOp::Div:
        if (y == 0)
            raise(x == 0 || std::isnan(x) ? err::Overflow : err::DivisionByZero);
        return checkedDouble(x / y);
    case BinOp::Pow: {
        if (x == 0 && y < 0)
            raise(err::InvalidCall);
        if (x < 0 && y != std::floor(y))
            raise(err::InvalidCall);
        return checkedDouble(std::pow(x, y));
    }
    default: break;
    }
    return {};
}

ScriptValue integerDivision(BinOp op, const ScriptValue& a, const ScriptValue& b)
{
    const Rank rank = std::max(rankOf(a), rankOf(b));
    const int64_t x = toLong(a);
    const int64_t y = toLong(b);
    if (y == 0)
        raise(err::DivisionByZero);
    const int64_t r = op == BinOp::IntDiv ? x / y : x % y;
    if (r > std::numeric_limits<int32_t>::max())
        raise(err::Overflow);
    return rank <= RInteger ? smallResult(r, rank) : ScriptValue::fromLong(static_cast<int32_t>(r));
}

// An operand of a logical operator as its bits (True is -1).
int32_t logicalBits(const ScriptValue& v)
{
    if (v.kind() == Kind::Boolean)
        return v.boolValue() ? -1 : 0;
    if (v.isString())
        if (const auto truth = textTruth(v.text()))
            return *truth ? -1 : 0;
    return toLong(v);
}

ScriptValue logical(BinOp op, const ScriptValue& a, const ScriptValue& b)
{
    if (a.kind() == Kind::Boolean && b.kind() == Kind::Boolean) {
        const bool x = a.boolValue();
        const bool y = b.boolValue();
        switch (op) {
        case BinOp::And: return ScriptValue::fromBool(x && y);
        case BinOp::Or: return ScriptValue::fromBool(x || y);
        case BinOp::Xor: return ScriptValue::fromBool(x != y);
        case BinOp::Eqv: return ScriptValue::fromBool(x == y);
        default: return ScriptValue::fromBool(!x || y);
        }
    }
    const int32_t x = logicalBits(a);
    const int32_t y = logicalBits(b);
    int32_t r = 0;
    switch (op) {
    case BinOp::And: r = x & y; break;
    case BinOp::Or: r = x | y; break;
    case BinOp::Xor: r = x ^ y; break;
    case BinOp::Eqv: r = ~(x ^ y); break;
    default: r = ~x | y; break;
    }
    const Rank rank = std::max(rankOf(a), rankOf(b));
    if (rank == RByte)
        return ScriptValue::fromByte(static_cast<uint8_t>(r));
    return rank == RInteger ? ScriptValue::fromInteger(static_cast<int16_t>(r)) : ScriptValue::fromLong(r);
}

// Null in a logical operation: the result is known where the other side decides it.
ScriptValue logicalWithNull(BinOp op, const ScriptValue& a, const ScriptValue& b)
{
    const ScriptValue& other = a.isNull() ? b : a;
    if (!other.isNull()) {
        if (op == BinOp::And && !toBool(other))
            return ScriptValue::fromBool(false);
        if (op == BinOp::Or && toBool(other))
            return ScriptValue::fromBool(true);
        // False Imp anything and anything Imp True are all bits set (True).
        if (op == BinOp::Imp && logicalBits(other) == (a.isNull() ? -1 : 0)) {
            if (other.kind() == Kind::Boolean)
                return ScriptValue::fromBool(true);
            return rankOf(other) <= RInteger ? ScriptValue::fromInteger(-1) : ScriptValue::fromLong(-1);
        }
    }
    return ScriptValue::null();
}

bool isComparison(BinOp op)
{
    return op >= BinOp::Eq && op <= BinOp::Ge;
}

int compareNumbers(double x, double y)
{
    return x < y ? -1 : x > y ? 1 : 0;
}

int compareTexts(const QString& x, const QString& y)
{
    const int c = QString::compare(x, y, Qt::CaseSensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

} // namespace

int compareValues(const ScriptValue& a, const ScriptValue& b, bool aLiteral, bool bLiteral)
{
    if (!isValue(a) || !isValue(b))
        notAValue(a, b);
    if (a.isEmpty() && b.isEmpty())
        return 0;
    if (a.isString() && b.isString())
        return compareTexts(a.text(), b.text());
    if (a.isString() || b.isString()) {
        const bool textFirst = a.isString();
        const ScriptValue& t = textFirst ? a : b;
        const ScriptValue& n = textFirst ? b : a;
        const bool textLiteral = textFirst ? aLiteral : bLiteral;
        const bool numberLiteral = textFirst ? bLiteral : aLiteral;
        int order = 0; // order of the text against the number
        if (n.isEmpty()) {
            order = compareTexts(t.text(), QString());
        } else if (numberLiteral && !textLiteral) {
            const auto number = textToNumber(t.text());
            if (!number)
                raise(err::TypeMismatch);
            order = compareNumbers(*number, n.toNumber());
        } else if (textLiteral && !numberLiteral) {
            order = compareTexts(t.text(), n.toText());
        } else {
            order = 1; // a number is less than a text
        }
        return textFirst ? order : -order;
    }
    return compareNumbers(a.toNumber(), b.toNumber());
}

ScriptValue binaryOp(BinOp op, const ScriptValue& a, const ScriptValue& b, bool aLiteral, bool bLiteral)
{
    if (op == BinOp::Concat) {
        if (a.isNull() && b.isNull())
            return ScriptValue::null();
        return ScriptValue((a.isNull() ? QString() : toText(a)) + (b.isNull() ? QString() : toText(b)));
    }
    if (op == BinOp::Is) {
        if (!a.isObject() || !b.isObject())
            raise(err::ObjectRequired);
        return ScriptValue::fromBool(a.object() == b.object());
    }
    if (op >= BinOp::And) {
        if (a.isNull() || b.isNull())
            return logicalWithNull(op, a, b);
        return logical(op, a, b);
    }
    if (a.isNull() || b.isNull()) {
        if (!isValue(a) || !isValue(b))
            notAValue(a, b);
        return ScriptValue::null();
    }
    if (isComparison(op)) {
        const int c = compareValues(a, b, aLiteral, bLiteral);
        switch (op) {
        case BinOp::Eq: return ScriptValue::fromBool(c == 0);
        case BinOp::Ne: return ScriptValue::fromBool(c != 0);
        case BinOp::Lt: return ScriptValue::fromBool(c < 0);
        case BinOp::Gt: return ScriptValue::fromBool(c > 0);
        case BinOp::Le: return ScriptValue::fromBool(c <= 0);
        default: return ScriptValue::fromBool(c >= 0);
        }
    }
    if (op == BinOp::Add && (a.isString() || b.isString())) {
        const bool aText = a.isString() || a.isEmpty();
        const bool bText = b.isString() || b.isEmpty();
        if (aText && bText)
            return ScriptValue(a.text() + b.text());
    }
    if (!isValue(a) || !isValue(b))
        notAValue(a, b);
    if (op == BinOp::IntDiv || op == BinOp::Mod)
        return integerDivision(op, a, b);
    return arithmetic(op, a, b);
}

ScriptValue wholeSum(const ScriptValue& a, const ScriptValue& b)
{
    return wholeResult(static_cast<int64_t>(a.intValue()) + b.intValue(), std::max(rankOf(a), rankOf(b)));
}

ScriptValue negate(const ScriptValue& value)
{
    switch (value.kind()) {
    case Kind::Null:
        return value;
    case Kind::Empty:
        return ScriptValue::fromInteger(0);
    case Kind::Boolean:
        return ScriptValue::fromInteger(value.boolValue() ? 1 : 0);
    case Kind::Byte:
    case Kind::Integer:
        return ScriptValue::fromWhole(-static_cast<int64_t>(value.intValue()));
    case Kind::Long:
        if (value.intValue() == std::numeric_limits<int32_t>::min())
            return ScriptValue(-static_cast<double>(value.intValue()));
        return ScriptValue::fromLong(-value.intValue());
    case Kind::Single:
        return ScriptValue::fromSingle(-static_cast<float>(value.doubleValue()));
    case Kind::Date:
        return ScriptValue::fromDate(-value.doubleValue());
    default:
        return ScriptValue(-toDouble(value));
    }
}

ScriptValue logicalNot(const ScriptValue& value)
{
    switch (value.kind()) {
    case Kind::Null:
        return value;
    case Kind::Boolean:
        return ScriptValue::fromBool(!value.boolValue());
    case Kind::Empty:
        return ScriptValue::fromInteger(-1);
    case Kind::Byte:
        return ScriptValue::fromByte(static_cast<uint8_t>(~value.intValue()));
    case Kind::Integer:
        return ScriptValue::fromInteger(static_cast<int16_t>(~value.intValue()));
    default:
        if (value.isString())
            if (const auto truth = textTruth(value.text()))
                return ScriptValue::fromBool(!*truth);
        return ScriptValue::fromLong(~toLong(value));
    }
}

double toDouble(const ScriptValue& value)
{
    if (value.isNull())
        raise(err::InvalidNull);
    bool ok = false;
    const double number = value.toNumber(&ok);
    if (!ok)
        notAValue(value);
    return number;
}

int32_t roundToLong(double value)
{
    if (!(value > -2147483648.5 && value < 2147483647.5))
        raise(err::Overflow);
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        raise(err::Overflow);
    return static_cast<int32_t>(rounded);
}

int32_t toLong(const ScriptValue& value)
{
    switch (value.kind()) {
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return value.intValue();
    case Kind::Boolean:
        return value.boolValue() ? -1 : 0;
    case Kind::Empty:
        return 0;
    default:
        return roundToLong(toDouble(value));
    }
}

int16_t toInteger(const ScriptValue& value)
{
    const int32_t number = toLong(value);
    if (number < std::numeric_limits<int16_t>::min() || number > std::numeric_limits<int16_t>::max())
        raise(err::Overflow);
    return static_cast<int16_t>(number);
}

bool toBool(const ScriptValue& value)
{
    switch (value.kind()) {
    case Kind::Boolean:
        return value.boolValue();
    case Kind::Empty:
        return false;
    case Kind::Null:
        raise(err::InvalidNull);
    case Kind::String:
        if (const auto truth = textTruth(value.text()))
            return *truth;
        return toDouble(value) != 0;
    default:
        return toDouble(value) != 0;
    }
}

QString toText(const ScriptValue& value)
{
    if (value.isNull())
        raise(err::InvalidNull);
    if (!isValue(value))
        notAValue(value);
    return value.toText();
}

ScriptValue checkedDouble(double value)
{
    if (!std::isfinite(value))
        raise(err::Overflow);
    return ScriptValue(value);
}

} // namespace script
