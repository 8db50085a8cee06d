#pragma once

// The subject as a second calculation.  Each topic keeps a table of the
// results a student reads, worked from the field's own formula (Ohm's law,
// least squares, the geometry of the figure), not from the window's code.
// A row names the sub-topic, the printed text that states the result and
// the formula, and works the result from the values the window's value
// labels show.  The defaults test of each table and the typed-mixes property
// hold every printed result to its row at the printed figures: the printed
// number must be what the subject gives, rounded to the figures printed.
//
// Beside them stand relation rows: a rule a picture or page states in names
// ("I = I1 + I2 + I3" beside the branches' labels, a column's sum and its
// check line) must give its printed result from its printed operands.

#include "app/FitCheck.h"
#include "app/WindowTour.h"
#include "app/WorkedLineCheck.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace reference {

// What the subject gives for a result: a number in the row's base unit, or
// a word where the result has a condition ("undefined" for a ratio to 0,
// "cut off" for a transistor without base current), or nothing to check at
// these values (a result the window does not print then).
struct Expect {
    double value = std::numeric_limits<double>::quiet_NaN();
    QString word;
    bool skip = false;
    // The printed number must be this value itself, not a rounding of it
    // (a number rounded to places, a count).
    bool exact = false;
    // An angle, the same in any of its turns: -90° may print as 270°.
    bool angle = false;

    Expect() = default;
    Expect(double v) : value(v) {} // NOLINT: a number is the usual expectation
    static Expect condition(const QString& w)
    {
        Expect e;
        e.word = w;
        return e;
    }
    static Expect nothing()
    {
        Expect e;
        e.skip = true;
        return e;
    }
    static Expect angleOf(double degrees)
    {
        Expect e(degrees);
        e.angle = true;
        return e;
    }
    static Expect exactly(double v)
    {
        Expect e(v);
        e.exact = true;
        return e;
    }
};

// A quotient as the subject gives it: "undefined" where the divisor is 0.
inline Expect quotient(double numerator, double divisor)
{
    return divisor == 0 ? Expect::condition(QStringLiteral("undefined")) : Expect(numerator / divisor);
}

// The values a window holds, read from the shown value labels by their
// buttons' captions, in the base of the label's unit: "4.70k" is 4700
// (ohms), "2.20nF" 2.2E-9 (farads), "2.5mm" 0.0025 and "5cm" 0.05 (metres),
// "5kg" 5000 (grams), "2.5mins" 150 (seconds); units without a prefix
// ("12mph", "£") as they stand.
class Inputs {
public:
    double operator()(const QString& caption) const
    {
        const auto found = m_values.find(caption);
        if (found == m_values.end()) {
            m_missing << caption;
            return std::numeric_limits<double>::quiet_NaN();
        }
        return found->second;
    }
    double operator()(const char* caption) const { return (*this)(QString::fromUtf8(caption)); }
    // A value label's text as shown ("2.675", "25cm"), for a rule that
    // works on the decimal figures typed.
    QString text(const QString& caption) const
    {
        if (!m_texts.count(caption))
            m_missing << caption;
        return m_texts.count(caption) ? m_texts.at(caption) : QString();
    }
    void setText(const QString& caption, const QString& text) { m_texts[caption] = text; }
    bool has(const QString& caption) const { return m_values.count(caption) != 0; }
    // A value the window prints as the problem's data where it has no value
    // button (a figure's sides drawn at random, a table of samples): the
    // group "v" of the first line or cell `text` matches, in `unit`'s base.
    double printed(const QString& text, const QString& unit = {}) const;
    // Every value `text` matches, in the order the lines stand: a sample
    // table's figures.
    std::vector<double> printedAll(const QString& text, const QString& unit = {}) const;
    void set(const QString& caption, double value) { m_values[caption] = value; }
    const std::map<QString, double>& values() const { return m_values; }
    void clearMissing() const { m_missing.clear(); }
    // Captions a row asked for that the window does not show.
    const QStringList& missing() const { return m_missing; }

