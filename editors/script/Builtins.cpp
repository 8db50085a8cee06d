#include "editors/script/Builtins.h"

#include "editors/script/Compiler.h"
#include "editors/script/Interpreter.h"
#include "editors/script/NumberText.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace script {

using Kind = ScriptValue::Kind;

namespace {

enum Id {
    Abs, Atn, Cos, Exp, Fix, Int, Log, Rnd, Randomize, Sgn, Sin, Sqr, Tan, Round,
    CInt, CLng, CDbl, CSng, CStr, CBool,
    Left, Right, Mid, Len, LCase, UCase, Trim, LTrim, RTrim, InStr, InStrRev, Replace, Space, String,
    StrReverse, StrComp, Chr, Asc, Hex, Oct,
    IsNumeric, IsEmpty, IsNull, IsArray, IsObject, UBound, LBound, Array, Split, Join,
    Date, Time, Now, Timer, Year, Month, Day, Hour, Minute, Second, Weekday, FormatNumber,
    TypeName, VarType, InputBox, MsgBox,
    FormatPercent, FormatCurrency, CByte, Filter, Rgb, MonthName, WeekdayName, Escape, Eval, IsDate, CDate,
};

struct Entry {
    const char* name;
    int id;
    int minArgs;
    int maxArgs;
};

constexpr Entry Table[] = {
    {"abs", Abs, 1, 1}, {"atn", Atn, 1, 1}, {"cos", Cos, 1, 1}, {"exp", Exp, 1, 1}, {"fix", Fix, 1, 1},
    {"int", Int, 1, 1}, {"log", Log, 1, 1}, {"rnd", Rnd, 0, 1}, {"randomize", Randomize, 0, 1},
    {"sgn", Sgn, 1, 1}, {"sin", Sin, 1, 1}, {"sqr", Sqr, 1, 1}, {"tan", Tan, 1, 1}, {"round", Round, 1, 2},
    {"cint", CInt, 1, 1}, {"clng", CLng, 1, 1}, {"cdbl", CDbl, 1, 1}, {"csng", CSng, 1, 1},
    {"cstr", CStr, 1, 1}, {"cbool", CBool, 1, 1}, {"left", Left, 2, 2}, {"right", Right, 2, 2},
    {"mid", Mid, 2, 3}, {"len", Len, 1, 1}, {"lcase", LCase, 1, 1}, {"ucase", UCase, 1, 1},
    {"trim", Trim, 1, 1}, {"ltrim", LTrim, 1, 1}, {"rtrim", RTrim, 1, 1}, {"instr", InStr, 2, 4},
    {"instrrev", InStrRev, 2, 4}, {"replace", Replace, 3, 6}, {"space", Space, 1, 1},
    {"string", String, 2, 2}, {"strreverse", StrReverse, 1, 1}, {"strcomp", StrComp, 2, 3},
    {"chr", Chr, 1, 1}, {"chrw", Chr, 1, 1}, {"asc", Asc, 1, 1}, {"ascw", Asc, 1, 1}, {"hex", Hex, 1, 1},
    {"oct", Oct, 1, 1}, {"isnumeric", IsNumeric, 1, 1}, {"isempty", IsEmpty, 1, 1}, {"isnull", IsNull, 1, 1},
    {"isarray", IsArray, 1, 1}, {"isobject", IsObject, 1, 1}, {"ubound", UBound, 1, 2},
    {"lbound", LBound, 1, 2}, {"array", Array, 0, 1 << 20}, {"split", Split, 1, 4}, {"join", Join, 1, 2},
    {"date", Date, 0, 0}, {"time", Time, 0, 0}, {"now", Now, 0, 0}, {"timer", Timer, 0, 0},
    {"year", Year, 1, 1}, {"month", Month, 1, 1}, {"day", Day, 1, 1}, {"hour", Hour, 1, 1},
    {"minute", Minute, 1, 1}, {"second", Second, 1, 1}, {"weekday", Weekday, 1, 2},
    {"formatnumber", FormatNumber, 1, 5}, {"typename", TypeName, 1, 1}, {"vartype", VarType, 1, 1},
    {"inputbox", InputBox, 1, 7}, {"msgbox", MsgBox, 1, 5}, {"formatpercent", FormatPercent, 1, 5},
    {"formatcurrency", FormatCurrency, 1, 5}, {"cbyte", CByte, 1, 1}, {"filter", Filter, 2, 4}, {"rgb", Rgb, 3, 3},
    {"monthname", MonthName, 1, 2}, {"weekdayname", WeekdayName, 1, 3}, {"escape", Escape, 1, 1},
    {"eval", Eval, 1, 1}, {"isdate", IsDate, 1, 1}, {"cdate", CDate, 1, 1},
};

[[noreturn]] void invalid()
{
    raise(err::InvalidCall);
}

int32_t lengthArgument(const ScriptValue& v)
{
    const int32_t n = toLong(v);
    if (n < 0)
        invalid();
    return n;
}

// A count of characters to build; Out of memory beyond the text limit.
int32_t buildLength(const ScriptValue& v)
{
    const int32_t n = lengthArgument(v);
    if (n > MaxTextLength)
        raise(err::OutOfMemory);
    return n;
}

double realArgument(const ScriptValue& v)
{
    return toDouble(v);
}

double oleDate(const QDateTime& t)
{
    const double days = static_cast<double>(QDate(1899, 12, 30).daysTo(t.date()));
    return days + t.time().msecsSinceStartOfDay() / 86400000.0;
}

// The year of a date text: two digits mean 1930 to 2029.
int fullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

// Whether the system's short date names the month before the day (12/14/2026).
bool monthFirst()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    return format.indexOf(u'M', 0, Qt::CaseInsensitive) < format.indexOf(u'd', 0, Qt::CaseInsensitive);
}

