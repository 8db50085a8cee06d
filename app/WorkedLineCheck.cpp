#include "app/WorkedLineCheck.h"

#include "app/FitCheck.h"
#include "library/NumberText.h"
#include "library/QuarterTurns.h"
#include "library/WorkedStep.h"
#include "platform/PictureBox.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace workedcheck {

namespace {

constexpr double Degree = std::numbers::pi / 180;

// The factor of a unit prefix on an electrical unit ("mA", "4.70k", "µF"),
// or 1 for a unit that carries none (cm², m/s, %, °).
double prefixFactor(QStringView unit)
{
    static const QStringList bases = {QStringLiteral("V"),  QStringLiteral("A"),  QStringLiteral("W"),
                                      QStringLiteral("F"),  QStringLiteral("H"),  QStringLiteral("Hz"),
                                      QStringLiteral("s"),  QStringLiteral("R"),  QStringLiteral("Ω"),
                                      QStringLiteral("VA"), QStringLiteral("var"), QStringLiteral("VAR"),
                                      QStringLiteral("J"),  QStringLiteral("C"),  QStringLiteral("S"),
                                      QStringLiteral("T"),  QStringLiteral("Wb"), QStringLiteral("Wh"),
                                      QStringLiteral("N"),  QStringLiteral("A/V"), QStringLiteral("")};
    if (unit.isEmpty())
        return 1;
    // A time past a minute or an hour reads in that unit ("1mins" is 60 s).
    if (unit == u"mins")
        return 60;
    if (unit == u"hours")
        return 3600;
    double factor = 0;
    switch (unit.front().unicode()) {
    case u'p': factor = 1e-12; break;
    case u'n': factor = 1e-9; break;
    case u'µ':
    case u'u': factor = 1e-6; break;
    case u'm': factor = 1e-3; break;
    case u'k':
    case u'K': factor = 1e3; break;
    case u'M': factor = 1e6; break;
    case u'G': factor = 1e9; break;
    case u'T': factor = 1e12; break; // a lone "T" is tera-ohms or tesla: both readings are tried
    default: return 1;
    }
    const QStringView base = unit.mid(1);
    // A lone "m" is the metre; a lone "k" or "M" is a resistance's prefix.
    if (base.isEmpty() && (unit.front() == u'm'))
        return 1;
    if (bases.contains(base.toString()))
        return factor;
    // A rate ("mWb/sec", "km/s") keeps the prefix of the unit before its
    // stroke; there the metre counts as a base too.
    const qsizetype stroke = base.indexOf(u'/');
    return stroke > 0 && (bases.contains(base.left(stroke).toString()) || base.left(stroke) == u"m") ? factor : 1;
}

// Whether a unit after a number is one a worked line carries, so that
// "5x" (five times x) is no number with a unit.
bool isKnownUnit(QStringView unit)
{
    static const QStringList units = {
        QStringLiteral("V"),   QStringLiteral("A"),   QStringLiteral("W"),   QStringLiteral("F"),   QStringLiteral("H"),
        QStringLiteral("Hz"),  QStringLiteral("s"),   QStringLiteral("R"),   QStringLiteral("Ω"),   QStringLiteral("VA"),
        QStringLiteral("var"), QStringLiteral("J"),   QStringLiteral("C"),   QStringLiteral("S"),   QStringLiteral("T"),
        QStringLiteral("Wb"),  QStringLiteral("Wh"),  QStringLiteral("N"),   QStringLiteral("k"),   QStringLiteral("M"),
        QStringLiteral("m"),   QStringLiteral("cm"),  QStringLiteral("mm"),  QStringLiteral("km"),  QStringLiteral("g"),
        QStringLiteral("kg"),  QStringLiteral("t"),   QStringLiteral("l"),   QStringLiteral("ml"),  QStringLiteral("min"),
        QStringLiteral("h"),   QStringLiteral("hr"),  QStringLiteral("hrs"), QStringLiteral("rpm"), QStringLiteral("%"),
        QStringLiteral("°"),   QStringLiteral("°C"),  QStringLiteral("dB"),  QStringLiteral("Pa"),  QStringLiteral("Nm"),
        QStringLiteral("p"),   QStringLiteral("mph"), QStringLiteral("lux"), QStringLiteral("lm"),  QStringLiteral("cd"),
        QStringLiteral("K"),   QStringLiteral("u"),   QStringLiteral("µ"),   QStringLiteral("kWh")};
    QString base = unit.toString();
    base.remove(u'²').remove(u'³');
    return unit.isEmpty() || units.contains(base) || prefixFactor(unit) != 1;
}

bool isUnitChar(QChar c)
{
    return c.isLetter() || c == u'µ' || c == u'Ω' || c == u'°' || c == u'%';
}

// The texts a line uses for its operators, written the one way the parser
// reads them.
QString normalised(QString text)
{
    text.replace(u'×', u'*').replace(u'÷', u'/').replace(u'−', u'-').replace(u'–', u'-').replace(QChar(0xA0), u' ');
    text.replace(QStringLiteral("π"), QStringLiteral("pi"));
    static const QRegularExpression times(QStringLiteral("(?<=[\\d)²³ ]) [xX] (?=[\\d(.√ ]|pi)"));
    text.replace(times, QStringLiteral(" * "));
    // "10 log (...)" multiplies the logarithm by ten, as decibels are worked.
    static const QRegularExpression timesLog(QStringLiteral("(?<=\\d) +(?=log\\b)"),
                                             QRegularExpression::CaseInsensitiveOption);
    text.replace(timesLog, QStringLiteral(" * "));
    for (QChar currency : {u'£', u'$', u'€'})
        text.remove(currency);
    return text;
}

// A recursive-descent reader of one printed expression.
class Parser {
public:
    explicit Parser(const QString& text) : m_text(text) {}