    void setLines(QVector<QStringList> lines) { m_lines = std::move(lines); }

private:
    std::map<QString, double> m_values;
    std::map<QString, QString> m_texts;
    QVector<QStringList> m_lines; // every picture's lines, for printed()
    mutable QStringList m_missing;
};

// One result a student reads.  `text` is a regular expression matched
// against each line of the window's pictures and calculations page (as the
// worked-line check reads them); its group "v" is the printed result with
// its prefix and unit ("16.70mA", "(-2.50)V", "undefined").  Every line it
// matches must agree with the subject; at least one must match unless the
// row's expectation is nothing.  `where` limits it to one picture ("Calcbox"
// for the calculations page, "Picture1", ...); empty for every picture.
struct Row {
    int subTopic = 0;
    QString text;
    QString unit;    // the unit printed after the prefix: "A", "V", "R" ("4.70k" is read as kR), "" for none
    QString formula; // the subject's formula, for a finding
    std::function<Expect(const Inputs&)> work;
    QString where;
    // Why the window still prints something else, while it is being
    // mended: the row's findings are then listed (TUTOR_LIST_FAULTS=1), not
    // failed.  Empty for a row that holds.
    QString toMend;
    // Where each matched line states its own data (a table's row "27 ×
    // 0.68053 = 18.37°", a cumulative sum "76 + 30 = 106"), the result of
    // that line, worked from the data its match captured; `work` then only
    // says whether the row stands at all (nothing where it does not).
    std::function<Expect(const Inputs&, const QRegularExpressionMatch&)> eachLine;
};

// A rule the window states in names, checked on its printed figures: the
// operands' texts (each a regular expression with group "v", matched in
// order on the lines of one picture, the first match of each) and the
// result's text, whose printed figures the rule must give from the printed
// operands.  `exact` rules (sums, differences) must give the result to its
// last figure; others may be one unit off in it.
struct Relation {
    int subTopic = 0;
    QString rule; // "I = I1 + I2 + I3"
    QStringList operands;
    QString result;
    QString unit;
    std::function<double(const std::vector<double>&)> relate;
    bool exact = true;
    QString where;
    QString toMend; // as a row's
    // Whether the rule stands at the window's values: a table's row k is
    // printed only for k years and more.  Always where it is empty.
    std::function<bool(const Inputs&)> applies;
};

// The sum of a rule's printed operands: the rule most pictures state.
inline double sum(const std::vector<double>& operands)
{
    double total = 0;
    for (double x : operands)
        total += x;
    return total;
}

struct Table {
    QString window;
    std::vector<Row> rows;
    std::vector<Relation> relations;
};

// Every table, by window name; a table file adds its own when the test
// executable starts.
inline std::map<QString, Table>& tables()
{
    static std::map<QString, Table> all;
    return all;
}

inline bool addTable(Table table)
{
    Table& kept = tables()[table.window];
    kept.window = table.window;
    kept.rows.insert(kept.rows.end(), table.rows.begin(), table.rows.end());
    kept.relations.insert(kept.relations.end(), table.relations.begin(), table.relations.end());
    return true;
}

inline const Table* tableOf(const QString& window)
{
    const auto found = tables().find(window);
    return found == tables().end() ? nullptr : &found->second;
}

// A printed number with its prefix and unit, as a row's group "v":
// "16.70mA", "(-2.50)V", "4.70k", "1.23E-05A", "£1,234.50", ".67".
// The words the windows print for a result that cannot be worked out stand
// in its place too.  A space kept for a sign (" 90°") may stand before it.
inline const QString Number = QStringLiteral(
    " *(?<v>£?\\(?[-+]?(?:\\d[\\d,]*(?:\\.\\d+)?|\\.\\d+)(?:[Ee][-+]?\\d+)?\\)?[^\\s\\d()=,]*"
    "|undefined|out of range|infinite|none)");

// A number with no unit after it, where a word printed beside it follows
// closely ("(-9.997E+30)distance").
inline const QString PlainNumber =
    QStringLiteral("(?<v>\\(?[-+]?(?:\\d[\\d,]*(?:\\.\\d+)?|\\.\\d+)(?:[Ee][-+]?\\d+)?\\)?|undefined|out of range)");