// A date or time as a user types it: 2026-12-14, 14/12/2026, 12/14/2026 or
// 14.12.26, optionally followed by a time (13:45, 1:45:30 PM), or a time
// alone; as days since 30 December 1899.  A day and month that could be
// either way round follow the system's short date.
std::optional<double> dateFromText(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(?:(\d{1,4})([-/.])(\d{1,2})\2(\d{1,4}))?(?:(?:^\s*|[T ]\s*)(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(5).isEmpty()))
        return std::nullopt;
    QDate date(1899, 12, 30);
    if (!m.captured(1).isEmpty()) {
        const QString first = m.captured(1);
        const int a = first.toInt();
        const int b = m.captured(3).toInt();
        if (first.size() > 2) {
            date = QDate(a, b, m.captured(4).toInt());
        } else {
            const bool dayFirst = a > 12 || (b <= 12 && !monthFirst());
            date = QDate(fullYear(m.captured(4)), dayFirst ? b : a, dayFirst ? a : b);
        }
        if (!date.isValid())
            return std::nullopt;
    }
    QTime time(0, 0);
    if (!m.captured(5).isEmpty()) {
        int hour = m.captured(5).toInt();
        if (const QString half = m.captured(8).toLower(); !half.isEmpty()) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            hour = hour % 12 + (half == u"pm" ? 12 : 0);
        }
        time = QTime(hour, m.captured(6).toInt(), m.captured(7).toInt());
        if (!time.isValid())
            return std::nullopt;
    }
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date)) + time.msecsSinceStartOfDay() / 86400000.0;
}

QDateTime dateOf(const ScriptValue& v)
{
    double ole = 0;
    if (v.isString()) {
        const std::optional<double> parsed = dateFromText(v.text());
        if (!parsed)
            raise(err::TypeMismatch);
        ole = *parsed;
    } else {
        ole = toDouble(v);
    }
    if (!(std::fabs(ole) < 3e6))
        invalid();
    const double days = std::floor(ole);
    const qint64 ms = std::llround((ole - days) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(days)), QTime(0, 0)).addMSecs(ms);
}

ScriptValue keepWhole(const ScriptValue& v, double result)
{
    if (v.isWhole())
        return v;
    if (v.kind() == Kind::Boolean || v.isEmpty())
        return ScriptValue::fromInteger(static_cast<int16_t>(v.isEmpty() ? 0 : v.boolValue() ? -1 : 0));
    if (v.kind() == Kind::Single)
        return ScriptValue::fromSingle(static_cast<float>(result));
    return ScriptValue(result);
}