    std::optional<double> whole()
    {
        m_exact = true;
        m_topTerms = 0;
        m_topProduct = false;
        const auto value = expression();
        skipSpaces();
        if (!value || m_at != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    QChar peek() const { return m_at < m_text.size() ? m_text.at(m_at) : QChar(); }
    void skipSpaces()
    {
        while (m_at < m_text.size() && m_text.at(m_at).isSpace())
            ++m_at;
    }
    bool take(QChar c)
    {
        skipSpaces();
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }
    bool takeParallel()
    {
        skipSpaces();
        if (!QStringView(m_text).mid(m_at).startsWith(u"||"))
            return false;
        m_at += 2;
        return true;
    }
    bool takeWord(QStringView word)
    {
        skipSpaces();
        if (!QStringView(m_text).mid(m_at).startsWith(word, Qt::CaseInsensitive))
            return false;
        const qsizetype end = m_at + word.size();
        if (end < m_text.size() && m_text.at(end).isLetter())
            return false;
        m_at = end;
        return true;
    }

    std::optional<double> expression()
    {
        auto value = term();
        if (m_depth == 0)
            ++m_topTerms;
        // The terms of a sum (not a lone value) bound its binary error.
        const double first = value ? std::abs(*value) : 0.0;
        while (value) {
            if (take(u'+')) {
                if (m_depth == 0)
                    ++m_topTerms;
                const auto right = term();
                if (!right)
                    return std::nullopt;
                m_largestTerm = std::max({m_largestTerm, first, std::abs(*right)});
                *value += *right;
            } else if (take(u'-')) {
                if (m_depth == 0)
                    ++m_topTerms;
                const auto right = term();
                if (!right)
                    return std::nullopt;
                m_largestTerm = std::max({m_largestTerm, first, std::abs(*right)});
                *value -= *right;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> term()
    {
        auto value = unary();
        while (value) {
            if (take(u'*')) {
                atTop(m_topProduct);
                const auto right = unary();
                if (!right)
                    return std::nullopt;
                *value *= *right;
            } else if (takeParallel()) {
                // Two resistances in parallel: a × b / (a + b).
                atTop(m_topProduct);
                m_exact = false;
                const auto right = unary();
                if (!right)
                    return std::nullopt;
                *value = *value * *right / (*value + *right);
            } else if (take(u'/')) {
                atTop(m_topProduct);
                m_exact = false;
                const auto right = unary();
                if (!right)
                    return std::nullopt;
                *value /= *right;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> unary()
    {
        if (take(u'-')) {
            const auto value = unary();
            return value ? std::optional<double>(-*value) : std::nullopt;
        }
        if (take(u'+'))
            return unary();
        return power();
    }

    std::optional<double> power()
    {
        auto value = primary();
        while (value) {
            skipSpaces();
            if (peek() == u'²' || peek() == u'³' || peek() == u'^')
                atTop(m_topProduct);
            if (peek() == u'^')
                m_exact = false;
            if (peek() == u'²') {
                ++m_at;
                *value = *value * *value;
            } else if (peek() == u'³') {
                ++m_at;
                *value = *value * *value * *value;
            } else if (peek() == u'^') {
                ++m_at;
                const auto exponent = unary();
                if (!exponent)
                    return std::nullopt;
                *value = std::pow(*value, *exponent);
            } else {
                break;
            }
        }
        return value;
    }

    // "Sin", "Cos" and "Tan", in degrees, and their inverses ("Sin⁻¹").
    std::optional<double> function()
    {
        const qsizetype start = m_at;
        atTop(m_topProduct);
        m_exact = false;
        ++m_depth;
        const auto value = namedFunction(start);
        --m_depth;
        return value;
    }
    std::optional<double> namedFunction(qsizetype start)
    {
        struct Named {
            const char16_t* name;
            double (*direct)(double);
            double (*inverse)(double);
        };
        static const Named functions[] = {
            // At whole quarter turns exactly 0, 1 or -1, as a calculator
            // in degrees gives them: cos(90) x 1E+30 is 0.
            {u"sin", [](double x) { return quarterTurnSine(x).value_or(std::sin(x * Degree)); },
             [](double x) { return std::asin(x) / Degree; }},
            {u"cos", [](double x) { return quarterTurnCosine(x).value_or(std::cos(x * Degree)); },
             [](double x) { return std::acos(x) / Degree; }},
            {u"tan", [](double x) { return std::tan(x * Degree); }, [](double x) { return std::atan(x) / Degree; }},
            {u"log", [](double x) { return std::log10(x); }, [](double x) { return std::pow(10.0, x); }},
        };
        for (const Named& named : functions) {
            if (!takeWord(QStringView(named.name)))
                continue;
            // The base written as a subscript joined to the name: "Log10 (10000)".
            if (QStringView(named.name) == u"log" && QStringView(m_text).mid(m_at).startsWith(u"10")
                && !(m_at + 2 < m_text.size() && (m_text.at(m_at + 2).isDigit() || m_text.at(m_at + 2) == u'.')))
                m_at += 2;
            const bool inverse = takeInverseMark();
            const auto argument = primaryOrSigned();
            if (!argument)
                return std::nullopt;
            return inverse ? named.inverse(*argument) : named.direct(*argument);
        }
        m_at = start;
        // Int: the whole number at or below, as a random whole number is drawn.
        if (takeWord(u"int")) {
            const auto argument = primaryOrSigned();
            return argument ? std::optional<double>(std::floor(*argument)) : std::nullopt;
        }
        if (takeWord(u"sqrt") || takeWord(u"sqr")) {
            const auto argument = primaryOrSigned();
            return argument ? std::optional<double>(std::sqrt(*argument)) : std::nullopt;
        }
        return std::nullopt;
    }
    bool takeInverseMark()
    {
        if (QStringView(m_text).mid(m_at).startsWith(u"⁻¹")) {
            m_at += 2;
            return true;
        }
        if (QStringView(m_text).mid(m_at).startsWith(u"^-1")) {
            m_at += 3;
            return true;
        }
        // A superscript "-1" joined to the name, as a formula label prints it.
        if (QStringView(m_text).mid(m_at).startsWith(u"-1") && m_at > 0 && m_text.at(m_at - 1).isLetter()) {
            m_at += 2;
            return true;
        }
        return false;
    }
    std::optional<double> primaryOrSigned()
    {
        if (take(u'-')) {
            const auto value = primary();
            return value ? std::optional<double>(-*value) : std::nullopt;
        }
        return primary();
    }

    std::optional<double> primary()
    {
        skipSpaces();
        if (take(u'(')) {
            ++m_depth;
            const auto value = expression();
            --m_depth;
            if (!value || !take(u')'))
                return std::nullopt;
            return value;
        }
        if (take(u'√')) {
            atTop(m_topProduct);
            m_exact = false;
            ++m_depth;
            const auto value = power();
            --m_depth;
            return value ? std::optional<double>(std::sqrt(*value)) : std::nullopt;
        }
        if (takeWord(u"pi")) {
            atTop(m_topProduct);
            m_exact = false;
            return std::numbers::pi;
        }
        // A power of e, its exponent printed raised after it ("e -0.5") or
        // after a caret.
        if (takeWord(u"e")) {
            atTop(m_topProduct);
            m_exact = false;
            skipSpaces();
            if (peek() == u'^')
                return std::numbers::e;
            ++m_depth;
            const auto exponent = primaryOrSigned();
            --m_depth;
            return exponent ? std::optional<double>(std::exp(*exponent)) : std::nullopt;
        }
        if (peek().isLetter())
            return function();
        return number();
    }

    // A number with an optional unit of its own, which scales it by its
    // prefix.
    std::optional<double> number()
    {
        static const QRegularExpression pattern(
            QStringLiteral("\\G(\\d{1,3}(?:,\\d{3})+(?:\\.\\d*)?|\\d+\\.?\\d*|\\.\\d+)(?:[eE]([-+]?\\d+))?"));
        const QRegularExpressionMatch match = pattern.match(m_text, m_at);
        if (!match.hasMatch())
            return std::nullopt;
        m_at = match.capturedEnd();
        double value = match.captured(1).remove(u',').toDouble();
        if (match.hasCaptured(2))
            value *= std::pow(10.0, match.captured(2).toDouble());
        const qsizetype unitStart = m_at;
        while (m_at < m_text.size() && isUnitChar(m_text.at(m_at)))
            ++m_at;
        // A unit's own square or cube ("cm²") belongs to it.
        if (m_at > unitStart && m_at < m_text.size() && (m_text.at(m_at) == u'²' || m_text.at(m_at) == u'³'))
            ++m_at;
        // A rate's unit ("3.00E+08m/s", "80mWb/sec") is the number's own
        // where a time or a time squared follows the stroke and ends the
        // operand; a stroke before a digit or a bracket divides.
        static const QRegularExpression perTime(QStringLiteral("\\G/(?:s|sec|min|h|hr)²?(?=[\\s)]|$)"));
        if (m_at > unitStart && isKnownUnit(QStringView(m_text).mid(unitStart, m_at - unitStart))) {
            if (const QRegularExpressionMatch rate = perTime.match(m_text, m_at); rate.hasMatch())
                m_at = rate.capturedEnd();
        }
        const QStringView unit = QStringView(m_text).mid(unitStart, m_at - unitStart);
        if (!isKnownUnit(unit) && !unit.contains(u'/'))
            return std::nullopt;
        return value * prefixFactor(unit);
    }

public:
    // Whether the expression read is worked exactly in decimals (sums,
    // differences and products of printed numbers) and is not one product,
    // quotient, power, root or function at its outermost level: a sum, a
    // difference or a number restated, whose result must come exactly.
    bool exactSum() const { return m_exact && !(m_topTerms == 1 && m_topProduct); }
    // The largest term of any sum read: its binary error bounds the sum's.
    double largestTerm() const { return m_largestTerm; }

private:
    void atTop(bool& flag) const
    {
        if (m_depth == 0)
            flag = true;
    }

    const QString& m_text;
    qsizetype m_at = 0;
    int m_depth = 0;
    int m_topTerms = 0;
    bool m_topProduct = false;
    bool m_exact = true;
    double m_largestTerm = 0;
};

// A printed result: its value and the size of one unit in its last digit,
// in the unit it is printed in and, where that carries a prefix, in the
// base unit too.
struct Printed {
    double value = 0;
    double digit = 1;
    double prefix = 1;
    QString unit;
};

std::optional<Printed> printedResult(const QString& segment)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\s*\\(*\\s*([-+]?)\\s*(\\d{1,3}(?:,\\d{3})+|\\d*)(?:\\.(\\d*))?(?:[eE]([-+]?\\d+))?\\s*\\)*"
        "\\s*((?:hours|[A-Za-zµΩ°%]{0,4})[²³]?(?:/[A-Za-zµΩ]{1,3}[²³]?)?)\\s*\\)*[^\\S\\t]*(?:[.,;:][^\\S\\t]*)?(?:\\s[A-Za-z(.].*|\\t.*)?$"));
    const QString text = normalised(segment);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString whole = match.captured(2);
    whole.remove(u',');
    const QString decimals = match.captured(3);
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    Printed printed;
    const double exponent = match.hasCaptured(4) ? match.captured(4).toDouble() : 0;
    printed.value = (whole + QLatin1Char('.') + decimals).toDouble() * std::pow(10.0, exponent);
    if (match.captured(1) == QLatin1String("-"))
        printed.value = -printed.value;
    printed.digit = std::pow(10.0, exponent - static_cast<double>(decimals.size()));
    // The display rule prints a result whose two decimals are ".00" whole
    // ("9" for 9.00): such a result stands for hundredths, not units.
    // Past six whole figures a single holds no hundredths to print.
    if (decimals.isEmpty() && !match.hasCaptured(4) && std::abs(printed.value) < 1e6)
        printed.digit = 0.01;
    printed.prefix = prefixFactor(match.captured(5));
    printed.unit = match.captured(5);
    return printed;
}

// Whether a worked value gives a printed result to its last digit, read in
// the unit printed or, with a prefix, in the base unit.  The result is the
// worked value rounded to that digit, halves away from zero.  Only a value
// that is no exact decimal there (a product of rounded operands, a root, a
// sine) may be one off in its last digit; a sum or difference of printed
// numbers, a number restated and any value on an exact half give their
// result exactly.
bool gives(double worked, const Printed& printed, bool exactSum, double largestTerm)
{
    if (!std::isfinite(worked))
        return false;
    const auto agrees = [&](double factor) {
        const double digit = printed.digit * factor;
        const double steps = worked / digit;
        const double printedSteps = std::round(printed.value * factor / digit);
        // The reading's own binary error, far below any printed digit but
        // for a result of fifteen figures or more, or a sum of terms that
        // large cancelling to a small one, whose last digit the reading
        // cannot place: that result holds within the error.
        const double tolerance = std::max({1e-9, 1e-14 * std::abs(steps), 1e-14 * largestTerm / digit});
        if (tolerance >= 0.5)
            return std::abs(steps - printedSteps) <= tolerance + 0.5;
        const double whole = std::trunc(steps);
        const bool onHalf = std::abs(std::abs(steps - whole) - 0.5) <= tolerance;
        if (onHalf) {
            // A half rounds away from zero; where the error is as wide as a
            // millionth of the last digit, the reading cannot tell a half
            // from its neighbours and either side holds.
            const double away = whole + std::copysign(1.0, steps);
            return printedSteps == away || (tolerance > 1e-6 && printedSteps == whole);
        }
        // A product of printed numbers that lands on the result's last digit
        // ("-2 × 2.66" is -5.32) is an exact decimal there: it gives its
        // result exactly.
        const double nearest = std::round(steps);
        const bool onDigit = std::abs(steps - nearest) <= tolerance;
        return nearest == printedSteps || (!exactSum && !onDigit && std::abs(nearest - printedSteps) <= 1);
    };
    return agrees(1) || (printed.prefix != 1 && agrees(printed.prefix));
}

// The sign of a number's exponent ("6.19E-07", "5E+27") is part of the
// number, not a subtraction or a sum.
bool hasOperator(const QString& text)
{
    static const QRegularExpression operators(
        QStringLiteral("[*/²³√^]|(?<![\\d.][eE])\\+|\\d\\s*-|\\)\\s*-|(?<![\\d.][eE])-\\s*[\\d(]"
                       "|\\b(?:sin|cos|tan|sqrt?|int|log)(?![a-z])"),
        QRegularExpression::CaseInsensitiveOption);
    return operators.match(text).hasMatch();
}

bool hasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// An operator between names as well as numbers: "VC - VE", a minus that
// stands between blanks, is a difference, where "Phase-angle" is one word.
bool hasNamedOperator(const QString& text)
{
    static const QRegularExpression minus(QStringLiteral("(?:^|\\s)-\\s"));
    return hasOperator(text) || minus.match(text).hasMatch();
}

// Bytes added in base 2: every number of the cell and the result is a row
// of ones and zeros, one at least a whole byte.
bool isBinarySum(const QString& cell, const QString& result)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    static const QRegularExpression byte(QStringLiteral("\\b[01]{8,}\\b"));
    const QString text = cell + u' ' + result.section(u'\t', 0, 0);
    if (!byte.match(cell).hasMatch())
        return false;
    QRegularExpressionMatchIterator it = number.globalMatch(text);
    while (it.hasNext()) {
        const QString digits = it.next().captured();
        if (digits.contains(QRegularExpression(QStringLiteral("[2-9]"))))
            return false;
    }
    return true;
}

// A segment that is one number alone, perhaps in brackets and with a unit.
bool isBareNumber(const QString& text)
{
    static const QRegularExpression bare(
        QStringLiteral("^\\s*\\(*\\s*[-+]?\\s*(?:\\d[\\d,]*\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?\\s*\\)*\\s*"
                       "[A-Za-zµΩ°%]{0,4}[²³]?\\s*$"));
    return bare.match(text).hasMatch();
}

// Whether two units measure one kind of quantity: the same unit but for a
// prefix, a resistance in ohms or with a bare prefix, or a number without a
// unit beside anything.
bool sameKind(const QString& a, const QString& b)
{
    const auto base = [](const QString& unit) {
        const QString bare = prefixFactor(unit) != 1 ? unit.mid(1) : unit;
        return bare == QLatin1String("R") || bare == QStringLiteral("Ω") ? QString() : bare;
    };
    return a.isEmpty() || b.isEmpty() || base(a) == base(b);
}

// Whether a table cell ends after the text's last printed letter.
bool endsInCell(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.mid(end).contains(u'\t');
}

// The unit after a lone number ("2.50V" gives "V").
QString unitOf(const QString& number)
{
    static const QRegularExpression unit(QStringLiteral("([A-Za-zµΩ°%]{1,4}[²³]?)\\s*\\)*\\s*$"));
    const QRegularExpressionMatch match = unit.match(number);
    return match.hasMatch() ? match.captured(1) : QString();
}

bool isOperator(QChar c)
{
    return QStringLiteral("+-*/^√(²³").contains(c);
}

// The value of a step's left side: the whole segment, or the arithmetic
// that ends it after a few words or table cells ("Load 25 x 125.66",
// "7 \t7 - \t5.75").  Words joined to the arithmetic by an operator
// ("V x Cos 30") make it a formula, not a step; a lone number ends a step
// only as the whole side or as a table cell of its own.
std::optional<double> stepValue(const QString& segment, QString& expression)
{
    const QString text = normalised(segment);
    const auto tried = [&](const QString& part, bool bareAllowed) -> std::optional<double> {
        if (!bareAllowed && !hasOperator(part))
            return std::nullopt;
        if (const auto value = evaluate(part)) {
            expression = part.simplified();
            return value;
        }
        return std::nullopt;
    };
    if (const auto value = tried(text, true))
        return value;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A note's dots end it ("Total I = 0.076 + 0.012 or...0.0856 + 0.0024").
        const bool afterDots = at >= 2 && text.mid(at - 2, 3) == QLatin1String("...");
        if (!text.at(at).isSpace() && !afterDots)
            continue;
        const QString prefix = text.left(at).trimmed();
        const QString tail = text.mid(at + 1).trimmed();
        // A bracket after a word may be an unknown function's argument ("Log
        // (...)"); after a list mark ("c.)") or a note ("....or....") it opens
        // the arithmetic.
        const bool openingBracket = tail.front() == u'(' && !prefix.back().isLetter() && !isOperator(prefix.back());
        if (prefix.isEmpty() || tail.isEmpty() || isOperator(prefix.back())
            || (isOperator(tail.front()) && !openingBracket) || prefix.endsWith(QLatin1String(" *"))
            || tail.front() == u'*' || tail.front() == u'/')
            continue;
        if (const auto value = tried(tail, text.at(at) == u'\t' && isBareNumber(tail)))
            return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> evaluate(const QString& expression)
{
    bool exactSum = false;
    return evaluate(expression, exactSum);
}

std::optional<double> evaluate(const QString& expression, bool& exactSum)
{
    double largestTerm = 0;
    return evaluate(expression, exactSum, largestTerm);
}

std::optional<double> evaluate(const QString& expression, bool& exactSum, double& largestTerm)
{
    const QString text = normalised(expression);
    if (!hasDigit(text) && !text.contains(QStringLiteral("pi")))
        return std::nullopt;
    Parser parser(text);
    const auto value = parser.whole();
    exactSum = parser.exactSum();
    largestTerm = parser.largestTerm();
    return value;
}

namespace {

// Names the reader knows as functions or constants, never page quantities.
bool isReservedName(const QString& name)
{
    static const QStringList reserved = {QStringLiteral("sin"), QStringLiteral("cos"),  QStringLiteral("tan"),
                                         QStringLiteral("sqr"), QStringLiteral("sqrt"), QStringLiteral("int"),
                                         QStringLiteral("log"), QStringLiteral("pi"),   QStringLiteral("e"),
                                         QStringLiteral("x"),   QStringLiteral("X")};
    return reserved.contains(name, Qt::CaseInsensitive);
}

// A single small letter is an algebra unknown unless the page gives it one
// value ("Refractive index n = 1.50"): a page may give it several (a = 5 in
// one example, a = 2 in the next), and a line about it is then algebra.
bool isUnknownLetter(const QString& name)
{
    return name.size() == 1 && name.front().isLower();
}

// The left side with each quantity named on the page put in as its printed
// value; nothing when a name in it is not known.
std::optional<QString> substituted(const QString& left, const Symbols& symbols)
{
    static const QRegularExpression name(QStringLiteral("(?<![\\w.µ])([A-Za-z][A-Za-z0-9]{0,6})(?![\\w(øΩ])"));
    QString text = normalised(left);
    int replaced = 0;
    // A quantity named in words ("Driver speed") goes in first, the longest
    // names before those they hold.
    QStringList phrases;
    for (auto known = symbols.cbegin(); known != symbols.cend(); ++known) {
        if (known.key().contains(u' ') && known->has_value())
            phrases << known.key();
    }
    std::sort(phrases.begin(), phrases.end(),
              [](const QString& a, const QString& b) { return a.size() != b.size() ? a.size() > b.size() : a < b; });
    for (const QString& phrase : phrases) {
        const QRegularExpression words(QStringLiteral("(?<![\\w.µ])") + QRegularExpression::escape(phrase)
                                       + QStringLiteral("(?![\\w(øΩ])"));
        const QString value = QStringLiteral("(%1)").arg(**symbols.constFind(phrase), 0, 'g', 15);
        const qsizetype before = text.size();
        QString replacedText = text;
        replacedText.replace(words, value);
        if (replacedText != text || replacedText.size() != before) {
            text = replacedText;
            ++replaced;
        }
    }
    // A letter written twice states a rule about any value ("n × 1/n = 1"):
    // it stays the unknown.
    QHash<QString, int> uses;
    for (QRegularExpressionMatchIterator count = name.globalMatch(text); count.hasNext();)
        ++uses[count.next().captured(1)];
    QString result;
    qsizetype at = 0;
    QRegularExpressionMatchIterator it = name.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString word = match.captured(1);
        if (isReservedName(word) || (isUnknownLetter(word) && uses.value(word) > 1))
            continue;
        const auto found = symbols.constFind(word);
        if (found == symbols.cend() || !found->has_value()) {
            if (isUnknownLetter(word))
                continue;
            return std::nullopt;
        }
        result += text.mid(at, match.capturedStart(1) - at);
        result += QStringLiteral("(%1)").arg(**found, 0, 'g', 15);
        at = match.capturedEnd(1);
        ++replaced;
    }
    if (replaced == 0)
        return std::nullopt;
    return result + text.mid(at);
}

// The left side with the words that label each printed value taken out:
// "Value end of year 1. £115.12 - Initial cost of £100.10" is 115.12 -
// 100.10.  Nothing when no label stands before a value, or a word is a
// function ("Cos 30").
std::optional<QString> withoutLabels(const QString& left)
{
    static const QRegularExpression label(QStringLiteral(
        "(?<![\\w.])[A-Za-z]+(?:\\s+[A-Za-z]+)*\\.?(?:\\s+\\d+\\.(?=\\s))?\\s+(?=[\\d(.])"));
    static const QRegularExpression function(QStringLiteral("\\b(?:sin|cos|tan|sqrt?|int|log|ln|e|pi|x)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString text = normalised(left);
    QString result;
    qsizetype at = 0;
    int labels = 0;
    QRegularExpressionMatchIterator it = label.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (function.match(match.captured()).hasMatch())
            return std::nullopt;
        result += text.mid(at, match.capturedStart() - at);
        at = match.capturedEnd();
        ++labels;
    }
    if (labels == 0)
        return std::nullopt;
    result += text.mid(at);
    return hasOperator(result) ? std::optional<QString>(result) : std::nullopt;
}

// The left side with the words that say what a number counts taken out:
// "135° × 8 sides", "((38 miles)/(1 hours))", "2 × pi radians".  Nothing
// when no such word follows a number.
std::optional<QString> withoutCountWords(const QString& left)
{
    static const QRegularExpression counted(QStringLiteral("(?<=\\d|°|\\bpi)\\s+([a-z]{3,})\\b(?!\\s*\\()"));
    QString text = normalised(left);
    bool removed = false;
    for (QRegularExpressionMatch match = counted.match(text); match.hasMatch(); match = counted.match(text)) {
        if (isReservedName(match.captured(1)))
            return std::nullopt;
        text.remove(match.capturedStart(), match.capturedLength());
        removed = true;
    }
    return removed && hasOperator(text) ? std::optional<QString>(text) : std::nullopt;
}

// The distance between two numbers written "6 to (-6)": 12.
std::optional<double> spanOf(const QString& left)
{
    static const QRegularExpression span(QStringLiteral("^\\s*(\\S+)\\s+to\\s+(\\S+)\\s*$"));
    const QRegularExpressionMatch match = span.match(normalised(left));
    if (!match.hasMatch())
        return std::nullopt;
    const auto from = evaluate(match.captured(1));
    const auto to = evaluate(match.captured(2));
    if (!from || !to)
        return std::nullopt;
    return std::abs(*to - *from);
}

// The statements of a line: "N1 = 100 : N2 = 56" states two values, a
// colon (or a comma and a blank: "x = -80 , y = -70") closing one
// assignment where a name and "=" follow it.  Any other
// colon (a ratio "3 : 4", a time "12:30", a note before a value) belongs to
// its statement.
QStringList statements(const QString& line)
{
    static const QRegularExpression nextAssignment(QStringLiteral("(?::|,(?=\\s))(?=\\s*[A-Za-z][\\w ]*=)"));
    QStringList parts;
    qsizetype start = 0;
    QRegularExpressionMatchIterator it = nextAssignment.globalMatch(line);
    while (it.hasNext()) {
        const qsizetype colon = it.next().capturedStart();
        const QString statement = line.mid(start, colon - start);
        if (!statement.contains(u'='))
            continue;
        parts << statement;
        start = colon + 1;
    }
    parts << line.mid(start);
    return parts;
}

} // namespace

const QVector<UnreadKind>& unreadKinds()
{
    static const QVector<UnreadKind> kinds = {
        {QStringLiteral("binary"),
         QStringLiteral("bytes added in base 2 with their carries dropped, as a checksum is"),
         QRegularExpression(QStringLiteral("\\b[01]{8}\\b"))},
        {QStringLiteral("moment"),
         QStringLiteral("names a moment (one time constant after switching), not arithmetic"),
         QRegularExpression(QStringLiteral("@\\s*1\\s*[*×]\\s*t(?:ime)?\\s*const"))},
        {QStringLiteral("algebra"),
         QStringLiteral("a statement about unknowns (x, a), worked by the rules of algebra, not arithmetic"),
         QRegularExpression(QStringLiteral("(?<![A-Za-z0-9_.])\\d*[a-z](?![A-Za-z0-9_])"))},
        {QStringLiteral("named quantities"),
         QStringLiteral("a formula in words or names of quantities the window prints no value for"),
         QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))},
    };
    return kinds;
}

namespace {

// Every value the lines state for a name ("Primary Voltage V1 = 250V",
// "I1 = ... = 250mA"), handed to `each` with the name, the printed value
// (the first number alone after the name: "= 1949.6 = 1.95k" restates one
// value) and its text.  A name is the last word before an "=" or a segment
// that is a name alone ("Voltage gain T1 = Av1 = ..."), or a name of a few
// words before the first "=" ("Driver speed").
void readNamedValues(const QStringList& lines,
                     const std::function<void(const QString& name, const Printed& printed, const QString& text)>& each)
{
    static const QRegularExpression name(QStringLiteral("(?:^|\\s)([A-Za-z][A-Za-z0-9]{0,6})\\s*$"));
    for (const QString& line : lines) {
        const QStringList cells = statements(line).join(u'\t').split(u'\t');
        for (const QString& cell : cells) {
            const QStringList segments = cell.split(u'=');
            if (segments.size() < 2)
                continue;
            // The first value after the name, a note after it or not ("5.95A
            // (when Rload = 0)" gives 5.95A, not the note's 0).
            qsizetype at = 1;
            while (at + 1 < segments.size() && !isBareNumber(segments.at(at)) && !printedResult(segments.at(at)))
                ++at;
            const auto printed = printedResult(segments.at(at));
            // A share of another quantity ("IB = 2% of IE") relates the two;
            // it gives the name no value of its own.
            static const QRegularExpression share(QStringLiteral("%\\s+of\\b"));
            if (!printed || share.match(segments.at(at)).hasMatch())
                continue;
            const QString text = segments.at(at).section(u'\t', 0, 0).trimmed();
            for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
                const QString& segment = segments.at(i);
                if (i > 0 && hasOperator(normalised(segment)))
                    continue;
                // Words naming a quantity, not a state of it ("VC @ t1").
                static const QRegularExpression words(QStringLiteral("^[\\w\\s().'-]*$"));
                const QRegularExpressionMatch match = name.match(segment);
                // "Voltage appearing across Rs" names a voltage, not Rs.
                static const QRegularExpression relation(
                    QStringLiteral("\\b(?:across|of|to|in|at|on|for|from|between|by|through|and|with)\\s+\\S+\\s*$"),
                    QRegularExpression::CaseInsensitiveOption);
                // A small letter names a quantity only as the symbol of one
                // named in words ("Refractive index n = 1.50"); alone ("a =
                // 55") it is an unknown given a value for one example.
                const bool symbolOfWords = !isUnknownLetter(match.captured(1)) || segment.simplified().contains(u' ');
                if (match.hasMatch() && words.match(segment).hasMatch()
                    && (i == 0 || segment.trimmed() == match.captured(1)) && !relation.match(segment).hasMatch()
                    && symbolOfWords && !isReservedName(match.captured(1)))
                    each(match.captured(1), *printed, text);
                static const QRegularExpression phrase(QStringLiteral("^[A-Za-z][A-Za-z0-9]*(?: [A-Za-z][A-Za-z0-9]*){1,3}$"));
                const QString named = segment.simplified();
                if (i == 0 && phrase.match(named).hasMatch())
                    each(named, *printed, text);
            }
        }
    }
}

} // namespace

Symbols pageSymbols(const QStringList& lines)
{
    Symbols symbols;
    static const QRegularExpression otherLength(QStringLiteral("\\d\\s*(?:cm|mm|km)(?![A-Za-z])"));
    const bool lengthsInOtherScales
        = std::any_of(lines.begin(), lines.end(), [](const QString& line) { return otherLength.match(line).hasMatch(); });
    readNamedValues(lines, [&](const QString& key, const Printed& printed, const QString&) {
        // A length in cm, mm or km would be read in metres beside one in m,
        // a mass in grams beside one in kg: such names are left unread
        // rather than mixed, and so is a length in m on a page that prints
        // another in cm, mm or km ("Actual distance = 1m" beside "= 76.92cm").
        static const QStringList otherScales = {QStringLiteral("cm"), QStringLiteral("mm"), QStringLiteral("km"),
                                                QStringLiteral("g")};
        if (otherScales.contains(printed.unit) || (printed.unit == QLatin1String("m") && lengthsInOtherScales))
            return;
        const double value = printed.value * printed.prefix;
        const auto known = symbols.constFind(key);
        if (known == symbols.cend())
            symbols.insert(key, value);
        else if (known->has_value() && std::abs(**known - value) > 1e-9 * std::abs(value))
            symbols.insert(key, std::nullopt); // two values for one name: not used
    });
    return symbols;
}

namespace {

// The dividend and divisor of a division of two whole numbers ("17 / 5").
std::optional<std::pair<long long, long long>> wholeDivision(const QString& expression)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,15})\\s*/\\s*(\\d{1,15})\\s*$"));
    // A fraction figure reads "((89)/(11))".
    QString plain = expression;
    plain.remove(u'(').remove(u')');
    const QRegularExpressionMatch match = pattern.match(plain);
    if (!match.hasMatch())
        return std::nullopt;
    const long long divisor = match.captured(2).toLongLong();
    if (divisor == 0)
        return std::nullopt;
    return std::pair{match.captured(1).toLongLong(), divisor};
}

// The quotient and remainder of a result printed as "3 remainder 2" or "3 r 2".
std::optional<std::pair<long long, long long>> remainderOf(const QString& segment)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,15})\\s+(?:remainder|r)\\s+(\\d{1,15})\\s*(?:\\t.*)?$"));
    const QRegularExpressionMatch match = pattern.match(segment);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1).toLongLong(), match.captured(2).toLongLong()};
}

} // namespace