// A fraction as the windows print it, "((21)/(40))", or a mixed number,
// "3 ((1)/(5))", as a row's group "v".
inline const QString Fraction = QStringLiteral("(?<v>(?:-?\\d+ )?\\(\\(-?\\d+\\)/\\(-?\\d+\\)\\))");

// A line that states one named value and nothing else, "I1 = 12mA" (an
// angle may stand a blank further: "Phase =  45°").
inline QString valueLine(const QString& name)
{
    return QStringLiteral("^%1 = +%2$").arg(QRegularExpression::escape(name), Number);
}
inline QString valueLine(const char* name) { return valueLine(QString::fromUtf8(name)); }

// A line that states one named value, its figures and prefix read without
// the unit after them ("VR1 slider position = 23R" gives "23"): what a rule
// across several units reads, with the relation's unit "".
inline QString figuresLine(const QString& name, const QString& unit)
{
    return QStringLiteral("^%1 = +(?<v>\\(?[-+]?\\d[\\d,]*(?:\\.\\d+)?(?:[Ee][-+]?\\d+)?\\)?[pnµumkKMGT]?)%2$")
        .arg(QRegularExpression::escape(name), unit);
}
inline QString figuresLine(const char* name, const char* unit)
{
    return figuresLine(QString::fromUtf8(name), QString::fromUtf8(unit));
}

// A line that names a value and ends on its result, however it is worked
// on the way: "Total I = 12 + 2.55 + 2.14 = 16.70mA".  The working stays
// within one text: texts side by side ("V = 2V	I = 20mA	R = 100R") are
// each read on their own.
inline QString resultLine(const QString& name)
{
    return QStringLiteral("^%1 = +(?:[^\\t]* = +)?%2$").arg(QRegularExpression::escape(name), Number);
}
inline QString resultLine(const char* name) { return resultLine(QString::fromUtf8(name)); }

// A result whose unit stands apart from its figures ("= 0.0164 N/cm²",
// "= 125N m", "= 187.50 r.p.m.", "= 56.45 lx", "= 0g m/s"), as group "v"
// with the unit and any prefix: the reader drops the spaces, so the row's
// unit is written without them ("N/cm²", "Nm", "r.p.m.", "lx", "gm/s").
// A word in a number's place stands alone in the group ("undefined r.p.m.").
inline QString spacedUnit(const QString& unitText)
{
    return QStringLiteral("(?<v>\\(?[-+]?(?:\\d[\\d,]*(?:\\.\\d+)?|\\.\\d+)(?:[Ee][-+]?\\d+)?\\)? ?[kcmµ]?%1|undefined|out of range)(?: ?%1)?")
        .arg(QRegularExpression::escape(unitText));
}

// A line that names a value and ends on its result with such a unit:
// "Stress A = ((2.453 ÷ 2)/(75)) = 0.0164 N/cm²".
inline QString resultWithUnit(const QString& name, const QString& unitText)
{
    return QStringLiteral("^%1\\s+= (?:[^\\t]* = )?%2$").arg(QRegularExpression::escape(name), spacedUnit(unitText));
}

// The numerator (part 0) or denominator (part 1) of the quotient a line
// names and works, "Velocity Ratio = ((250)/(125)) = 2", as group "v": a
// rule's operand.
inline QString quotientPart(const QString& name, int part)
{
    const QString figure = QStringLiteral("\\(?[-+]?[\\d,]*\\.?\\d+(?:[Ee][-+]?\\d+)?\\)?");
    const QString numerator = part == 0 ? QStringLiteral("(?<v>%1)").arg(figure) : figure;
    const QString denominator = part == 1 ? QStringLiteral("(?<v>%1)").arg(figure) : figure;
    return QStringLiteral("^%1\\s+= \\(\\(%2\\)/\\(%3\\)\\)").arg(QRegularExpression::escape(name), numerator, denominator);
}

// Term k of the terms a line works with one operation, "F2 = 10 + 38 = 48N"
// or "SUM hc = 10.04 + 27.57 + (-31.18) = 6.43N", as group "v": a rule's
// operand, at the figures the line itself works.
inline QString termOf(const QString& name, int k, QChar operation)
{
    const QString op = QRegularExpression::escape(QString(operation));
    return QStringLiteral("^%1\\s+= (?:\\S+ %2 ){%3}(?<v>\\S+) (?:%2|=)").arg(QRegularExpression::escape(name), op).arg(k);
}