ScriptValue roundValue(const ScriptValue& v, int digits)
{
    const double x = realArgument(v);
    if (digits < 0 || digits > 15)
        invalid();
    const double scale = std::pow(10.0, digits);
    double scaled = x * scale;
    if (!std::isfinite(scaled))
        return keepWhole(v, x);
    const double r = std::nearbyint(scaled) / scale;
    if (v.isWhole() || v.kind() == Kind::Boolean || v.isEmpty())
        return keepWhole(v, r);
    return v.kind() == Kind::Single ? ScriptValue::fromSingle(static_cast<float>(r)) : ScriptValue(r);
}

QString radixText(const ScriptValue& v, int radix)
{
    if (v.isNull())
        return {};
    const int32_t n = toLong(v);
    const bool small = v.kind() == Kind::Byte || v.kind() == Kind::Integer || v.kind() == Kind::Boolean || v.isEmpty()
                       || (v.kind() != Kind::Long && n >= -32768 && n <= 32767);
    const uint32_t bits = small && n < 0 ? static_cast<uint16_t>(n) : static_cast<uint32_t>(n);
    return QString::number(bits, radix).toUpper();
}

ScriptArray& arrayArgument(const ScriptValue& v)
{
    ScriptArray* a = v.array();
    if (!a)
        raise(err::TypeMismatch);
    return *a;
}

int32_t boundOf(const ScriptValue& v, const ScriptValue* dimension, bool upper)
{
    const ScriptArray& a = arrayArgument(v);
    const int32_t d = dimension ? toLong(*dimension) : 1;
    if (d < 1 || static_cast<size_t>(d) > a.upper.size())
        raise(err::SubscriptRange);
    return upper ? a.upper[static_cast<size_t>(d) - 1] : 0;
}

ScriptValue arrayOf(QList<ScriptValue> items)
{
    if (items.size() > MaxArrayElements)
        raise(err::OutOfMemory);
    auto a = std::make_shared<ScriptArray>();
    a->upper = {static_cast<int32_t>(items.size()) - 1};
    a->items.assign(items.begin(), items.end());
    return ScriptValue::fromArray(std::move(a));
}

Qt::CaseSensitivity compareMode(const ScriptValue* v)
{
    return v && toLong(*v) == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

QString formatNumber(double x, int digits)
{
    if (digits < 0)
        digits = 2;
    if (digits > 255)
        invalid();
    QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(x, 'f', digits);
}

// FormatNumber, FormatPercent and FormatCurrency: the number with its digits
// after the point (2 unless given), as a United States system writes it.
ScriptValue formatted(int id, const QList<ScriptValue>& a)
{
    const double x = toDouble(a[0]);
    const int digits = a.size() > 1 && !a[1].isEmpty() ? toLong(a[1]) : -1;
    switch (id) {
    case FormatPercent: return ScriptValue(formatNumber(x * 100, digits) + u'%');
    case FormatCurrency: {
        const QString amount = u'$' + formatNumber(std::fabs(x), digits);
        return ScriptValue(x < 0 ? u'(' + amount + u')' : amount);
    }
    default: return ScriptValue(formatNumber(x, digits));
    }
}

// Filter(texts, part[, include[, compare]]): the texts that hold the part (or, not included, do not).
ScriptValue filterTexts(const QList<ScriptValue>& a)
{
    const ScriptArray& array = arrayArgument(a[0]);
    if (array.upper.size() != 1)
        raise(err::SubscriptRange);
    const QString part = toText(a[1]);
    const bool include = a.size() < 3 || toBool(a[2]);
    const Qt::CaseSensitivity cs = compareMode(a.size() > 3 ? &a[3] : nullptr);
    QList<ScriptValue> kept;
    for (const ScriptValue& item : array.items) {
        const QString text = toText(item);
        if (text.contains(part, cs) == include)
            kept.append(ScriptValue(text));
    }
    return arrayOf(kept);
}

// RGB(red, green, blue): the colour number red + green * 256 + blue * 65536.
ScriptValue rgb(const QList<ScriptValue>& a)
{
    int32_t colour = 0;
    for (int i = 2; i >= 0; --i) {
        const int32_t part = toLong(a[i]);
        if (part < 0)
            invalid();
        colour = colour * 256 + std::min(part, 255);
    }
    return ScriptValue::fromLong(colour);
}

// MonthName(month[, short]) and WeekdayName(day[, short[, first day]]) in English.
ScriptValue calendarName(int id, const QList<ScriptValue>& a)
{
    const int32_t number = toLong(a[0]);
    const QLocale::FormatType format = a.size() > 1 && toBool(a[1]) ? QLocale::ShortFormat : QLocale::LongFormat;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (id == MonthName) {
        if (number < 1 || number > 12)
            invalid();
        return ScriptValue(english.monthName(number, format));
    }
    const int32_t first = a.size() > 2 ? toLong(a[2]) : 1; // vbSunday; 0 (the system's) is Sunday too
    if (number < 1 || number > 7 || first < 0 || first > 7)
        invalid();
    const int sundayBased = (number - 1 + std::max(first, 1) - 1) % 7 + 1; // Sunday = 1
    return ScriptValue(english.dayName(sundayBased == 1 ? 7 : sundayBased - 1, format));
}

// Escape(text): letters, digits and @*_+-./ stay; other characters become %XX or %uXXXX.
QString escaped(const QString& text)
{
    static const QString Kept = QStringLiteral("@*_+-./");
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || Kept.contains(c))
            out += c;
        else if (u < 256)
            out += u'%' + QString::number(u, 16).toUpper().rightJustified(2, u'0');
        else
            out += QStringLiteral("%u") + QString::number(u, 16).toUpper().rightJustified(4, u'0');
        if (out.size() > MaxTextLength)
            raise(err::OutOfMemory);
    }
    return out;
}