LineSteps readLine(const QString& line)
{
    return readLine(line, {});
}

namespace {

LineSteps readStatement(const QString& line, const Symbols& symbols, const QVector<const PictureBox*>& logs)
{
    LineSteps read;
    const QStringList segments = line.split(u'=');
    // What the statement names: the cell that starts it, "Distance covered"
    // in "... = 40m/s <tab> Distance covered = velocity × time = 200m".
    QString statementName;
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        if (i == 0 || segments.at(i).contains(u'\t'))
            statementName = normalised(segments.at(i).section(u'\t', -1)).simplified();
        const QString& left = segments.at(i);
        const auto printed = printedResult(segments.at(i + 1));
        if (!printed)
            continue;
        const QString lastCell = normalised(left.section(u'\t', -1));
        // A name alone before its value ("VCE = 6.59V") states it; names
        // joined by operators ("VC - VE") are a step, worked below with the
        // values printed for them.
        if (!hasDigit(left) && !hasNamedOperator(lastCell))
            continue;
        QString expression;
        auto worked = stepValue(left, expression);
        // Bytes added as a checksum are no decimal arithmetic: a line of
        // ones and zeros whose decimal sum gives its result is.
        if (isBinarySum(lastCell, segments.at(i + 1))
            && !(worked && gives(*worked, *printed, true, 0))) {
            read.kinds << unreadKinds().front().name;
            continue;
        }
        // Quantities named on the page stand for the values printed for them.
        // Names joined by operators are worked with their values, and a
        // name alone restates its value ("N1 = 100"); words before a name
        // ("If n1 = 5 and ...") are no step.
        static const QRegularExpression loneName(QStringLiteral("^\\s*[A-Za-z][A-Za-z0-9]{0,6}\\s*$"));
        if (!worked && (hasNamedOperator(lastCell) || loneName.match(lastCell).hasMatch())) {
            if (const auto withValues = substituted(left.section(u'\t', -1), symbols)) {
                if ((worked = evaluate(*withValues)))
                    expression = withValues->simplified();
            }
        }
        // Values each printed after the words that name them.
        if (!worked) {
            if (const auto values = withoutLabels(left.section(u'\t', -1))) {
                if ((worked = evaluate(*values)))
                    expression = values->simplified();
            }
        }
        if (!worked) {
            if (const auto values = withoutCountWords(left.section(u'\t', -1))) {
                if ((worked = evaluate(*values)))
                    expression = values->simplified();
            }
        }
        if (!worked) {
            if ((worked = spanOf(left.section(u'\t', -1))))
                expression = normalised(left.section(u'\t', -1)).simplified();
        }
        // A quantity named per unit ("VOLTS/DIV", "rev/sec", "Power
        // Gain/Loss.", "base/height (x)") states a setting, as a name alone does.
        static const QRegularExpression perUnit(
            QStringLiteral("^\\s*(?:[A-Za-z]+\\.?\\s+)*[A-Za-z]+/[A-Za-z]+\\.?(?:\\s*\\([A-Za-z]\\))?\\s*$"));
        if (!worked && perUnit.match(lastCell).hasMatch())
            continue;
        if (!worked) {
            // Only the last table cell before the "=" can be the step's left
            // side; a kind of line known not to be arithmetic is counted apart.
            const QString cell = normalised(left.section(u'\t', -1));
            if (hasNamedOperator(cell)) {
                read.formulaResults << segments.at(i + 1).section(u'\t', 0, 0).trimmed();
                read.formulaNames << statementName;
                const auto kind = std::find_if(unreadKinds().begin(), unreadKinds().end(),
                                               [&](const UnreadKind& k) { return k.pattern.match(cell).hasMatch(); });
                if (kind == unreadKinds().end())
                    ++read.unreadable;
                else
                    read.kinds << kind->name;
            }
            continue;
        }
        // A lone number is no step's left side when a table cell ends after
        // it or when it measures another quantity than the result: "f =
        // 259.90Hz <tab> = 67.79°" are two cells.
        if (isBareNumber(expression)
            && (endsInCell(left)
                || !sameKind(unitOf(expression), printed->unit)))
            continue;
        Step step;
        step.statement = statementName;
        step.expression = expression;
        step.result = segments.at(i + 1).section(u'\t', 0, 0).trimmed();
        step.worked = *worked;
        step.printed = printed->value;
        bool exactSum = false;
        double largestTerm = 0;
        evaluate(expression, exactSum, largestTerm);
        step.holds = gives(*worked, *printed, exactSum, largestTerm);
        // A sum or difference that cancels prints 0, never its binary
        // remainder ("70 + 0 + (-45) + 0 + (-25) = (-2.842171E-14)N").
        if (exactSum && hasOperator(expression) && printed->value != 0
            && std::abs(printed->value) < 1e-9 * largestTerm
            && std::abs(printed->value * printed->prefix) < 1e-9 * largestTerm
            && std::abs(*worked) <= 1e-15 * largestTerm)
            step.noise = QStringLiteral("a sum far below its operands, not 0");
        // An inverse tangent of a quotient of components is turned into the
        // quadrant they stand in, half a turn either way.
        static const QRegularExpression inverseTangent(QStringLiteral("tan\\s*(?:-1|⁻¹)"),
                                                       QRegularExpression::CaseInsensitiveOption);
        if (!step.holds && inverseTangent.match(expression).hasMatch())
            step.holds = gives(*worked + 180, *printed, false, 180) || gives(*worked - 180, *printed, false, 180);
        // A whole-number division written as a quotient and what is left
        // over ("17 ÷ 5 = 3 remainder 2") holds when the two give back the
        // dividend, the remainder less than the divisor.
        if (const auto division = wholeDivision(expression)) {
            if (const auto left = remainderOf(segments.at(i + 1))) {
                const auto [dividend, divisor] = *division;
                const auto [quotient, remainder] = *left;
                step.printed = quotient + static_cast<double>(remainder) / divisor;
                step.holds = remainder >= 0 && remainder < std::abs(divisor) && quotient * divisor + remainder == dividend;
            }
        }
        // A result printed through the worked-step function is held to the
        // true value it was worked from as well.
        const QString resultText = segments.at(i + 1).section(u'\t', 0, 0).trimmed();
        for (const PictureBox* picture : logs) {
            if (const auto logged = worked::loggedResult(*picture, resultText)) {
                step.fromTrueValue = true;
                step.holds = step.holds && logged->fromTrueOperands;
                break;
            }
        }
        read.steps.append(step);
    }
    return read;
}

} // namespace