// The weight in newtons of a mass in grams, at the 9.81 m/s² the mechanics
// pictures state for gravity.
inline constexpr double Gravity = 9.81;
// Radians in a degree, for the tables' trigonometry.
inline constexpr double Pi = std::numbers::pi;
inline constexpr double Degree = Pi / 180;
inline double weightOfGrams(double grams) { return grams / 1000 * Gravity; }

// ---------------------------------------------------------------------------
// Reading printed numbers.

// The factor of a unit prefix, or none where the text is no prefix.
inline std::optional<double> prefixFactor(QStringView prefix)
{
    if (prefix.isEmpty())
        return 1.0;
    if (prefix.size() != 1)
        return std::nullopt;
    switch (prefix.front().unicode()) {
    case u'p': return 1e-12;
    case u'n': return 1e-9;
    case u'µ':
    case u'u': return 1e-6;
    case u'm': return 1e-3;
    case u'c': return 1e-2; // "5cm" read in metres
    case u'k':
    case u'K': return 1e3;
    case u'M': return 1e6;
    case u'G': return 1e9;
    case u'T': return 1e12; // a resistance of 1E+12 ohms and more: "2000T"
    default: return std::nullopt;
    }
}

// A unit the windows print that is a multiple of another: minutes and hours
// are read in seconds.
struct UnitMultiple {
    const char* name;
    const char* base;
    double scale;
};
inline constexpr UnitMultiple UnitMultiples[] = {
    {"hours", "s", 3600}, {"hour", "s", 3600}, {"hrs", "s", 3600}, {"mins", "s", 60},
    {"min", "s", 60},     {"secs", "s", 1},    {"sec", "s", 1},     {"Ω", "R", 1},
};

// A number's unit text read: the factor to its base unit and that base
// ("4.70k" with base "R" is 1000 R, "2.5mins" 60 s a minute, "19.6cm²"
// 1E-4 m² a unit).  `base` is the unit the reader expects; a text of a
// prefix alone ("4.70k") is that unit; none where the text is another unit.
inline std::optional<double> unitFactor(const QString& suffix, const QString& base)
{
    for (const UnitMultiple& multiple : UnitMultiples) {
        const QString name = QString::fromUtf8(multiple.name);
        if (suffix == name && base == QString::fromUtf8(multiple.base))
            return multiple.scale;
    }
    QString prefix = suffix;
    if (!base.isEmpty() && prefix.endsWith(base))
        prefix.chop(base.size());
    const std::optional<double> factor = prefixFactor(prefix);
    if (!factor)
        return std::nullopt;
    // A prefix of a square or cube of a length is squared or cubed: 1 cm²
    // is 1E-4 m²; the prefix of a rate stands once (1 cm/s² is 0.01 m/s²).
    const int power = base == QStringLiteral("m²") ? 2 : base == QStringLiteral("m³") ? 3 : 1;
    return std::pow(*factor, power);
}

// A printed number read: its value in the base unit and half a unit of its
// last printed figure there (the most the display's rounding moves it).
struct Printed {
    double value = 0;
    double halfUnit = 0;
    bool whole = false; // printed without decimals
    QString word;       // a printed condition instead of a number
};