// Eval(text): the value of the expression in the text, in the global scope.
ScriptValue evalText(Interpreter& in, const ScriptValue& text)
{
    in.checkStack();
    ExprPtr tree;
    try {
        tree = compileExpression(in, toText(text));
    } catch (ScriptException& e) {
        e.line = 0; // the error belongs to the statement that called Eval
        e.column = 0;
        throw;
    }
    return tree->eval(in);
}

ScriptValue toDate(const ScriptValue& v)
{
    if (v.kind() == Kind::Date)
        return v;
    double ole = 0;
    if (v.isString()) {
        const std::optional<double> parsed = dateFromText(v.text());
        ole = parsed ? *parsed : toDouble(v);
    } else {
        ole = toDouble(v);
    }
    // 1 January 100 to 31 December 9999
    if (!(ole >= -657434 && ole < 2958466))
        raise(err::Overflow);
    return ScriptValue::fromDate(ole);
}

ScriptValue messageBox(Interpreter& in, const QList<ScriptValue>& a)
{
    const QString prompt = toText(a[0]);
    const int buttons = a.size() > 1 && !a[1].isEmpty() ? toLong(a[1]) : 0;
    const QString title = a.size() > 2 && !a[2].isEmpty() ? toText(a[2]) : QString();
    const int answer = in.host ? in.host->messageBox(prompt, buttons, title) : 1;
    if (in.host && in.host->stopChosen())
        raise(err::UserInterrupt);
    return ScriptValue::fromInteger(static_cast<int16_t>(answer));
}

ScriptValue inputBox(Interpreter& in, const QList<ScriptValue>& a)
{
    const QString prompt = toText(a[0]);
    const QString title = a.size() > 1 && !a[1].isEmpty() ? toText(a[1]) : QString();
    const QString defaultText = a.size() > 2 && !a[2].isEmpty() ? toText(a[2]) : QString();
    QString answer = in.host ? in.host->inputBox(prompt, title, defaultText) : QString();
    if (in.host && in.host->stopChosen())
        raise(err::UserInterrupt);
    if (answer.size() > MaxTextLength)
        answer.truncate(MaxTextLength);
    return ScriptValue(answer);
}