LineSteps readLine(const QString& line, const Symbols& symbols, const QVector<const PictureBox*>& logs)
{
    LineSteps read;
    for (const QString& statement : statements(line)) {
        const LineSteps part = readStatement(statement, symbols, logs);
        read.steps += part.steps;
        read.unreadable += part.unreadable;
        read.kinds += part.kinds;
        read.formulaResults += part.formulaResults;
        read.formulaNames += part.formulaNames;
    }
    return read;
}

namespace {

// One piece of a line: a printed text, or a formula figure read whole.
struct LinePiece {
    QString text;
    double x = 0;
    double y = 0;
    double width = 0;
    double pointSize = 0; // 0 for a formula figure
};

// The picture's texts as pieces: a formula figure's texts give way to its
// one-line reading (the outermost figure, where one holds another).
QVector<LinePiece> linePieces(const PictureBox& picture)
{
    const QVector<TextLogEntry>& log = picture.textLog();
    const QVector<FormulaLogEntry>& formulas = picture.formulaLog();
    QVector<bool> inFormula(log.size(), false);
    QVector<LinePiece> pieces;
    for (qsizetype i = formulas.size() - 1; i >= 0; --i) {
        const FormulaLogEntry& formula = formulas.at(i);
        const qsizetype first = std::clamp<qsizetype>(formula.firstText, 0, log.size());
        const qsizetype end = std::clamp<qsizetype>(formula.endText, first, log.size());
        if (first == end || inFormula.at(first))
            continue;
        const bool shown = std::any_of(log.begin() + first, log.begin() + end, [](const TextLogEntry& entry) {
            return entry.visible && !entry.covered;
        });
        std::fill(inFormula.begin() + first, inFormula.begin() + end, true);
        if (shown)
            pieces.append({formula.reading, formula.x, formula.y, formula.width});
    }
    for (qsizetype i = 0; i < log.size(); ++i) {
        const TextLogEntry& entry = log.at(i);
        if (inFormula.at(i) || !entry.visible || entry.covered || entry.text.trimmed().isEmpty())
            continue;
        const bool again = std::any_of(pieces.begin(), pieces.end(), [&](const LinePiece& earlier) {
            return earlier.text == entry.text && earlier.x == entry.x && earlier.y == entry.y;
        });
        if (!again)
            pieces.append({entry.text, entry.x, entry.y, entry.width, entry.pointSize});
    }
    return pieces;
}

} // namespace

