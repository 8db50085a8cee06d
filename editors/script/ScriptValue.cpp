/*
 * Holds the variant that scripts compute with: a kind tag plus a number, a text or a shared
 * reference to an array or object. The from... functions build a value of a given kind, and the
 * readers switch on that kind to give text, a number or a type code without raising errors. Arrays
 * are shared between values until one asks for its own copy through ownArray, and nested ones are
 * taken apart in a loop when they die. The thread's memory count is kept here too, and
 * requireMemory compares it with the limit that the running engine has set.
 */
#include "editors/script/ScriptValue.h"

#include "editors/script/Errors.h"
#include "editors/script/NumberText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <limits>

namespace script {

namespace memory {

namespace {
// Each thread's engines count their own.  The library is linked into
// programs only, so the quick model of thread storage serves.
[[gnu::tls_model("initial-exec")]] thread_local qint64 held = 0;
// Zero means that no limit is in force, and requireMemory then lets any amount pass.
[[gnu::tls_model("initial-exec")]] thread_local qint64 limit = 0;
} // namespace

qint64 heldBytes() { return held; }
void charge(qint64 bytes) { held += bytes; }
qint64 activeLimit() { return limit; }
void setActiveLimit(qint64 bytes) { limit = bytes > 0 ? bytes : 0; }

} // namespace memory

// Only tests and does not count: the bytes are added through memory::charge. With a limit of 1000
// and 900 held, a request for 100 passes and one for 101 raises the error.
void requireMemory(qint64 bytes)
{
    const qint64 limit = memory::activeLimit();
    if (limit > 0 && bytes > 0 && memory::heldBytes() + bytes > limit)
        raise(err::OutOfMemory);
}

ScriptValue::ScriptValue(double number) : m_kind(Kind::Double), m_double(number) {}

ScriptValue::ScriptValue(const QString& text) : m_kind(Kind::String), m_text(text) {}

ScriptValue ScriptValue::fromBool(bool value)
{
    ScriptValue v;
    v.m_kind = Kind::Boolean;
    v.m_bool = value;
    return v;
}

ScriptValue ScriptValue::fromByte(uint8_t value)
{
    ScriptValue v;
    v.m_kind = Kind::Byte;
    v.m_int = value;
    return v;
}

ScriptValue ScriptValue::fromInteger(int16_t value)
{
    ScriptValue v;
    v.m_kind = Kind::Integer;
    v.m_int = value;
    return v;
}

ScriptValue ScriptValue::fromLong(int32_t value)
{
    ScriptValue v;
    v.m_kind = Kind::Long;
    v.m_int = value;
    return v;
}

// Picks the narrowest of Integer, Long and Double that holds the value: 32767 stays an Integer,
// 32768 becomes a Long and 2147483648 a Double. It never gives a Byte, even for small values.
ScriptValue ScriptValue::fromWhole(int64_t value)
{
    if (value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max())
        return fromInteger(static_cast<int16_t>(value));
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        return fromLong(static_cast<int32_t>(value));
    return ScriptValue(static_cast<double>(value));
}

ScriptValue ScriptValue::fromSingle(float value)
{
    ScriptValue v;
    v.m_kind = Kind::Single;
    v.m_double = value;
    return v;
}

ScriptValue ScriptValue::fromDate(double oleDate)
{
    ScriptValue v;
    v.m_kind = Kind::Date;
    v.m_double = oleDate;
    return v;
}

ScriptValue ScriptValue::null()
{
    ScriptValue v;
    v.m_kind = Kind::Null;
    return v;
}

// Arrays and objects share the one field m_ref, so m_kind alone tells what it points to. Code that
// changes one must change the other, or the casts in array() and object() read the wrong type.
ScriptValue ScriptValue::fromArray(std::shared_ptr<ScriptArray> array)
{
    ScriptValue v;
    v.m_kind = Kind::Array;
    v.m_ref = std::move(array);
    return v;
}

ScriptValue ScriptValue::fromObject(std::shared_ptr<ScriptObject> object)
{
    ScriptValue v;
    v.m_kind = Kind::Object;
    v.m_ref = std::move(object);
    return v;
}

bool ScriptValue::isNumberKind() const
{
    switch (m_kind) {
    case Kind::Boolean:
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
    case Kind::Single:
    case Kind::Double:
    case Kind::Date:
        return true;
    default:
        return false;
    }
}

// Says yes to Empty, which counts as 0, and to a text that reads as a number. Null, arrays and
// objects are not numeric, which agrees with the cases where toNumber reports failure.
bool ScriptValue::isNumeric() const
{
    if (isNumberKind() || m_kind == Kind::Empty)
        return true;
    return m_kind == Kind::String && textToNumber(m_text.text()).has_value();
}

namespace {

// A date kept as days since 30 December 1899 (the fraction is the time of day).
QString dateText(double oleDate)
{
    // Values that no calendar date can show are written as plain numbers. The test has to come
    // before the cast to qint64 below, which is undefined for NaN and for values out of its range.
    if (!std::isfinite(oleDate) || std::fabs(oleDate) > 3e6)
        return doubleToText(oleDate);
    const double days = std::floor(oleDate);
    const double fraction = oleDate - days;
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    // Rounds to the nearest second, so a fraction of 0.25 gives 21600 seconds, or 06:00:00.
    const int seconds = static_cast<int>(std::lround(fraction * 86400.0)) % 86400;
    const QTime time = QTime(0, 0).addSecs(seconds);
    const QLocale locale;
    QString text;
    // Day 0 with a fraction is taken as a time alone: 0.5 gives just "12:00:00". Exactly 0 still
    // shows its date, as the text would otherwise be empty. The date part follows the default
    // locale, while the time part has a fixed form.
    if (days != 0 || fraction == 0)
        text = locale.toString(date, QLocale::ShortFormat);
    if (fraction != 0) {
        if (!text.isEmpty())
            text += u' ';
        text += time.toString(QStringLiteral("hh:mm:ss"));
    }
    return text;
}

} // namespace

// A lenient form that never refuses: Null reads "Null" and an array gives an empty text. The free
// function toText in Operators.h is the one that raises errors for these kinds.
QString ScriptValue::toText() const
{
    switch (m_kind) {
    case Kind::Empty:
        return {};
    case Kind::Null:
        return QStringLiteral("Null");
    case Kind::Boolean:
        return m_bool ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return QString::number(m_int);
    case Kind::Single:
        // The value is stored widened to double. Narrowing it back first lets 0.1 be written from
        // the float, not from 0.10000000149.
        return singleToText(static_cast<float>(m_double));
    case Kind::Double:
        return doubleToText(m_double);
    case Kind::Date:
        return dateText(m_double);
    case Kind::String:
        return m_text.text();
    case Kind::Array:
        return {};
    case Kind::Object:
        return m_ref ? QStringLiteral("[object]") : QStringLiteral("Nothing");
    }
    return {};
}

// True counts as -1. Null, arrays, objects and texts that do not read as numbers return 0 with ok
// set to false, so a caller that passes no ok cannot tell them from a real 0.
double ScriptValue::toNumber(bool* ok) const
{
    if (ok)
        *ok = true;
    switch (m_kind) {
    case Kind::Empty:
        return 0;
    case Kind::Boolean:
        return m_bool ? -1 : 0;
    case Kind::Byte:
    case Kind::Integer:
    case Kind::Long:
        return m_int;
    case Kind::Single:
    case Kind::Double:
    case Kind::Date:
        return m_double;
    case Kind::String:
        if (const auto number = textToNumber(m_text.text()))
            return *number;
        break;
    default:
        break;
    }
    if (ok)
        *ok = false;
    return 0;
}

// The pointer owns nothing and may lead to an array that other values share. Use it for reading,
// and call ownArray before changing elements.
ScriptArray* ScriptValue::array() const
{
    return m_kind == Kind::Array ? static_cast<ScriptArray*>(m_ref.get()) : nullptr;
}

std::shared_ptr<ScriptArray> ScriptValue::sharedArray() const
{
    return m_kind == Kind::Array ? std::static_pointer_cast<ScriptArray>(m_ref) : nullptr;
}

// Copies the array first when anything else holds it, so a change through the result does not show
// in the other holders. Call it again before a later change if the value may have been shared
// since, because an earlier pointer is then no longer private.
ScriptArray* ScriptValue::ownArray()
{
    if (m_kind != Kind::Array)
        return nullptr;
    if (m_ref.use_count() > 1)
        m_ref = std::make_shared<ScriptArray>(*static_cast<ScriptArray*>(m_ref.get()));
    return static_cast<ScriptArray*>(m_ref.get());
}

ScriptObject* ScriptValue::object() const
{
    return m_kind == Kind::Object ? static_cast<ScriptObject*>(m_ref.get()) : nullptr;
}

std::shared_ptr<ScriptObject> ScriptValue::sharedObject() const
{
    return m_kind == Kind::Object ? std::static_pointer_cast<ScriptObject>(m_ref) : nullptr;
}

QString ScriptValue::typeName() const
{
    switch (m_kind) {
    case Kind::Empty: return QStringLiteral("Empty");
    case Kind::Null: return QStringLiteral("Null");
    case Kind::Boolean: return QStringLiteral("Boolean");
    case Kind::Byte: return QStringLiteral("Byte");
    case Kind::Integer: return QStringLiteral("Integer");
    case Kind::Long: return QStringLiteral("Long");
    case Kind::Single: return QStringLiteral("Single");
    case Kind::Double: return QStringLiteral("Double");
    case Kind::Date: return QStringLiteral("Date");
    case Kind::String: return QStringLiteral("String");
    case Kind::Array: return QStringLiteral("Variant()");
    // A null reference is "Nothing" here, while varType gives the same code for it as for a live
    // object.
    case Kind::Object: return m_ref ? QStringLiteral("Object") : QStringLiteral("Nothing");
    }
    return {};
}

int ScriptValue::varType() const
{
    switch (m_kind) {
    case Kind::Empty: return 0;
    case Kind::Null: return 1;
    case Kind::Byte: return 17;
    case Kind::Integer: return 2;
    case Kind::Long: return 3;
    case Kind::Single: return 4;
    case Kind::Double: return 5;
    case Kind::Date: return 7;
    case Kind::String: return 8;
    case Kind::Object: return 9;
    case Kind::Boolean: return 11;
    case Kind::Array: return 8204;
    }
    return 0;
}

// Hands over the array only if this value is its sole holder, and leaves the value Empty. A shared
// array stays where it is, since another holder still needs it.
std::shared_ptr<ScriptArray> ScriptValue::takeSoleArray()
{
    if (m_kind != Kind::Array || m_ref.use_count() != 1)
        return nullptr;
    auto array = std::static_pointer_cast<ScriptArray>(std::move(m_ref));
    // Needed where the pointer cast copies instead of moving; a reference left here would keep the
    // array alive beyond its new holder.
    m_ref.reset();
    m_kind = Kind::Empty;
    return array;
}

// Frees nested arrays with a loop and a list on the heap. Plain member destruction would call
// itself once per level, and a script that nests arrays deeply enough could exhaust the stack.
ScriptArray::~ScriptArray()
{
    std::vector<std::shared_ptr<ScriptArray>> dying;
    const auto takeNested = [&dying](Items& values) {
        for (ScriptValue& value : values)
            if (auto nested = value.takeSoleArray())
                dying.push_back(std::move(nested));
    };
    takeNested(items);
    while (!dying.empty()) {
        const std::shared_ptr<ScriptArray> next = std::move(dying.back());
        dying.pop_back();
        takeNested(next->items); // next then dies with no nested array left
    }
}

// Turns one index per dimension into a position in items. It gives -1 for a wrong number of
// indexes or one out of range, which callers must test before using the result.
qsizetype ScriptArray::offset(const int32_t* index, size_t count) const
{
    if (count != upper.size())
        return -1;
    // The first index runs fastest, as For Each visits the elements.
    qsizetype position = 0;
    for (size_t d = count; d-- > 0;) {
        if (index[d] < 0 || index[d] > upper[d])
            return -1;
        // Works from the last dimension to the first. With upper bounds (2, 3) and index (1, 2),
        // the position is 2 after the last dimension, then 2 * 3 + 1 = 7. The cast comes before
        // the + 1 so that the largest int32_t bound does not overflow.
        position = position * (static_cast<qsizetype>(upper[d]) + 1) + index[d];
    }
    return position;
}

} // namespace script