ScriptValue mathFunction(int id, const ScriptValue& v)
{
    if (v.isNull())
        return v;
    const double x = realArgument(v);
    switch (id) {
    case Atn: return ScriptValue(std::atan(x));
    case Cos: return ScriptValue(std::cos(x));
    case Sin: return ScriptValue(std::sin(x));
    case Tan: return checkedDouble(std::tan(x));
    case Exp: return checkedDouble(std::exp(x));
    case Log:
        if (x <= 0)
            invalid();
        return ScriptValue(std::log(x));
    case Sqr:
        if (x < 0)
            invalid();
        return ScriptValue(std::sqrt(x));
    case Int: return keepWhole(v, std::floor(x));
    case Fix: return keepWhole(v, std::trunc(x));
    case Sgn: return ScriptValue::fromInteger(static_cast<int16_t>(x > 0 ? 1 : x < 0 ? -1 : 0));
    case Abs:
        if (v.isWhole())
            return ScriptValue::fromWhole(std::llabs(static_cast<long long>(v.intValue())));
        return keepWhole(v, std::fabs(x));
    default: return {};
    }
}

ScriptValue textFunction(int id, const QList<ScriptValue>& a)
{
    if (a[0].isNull() && id != StrComp && id != Replace)
        return a[0];
    const QString s = toText(a[0]);
    switch (id) {
    case Left: return ScriptValue(s.left(lengthArgument(a[1])));
    case Right: return ScriptValue(s.right(lengthArgument(a[1])));
    case Mid: {
        const int32_t start = toLong(a[1]);
        if (start <= 0)
            invalid();
        const int32_t count = a.size() > 2 ? lengthArgument(a[2]) : -1;
        if (start > s.size())
            return ScriptValue(QString());
        return ScriptValue(s.mid(start - 1, count));
    }
    case Len: return ScriptValue::fromLong(static_cast<int32_t>(s.size()));
    case LCase: return ScriptValue(s.toLower());
    case UCase: return ScriptValue(s.toUpper());
    case Trim: {
        qsizetype b = 0, e = s.size();
        while (b < e && s[b] == u' ')
            ++b;
        while (e > b && s[e - 1] == u' ')
            --e;
        return ScriptValue(s.mid(b, e - b));
    }
    case LTrim: {
        qsizetype b = 0;
        while (b < s.size() && s[b] == u' ')
            ++b;
        return ScriptValue(s.mid(b));
    }
    case RTrim: {
        qsizetype e = s.size();
        while (e > 0 && s[e - 1] == u' ')
            --e;
        return ScriptValue(s.left(e));
    }
    case StrReverse: {
        QString r(s.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < s.size(); ++i)
            r[s.size() - 1 - i] = s[i];
        return ScriptValue(r);
    }
    case Asc:
        if (s.isEmpty())
            invalid();
        return ScriptValue::fromWhole(s[0].unicode());
    default: return {};
    }
}

ScriptValue inStr(const QList<ScriptValue>& a, bool reverse)
{
    if (!reverse) {
        // InStr([start,] text, search[, compare])
        const bool hasStart = a.size() >= 3;
        const int32_t start = hasStart ? toLong(a[0]) : 1;
        if (start < 1)
            invalid();
        const ScriptValue& text = a[hasStart ? 1 : 0];
        const ScriptValue& search = a[hasStart ? 2 : 1];
        if (text.isNull() || search.isNull())
            return ScriptValue::null();
        const QString t = toText(text);
        const QString s = toText(search);
        if (start > t.size())
            return ScriptValue::fromLong(0);
        const qsizetype at = t.indexOf(s, start - 1, compareMode(a.size() > 3 ? &a[3] : nullptr));
        return ScriptValue::fromLong(static_cast<int32_t>(at + 1));
    }
    // InStrRev(text, search[, start[, compare]])
    const QString t = toText(a[0]);
    const QString s = toText(a[1]);
    const int32_t start = a.size() > 2 ? toLong(a[2]) : -1;
    if (start == 0 || start < -1)
        invalid();
    const qsizetype from = start == -1 ? t.size() : std::min<qsizetype>(start, t.size());
    if (s.size() > from)
        return ScriptValue::fromLong(0);
    const qsizetype at = t.lastIndexOf(s, from - s.size(), compareMode(a.size() > 3 ? &a[3] : nullptr));
    return ScriptValue::fromLong(static_cast<int32_t>(at + 1));
}