QStringList pictureLines(const PictureBox& picture)
{
    // Close enough in height to stand on one level; pieces further apart
    // than a few letters are table cells, joined by a tab.
    constexpr double LevelTolerance = 2.5;
    constexpr double PieceGap = 12;
    QVector<LinePiece> pieces = linePieces(picture);
    // A subscript ("V" then a smaller "TH" just after it, a little lower)
    // stands on the level of the name it ends: "VTH".
    for (LinePiece& subscript : pieces) {
        for (const LinePiece& name : pieces) {
            if (subscript.pointSize > 0 && subscript.pointSize < name.pointSize
                && std::abs(subscript.x - (name.x + name.width)) <= 1.5 && subscript.y > name.y
                && subscript.y - name.y <= name.pointSize / 2) {
                subscript.y = name.y;
                break;
            }
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const LinePiece& a, const LinePiece& b) { return a.y < b.y; });
    QStringList lines;
    for (qsizetype first = 0; first < pieces.size();) {
        qsizetype end = first + 1;
        while (end < pieces.size() && pieces.at(end).y - pieces.at(first).y <= LevelTolerance)
            ++end;
        QVector<LinePiece> level(pieces.begin() + first, pieces.begin() + end);
        std::stable_sort(level.begin(), level.end(), [](const LinePiece& a, const LinePiece& b) { return a.x < b.x; });
        QString line;
        double lineEnd = 0;
        for (const LinePiece& piece : level) {
            if (!line.isEmpty() && piece.x - lineEnd > PieceGap)
                line += u'\t';
            else if (!line.isEmpty() && piece.x - lineEnd > 1 && !line.endsWith(u' ') && !piece.text.startsWith(u' '))
                line += u' ';
            line += piece.text;
            lineEnd = std::max(lineEnd, piece.x + piece.width);
        }
        if (!line.isEmpty())
            lines << line;
        first = end;
    }
    return lines;
}

Report& Report::operator+=(const Report& other)
{
    checked += other.checked;
    fromTrueValues += other.fromTrueValues;
    unreadable += other.unreadable;
    workedBeside += other.workedBeside;
    algebra += other.algebra;
    for (auto it = other.kinds.cbegin(); it != other.kinds.cend(); ++it)
        kinds[it.key()] += it.value();
    unreadableLines += other.unreadableLines;
    setApartLines += other.setApartLines;
    falseSteps += other.falseSteps;
    disagreements += other.disagreements;
    return *this;
}

Report checkStop(const TourStop& stop, int typedDecimals)
{
    Report report;
    if (!stop.window)
        return report;
    const QString where = (stop.position > 0 ? QStringLiteral("position %1 %2").arg(stop.position).arg(stop.windowName)
                                             : QStringLiteral("%1 sub-topic %2").arg(stop.windowName).arg(stop.subTopic))
                          + QStringLiteral(" (%1)").arg(stop.state);
    // A quantity printed on any of the window's pictures names its value on
    // all of them, as a student reads the drawing beside its working.
    const QVector<NamedPicture> pictures = checkedPictures(stop.window);
    QVector<QStringList> pictureTexts;
    QStringList names;
    QVector<const PictureBox*> logs;
    for (const NamedPicture& checked : pictures) {
        pictureTexts << pictureLines(*checked.picture);
        names << checked.name;
        logs << checked.picture;
    }
    return checkPictures(where, names, pictureTexts, logs, typedDecimals);
}

namespace {

// An unknown of algebra: a single small letter standing on its own in a line
// ("x + 5", "(x)", "-a"), not a word's letter nor a unit after a number.
QSet<QChar> unknownsOf(const QString& line)
{
    static const QRegularExpression alone(QStringLiteral("(?<![\\w.µ])([a-z])(?![\\w(])"));
    QSet<QChar> letters;
    for (QRegularExpressionMatchIterator it = alone.globalMatch(normalised(line)); it.hasNext();) {
        const QChar letter = it.next().captured(1).front();
        if (letter != u'e')
            letters << letter;
    }
    return letters;
}

// The small letters standing as symbols in a text ("x", "(3 + 1 - 1)a",
// "14x"), not inside a word.
QSet<QChar> lettersIn(const QString& text)
{
    static const QRegularExpression letter(QStringLiteral("(?<![A-Za-z])([a-z])(?![A-Za-z])"));
    QSet<QChar> letters;
    for (QRegularExpressionMatchIterator it = letter.globalMatch(text); it.hasNext();)
        letters << it.next().captured(1).front();
    return letters;
}

// An expression in unknowns with values put in: a coefficient ("14x",
// "(3 + 1 - 1)a") multiplies its letter.
std::optional<double> evaluateWith(const QString& expression, const QHash<QChar, double>& values)
{
    static const QRegularExpression letter(QStringLiteral("(?<![A-Za-z])([a-z])(?![\\w(])"));
    QString text = normalised(expression).trimmed();
    if (text.endsWith(u'.'))
        text.chop(1);
    QString result;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = letter.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const auto value = values.constFind(match.captured(1).front());
        if (value == values.cend())
            continue;
        const qsizetype start = match.capturedStart(1);
        result += text.mid(at, start - at);
        const QString before = result.trimmed();
        if (!before.isEmpty() && (before.back().isDigit() || before.back() == u')'))
            result += QStringLiteral(" * ");
        result += QStringLiteral("(%1)").arg(*value, 0, 'g', 17);
        at = match.capturedEnd(1);
    }
    result += text.mid(at);
    if (at == 0 && !lettersIn(text).isEmpty())
        return std::nullopt;
    Parser parser(result);
    return parser.whole();
}

// The values a page gives a letter alone ("x = (-3)", "a = 15 <tab>
// Answer.", "Variable a = 1.30"): the answers its examples reach.
QHash<QChar, QVector<double>> letterValues(const QStringList& lines)
{
    static const QRegularExpression named(QStringLiteral("^\\s*(?:[A-Za-z]+\\s+)*([a-z])\\.?\\s*$"));
    QHash<QChar, QVector<double>> values;
    for (const QString& line : lines) {
        for (const QString& cell : statements(line).join(u'\t').split(u'\t')) {
            const QStringList segments = cell.split(u'=');
            if (segments.size() < 2)
                continue;
            const QRegularExpressionMatch match = named.match(segments.front());
            const auto printed = printedResult(segments.back());
            if (!match.hasMatch() || !printed || !isBareNumber(segments.back()))
                continue;
            QVector<double>& known = values[match.captured(1).front()];
            if (!known.contains(printed->value))
                known << printed->value;
        }
    }
    return values;
}

// The longest end of a cell that reads as an expression in the unknowns
// (words before it are a label: "Note a", "1.) a"; words after it a note).
// Failing that, the quantities the page names are put in as their values
// ("x + x1").
std::optional<QString> algebraSide(const QString& cell, bool fromEnd, const QHash<QChar, double>& sample,
                                   const Symbols& symbols)
{
    const QString text = cell.trimmed();
    QStringList parts = {text};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype at = fromEnd ? i : text.size() - 1 - i;
        if (text.at(at).isSpace())
            parts << (fromEnd ? text.mid(at + 1) : text.left(at)).trimmed();
    }
    for (const bool named : {false, true}) {
        for (const QString& part : parts) {
            if (part.isEmpty())
                continue;
            const QString read = named ? substituted(part, symbols).value_or(part) : part;
            if (evaluateWith(read, sample))
                return read;
        }
    }
    return std::nullopt;
}

// The steps of a line about unknowns ("15x - x = 14x = 112", "a = 1 × a =
// 1a"), each side read with letters for numbers: a rule holds for any value
// (tried at several), an equation at a value the page gives its unknown.
// Nothing when a side cannot be read or an equation holds at no value given.
std::optional<QVector<Step>> algebraSteps(const QString& line, const QHash<QChar, QVector<double>>& pageValues,
                                          const QSet<QChar>& pageUnknowns, const Symbols& symbols)
{
    // A letter after a coefficient ("14x") is the unknown the page names alone.
    static const QRegularExpression coefficient(QStringLiteral("(?<=[\\d)])([a-z])(?![\\w(])"));
    QSet<QChar> unknowns = unknownsOf(line);
    for (QRegularExpressionMatchIterator it = coefficient.globalMatch(normalised(line)); it.hasNext();) {
        const QChar letter = it.next().captured(1).front();
        if (pageUnknowns.contains(letter))
            unknowns << letter;
    }
    if (unknowns.isEmpty())
        return std::nullopt;
    QList<QChar> letters(unknowns.begin(), unknowns.end());
    std::sort(letters.begin(), letters.end());
    // Values no rule of numbers would meet by chance.
    QVector<QHash<QChar, double>> samples(3);
    for (qsizetype k = 0; k < letters.size(); ++k) {
        samples[0][letters.at(k)] = 1.37 + 0.71 * k;
        samples[1][letters.at(k)] = -2.93 + 1.13 * k;
        samples[2][letters.at(k)] = 7.71 - 0.37 * k;
    }
    // The page's values, every mix of them (few: an answer or two each).
    QVector<QHash<QChar, double>> given(1);
    for (QChar letter : letters) {
        const QVector<double> values = pageValues.value(letter);
        QVector<QHash<QChar, double>> next;
        for (const auto& mix : given) {
            for (double value : values) {
                next << mix;
                next.back()[letter] = value;
            }
        }
        given = next;
        if (given.size() > 64)
            return std::nullopt;
    }
    QVector<Step> steps;
    for (const QString& statement : statements(line)) {
        const QStringList segments = statement.split(u'=');
        for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
            const QString leftCell = segments.at(i).section(u'\t', -1);
            const QString rightCell = segments.at(i + 1).section(u'\t', 0, 0);
            // The link is about an unknown letter standing alone or after
            // its coefficient, before any named quantity is put in.
            if (!lettersIn(normalised(leftCell + u' ' + rightCell)).intersects(unknowns))
                continue;
            const auto left = algebraSide(leftCell, true, samples.front(), symbols);
            const auto right = algebraSide(rightCell, false, samples.front(), symbols);
            if (!left || !right)
                return std::nullopt;
            const auto agreeAt = [&](const QHash<QChar, double>& values) {
                const auto a = evaluateWith(*left, values);
                const auto b = evaluateWith(*right, values);
                if (!a || !b)
                    return false;
                // A printed number is held to its last digit; "14x" is no number.
                const auto printed = printedResult(*right);
                if (printed && isBareNumber(*right) && evaluateWith(*right, {}))
                    return gives(*a, *printed, false, 0);
                return std::abs(*a - *b) <= 1e-9 * std::max({1.0, std::abs(*a), std::abs(*b)});
            };
            const bool rule = std::all_of(samples.begin(), samples.end(), agreeAt);
            const auto solution = rule ? samples.cend() : std::find_if(given.cbegin(), given.cend(), agreeAt);
            if (!rule && solution == given.cend())
                return std::nullopt;
            const QHash<QChar, double>& values = rule ? samples.front() : *solution;
            Step step;
            step.statement = segments.front().section(u'\t', -1).simplified();
            step.expression = *left;
            step.result = *right;
            step.holds = true;
            step.worked = evaluateWith(*left, values).value_or(0);
            step.printed = evaluateWith(*right, values).value_or(0);
            steps << step;
        }
    }
    if (steps.isEmpty())
        return std::nullopt;
    return steps;
}