// Reads "16.70mA", "(-2.50)V", "4.70k", "1.23E-05A", "£1,234.50" or a word
// ("undefined", "out of range"), `unit` the unit after the prefix.
inline std::optional<Printed> readPrinted(QString text, const QString& unit)
{
    const QString asPrinted = text.trimmed();
    // A fraction or mixed number is exact.
    static const QRegularExpression fraction(QStringLiteral("^(?:(-?\\d+) )?\\(\\((-?\\d+)\\)/\\((-?\\d+)\\)\\)$"));
    if (const QRegularExpressionMatch parts = fraction.match(asPrinted); parts.hasMatch()) {
        const double whole = parts.captured(1).toDouble();
        const double part = parts.captured(2).toDouble() / parts.captured(3).toDouble();
        Printed read;
        read.value = whole < 0 ? whole - part : whole + part;
        read.halfUnit = 1e-12 * std::abs(read.value);
        return read;
    }
    text = asPrinted;
    text.remove(u'(').remove(u')').remove(u',').remove(u'£').remove(u' ');
    static const QRegularExpression number(
        QStringLiteral("^([-+]?)(\\d*)(?:\\.(\\d+))?(?:[Ee]([-+]?\\d+))?(.*)$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty())) {
        Printed word;
        word.word = asPrinted;
        return word;
    }
    const std::optional<double> factor = unitFactor(match.captured(5), unit);
    if (!factor)
        return std::nullopt;
    const int decimals = static_cast<int>(match.captured(3).size());
    const int exponent = match.captured(4).isEmpty() ? 0 : match.captured(4).toInt();
    const QString digits = match.captured(1) + (match.captured(2).isEmpty() ? QStringLiteral("0") : match.captured(2))
                           + QStringLiteral(".") + match.captured(3) + QStringLiteral("0");
    Printed read;
    read.value = digits.toDouble() * std::pow(10.0, exponent) * *factor;
    read.halfUnit = 0.5 * std::pow(10.0, exponent - decimals) * *factor;
    read.whole = decimals == 0;
    return read;
}

// Whether a printed number is the subject's value at its printed figures:
// within half a unit of its last figure (a little more for the binary
// error of the reference's own arithmetic), `units` more such units where
// a step may be one off in its last figure.
inline bool agrees(const Printed& printed, double expected, double units = 0)
{
    const double allowed = printed.halfUnit * (1 + 2 * units) + 1e-9 * std::abs(expected) + 1e-300;
    return std::abs(printed.value - expected) <= allowed;
}

// ---------------------------------------------------------------------------
// Reading a window.

// The factor that brings a value label's unit to its base: the first unit
// the label's text can be read as ("5mins" is minutes, "4.70k" kilohms,
// "5m" metres, "2.5mm" millimetres, "5kg" kilograms in grams); a unit of
// no prefix the reader knows is taken as it stands ("12mph", "£").
inline double inputFactor(const QString& suffix)
{
    static const char* const Bases[] = {"s", "A", "V", "W", "F", "H", "R", "Hz", "J", "N", "T", "Wb", "VA", "VAr",
                                        "g", "m", "m²", "m³", "g/cm³", "Pa", "m/s", "m/s²"};
    if (suffix.isEmpty())
        return 1;
    for (const UnitMultiple& multiple : UnitMultiples) {
        if (suffix == QString::fromUtf8(multiple.name))
            return multiple.scale;
    }
    for (const char* base : Bases) {
        const QString unit = QString::fromUtf8(base);
        if (suffix == unit)
            return 1;
        if (suffix.endsWith(unit) && suffix.size() == unit.size() + 1)
            if (const std::optional<double> factor = unitFactor(suffix, unit))
                return *factor;
    }
    // A prefix alone stands for a resistance's ohms ("4.70k"); "m" alone is metres.
    if (suffix != QStringLiteral("m"))
        if (const std::optional<double> factor = prefixFactor(suffix))
            return *factor;
    return 1;
}

// The sine and cosine of an angle in degrees, exact at the quarter turns
// (cos 90° is 0, not the 6.1E-17 of cos(π/2) in doubles).
inline double sinDegrees(double degrees)
{
    const double turn = std::fmod(degrees, 360.0);
    const double reduced = turn < 0 ? turn + 360.0 : turn;
    if (reduced == 0 || reduced == 180)
        return 0;
    if (reduced == 90 || reduced == 270)
        return reduced == 90 ? 1 : -1;
    return std::sin(reduced * Degree);
}
inline double cosDegrees(double degrees) { return sinDegrees(std::fmod(degrees, 360.0) + 90); }

// An angle in degrees from its sine and cosine parts: the angle of the
// phasor (x, y).
inline double angleDegrees(double y, double x) { return std::atan2(y, x) / Degree; }

// The phase of a phasor (x, y) in degrees; a phasor of no size has none.
inline Expect phaseOf(double y, double x)
{
    return x == 0 && y == 0 ? Expect::condition(QStringLiteral("undefined")) : Expect(angleDegrees(y, x));
}

// The equivalent of resistances in parallel: 1 / R = 1 / R1 + 1 / R2 + ...
inline double parallel(std::initializer_list<double> resistances)
{
    double conductance = 0;
    for (double r : resistances)
        conductance += 1 / r;
    return 1 / conductance;
}

// The values its shown value labels hold, by their buttons' captions.
inline Inputs inputsOf(const Form* window)
{
    Inputs inputs;
    if (!window)
        return inputs;
    QHash<int, QString> captions;
    for (const CommandButton* button : window->findChildren<CommandButton*>(QStringLiteral("SelectButton"))) {
        if (button->isVisibleTo(window))
            captions.insert(button->property("controlIndex").toInt(), button->caption());
    }
    static const QRegularExpression numberAndUnit(
        QStringLiteral("\\(?([-+]?\\d*\\.?\\d+(?:[Ee][-+]?\\d+)?)\\)?\\s*([^\\s\\d]*)"));
    for (const Label* label : window->findChildren<Label*>(QStringLiteral("InputLabel"))) {
        const int index = label->property("controlIndex").toInt();
        if (!captions.contains(index) || !label->isVisibleTo(window))
            continue;
        const QRegularExpressionMatch match = numberAndUnit.match(label->caption());
        if (!match.hasMatch())
            continue;
        inputs.set(captions.value(index), match.captured(1).toDouble() * inputFactor(match.captured(2)));
        inputs.setText(captions.value(index), label->caption());
    }
    return inputs;
}

// The lines of every checked picture of a window, by picture name.
struct PictureLines {
    QString name;
    QStringList lines;
};

inline QVector<PictureLines> linesOf(const Form* window)
{
    QVector<PictureLines> all;
    for (const NamedPicture& checked : checkedPictures(window))
        all.append({checked.name, workedcheck::pictureLines(*checked.picture)});
    return all;
}

// What a row's text is matched against on one line: the line, and where
// texts stand side by side on one level (joined by tabs), each of them.
inline QStringList candidatesOf(const QString& line)
{
    QStringList candidates{line};
    if (line.contains(u'\t'))
        candidates << line.split(u'\t', Qt::SkipEmptyParts);
    return candidates;
}

inline QString describeExpect(const Expect& e)
{
    return e.word.isEmpty() ? QString::number(e.value, 'g', 12) : QStringLiteral("\"%1\"").arg(e.word);
}

inline std::vector<double> Inputs::printedAll(const QString& text, const QString& unit) const
{
    const QRegularExpression pattern(text);
    std::vector<double> values;
    for (const QStringList& lines : m_lines) {
        for (const QString& whole : lines) {
            for (const QString& line : candidatesOf(whole)) {
                const QRegularExpressionMatch match = pattern.match(line);
                if (!match.hasMatch())
                    continue;
                const std::optional<Printed> read = readPrinted(match.captured(QStringLiteral("v")), unit);
                if (read && read->word.isEmpty())
                    values.push_back(read->value);
                break; // a line once, whether it or one of its cells matched
            }
        }
    }
    if (values.empty())
        m_missing << text;
    return values;
}

inline double Inputs::printed(const QString& text, const QString& unit) const
{
    const std::vector<double> values = printedAll(text, unit);
    return values.empty() ? std::numeric_limits<double>::quiet_NaN() : values.front();
}

// The word the house prints for a value that cannot be worked out:
// "undefined" for a division by zero (no finite value), "out of range"
// past what a single holds; empty for an ordinary value.
inline QString houseWordFor(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("undefined");
    if (std::abs(value) > std::numeric_limits<float>::max())
        return QStringLiteral("out of range");
    return QString();
}

// An amount of money paid: from 1E+15 pounds on, the display no longer
// prints pounds and pence in full and the windows say "out of range".
inline Expect paidAmount(double pounds)
{
    return std::abs(pounds) >= 1e15 ? Expect::condition(QStringLiteral("out of range")) : Expect(pounds);
}

// An amount rounded to the penny as it is paid, halves away from zero:
// the part a later sum adds (a payslip's lines, a value at a year's end).
// It is worked from typed decimals, so a half penny a hair below the half in
// binary (15143.8 × 4.5 × 65 / 100 = 44295.615) is still a half.
inline double penny(double pounds)
{
    const double pence = pounds * 100;
    return std::round(pence + std::copysign(std::abs(pence) * 1e-12, pence)) / 100;
}

// Each match of a pattern on the lines of the pictures `where` names (every
// picture when it is empty), with the picture's name and the line.
inline void forEachMatch(const QVector<PictureLines>& pictures, const QString& where, const QRegularExpression& pattern,
                         const std::function<void(const QString&, const QString&, const QRegularExpressionMatch&)>& use)
{
    for (const PictureLines& picture : pictures) {
        if (!where.isEmpty() && picture.name != where)
            continue;
        for (const QString& whole : picture.lines) {
            for (const QString& line : candidatesOf(whole)) {
                const QRegularExpressionMatch match = pattern.match(line);
                if (match.hasMatch())
                    use(picture.name, line, match);
            }
        }
    }
}

// A worked value the program cannot hold, as the house rule shows it: a
// division by zero (an infinite or indeterminate value) is "undefined", a
// value past the single range the program works in "out of range".
inline Expect heldInRange(Expect expected)
{
    if (expected.skip || !expected.word.isEmpty())
        return expected;
    if (!std::isfinite(expected.value))
        return Expect::condition(QStringLiteral("undefined"));
    if (std::abs(expected.value) > std::numeric_limits<float>::max())
        return Expect::condition(QStringLiteral("out of range"));
    return expected;
}

// The findings of one row on a window's lines: a printed result that is
// not the subject's.
inline QStringList rowFaults(const QString& where, const Row& row, const Inputs& inputs,
                             const QVector<PictureLines>& pictures)
{
    QStringList faults;
    inputs.clearMissing();
    Expect expected = heldInRange(row.work(inputs));
    if (!inputs.missing().isEmpty()) {
        faults << QStringLiteral("%1: %2: no value shown for %3").arg(where, row.formula, inputs.missing().join(u','));
        return faults;
    }
    if (expected.skip)
        return faults;
    int matched = 0;
    forEachMatch(pictures, row.where, QRegularExpression(row.text),
                 [&](const QString& picture, const QString& line, const QRegularExpressionMatch& match) {
                     ++matched;
                     if (row.eachLine) {
                         expected = heldInRange(row.eachLine(inputs, match));
                         if (expected.skip)
                             return;
                     }
                     const QString printedText = match.captured(QStringLiteral("v"));
                     std::optional<Printed> printed = readPrinted(printedText, row.unit);
                     // An angle is read in the turn nearest the subject's value.
                     if (printed && printed->word.isEmpty() && expected.angle && std::isfinite(expected.value))
                         printed->value -= 360 * std::round((printed->value - expected.value) / 360);
                     const QString finding =
                         QStringLiteral("%1: %2: \"%3\" on %4 prints %5 where the subject gives %6")
                             .arg(where, row.formula, line, picture, printedText, describeExpect(expected));
                     if (!printed)
                         faults << finding + QStringLiteral(" (unit not read)");
                     else if (!expected.word.isEmpty())
                         faults << (printed->word.contains(expected.word, Qt::CaseInsensitive) ? QStringList() : QStringList{finding});
                     else if (!printed->word.isEmpty() && printed->word == houseWordFor(expected.value))
                         return;
                     else if (!printed->word.isEmpty() || !std::isfinite(expected.value) || !agrees(*printed, expected.value))
                         faults << finding;
                     else if (expected.exact && std::abs(printed->value - expected.value) > 1e-12 * std::max(1.0, std::abs(expected.value)))
                         faults << finding;
                 });
    if (matched == 0)
        faults << QStringLiteral("%1: %2: no text matches /%3/").arg(where, row.formula, row.text);
    return faults;
}

// The findings of one relation: its printed result does not follow from
// its printed operands.
inline QStringList relationFaults(const QString& where, const Relation& relation,
                                  const QVector<PictureLines>& pictures)
{
    QStringList faults;
    bool found = false;
    bool sawWord = false; // a word printed in a number's place: nothing to relate
    for (const PictureLines& picture : pictures) {
        if (!relation.where.isEmpty() && picture.name != relation.where)
            continue;
        const auto firstMatch = [&](const QString& text) -> std::optional<QString> {
            const QRegularExpression pattern(text);
            for (const QString& whole : picture.lines) {
                for (const QString& line : candidatesOf(whole)) {
                    const QRegularExpressionMatch match = pattern.match(line);
                    if (match.hasMatch())
                        return match.captured(QStringLiteral("v"));
                }
            }
            return std::nullopt;
        };
        std::vector<double> operands;
        QStringList printedOperands;
        bool all = true;
        for (const QString& operand : relation.operands) {
            const std::optional<QString> text = firstMatch(operand);
            const std::optional<Printed> printed = text ? readPrinted(*text, relation.unit) : std::nullopt;
            if (!printed || !printed->word.isEmpty()) {
                all = false;
                sawWord = sawWord || (printed && !printed->word.isEmpty());
                break;
            }
            operands.push_back(printed->value);
            printedOperands << *text;
        }
        const std::optional<QString> resultText = firstMatch(relation.result);
        std::optional<Printed> result = resultText ? readPrinted(*resultText, relation.unit) : std::nullopt;
        sawWord = sawWord || (result && !result->word.isEmpty());
        if (!all || !result || !result->word.isEmpty())
            continue;
        found = true;
        // A result the display prints whole ("100mA" for 100.00) is read at
        // hundredths, as a student reads the parts that add up to it.
        if (result->whole)
            result->halfUnit /= 100;
        const double worked = relation.relate(operands);
        if (!agrees(*result, worked, relation.exact ? 0 : 1))
            faults << QStringLiteral("%1: %2 on %3: %4 gives %5, printed %6")
                          .arg(where, relation.rule, picture.name, printedOperands.join(QStringLiteral(", ")))
                          .arg(worked, 0, 'g', 12)
                          .arg(*resultText);
    }
    if (!found && !sawWord)
        faults << QStringLiteral("%1: %2: its operands and result are not all printed").arg(where, relation.rule);
    return faults;
}

// Every finding of a window's table at a sub-topic, as the window stands.
inline QStringList faultsOf(const TourStop& stop)
{
    QStringList faults;
    const Table* table = tableOf(stop.windowName);
    if (!table || !stop.window)
        return faults;
    const QString where = QStringLiteral("%1 sub-topic %2 (%3)").arg(stop.windowName).arg(stop.subTopic).arg(stop.state);
    const QVector<PictureLines> pictures = linesOf(stop.window);
    Inputs inputs = inputsOf(stop.window);
    QVector<QStringList> lines;
    for (const PictureLines& picture : pictures)
        lines << picture.lines;
    inputs.setLines(lines);
    const auto counted = [&](const QStringList& found, const QString& toMend) {
        if (toMend.isEmpty()) {
            faults << found;
            return;
        }
        if (std::getenv("TUTOR_LIST_FAULTS"))
            for (const QString& fault : found)
                std::printf("still to mend (%s): %s\n", qPrintable(toMend), qPrintable(fault));
    };
    for (const Row& row : table->rows) {
        if (row.subTopic == stop.subTopic)
            counted(rowFaults(where, row, inputs, pictures), row.toMend);
    }
    for (const Relation& relation : table->relations) {
        if (relation.subTopic == stop.subTopic && (!relation.applies || relation.applies(inputs)))
            counted(relationFaults(where, relation, pictures), relation.toMend);
    }
    return faults;
}

// The sub-topics a table has rows for.
inline QList<int> subTopicsOf(const Table& table)
{
    QList<int> subTopics;
    for (const Row& row : table.rows)
        subTopics << row.subTopic;
    for (const Relation& relation : table.relations)
        subTopics << relation.subTopic;
    std::sort(subTopics.begin(), subTopics.end());
    subTopics.erase(std::unique(subTopics.begin(), subTopics.end()), subTopics.end());
    return subTopics;
}

} // namespace reference