ScriptValue replaceText(const QList<ScriptValue>& a)
{
    if (a[0].isNull())
        return a[0];
    const QString text = toText(a[0]);
    const QString find = toText(a[1]);
    const QString with = toText(a[2]);
    const int32_t start = a.size() > 3 ? toLong(a[3]) : 1;
    const int32_t count = a.size() > 4 ? toLong(a[4]) : -1;
    if (start < 1 || count < -1)
        invalid();
    const Qt::CaseSensitivity cs = compareMode(a.size() > 5 ? &a[5] : nullptr);
    QString rest = text.mid(start - 1);
    if (find.isEmpty() || count == 0)
        return ScriptValue(rest);
    QString out;
    qsizetype from = 0;
    int32_t done = 0;
    while (count == -1 || done < count) {
        const qsizetype at = rest.indexOf(find, from, cs);
        if (at < 0)
            break;
        out += QStringView(rest).mid(from, at - from);
        out += with;
        if (out.size() > MaxTextLength)
            raise(err::OutOfMemory);
        from = at + find.size();
        ++done;
    }
    out += QStringView(rest).mid(from);
    return ScriptValue(out);
}

ScriptValue splitText(const QList<ScriptValue>& a)
{
    const QString text = toText(a[0]);
    const QString delimiter = a.size() > 1 ? toText(a[1]) : QStringLiteral(" ");
    const int32_t limit = a.size() > 2 ? toLong(a[2]) : -1;
    if (limit < -1)
        invalid();
    QList<ScriptValue> parts;
    if (text.isEmpty())
        return arrayOf(parts);
    if (delimiter.isEmpty()) {
        parts.append(ScriptValue(text));
        return arrayOf(parts);
    }
    const Qt::CaseSensitivity cs = compareMode(a.size() > 3 ? &a[3] : nullptr);
    qsizetype from = 0;
    while (limit == -1 || parts.size() + 1 < limit) {
        const qsizetype at = text.indexOf(delimiter, from, cs);
        if (at < 0)
            break;
        parts.append(ScriptValue(text.mid(from, at - from)));
        from = at + delimiter.size();
    }
    if (limit != 0)
        parts.append(ScriptValue(text.mid(from)));
    return arrayOf(parts);
}

ScriptValue joinArray(const QList<ScriptValue>& a)
{
    const ScriptArray& array = arrayArgument(a[0]);
    if (array.upper.size() != 1)
        raise(err::SubscriptRange);
    const QString delimiter = a.size() > 1 ? toText(a[1]) : QStringLiteral(" ");
    QString out;
    for (size_t i = 0; i < array.items.size(); ++i) {
        if (i > 0)
            out += delimiter;
        out += toText(array.items[i]);
        if (out.size() > MaxTextLength)
            raise(err::OutOfMemory);
    }
    return ScriptValue(out);
}

ScriptValue dateFunction(int id, const QList<ScriptValue>& a)
{
    const QDateTime now = QDateTime::currentDateTime();
    switch (id) {
    case Date: return ScriptValue::fromDate(std::floor(oleDate(now)));
    case Time: return ScriptValue::fromDate(oleDate(now) - std::floor(oleDate(now)));
    case Now: return ScriptValue::fromDate(oleDate(now));
    case Timer: return ScriptValue::fromSingle(static_cast<float>(now.time().msecsSinceStartOfDay() / 1000.0));
    default: break;
    }
    if (a[0].isNull())
        return a[0];
    const QDateTime t = dateOf(a[0]);
    switch (id) {
    case Year: return ScriptValue::fromWhole(t.date().year());
    case Month: return ScriptValue::fromWhole(t.date().month());
    case Day: return ScriptValue::fromWhole(t.date().day());
    case Hour: return ScriptValue::fromWhole(t.time().hour());
    case Minute: return ScriptValue::fromWhole(t.time().minute());
    case Second: return ScriptValue::fromWhole(t.time().second());
    case Weekday: {
        const int first = a.size() > 1 ? toLong(a[1]) : 1; // vbSunday
        if (first < 1 || first > 7)
            invalid();
        const int sundayBased = t.date().dayOfWeek() % 7 + 1; // Sunday = 1
        return ScriptValue::fromWhole((sundayBased - first + 7) % 7 + 1);
    }
    default: return {};
    }
}