// A printed result as the value it stands for, so that "1.50" and "1.5",
// or "(-0.36) r is the correlation coefficient" and "(-0.36)", are one.
QString resultValue(const QString& result)
{
    if (const auto printed = printedResult(result))
        return QString::number(printed->value * printed->prefix, 'g', 12);
    return result;
}

bool sameResult(const QString& a, const QString& b)
{
    return resultValue(a) == resultValue(b);
}

// What a statement names and the value of its result.  A moment is named
// however it is shortened: "VL @ 1 × time const" is "VL @ 1 × time
// constant".
QString workedKey(const QString& name, const QString& result)
{
    static const QRegularExpression timeConstant(QStringLiteral("\\bt(?:ime)?\\s*const(?:ant)?\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QString key = name;
    key.replace(timeConstant, QStringLiteral("τ"));
    return key.simplified() + u'\x1f' + resultValue(result);
}

} // namespace

namespace {

// The decimals of a printed number, the fewer of as printed and as read in
// its base unit: a typed 1000.001 printed "1.000001k" has three, as typed.
// A prefix below one is not counted: the student may have typed in it.
// Nothing for a number whose last figure stands at the tens or above in
// its base unit ("1.000001E+25"): no decimals typed make its figures.
std::optional<int> decimalsInBaseUnit(const QString& number, const QString& prefix)
{
    const int places = prefix == u"k" ? 3 : prefix == u"M" ? 6 : prefix == u"G" ? 9 : 0;
    const qsizetype e = number.indexOf(u'e', 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? number : number.left(e);
    const int exponent = e < 0 ? 0 : number.mid(e + 1).toInt();
    const int printed = static_cast<int>(number.section(u'.', 1).size());
    const int inBase = static_cast<int>(mantissa.section(u'.', 1).size()) - exponent - places;
    if (inBase < 0)
        return std::nullopt;
    return std::min(printed, inBase);
}

// A printed decimal, every number the line prints as one.
const QRegularExpression& printedDecimal()
{
    static const QRegularExpression decimal(QStringLiteral("(?<![\\w.,])\\d+\\.\\d+(?:[eE][-+]?\\d+)?(?![\\d.])"));
    return decimal;
}

// The significant figures of the first number in a text, noughts before
// the first other digit dropped: "0.09878001µs" and "9.878001E-08" are
// both 9878001, "5" is 5.
QString significantFigures(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("(\\d[\\d,]*)?(?:\\.(\\d+))?"));
    for (QRegularExpressionMatchIterator it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString digits = match.captured(1) + match.captured(2);
        digits.remove(u',');
        if (digits.isEmpty())
            continue;
        while (digits.size() > 1 && digits.startsWith(u'0'))
            digits.remove(0, 1);
        return digits;
    }
    return {};
}

// A decimal of seven figures, what a result shows past fourteen, a unit of
// its last figure off the same text rounded to four figures or fewer
// ("0.07754999" for 0.07755): how many figures that shorter text has and
// its size.  A longer text is a decimal's own figures ("0.99988001",
// "4.9999999E-07" are true values).
struct ShorterForm {
    qsizetype figures = 0;
    double magnitude = 0;
};

std::optional<ShorterForm> unitOffShorter(const QString& number)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*[-+]?(\\d*)\\.(\\d+)(?:[eE]([-+]?\\d+))?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(number);
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(1) + match.captured(2);
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    const qsizetype figures = digits.size();
    if (figures != 7)
        return std::nullopt;
    const long long whole = digits.toLongLong();
    const double unit = std::pow(10.0, match.captured(3).toInt() - static_cast<int>(match.captured(2).size()));
    long long scale = 1000;
    for (qsizetype fewer = 3; fewer < figures; ++fewer, scale *= 10) {
        const long long shorter = (whole + scale / 2) / scale * scale;
        if (shorter != 0 && std::abs(whole - shorter) == 1)
            return ShorterForm{figures - fewer, static_cast<double>(shorter) * unit};
    }
    return std::nullopt;
}

// Whether a value is a printed result to the reading's own binary error,
// read in the unit printed or in the base unit of its prefix.
bool exactly(double worked, const Printed& printed)
{
    const auto equals = [worked](double target) {
        return std::abs(worked - target) <= 1e-12 * std::max(std::abs(target), std::abs(worked));
    };
    return equals(printed.value) || (printed.prefix != 1 && equals(printed.value * printed.prefix));
}

// The figures of the seven-figure decimals a step on the window pins as
// the value's own: the step works out to a result of fewer figures exactly
// as printed, or to its printed last figure, and no longer does with the
// decimal put at its shorter form ("9.878001E-08 / 1.9756002E-08 = 5",
// where 0.07754999 / 0.01551 = 5 works out near 5, not at it; "((951.36 -
// 951.0001)/(951.36)) × 100 = 0.03783", where 951 gives 0.03784).  Such a
// decimal is a true value wherever the window prints it, in whatever unit
// ("t1 = 0.09878001µs").
QSet<QString> pinnedDecimals(const QVector<QVector<LineSteps>>& readPictures)
{
    QSet<QString> pinned;
    for (const QVector<LineSteps>& read : readPictures) {
        for (const LineSteps& line : read) {
            for (const Step& step : line.steps) {
                const auto printed = printedResult(step.result);
                if (!printed || !step.holds)
                    continue;
                // Exactly as printed, or rounded to the printed last figure
                // with no digit of slack.
                const bool exact = exactly(step.worked, *printed);
                const auto givesPrinted = [&](double worked) {
                    return exact ? exactly(worked, *printed) : gives(worked, *printed, true, 0);
                };
                if (!givesPrinted(step.worked))
                    continue;
                for (QRegularExpressionMatchIterator it = printedDecimal().globalMatch(step.expression); it.hasNext();) {
                    const QString number = it.next().captured();
                    const auto shorter = unitOffShorter(number);
                    if (!shorter || significantFigures(step.result).size() >= 7)
                        continue;
                    QString moved = step.expression;
                    moved.replace(QRegularExpression(QStringLiteral("(?<![\\w.,])") + QRegularExpression::escape(number)
                                                     + QStringLiteral("(?![\\d.])")),
                                  QString::number(shorter->magnitude, 'E', 14));
                    const auto worked = evaluate(moved);
                    if (worked && !givesPrinted(*worked))
                        pinned << significantFigures(number);
                }
            }
        }
    }
    return pinned;
}

// Whether a long decimal is what a step on the window works out from its
// printed operands to its last figure ("100 ÷ 0.1000003 = 999.99700001",
// "1115 - 0.0001 = 1114.9999"): then its figures are the value's own, in
// whatever unit the window prints them again ("1.000001E-25µV" for a step's
// "= 1.000001E-31").
bool workedInFull(const QVector<QVector<LineSteps>>& readPictures, const QString& number)
{
    const QString figures = significantFigures(number);
    for (const QVector<LineSteps>& read : readPictures) {
        for (const LineSteps& line : read) {
            for (const Step& step : line.steps) {
                if (significantFigures(step.result) != figures)
                    continue;
                const auto printed = printedResult(step.result);
                if (printed && std::abs(std::abs(step.worked) - std::abs(printed->value)) <= printed->digit * (0.5 + 1e-6))
                    return true;
            }
        }
    }
    return false;
}

// A derivation down a column: a line that opens with "= value" goes on
// from the line above it, whose last expression is the left side of its
// first link ("= -2 × 2.66" above "= (-5.31)" is the step -2 × 2.66 =
// (-5.31)).  The rest of each line is read on its own.  Nothing when the
// line does not open so, or the line above is no link of a derivation (a
// table's row of values above a total, a fraction's denominator drawn on a
// line of its own) or ends in no arithmetic.  A root whose order stands on a
// line of its own over the sign ("4" over "=√(7)") is that root.  Two
// derivations side by side are read line by line only.
std::optional<QString> columnLink(const QString& order, const QString& above, const QString& line)
{
    const QString opening = line.trimmed();
    if (!opening.startsWith(u'='))
        return std::nullopt;
    // Beside other texts on both lines, the column the opening "=" goes on
    // from is not known (two derivations side by side): no link.
    if (above.contains(u'\t') && line.contains(u'\t'))
        return std::nullopt;
    QString left = normalised(above.section(u'\t', -1).section(u'=', -1)).trimmed();
    const QString right = opening.mid(1).section(u'=', 0, 0).section(u'\t', 0, 0).trimmed();
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*\\d+\\s*$"));
    if (left.startsWith(u'√') && above.trimmed().startsWith(u'=') && wholeNumber.match(order).hasMatch())
        left = QStringLiteral("(%1)^(1/%2)").arg(left.mid(1), order.trimmed());
    if (!above.contains(u'=') || !hasDigit(left) || !hasOperator(left) || isBareNumber(left) || !isBareNumber(right))
        return std::nullopt;
    return left + QStringLiteral(" = ") + right;
}

} // namespace

Report checkPictures(const QString& where, const QStringList& names, const QVector<QStringList>& pictureTexts,
                     const QVector<const PictureBox*>& logs, int typedDecimals)
{
    Report report;
    QStringList allLines;
    for (const QStringList& lines : pictureTexts)
        allLines += lines;
    const Symbols symbols = pageSymbols(allLines);
    const QHash<QChar, QVector<double>> letters = letterValues(allLines);
    const QSet<QChar> unknowns = unknownsOf(allLines.join(u'\n'));
    // A formula in names is worked in numbers on a line beside it, in the
    // same picture, within this many lines, or in a statement of the same
    // name anywhere on the window that works a step in numbers.
    constexpr qsizetype besideLines = 3;
    QVector<QVector<LineSteps>> readPictures;
    QSet<QString> workedUnderName; // name and result, one of each statement with a step in numbers
    for (const QStringList& lines : pictureTexts) {
        QVector<LineSteps> read;
        read.reserve(lines.size());
        for (const QString& line : lines) {
            read << readLine(line, symbols, logs);
            QSet<QString> numericStatements;
            for (const Step& step : read.last().steps) {
                if (!isBareNumber(step.expression))
                    numericStatements << step.statement;
            }
            for (const Step& step : read.last().steps) {
                if (numericStatements.contains(step.statement) && !step.statement.isEmpty())
                    workedUnderName << workedKey(step.statement, step.result);
            }
        }
        readPictures << read;
    }
    const QSet<QString> pinned = pinnedDecimals(readPictures);
    for (qsizetype p = 0; p < pictureTexts.size(); ++p) {
        const QString& pictureName = names.at(p);
        const QStringList& lines = pictureTexts.at(p);
        QVector<LineSteps>& read = readPictures[p];
        const auto workedNear = [&](qsizetype at, const QString& name, const QString& result) {
            if (workedUnderName.contains(workedKey(name, result)))
                return true;
            for (qsizetype k = std::max<qsizetype>(0, at - besideLines);
                 k <= std::min(lines.size() - 1, at + besideLines); ++k) {
                for (const Step& step : read.at(k).steps) {
                    if (sameResult(step.result, result) && !isBareNumber(step.expression))
                        return true;
                }
            }
            return false;
        };
        for (qsizetype l = 0; l < lines.size(); ++l) {
            const QString& line = lines.at(l);
            LineSteps& lineRead = read[l];
            // A line about unknowns is checked as a rule at any value or as
            // an equation at the answer the page gives.
            const bool algebraOnly = !lineRead.kinds.isEmpty() && lineRead.unreadable == 0
                                     && lineRead.kinds.count(QStringLiteral("algebra")) == lineRead.kinds.size();
            if (algebraOnly) {
                if (const auto solved = algebraSteps(line, letters, unknowns, symbols)) {
                    report.algebra += static_cast<int>(solved->size());
                    lineRead.kinds.clear();
                    lineRead.steps += *solved;
                }
            }
            // Formulas whose results are all worked beside them are checked there.
            bool allWorkedBeside = (!lineRead.kinds.isEmpty() || lineRead.unreadable > 0)
                                   && !lineRead.formulaResults.isEmpty();
            for (qsizetype f = 0; f < lineRead.formulaResults.size() && allWorkedBeside; ++f) {
                const QString& result = lineRead.formulaResults.at(f);
                allWorkedBeside = !result.isEmpty() && workedNear(l, lineRead.formulaNames.at(f), result);
            }
            if (allWorkedBeside) {
                report.workedBeside += static_cast<int>(lineRead.formulaResults.size());
                lineRead.kinds.clear();
                lineRead.unreadable = 0;
            }
            report.unreadable += lineRead.unreadable;
            for (const QString& kind : lineRead.kinds)
                report.kinds[kind] += 1;
            if (!lineRead.kinds.isEmpty())
                report.setApartLines << where + QStringLiteral(", ") + pictureName + QStringLiteral(" (")
                                            + lineRead.kinds.join(QStringLiteral(", ")) + QStringLiteral("): \"")
                                            + line + u'"';
            if (lineRead.unreadable > 0)
                report.unreadableLines << where + QStringLiteral(", ") + pictureName + QStringLiteral(": \"") + line
                                              + u'"';
            const auto count = [&](const QVector<Step>& steps, const QString& text) {
                for (const Step& step : steps) {
                    ++report.checked;
                    report.fromTrueValues += step.fromTrueValue ? 1 : 0;
                    if (!step.holds || !step.noise.isEmpty())
                        report.falseSteps.append({where + QStringLiteral(", ") + pictureName, text, step});
                }
            };
            count(lineRead.steps, line);
            // The link from the line above, where this one goes on from it.
            if (const auto link = l > 0 ? columnLink(lines.value(l - 2), lines.at(l - 1), line) : std::nullopt)
                count(readLine(*link, symbols, logs).steps, lines.at(l - 1) + QStringLiteral(" / ") + line);
            // Every decimal the line prints, worked or not, is held to its
            // shortest form.
            QRegularExpressionMatchIterator numbers = printedDecimal().globalMatch(line);
            while (numbers.hasNext()) {
                const QRegularExpressionMatch match = numbers.next();
                const QString number = match.captured();
                Step step;
                step.result = number;
                step.noise = noiseIn(number);
                if (!step.noise.isEmpty()
                    && (workedInFull(readPictures, number) || pinned.contains(significantFigures(number))))
                    step.noise.clear();
                if (const auto decimals = decimalsInBaseUnit(number, line.mid(match.capturedEnd(), 1));
                    !step.noise.isEmpty() && decimals && *decimals <= typedDecimals)
                    step.noise.clear();
                // Money is shown to the penny, the display's own rounding:
                // "£50969.99" is an amount, not 50970 off by a unit.
                if (!step.noise.isEmpty() && match.capturedStart() > 0 && line.at(match.capturedStart() - 1) == u'\u00A3'
                    && number.section(u'.', 1).size() == 2)
                    step.noise.clear();
                // A worked step's operand or result standing for a true value
                // worked in double precision prints that value's own figures.
                if (!step.noise.isEmpty() && std::any_of(logs.begin(), logs.end(), [&](const PictureBox* picture) {
                        return picture && worked::loggedAsDoubleValue(*picture, number);
                    }))
                    step.noise.clear();
                if (!step.noise.isEmpty())
                    report.falseSteps.append({where + QStringLiteral(", ") + pictureName, line, step});
            }
        }
    }
    report.disagreements = disagreements(where, names, pictureTexts);
    return report;
}

QString describe(const FalseStep& fault)
{
    if (!fault.step.noise.isEmpty())
        return QStringLiteral("%1: \"%2\": %3 is noise: %4")
            .arg(fault.where, fault.line, fault.step.result, fault.step.noise);
    return QStringLiteral("%1: \"%2\": %3 works out at %4, not %5")
        .arg(fault.where, fault.line, fault.step.expression)
        .arg(fault.step.worked, 0, 'g', 10)
        .arg(fault.step.result);
}

QString describe(const Disagreement& disagreement)
{
    return QStringLiteral("%1: %2 is \"%3\" and \"%4\"")
        .arg(disagreement.where, disagreement.name, disagreement.first, disagreement.second);
}

QString noiseIn(const QString& number)
{
    if (const auto shorter = unitOffShorter(number))
        return QStringLiteral("a unit off the shorter decimal of %1 figures").arg(shorter->figures);
    return {};
}

namespace {

// One value a window's text states for a name.
struct Statement {
    QString name;
    QString text;
    Printed printed;
    qsizetype picture = 0;
    qsizetype line = 0;
};

// A printed value read in one unit: its value, the size of its last
// printed figure, and the unit it is read in.
struct Reading {
    double value = 0;
    double digit = 1;
    QString base;
};

// The readings of a printed value: as printed, and in the base unit of a
// prefixed unit ("4.70k", "250mA") or of a length or mass ("250g" as kg).
// A whole number the display prints without decimals is read to its unit.
QVector<Reading> readings(const Printed& printed, const QString& text)
{
    const double digit = (printed.digit == 0.01 && !text.contains(u'.')) ? 1 : printed.digit;
    const auto base = [](QString unit) { return unit == QStringLiteral("Ω") ? QStringLiteral("R") : unit; };
    QVector<Reading> read = {{printed.value, digit, base(printed.unit)}};
    // A lone "T" is the tesla here, never tera-ohms.
    if (printed.prefix != 1 && printed.unit != QLatin1String("T"))
        read.append({printed.value * printed.prefix, digit * printed.prefix, base(printed.unit.mid(1))});
    struct Scale {
        const char* unit;
        double factor;
        const char* base;
    };
    static constexpr Scale scales[] = {{"mm", 1e-3, "m"}, {"cm", 1e-2, "m"}, {"km", 1e3, "m"},
                                       {"g", 1e-3, "kg"}, {"mg", 1e-6, "kg"}};
    for (const Scale& scale : scales) {
        if (printed.unit == QLatin1String(scale.unit))
            read.append({printed.value * scale.factor, digit * scale.factor, QString::fromLatin1(scale.base)});
    }
    return read;
}

// Whether two readings agree: the finer, rounded to the coarser's last
// figure, is the coarser (a finer value on that figure's half may have
// been rounded either way); nothing when they are in different units.
std::optional<bool> agree(const Reading& a, const Reading& b)
{
    if (a.base != b.base)
        return std::nullopt;
    const double coarse = std::max(a.digit, b.digit);
    const double noise = 1e-9 * std::max(std::abs(a.value), std::abs(b.value));
    return std::abs(a.value - b.value) <= coarse / 2 + noise;
}

// Names that one window legitimately states with several values, each with
// its reason.
struct AllowedName {
    QString window; // empty for every window
    QString name;
    QString reason;
};

const QVector<AllowedName>& allowedNames()
{
    static const QVector<AllowedName> allowed = {
        {QStringLiteral("FlipFlop"), QStringLiteral("J"), QStringLiteral("a truth table's rows, one input state a line")},
        {QStringLiteral("FlipFlop"), QStringLiteral("K"), QStringLiteral("a truth table's rows, one input state a line")},
        {QStringLiteral("NumberTypes"), QStringLiteral("N1"), QStringLiteral("several worked examples, each its own pair")},
        {QStringLiteral("NumberTypes"), QStringLiteral("N2"), QStringLiteral("several worked examples, each its own pair")},
        {QStringLiteral("DcVoltage"), QStringLiteral("Vout"), QStringLiteral("the output without and then with the load")},
        {QStringLiteral("AnalogueMeter"), QStringLiteral("Vout"),
         QStringLiteral("the voltage the divider gives and the reading clamped to the meter's range")},
        {QStringLiteral("TransistorConfigurations"), QStringLiteral("V"),
         QStringLiteral("a voltage per component, each named V on its own line")},
    };
    return allowed;
}

// Whether a name is a quantity's symbol ("I", "Vout", "R2", "VCE", "Ia"),
// not a word ("Gain", "Total", "angle") that a page uses for whatever it
// describes on that line.
bool isSymbol(const QString& name)
{
    static const QRegularExpression symbol(QStringLiteral("^[A-Z][A-Za-z0-9]{0,5}$"));
    if (!symbol.match(name).hasMatch())
        return false;
    const bool oneCapital = std::count_if(name.begin(), name.end(), [](QChar c) { return c.isUpper(); }) == 1;
    const bool digit = std::any_of(name.begin(), name.end(), [](QChar c) { return c.isDigit(); });
    if (name.size() <= 2 || digit || !oneCapital)
        return true;
    // A capital with a subscript in small letters.
    static const QStringList subscripts = {QStringLiteral("out"), QStringLiteral("in"),   QStringLiteral("max"),
                                           QStringLiteral("min"), QStringLiteral("load"), QStringLiteral("pk"),
                                           QStringLiteral("rms"), QStringLiteral("th"),   QStringLiteral("eq"),
                                           QStringLiteral("tot"), QStringLiteral("av"),   QStringLiteral("ce"),
                                           QStringLiteral("be")};
    return subscripts.contains(name.mid(1));
}

bool allowed(const QString& where, const QString& name)
{
    const QStringList words = where.split(u' ');
    return std::any_of(allowedNames().begin(), allowedNames().end(), [&](const AllowedName& entry) {
        return entry.name == name && (entry.window.isEmpty() || words.contains(entry.window));
    });
}

} // namespace

QVector<Disagreement> disagreements(const QString& where, const QStringList& names,
                                    const QVector<QStringList>& pictureTexts)
{
    // A name is held to one value only where the window states it a few
    // times at most, never twice on one line (a table's rows, an example
    // per column): more statements are a quantity per row, step or
    // component.
    constexpr int MostStatements = 4;
    QMap<QString, QVector<Statement>> byName;
    for (qsizetype p = 0; p < pictureTexts.size(); ++p) {
        const QStringList& lines = pictureTexts.at(p);
        for (qsizetype l = 0; l < lines.size(); ++l) {
            readNamedValues({lines.at(l)}, [&](const QString& name, const Printed& printed, const QString& text) {
                byName[name].append({name, text, printed, p, l});
            });
        }
    }
    QVector<Disagreement> found;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        const QVector<Statement>& stated = it.value();
        if (stated.size() < 2 || stated.size() > MostStatements || !isSymbol(it.key()) || allowed(where, it.key()))
            continue;
        bool twiceOnALine = false;
        for (qsizetype i = 0; i + 1 < stated.size() && !twiceOnALine; ++i)
            twiceOnALine = stated.at(i).picture == stated.at(i + 1).picture && stated.at(i).line == stated.at(i + 1).line;
        if (twiceOnALine)
            continue;
        for (qsizetype i = 0; i < stated.size(); ++i) {
            for (qsizetype j = i + 1; j < stated.size(); ++j) {
                const Statement& a = stated.at(i);
                const Statement& b = stated.at(j);
                bool comparable = false;
                bool agreeing = false;
                for (const Reading& ra : readings(a.printed, a.text)) {
                    for (const Reading& rb : readings(b.printed, b.text)) {
                        if (const auto same = agree(ra, rb)) {
                            comparable = true;
                            agreeing = agreeing || *same;
                        }
                    }
                }
                const QString first = names.value(a.picture) + QStringLiteral(": ") + a.text;
                const QString second = names.value(b.picture) + QStringLiteral(": ") + b.text;
                // A quantity named in words and by its symbol ("Mass m") is
                // one finding.
                const bool again = std::any_of(found.begin(), found.end(), [&](const Disagreement& earlier) {
                    return earlier.first == first && earlier.second == second;
                });
                if (comparable && !agreeing && !again)
                    found.append({where, it.key(), first, second});
            }
        }
    }
    return found;
}