ScriptValue conversion(int id, const ScriptValue& v)
{
    switch (id) {
    case CInt: return ScriptValue::fromInteger(toInteger(v));
    case CLng: return ScriptValue::fromLong(toLong(v));
    case CDbl: return ScriptValue(toDouble(v));
    case CSng: {
        const double x = toDouble(v);
        if (std::fabs(x) > 3.402823466e38)
            raise(err::Overflow);
        return ScriptValue::fromSingle(static_cast<float>(x));
    }
    case CStr: return ScriptValue(toText(v));
    case CBool: return ScriptValue::fromBool(toBool(v));
    default: return {};
    }
}

} // namespace

std::optional<BuiltinInfo> findBuiltin(const QString& lowerName)
{
    static const QHash<QString, BuiltinInfo> table = [] {
        QHash<QString, BuiltinInfo> t;
        for (const Entry& e : Table)
            t.insert(QString::fromLatin1(e.name), BuiltinInfo{e.id, e.minArgs, e.maxArgs});
        return t;
    }();
    const auto found = table.constFind(lowerName);
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<ScriptValue> findConstant(const QString& lowerName)
{
    static const QHash<QString, ScriptValue> table = [] {
        QHash<QString, ScriptValue> t;
        t.insert("vbcrlf", ScriptValue(QStringLiteral("\r\n")));
        t.insert("vbnewline", ScriptValue(QStringLiteral("\r\n")));
        t.insert("vbcr", ScriptValue(QStringLiteral("\r")));
        t.insert("vblf", ScriptValue(QStringLiteral("\n")));
        t.insert("vbtab", ScriptValue(QStringLiteral("\t")));
        t.insert("vbnullstring", ScriptValue(QString()));
        t.insert("vbnullchar", ScriptValue(QString(QChar(0))));
        const std::pair<const char*, int> numbers[] = {
            {"vbokonly", 0}, {"vbokcancel", 1}, {"vbabortretryignore", 2}, {"vbyesnocancel", 3},
            {"vbyesno", 4}, {"vbretrycancel", 5}, {"vbcritical", 16}, {"vbquestion", 32},
            {"vbexclamation", 48}, {"vbinformation", 64}, {"vbok", 1}, {"vbcancel", 2}, {"vbabort", 3},
            {"vbretry", 4}, {"vbignore", 5}, {"vbyes", 6}, {"vbno", 7}, {"vbtrue", -1}, {"vbfalse", 0},
            {"vbbinarycompare", 0}, {"vbtextcompare", 1}, {"vbempty", 0}, {"vbnull", 1}, {"vbinteger", 2},
            {"vblong", 3}, {"vbsingle", 4}, {"vbdouble", 5}, {"vbdate", 7}, {"vbstring", 8},
            {"vbobject", 9}, {"vbboolean", 11}, {"vbvariant", 12}, {"vbarray", 8192}, {"vbsunday", 1},
            {"vbmonday", 2}, {"vbtuesday", 3}, {"vbwednesday", 4}, {"vbthursday", 5}, {"vbfriday", 6},
            {"vbsaturday", 7}, {"vbusesystemdayofweek", 0}, {"vbdefaultbutton1", 0},
            {"vbdefaultbutton2", 256}, {"vbdefaultbutton3", 512}, {"vbobjecterror", err::ObjectErrorBase}};
        for (const auto& [name, value] : numbers)
            t.insert(QString::fromLatin1(name), ScriptValue::fromWhole(value));
        return t;
    }();
    const auto found = table.constFind(lowerName);
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

ScriptValue callBuiltin(Interpreter& in, int id, const ExprList& args)
{
    QList<ScriptValue> a;
    a.reserve(static_cast<qsizetype>(args.size()));
    for (const ExprPtr& arg : args)
        a.append(arg->eval(in));
    switch (id) {
    case Abs: case Atn: case Cos: case Exp: case Fix: case Int: case Log: case Sgn: case Sin: case Sqr: case Tan:
        return mathFunction(id, a[0]);
    case Rnd: return ScriptValue::fromSingle(in.nextRandom(a.isEmpty() ? nullptr : &a[0]));
    case Randomize:
        in.randomize(a.isEmpty() ? nullptr : &a[0]);
        return {};
    case Round:
        if (a[0].isNull())
            return a[0];
        return roundValue(a[0], a.size() > 1 ? toLong(a[1]) : 0);
    case CInt: case CLng: case CDbl: case CSng: case CStr: case CBool:
        return conversion(id, a[0]);
    case Left: case Right: case Mid: case Len: case LCase: case UCase: case Trim: case LTrim: case RTrim:
    case StrReverse: case Asc:
        return textFunction(id, a);
    case InStr: return inStr(a, false);
    case InStrRev: return inStr(a, true);
    case Replace: return replaceText(a);
    case Space: return ScriptValue(QString(buildLength(a[0]), u' '));
    case String: {
        const int32_t n = buildLength(a[0]);
        QChar c;
        if (a[1].isString()) {
            if (a[1].text().isEmpty())
                invalid();
            c = a[1].text()[0];
        } else {
            c = QChar(static_cast<char16_t>(toLong(a[1]) & 0xFF));
        }
        return ScriptValue(QString(n, c));
    }
    case StrComp: {
        if (a[0].isNull() || a[1].isNull())
            return ScriptValue::null();
        const int c = QString::compare(toText(a[0]), toText(a[1]), compareMode(a.size() > 2 ? &a[2] : nullptr));
        return ScriptValue::fromInteger(static_cast<int16_t>(c < 0 ? -1 : c > 0 ? 1 : 0));
    }
    case Chr: {
        const int32_t code = toLong(a[0]);
        if (code < 0 || code > 0xFFFF)
            invalid();
        return ScriptValue(QString(QChar(static_cast<char16_t>(code))));
    }
    case Hex: return a[0].isNull() ? a[0] : ScriptValue(radixText(a[0], 16));
    case Oct: return a[0].isNull() ? a[0] : ScriptValue(radixText(a[0], 8));
    case IsNumeric: return ScriptValue::fromBool(!a[0].isNull() && a[0].isNumeric() && !a[0].isArray());
    case IsEmpty: return ScriptValue::fromBool(a[0].isEmpty());
    case IsNull: return ScriptValue::fromBool(a[0].isNull());
    case IsArray: return ScriptValue::fromBool(a[0].isArray());
    case IsObject: return ScriptValue::fromBool(a[0].isObject());
    case UBound: return ScriptValue::fromLong(boundOf(a[0], a.size() > 1 ? &a[1] : nullptr, true));
    case LBound: return ScriptValue::fromLong(boundOf(a[0], a.size() > 1 ? &a[1] : nullptr, false));
    case Array: return arrayOf(a);
    case Split: return splitText(a);
    case Join: return joinArray(a);
    case Date: case Time: case Now: case Timer: case Year: case Month: case Day: case Hour: case Minute:
    case Second: case Weekday:
        return dateFunction(id, a);
    case FormatNumber: case FormatPercent: case FormatCurrency:
        return formatted(id, a);
    case CByte: {
        const int32_t n = toLong(a[0]);
        if (n < 0 || n > 255)
            raise(err::Overflow);
        return ScriptValue::fromByte(static_cast<uint8_t>(n));
    }
    case Filter: return filterTexts(a);
    case Rgb: return rgb(a);
    case MonthName: case WeekdayName: return calendarName(id, a);
    case Escape: return a[0].isNull() ? a[0] : ScriptValue(escaped(toText(a[0])));
    case Eval: return evalText(in, a[0]);
    case IsDate:
        return ScriptValue::fromBool(a[0].kind() == Kind::Date || (a[0].isString() && dateFromText(a[0].text())));
    case CDate: return toDate(a[0]);
    case TypeName: return ScriptValue(a[0].typeName());
    case VarType: return ScriptValue::fromInteger(static_cast<int16_t>(a[0].varType()));
    case InputBox: return inputBox(in, a);
    case MsgBox: return messageBox(in, a);
    default: break;
    }
    return {};
}

} // namespace script