namespace {

// A number standing alone in a text (not the end or start of a longer one:
// 1000001 is no number of its own in 1000001.10), its leading nought
// optional ("0.13" or ".13").  `withNoughts` takes it with noughts after
// its last figure as well, as a display of more decimals prints it ("2.6550",
// "4700.00").
QRegularExpression standaloneNumber(const QString& digits, bool withNoughts = false)
{
    QString pattern = QRegularExpression::escape(digits);
    if (digits.startsWith(QLatin1String("0.")))
        pattern = QStringLiteral("0?") + QRegularExpression::escape(digits.mid(1));
    if (withNoughts)
        pattern += digits.contains(u'.') ? QStringLiteral("0*") : QStringLiteral("(?:\\.0*)?");
    return QRegularExpression(QStringLiteral("(?<![\\d.,])") + pattern + QStringLiteral("(?![\\d]|\\.\\d)"));
}

// The words of a name, in small letters, without marks or units in brackets.
QStringList nameWords(const QString& name)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z0-9]+"));
    QStringList words;
    for (QRegularExpressionMatchIterator it = word.globalMatch(name); it.hasNext();)
        words << it.next().captured().toLower();
    return words;
}

// A typed value's figures with the point moved `places` to the left, as
// a display in a unit prefix prints it ("10000.005" in k is "10.000005").
QString pointMovedLeft(const QString& figures, int places)
{
    QString digits = figures;
    qsizetype point = digits.indexOf(u'.');
    if (point < 0)
        point = digits.size();
    digits.remove(u'.');
    while (point - places < 1) {
        digits.prepend(u'0');
        ++point;
    }
    QString moved = digits.left(point - places) + u'.' + digits.mid(point - places);
    while (moved.endsWith(u'0'))
        moved.chop(1);
    if (moved.endsWith(u'.'))
        moved.chop(1);
    while (moved.size() > 1 && moved.startsWith(u'0') && moved.at(1) != u'.')
        moved.remove(0, 1);
    return moved;
}

// The forms of a typed value a text may print rounded: the value at two
// decimals ("2.66" for 2.655), and its unit prefix's forms.
QVector<PrefixedForm> roundedForms(const QString& figures, double value)
{
    QVector<PrefixedForm> forms;
    if (value == 0 || !std::isfinite(value))
        return forms;
    const QString rounded = TwoDecimalText(value);
    if (value >= 0.1 && figures.contains(u'.') && rounded.toDouble() != value)
        forms.append({figures, standaloneNumber(rounded), {}});
    // A long value at any count of figures from a single's seven on
    // (1234.56789 for 1234.56789012).
    QStringList longer;
    for (int count = 7; count < worked::significantFigures(figures); ++count) {
        const QString text = SignificantText(value, count);
        // A rounding whose last figures are noughts reads as a short number
        // (1.000000001 to seven figures is 1): no long value's shortening.
        if (text.toDouble() != value && !text.contains(u'E') && worked::significantFigures(text) >= 7
            && text != rounded && !longer.contains(text))
            longer << text;
    }
    // A whole one reads so with noughts after its point ("1000001.00").
    for (const QString& text : longer)
        forms.append({figures, standaloneNumber(text, !text.contains(u'.')), {}});
    forms += prefixedRoundings(figures);
    return forms;
}

// Whether the unit printed after a prefixed form is the typed value's own:
// its prefix, then the unit the value label shows without its own prefix.
bool prefixedUnit(const QString& printed, const QString& prefix, const QString& typedUnit)
{
    if (!printed.startsWith(prefix))
        return false;
    static const QString prefixLetters = QStringLiteral("kMGmµ");
    const QString base = !typedUnit.isEmpty() && prefixLetters.contains(typedUnit.front()) ? typedUnit.mid(1) : typedUnit;
    return typedUnit.isEmpty() || printed.mid(prefix.size()) == base || printed == typedUnit;
}

} // namespace

QVector<PrefixedForm> prefixedRoundings(const QString& typed)
{
    QVector<PrefixedForm> forms;
    QString figures = typed.trimmed();
    figures.remove(u'+').remove(u'-');
    const double value = figures.toDouble();
    static const struct {
        double from;
        int places;
        char16_t prefix;
    } prefixes[] = {{1e3, 3, u'k'}, {1e6, 6, u'M'}, {1e9, 9, u'G'}};
    for (const auto& p : prefixes) {
        if (value < p.from || value >= p.from * 1000)
            continue;
        const QString inPrefix = pointMovedLeft(figures, p.places);
        const qsizetype point = inPrefix.indexOf(u'.');
        if (point < 0 || inPrefix.size() - point - 1 <= 2)
            continue;
        // The rounding read off the decimals typed: the double nearest a
        // half may lie either side of it.
        const QString down = inPrefix.left(point + 3);
        const bool up = inPrefix.at(point + 3) >= u'5';
        QString shown = up ? QString::number(down.toDouble() + 0.01, 'f', 2) : down;
        while (shown.endsWith(u'0'))
            shown.chop(1);
        if (shown.endsWith(u'.'))
            shown.chop(1);
        // "10", "10.0" or "10.00" before the prefix: the noughts a display drops.
        const QString pattern = QRegularExpression::escape(shown)
                                + (shown.contains(u'.') ? QStringLiteral("0*") : QStringLiteral("(?:\\.0*)?"));
        const QString prefix(QChar(p.prefix));
        forms.append({inPrefix,
                      QRegularExpression(QStringLiteral("(?<![\\d.,])") + pattern + QStringLiteral("(?=") + prefix + u')'),
                      prefix});
    }
    return forms;
}

QVector<RoundedTypedValue> roundedTypedValues(const QString& where, const QStringList& names,
                                              const QVector<QStringList>& pictureTexts, const TypedFigures& typed,
                                              const QVector<QStringList>& resultTexts)
{
    QVector<RoundedTypedValue> found;
    QString figures = typed.typed.trimmed();
    figures.remove(u'+').remove(u'-');
    bool isNumber = false;
    const double value = figures.toDouble(&isNumber);
    if (!isNumber)
        return found;
    const QVector<PrefixedForm> forms = roundedForms(figures, value);
    if (forms.isEmpty())
        return found;
    // The figures typed, in any form a display prints them: as typed, or in
    // a unit prefix ("1001" or "1.001k").
    QVector<QRegularExpression> fullForms{standaloneNumber(figures, true)};
    for (const PrefixedForm& form : forms)
        fullForms << standaloneNumber(form.full, true);
    const bool printedInFull = std::any_of(pictureTexts.begin(), pictureTexts.end(), [&](const QStringList& lines) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return std::any_of(fullForms.begin(), fullForms.end(),
                               [&](const QRegularExpression& full) { return full.match(line).hasMatch(); });
        });
    });
    const QStringList buttonWords = nameWords(typed.name);
    // The names the window gives a formula ("Resultant Phase = tan-1(...)"):
    // quantities worked out, whose results may come out at the typed value's
    // size (the resultant of a far larger V2 has V2's phase).
    QList<QStringList> workedNames;
    static const QRegularExpression formulaStatement(QStringLiteral("([^=\\t]*)=\\s*[A-Za-z]"));
    for (const QStringList& lines : pictureTexts) {
        for (const QString& line : lines) {
            for (const QString& cell : line.split(u'\t')) {
                const QRegularExpressionMatch match = formulaStatement.match(cell);
                if (match.hasMatch() && match.capturedStart() == 0 && !nameWords(match.captured(1)).isEmpty())
                    workedNames << nameWords(match.captured(1));
            }
        }
    }
    for (qsizetype p = 0; p < pictureTexts.size(); ++p) {
        for (const QString& line : pictureTexts.at(p)) {
            bool rounds = false;
            for (const PrefixedForm& form : forms) {
                for (QRegularExpressionMatchIterator it = form.rounded.globalMatch(line); it.hasNext() && !rounds;) {
                    const QRegularExpressionMatch match = it.next();
                    qsizetype end = match.capturedEnd();
                    while (end < line.size() && isUnitChar(line.at(end)))
                        ++end;
                    const QString unit = line.mid(match.capturedEnd(), end - match.capturedEnd());
                    // What the statement holding the number names: its cell up to its first "=".
                    const qsizetype cellStart = line.lastIndexOf(u'\t', match.capturedStart()) + 1;
                    const QString cell = line.mid(cellStart, match.capturedStart() - cellStart);
                    const QStringList statementWords
                        = cell.contains(u'=') ? nameWords(cell.section(u'=', 0, 0)) : QStringList();
                    // A statement of a quantity "of" the button's ("hc of F2", a
                    // component of the force F2) names the words before it.
                    const qsizetype of = statementWords.lastIndexOf(QStringLiteral("of"));
                    const QStringList namedWords = of > 0 && !buttonWords.contains(QStringLiteral("of"))
                                                       ? statementWords.mid(0, of)
                                                       : statementWords;
                    // Named as the button names it: its words, the last one last
                    // ("Variable b" for "b"; "Number corrected to 3 significant
                    // figures" is another quantity than "Number").
                    // A longer name the window works by a formula is that
                    // quantity's: "Resultant Phase" beside a typed "Phase".
                    const bool worked = namedWords != buttonWords && workedNames.contains(namedWords);
                    const bool named = !buttonWords.isEmpty() && !namedWords.isEmpty() && !worked
                                       && namedWords.back() == buttonWords.back()
                                       && std::all_of(buttonWords.begin(), buttonWords.end(),
                                                      [&](const QString& w) { return namedWords.contains(w); });
                    // The value a statement gives another name ("VR = 2.66V") is
                    // that quantity's, worked from the typed value or not.
                    QString lead = cell;
                    while (!lead.isEmpty() && (lead.back().isSpace() || QStringLiteral("(-£$€").contains(lead.back())))
                        lead.chop(1);
                    const bool otherStatement = lead.endsWith(u'=') && !statementWords.isEmpty();
                    // A cell a worked step printed as its result is that
                    // step's quantity (a term a·x² at x = 1 is of a's size).
                    const int cellIndex = static_cast<int>(line.left(match.capturedStart()).count(u'\t'));
                    const bool stepResult = resultTexts.value(p).contains(line.section(u'\t', cellIndex, cellIndex).trimmed());
                    // An operand in a worked expression often goes without its
                    // unit; a prefixed form always has its prefix.
                    const bool ownUnit = form.prefix.isEmpty() ? (unit == typed.unit || unit.isEmpty())
                                                               : prefixedUnit(unit, form.prefix, typed.unit);
                    rounds = (named && (form.prefix.isEmpty() || ownUnit))
                             || (ownUnit && !printedInFull && !otherStatement && !stepResult);
                }
            }
            if (rounds)
                found.append({where + QStringLiteral(", ") + names.value(p), typed.typed, line});
        }
    }
    return found;
}

QString describe(const RoundedTypedValue& rounded)
{
    return QStringLiteral("%1: \"%2\" prints the typed %3 rounded").arg(rounded.where, rounded.line, rounded.typed);
}

} // namespace workedcheck
