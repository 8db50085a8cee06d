#include "library/WorkedStep.h"
#include "library/WorkedFigures.h"
#include "library/WorkedRows.h"

#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"

#include "library/DrawingState.h"
#include "platform/PictureBox.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace worked {

namespace {

// The relative error a value worked in double carries from decimals that
// no binary fraction holds exactly: far below any figure the display prints.
constexpr double DoubleError = 1e-12;

// A display text taken apart: what stands before the number ("(-", "£"),
// the number, and what follows it (a unit, a closing bracket).
struct DisplayParts {
    QString lead;
    QString number;
    QString tail;
    double value = 0;   // signed, in the unit the text prints
    double digit = 1;   // one unit in the number's last printed figure
    int figures = 0;    // significant figures printed, trailing zeros included
    bool exponent = false;
};

// The value of a number's text ("12.5", "3.1E-05"), read without the
// locale; a text the plain reading does not take whole is read as Qt reads
// it.  Every worked step reads dozens of candidate texts: this is the
// quick way.
double numberValue(const QString& number)
{
    char text[64];
    const qsizetype size = number.size();
    if (size < static_cast<qsizetype>(sizeof text)) {
        for (qsizetype k = 0; k < size; ++k)
            text[k] = static_cast<char>(number.at(k).unicode() < 128 ? number.at(k).unicode() : '?');
        double value = 0;
        const auto [end, error] = std::from_chars(text, text + size, value);
        if (error == std::errc() && end == text + size)
            return value;
    }
    return number.toDouble();
}

std::optional<DisplayParts> displayParts(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && !text.at(start).isDigit()
           && !(text.at(start) == u'.' && start + 1 < text.size() && text.at(start + 1).isDigit()))
        ++start;
    if (start == text.size())
        return std::nullopt;
    qsizetype end = start;
    while (end < text.size() && (text.at(end).isDigit() || text.at(end) == u'.'))
        ++end;
    const qsizetype mantissaEnd = end;
    if (end + 1 < text.size() && (text.at(end) == u'E' || text.at(end) == u'e')) {
        qsizetype at = end + 1;
        if (text.at(at) == u'+' || text.at(at) == u'-')
            ++at;
        if (at < text.size() && text.at(at).isDigit()) {
            while (at < text.size() && text.at(at).isDigit())
                ++at;
            end = at;
        }
    }
    DisplayParts parts;
    parts.lead = text.left(start);
    parts.number = text.mid(start, end - start);
    parts.tail = text.mid(end);
    parts.exponent = end != mantissaEnd;
    const QString mantissa = text.mid(start, mantissaEnd - start);
    const qsizetype point = mantissa.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int power = parts.exponent ? text.mid(mantissaEnd + 1, end - mantissaEnd - 1).toInt() : 0;
    parts.digit = std::pow(10.0, power - decimals);
    bool leading = true;
    for (const QChar c : mantissa) {
        if (!c.isDigit() || (leading && c == u'0'))
            continue;
        leading = false;
        ++parts.figures;
    }
    parts.value = numberValue(parts.number);
    if (parts.lead.contains(u'-'))
        parts.value = -parts.value;
    return parts;
}

// The factor from a value to the unit its display text prints it in (1000
// for 0.00699 shown as "6.99mV").
double unitFactor(double value, const DisplayParts& parts)
{
    if (value == 0 || parts.value == 0 || !std::isfinite(value))
        return 1;
    const double ratio = std::abs(parts.value / value);
    const auto nearest = [ratio](double base) { return base * std::pow(10.0, std::round(std::log10(ratio / base))); };
    double factor = nearest(1);
    // Minutes and hours are no powers of ten of the second: where the value
    // was in seconds, the display's number is a sixtieth or a 3600th of it.
    const double base = parts.tail.startsWith(u"mins") ? 1.0 / 60 : parts.tail.startsWith(u"hours") ? 1.0 / 3600 : 1;
    if (base != 1 && std::abs(std::log(nearest(base) / ratio)) < std::abs(std::log(factor / ratio)))
        factor = nearest(base);
    return factor;
}

// The decimal a double stands for: its figures to fifteen significant
// digits, which drops the binary error of a decimal worked in double
// (0.30000000000000004 is 0.3).
double decimalValue(double value)
{
    return TypedDecimal(value);
}

// The count of last-figure units a value rounds to, halves away from zero.
// The tolerance takes up the binary error of a decimal worked in double.
double roundedSteps(double value, double digit)
{
    return roundedUnitsHalfAway(value / digit);
}

// The same for a true result: its decimal rounds, halves away from zero.
double roundedTrueSteps(double value, double factor, double digit)
{
    return roundedSteps(decimalValue(value) * factor, digit);
}

QString trimmedZeros(QString text)
{
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

// A positive count of last-figure units rounded, a decimal half that
// reads a little below its half in binary taken up; the allowance stays a
// small part of a unit, so that a count of 15 figures keeps its last one
// (999999999999.899 to 15 figures, not 999999999999.9).
double roundedUnits(double units)
{
    return std::round(std::min(units * (1 + 1e-15), units + 0.01));
}

// The magnitude with `figures` significant figures, plain digits where the
// display rule prints them, exponent form below 1E-04 and from 1E+15.
// A positive magnitude in exponent form with `figures` significant figures.
QString exponentForm(double magnitude, int figures)
{
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    double mantissa = magnitude / std::pow(10.0, exponent);
    const double scale = std::pow(10.0, figures - 1);
    mantissa = roundedUnits(mantissa * scale) / scale;
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    const QString digits = trimmedZeros(QString::number(mantissa, 'f', std::max(0, figures - 1)));
    return digits + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+"))
           + QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
}

QString magnitudeText(double magnitude, int figures)
{
    if (magnitude == 0)
        return QStringLiteral("0");
    if (magnitude >= 1e15 || magnitude < 1e-4)
        return exponentForm(magnitude, figures);
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = std::max(0, figures - 1 - exponent);
    const double scale = std::pow(10.0, decimals);
    const double rounded = roundedUnits(magnitude * scale) / scale;
    return trimmedZeros(QString::number(rounded, 'f', decimals));
}

// The text of an operand with `figures` figures in its display's unit and
// form: "(-" and ")" around a negative, a unit after it.
QString operandText(double value, const DisplayParts& shown, double factor, int figures)
{
    QString lead = shown.lead;
    QString tail = shown.tail;
    // A display that drops its sign or brackets for zero keeps them here.
    if (value < 0 && !lead.contains(u'-')) {
        lead += QStringLiteral("(-");
        tail.prepend(u')');
    }
    return lead + magnitudeText(std::abs(value * factor), figures) + tail;
}

// A typed time that minutes or hours cannot read back in the figures it was
// typed with (59.995 s is 0.99991666... minutes) printed in the seconds it
// was typed in: "59.995s", where the minutes would print "1mins" or fifteen
// figures.  Nothing where the display's unit reads the typed value back.
std::optional<QString> typedInSeconds(double value, const DisplayParts& shown, const QString& typed, bool readsBack)
{
    qsizetype unit = 0;
    for (const QStringView word : {u"mins", u"hours"})
        if (shown.tail.startsWith(word))
            unit = word.size();
    const auto read = displayParts(typed);
    const int figures = significantFigures(typedNumber(value));
    if (unit == 0 || !read || (readsBack && read->figures <= std::max(shown.figures, figures)))
        return std::nullopt;
    return shown.lead + magnitudeText(std::abs(decimalValue(value)), figures) + u's' + shown.tail.mid(unit);
}

// One operand's candidate texts, fewest figures first, and their values.
struct Candidates {
    QVector<QString> texts;
    QVector<double> values;
};

Candidates candidatesFor(const Operand& operand)
{
    Candidates found;
    // A worked value starts from its display text rounded from the true
    // value (1107692.3077 is "1107692.31"); a typed value prints as it reads.
    const QString shown = operand.typed ? operand.format(operand.value) : displayText(operand.value, operand.format);
    const auto parts = displayParts(shown);
    if (!parts || !std::isfinite(operand.value) || operand.value == 0) {
        found.texts << shown;
        found.values << operand.value;
        return found;
    }
    const double factor = unitFactor(operand.value, *parts);
    const double decimal = decimalValue(operand.value);
    const auto add = [&](const QString& text, double printedInUnit) {
        if (!found.texts.isEmpty() && found.texts.last() == text)
            return;
        found.texts << text;
        found.values << printedInUnit / factor;
    };
    // Read back as decimals: 3.107 (mA) / 1000 is 0.0031069999999999997,
    // the double next to the typed 0.003107.
    const auto readsBack = [&](double printed) { return decimalValue(printed / factor) == decimal; };
    // A typed value never prints fewer figures than it was typed with.
    if (!operand.typed || readsBack(parts->value))
        add(shown, parts->value);
    if (operand.typed && readsBack(parts->value))
        return found;
    const int most = 15;
    for (int figures = parts->figures + 1; figures <= most; ++figures) {
        const QString text = operandText(decimal, *parts, factor, figures);
        const auto read = displayParts(text);
        if (!read)
            break;
        // A typed value prints only as typed: the fewest figures that read
        // back as it.
        if (operand.typed && !readsBack(read->value))
            continue;
        add(text, read->value);
        if (operand.typed || read->value / factor == decimal)
            break;
    }
    if (found.texts.isEmpty())
        add(shown, parts->value);
    if (operand.typed) {
        if (const auto seconds = typedInSeconds(operand.value, *parts, found.texts.last(),
                                                decimalValue(found.values.last()) == decimal)) {
            found.texts = {*seconds};
            found.values = {operand.value};
        }
    }
    return found;
}

// The display text of a value that the display rule rounds to `steps`
// units of the last figure of `shown` (its parts, `factor` its unit): the
// formatter's own text where the single it is given reads so, else the
// shown text with its number put right.
QString textForSteps(double steps, const DisplayParts& shown, double factor, const Format& format)
{
    const double inUnit = steps * shown.digit;
    const QString again = format(static_cast<double>(inUnit / factor));
    const auto read = displayParts(again);
    if (read && !read->exponent && std::abs(read->value / unitFactor(inUnit / factor, *read) * factor - inUnit)
                                        < shown.digit / 2)
        return again;
    // The decimals of the digit held: a whole number held to hundredths
    // prints them ("101198.99", not "101199").
    const qsizetype point = shown.number.indexOf(u'.');
    const int printedDecimals = point < 0 ? 0 : static_cast<int>(shown.number.size() - point - 1);
    const int decimals = shown.exponent ? printedDecimals
                                        : std::max(printedDecimals, static_cast<int>(std::lround(-std::log10(shown.digit))));
    QString lead = shown.lead;
    QString tail = shown.tail;
    if (inUnit < 0 && !lead.contains(u'-')) {
        lead += QStringLiteral("(-");
        tail.prepend(u')');
    } else if (inUnit >= 0 && lead.contains(u'-')) {
        lead.remove(u'-').remove(u'(');
        tail.remove(u')');
    }
    // A number in exponent form keeps that form and its figures.
    const QString magnitude = shown.exponent ? magnitudeText(std::abs(inUnit), shown.figures)
                                             : QString::number(std::abs(inUnit), 'f', decimals);
    return lead + magnitude + tail;
}

// Each step's result is logged on the picture being drawn, beside the text
// it prints, and goes with the picture's next Cls.
void logResult(const QString& text, const LoggedResult& entry, QVector<WorkedOperandLogEntry> operands)
{
    if (CurrentPicture)
        CurrentPicture->logWorkedResult({text.trimmed(), entry.trueResult, entry.fromTrueOperands, std::move(operands)});
}

} // namespace

QString plainNumber(double value)
{
    return FormatNumber(value, 0);
}

QString figuresText(double value, int figures)
{
    const QString digits = magnitudeText(std::abs(value), std::max(1, figures));
    return value < 0 ? QStringLiteral("(-") + digits + u')' : digits;
}

// The significant figures a plain number prints ("0.19355" has 5,
// "(-571.43)" 5); a word has none.
int printedFigures(const QString& number)
{
    int count = 0;
    int trailingZeros = 0; // of a whole number, which are no figures of its own
    bool point = false;
    for (const QChar c : number) {
        if (c == u'E')
            break;
        point = point || c == u'.';
        if (c.isDigit() && (count > 0 || c != u'0')) {
            ++count;
            trailingZeros = c == u'0' && !point ? trailingZeros + 1 : 0;
        }
    }
    return point ? count : count - trailingZeros;
}

// A unit formatter that prints at least `figures` significant figures in the
// unit and prefix it chooses ("15.485V" where it prints "15.48V").
Format carryingFigures(Format format, int figures)
{
    return [format = std::move(format), figures](double value) {
        const QString shown = format(value);
        qsizetype end = 0;
        while (end < shown.size() && (shown[end].isDigit() || shown[end] == u'.' || shown[end] == u'-'))
            ++end;
        bool read = false;
        const double number = shown.left(end).toDouble(&read);
        if (!read || value == 0 || number == 0 || printedFigures(shown.left(end)) >= figures)
            return shown;
        // The unit's factor: a prefix's power of ten, or for minutes and
        // hours a sixtieth or a 3600th of the seconds (70.007s carried as
        // 1.1668mins, not 0.7001mins).
        const std::optional<DisplayParts> parts = displayParts(shown);
        const double scale = parts ? unitFactor(value, *parts)
                                   : std::pow(10.0, std::round(std::log10(std::abs(number / value))));
        QString more = figuresText(static_cast<double>(value) * scale, figures);
        if (more.startsWith(u'(') && more.endsWith(u')'))
            more = more.mid(1, more.size() - 2);
        return printedFigures(more) > printedFigures(shown.left(end)) ? more + shown.mid(end) : shown;
    };
}

namespace {

// A display text in exponent form, its mantissa rounded from the true value
// to the figures it prints (a single's own last figure at 1E+28 reads
// 9.999999E+27 for 1E+28); the display text itself where the value's
// magnitude is zero.  A unit's exponent form below 1E+15 ("5.603138E+14T")
// keeps its form.
QString exponentTextOf(double value, const DisplayParts& parts, const QString& shown, const Format& format)
{
    const double factor = unitFactor(value, parts);
    const double inUnit = std::abs(value * factor);
    if (!(inUnit > 0) || !std::isfinite(inUnit))
        return shown;
    // The display drops a mantissa's trailing zeros, so its figures are read
    // from values in the same form whose figures are none of them zero: a
    // single printed "1.23456E-26" may stand for a true 1.2345605E-26, which
    // the display prints "1.234561E-26".  The exponent forms nearest 1 are
    // read too, as a format that changes units in singles loses figures
    // below a single's normal range (picofarads held as farads).
    int figures = parts.figures;
    const double decade = std::pow(10.0, std::floor(std::log10(inUnit)));
    for (const double probeDecade : {decade, 1e-5, 1e15}) {
        const double probeValue = std::copysign(1.234567 * probeDecade / factor, value);
        const auto probe = displayParts(format(static_cast<double>(probeValue)));
        if (probe && probe->exponent && probe->lead == parts.lead && probe->tail == parts.tail)
            figures = std::max(figures, probe->figures);
    }
    // A single below its normal range holds fewer figures than its display
    // prints elsewhere: the true value keeps a single's seven.
    const bool subnormal = std::abs(static_cast<double>(value)) < std::numeric_limits<double>::min();
    const QString magnitude = exponentForm(inUnit, subnormal ? std::max(figures, 7) : figures);
    // The display's own sign and brackets stand as they are.
    return parts.lead + magnitude + parts.tail;
}

// The parts of a display printed without decimals because its single is
// whole (the format drops ".00"), with the digit the format prints at that
// magnitude, read from a single half past the whole: "45°" has the digit of
// "45.50°".  For a `wholeResult`, a step's result printed whole, the display
// may pad its number (" 45°" beside "45.50°").
DisplayParts formatsDigit(const DisplayParts& parts, double value, const Format& format, bool wholeResult = false)
{
    if (parts.digit < 1 || parts.exponent)
        return parts;
    const double factor = unitFactor(value, parts);
    const double whole = std::floor(std::abs(value * factor));
    const auto half = displayParts(format(static_cast<double>(std::copysign((whole + 0.5) / factor, value))));
    // A whole angle's display pads its number (" 45°" beside "45.50°").
    const auto sameLead = [&] {
        return wholeResult ? half->lead.trimmed() == parts.lead.trimmed() : half->lead == parts.lead;
    };
    if (!half || half->exponent || !sameLead() || half->tail != parts.tail || half->digit >= parts.digit)
        return parts;
    DisplayParts finer = *half;
    finer.value = parts.value;
    return finer;
}

// The same for a value beside the display that is not whole: 617731.03 is
// the single 617731, printed "617731A"; it prints "617731.03A" as 617731.5
// prints "617731.50A".  A whole value prints as the display does.
DisplayParts withFormatsDigit(const DisplayParts& parts, double value, const Format& format)
{
    if (parts.digit < 1 || parts.exponent)
        return parts;
    const double inUnit = std::abs(value * unitFactor(value, parts));
    return inUnit == std::floor(inUnit) ? parts : formatsDigit(parts, value, format);
}

// The display text of a value; `worked in singles` takes a value within the
// single's own error below a decimal half for that half, where a value
// worked from the operands' decimals is exact and rounds as it stands.
QString displayTextOf(double value, const Format& format, bool workedInSingles)
{
    const QString shown = format(static_cast<double>(value));
    const auto read = displayParts(shown);
    if (!read || !std::isfinite(value) || value == 0)
        return shown;
    if (read->exponent)
        return exponentTextOf(value, *read, shown, format);
    const DisplayParts parts = withFormatsDigit(*read, value, format);
    const double factor = unitFactor(value, parts);
    const double steps = workedInSingles ? roundedTrueSteps(value, factor, parts.digit)
                                         : roundedSteps(value * factor, parts.digit);
    if (std::abs(steps * parts.digit - parts.value) < parts.digit / 2)
        return shown;
    return textForSteps(steps, parts, factor, format);
}

} // namespace

namespace {

// The value a display text of `value` reads as, in the value's own unit.
double valueShownAs(const QString& shown, double value)
{
    const auto parts = displayParts(shown);
    if (!parts || !std::isfinite(value))
        return value;
    return parts->value / unitFactor(value, *parts);
}

} // namespace

double shownValue(double value, const Format& format)
{
    return valueShownAs(displayText(value, format), value);
}

double exactShownValue(double value, const Format& format)
{
    return valueShownAs(exactText(value, format), value);
}

bool workedGives(double worked, const QString& shown)
{
    const auto parts = displayParts(shown);
    if (!parts || !std::isfinite(worked))
        return false;
    const double digit = parts->digit / unitFactor(worked, *parts);
    return roundedSteps(worked, digit) == std::round(parts->value / parts->digit);
}

QString displayText(double value, const Format& format)
{
    return displayTextOf(value, format, true);
}

QString exactText(double value, const Format& format)
{
    return displayTextOf(value, format, false);
}

QString agreeingNumber(const QString& candidate, double value, const QString& shown)
{
    const auto parts = displayParts(shown);
    const auto number = displayParts(candidate);
    if (!parts || !number || parts->exponent || number->exponent || !std::isfinite(value) || value == 0)
        return candidate;
    // Magnitudes: a row may restate a signed value beside the display text
    // of its size ("= (-2) = 2m/s² deceleration").
    const double factor = unitFactor(value, *parts);
    const double restatedSteps = roundedSteps(std::abs(number->value) * factor, parts->digit);
    if (std::abs(restatedSteps * parts->digit - std::abs(parts->value)) < parts->digit / 2)
        return candidate;
    return figuresText(std::copysign(std::abs(parts->value) / factor, value), parts->figures);
}

QString typedText(double value, const Format& format)
{
    const QString typed = candidatesFor(Operand(value, format, true)).texts.last();
    // A unit the typed decimal does not go into evenly would take fifteen
    // figures to read back (a time is printed in its seconds then): the
    // format's own figures, never more figures than were typed.
    const QString own = format(value);
    const auto all = displayParts(typed);
    const auto shown = displayParts(own);
    if (all && shown && all->figures > std::max(shown->figures, significantFigures(typedNumber(value))))
        return own;
    return typed;
}

int typedLastPlace(double value)
{
    return lastPlace(typedNumber(value));
}

namespace {

// Decimal operands worked in doubles, in steps of `digit`: rounded halves
// away from zero, and a result that stands on a decimal half as far as the
// doubles can tell taken for the half (left as k + 0.5).  A difference of
// close operands carries their binary error into the result many times over
// (46.706 × (4.80 - 4.791025) is 0.41918635, worked 0.4191863499999998):
// the doubles' reach is read from the result's move when each operand moves
// by its own last binary place.
double workedDecimalSteps(const Work& work, std::vector<double> values, double digit)
{
    const double worked = work(values.data());
    const double steps = worked / digit;
    const double half = std::floor(steps) + 0.5;
    if (!std::isfinite(steps) || std::abs(steps - half) > 1e-3)
        return roundedSteps(worked, digit);
    double reach = 0;
    for (double& value : values) {
        const double kept = value;
        for (const double toward : {-HUGE_VAL, HUGE_VAL}) {
            value = std::nextafter(kept, toward);
            const double moved = work(values.data());
            if (std::isfinite(moved))
                reach += std::abs(moved - worked);
        }
        value = kept;
    }
    // The work's own roundings reach about as far again.
    return std::abs(steps - half) <= 2 * reach / digit ? half : roundedSteps(worked, digit);
}

} // namespace

namespace {

StepTexts formattedStep(std::initializer_list<Operand> operands, const Work& work, double trueResult,
                        const Format& resultFormat, double heldDigit = 0);

} // namespace

QString restated(double value, const Format& format)
{
    return formattedStep({Operand(value, plainNumber)}, [](const double* v) { return v[0]; }, value, format).operands.front();
}


namespace {

// The texts of a step printed through the result's formatter; a
// `heldDigit` (in the result's unit) finer than the printed text's last
// figure holds the result to it, as the text it restates holds it.
StepTexts formattedStep(std::initializer_list<Operand> operands, const Work& work, double trueResult,
                        const Format& resultFormat, double heldDigit)
{
    StepTexts texts;
    texts.trueResult = trueResult;
    std::vector<Candidates> candidates;
    candidates.reserve(operands.size());
    for (const Operand& operand : operands)
        candidates.push_back(candidatesFor(operand));
    for (const Candidates& c : candidates)
        texts.operands << c.texts.front();
    if (!std::isfinite(InSingleRange(trueResult))) {
        texts.result = outOfRangeText();
        return texts;
    }
    // The operands' decimals give the value meant: 0.0552 - 0.0551 is 1E-04,
    // not the doubles' 1.0000000000000009E-04.
    std::vector<double> decimals;
    double largest = std::abs(trueResult);
    for (const Operand& operand : operands) {
        decimals.push_back(decimalValue(operand.value));
        largest = std::max(largest, std::abs(operand.value));
    }
    const double fromDecimals = work(decimals.data());
    const bool fromOperandDecimals
        = std::isfinite(fromDecimals) && std::abs(fromDecimals - trueResult) <= DoubleError * largest;
    // A true result of exactly nothing is 0 however the doubles work the
    // decimals: (4 x 6.03) - (6 x 4.02) leaves 1.776357E-15, a residue of
    // their own rounding that no printed figure stands for.
    const bool exactNothing = fromOperandDecimals && trueResult == 0;
    double meant = fromOperandDecimals && !exactNothing ? fromDecimals : trueResult;
    texts.result = displayTextOf(meant, resultFormat, !fromOperandDecimals);
    if (fromOperandDecimals && !exactNothing) {
        // The decimals' result on a half of the display's last figure, as
        // far as the doubles can tell, is that half.
        if (const auto shown = displayParts(texts.result); shown && !shown->exponent) {
            const double shownDigit = shown->digit / unitFactor(meant, *shown);
            const double steps = workedDecimalSteps(work, decimals, shownDigit);
            if (steps != std::round(steps)) {
                meant = steps * shownDigit;
                texts.result = displayTextOf(meant, resultFormat, false);
            }
        }
    }
    texts.trueResult = meant;
    const auto printed = displayParts(texts.result);
    if (!printed) {
        texts.holds = true;
        return texts;
    }
    // A result printed whole is held at the figures the format prints
    // beside it: "9" is 9.00, which 0.33 x 27 does not give, and "45°" is
    // 45.00°.  Past six whole figures a single holds no hundredths to print.
    // The whole stands for the display rule's hundredths, whatever fewer
    // figures a restated number prints at the half ("9" is 9.00 where 9.5
    // prints "9.5"), and however its format is made: a format that prints
    // one fixed text ("(-1350)", the figures another row needs) has no half
    // to read.
    auto result = std::optional<DisplayParts>(
        std::abs(printed->value) < 1e6 ? formatsDigit(*printed, meant, resultFormat, true) : *printed);
    const bool printedWhole = printed->digit >= 1 && !printed->exponent && std::abs(printed->value) < 1e6;
    if (printedWhole)
        result->digit = std::min(result->digit, 0.01);
    // A carried number is held to the figures its own formatter holds it.
    if (const double held = heldDigit * unitFactor(meant, *result); held > 0 && held < result->digit)
        result->digit = held;
    const double digit = result->digit / unitFactor(meant, *result);
    const double target = std::round(result->value / result->digit);

    const std::size_t count = candidates.size();
    std::vector<int> chosen(count, 0);
    std::vector<double> values(count);
    const auto workedSteps = [&](const std::vector<int>& at) {
        for (std::size_t i = 0; i < count; ++i)
            values[i] = candidates[i].values.at(at[i]);
        return std::round(workedDecimalSteps(work, values, digit));
    };
    // Every operand one figure more at a time until the printed operands give
    // the printed result; then each one back to the fewest that still do.
    int longest = 0;
    for (const Candidates& c : candidates)
        longest = std::max(longest, static_cast<int>(c.texts.size()));
    bool found = false;
    for (int level = 0; level < longest && !found; ++level) {
        for (std::size_t i = 0; i < count; ++i)
            chosen[i] = std::min(level, static_cast<int>(candidates[i].texts.size()) - 1);
        found = workedSteps(chosen) == target;
    }
    if (found) {
        for (std::size_t i = 0; i < count; ++i) {
            const int kept = chosen[i];
            for (int fewer = 0; fewer < kept; ++fewer) {
                chosen[i] = fewer;
                if (workedSteps(chosen) == target)
                    break;
                chosen[i] = kept;
            }
        }
    } else {
        // The true value lies within the doubles' own error of what the
        // operands' decimals give: the result follows the printed operands,
        // as their decimals work out.
        const double worked = workedSteps(chosen);
        const double doubleError = DoubleError * std::abs(meant) / digit;
        if (std::abs(worked - target) <= 1 + doubleError) {
            texts.result = textForSteps(worked, *result, unitFactor(meant, *result), resultFormat);
            found = true;
        }
    }
    for (std::size_t i = 0; i < count; ++i)
        texts.operands[static_cast<qsizetype>(i)] = candidates[i].texts.at(chosen[i]);
    texts.holds = found;

    LoggedResult entry;
    entry.trueResult = trueResult;
    std::vector<double> trueValues;
    for (const Operand& operand : operands)
        trueValues.push_back(operand.value);
    const double fromTrue = work(trueValues.data());
    // A typed operand also stands for the decimal the student typed: a
    // difference of two close typed values (0.01 - 0.0097) carries their
    // binary error into the result a thousandfold.
    std::vector<double> typedDecimals;
    for (const Operand& operand : operands)
        typedDecimals.push_back(operand.typed ? decimalValue(operand.value) : operand.value);
    const double fromTyped = work(typedDecimals.data());
    const auto gives = [&](double value) {
        return std::isfinite(value) && std::abs(roundedSteps(value, digit) - target) <= 1;
    };
    // Doubles standing for typed decimals give the decimals' result within
    // their own error, the same allowance that took the decimals as meant.
    const bool withinError
        = std::isfinite(fromTrue) && fromOperandDecimals && std::abs(fromTrue - meant) <= DoubleError * largest;
    entry.fromTrueOperands = gives(fromTrue) || gives(fromTyped) || withinError;
    QVector<WorkedOperandLogEntry> loggedOperands;
    for (std::size_t i = 0; i < count; ++i)
        loggedOperands.append({texts.operands.at(static_cast<qsizetype>(i)), trueValues[i]});
    logResult(texts.result, entry, std::move(loggedOperands));
    return texts;
}

// The digit a whole carried number is held to beyond the display rule's
// hundredths, which every whole result stands for: the finer digit its
// formatter prints at that magnitude where it drops a whole number's
// decimals; 0 where it prints none finer.
double carriedDigit(const QString& number, const Format& format)
{
    const auto parts = displayParts(number);
    if (!parts || parts->exponent || parts->digit < 1 || !(std::abs(parts->value) < 1e6))
        return 0;
    if (const auto shown = displayParts(shownOfRestated(number, format)); shown && !shown->exponent) {
        const DisplayParts held = formatsDigit(*shown, parts->value, format, true);
        if (held.digit < shown->digit)
            return held.digit / unitFactor(parts->value, held);
    }
    return 0;
}

// The texts of a step worked to its restated number.
StepTexts restatedTexts(std::initializer_list<Operand> operands, const Work& work, double trueResult,
                        const Format& format)
{
    StepTexts texts = formattedStep(operands, work, trueResult,
                                    [format](double value) { return restated(value, format); });
    // The number is restated from the true result, not from its single: a
    // single just past a decimal half would restate one figure more and
    // round the display text the wrong way (1.1823444E+29 as 1.182345E+29).
    if (std::isfinite(InSingleRange(texts.trueResult))) {
        const QString number = restated(texts.trueResult, format);
        if (number != texts.result)
            texts = formattedStep(operands, work, trueResult, [number](double) { return number; });
    }
    // The formatted text rounds the restated number as it is printed, so
    // that the two agree to the last digit.
    texts.shown = std::isfinite(InSingleRange(texts.trueResult)) ? shownOfRestated(texts.result, format)
                                                                      : texts.result;
    return texts;
}

} // namespace

StepTexts step(std::initializer_list<Operand> operands, const Work& work, const StepResult& result,
               const StepOptions& given)
{
    const bool typedResult = given.typedResult && given.carriedNumber.isEmpty() && result.failure.isEmpty()
                             && std::isfinite(InSingleRange(result.trueValue));
    StepOptions options = given;
    if (typedResult && options.form == ResultForm::Restated)
        options.carriedNumber = typedText(result.trueValue, plainNumber);
    StepTexts texts;
    if (!result.failure.isEmpty()) {
        // A result the window could not work out: each operand its display
        // text (a typed one with every figure typed), the result the rule's
        // word.
        QVector<QString> shown;
        for (const Operand& operand : operands) {
            if (!operand.failure.isEmpty())
                shown << operand.failure;
            else if (operand.typed)
                shown << typedText(static_cast<double>(operand.value), operand.format);
            else
                shown << operand.format(static_cast<double>(operand.value));
        }
        texts = StepTexts::failed(std::move(shown), result.failure);
    } else if (operands.size() == 0) {
        // No operands: the result restated on its own, " = 0.0034247 = 3.42mA".
        // The display text is read from the number as printed, so that the
        // two agree to the digit however the true value lies about a half.
        const auto same = [](const double* v) { return v[0]; };
        if (options.form == ResultForm::Restated && std::isfinite(InSingleRange(result.trueValue))) {
            texts.trueResult = result.trueValue;
            texts.result = options.carriedNumber.isEmpty() ? restated(result.trueValue, options.format)
                                                           : options.carriedNumber;
            texts.shown = shownOfRestated(texts.result, options.format);
            texts.holds = true;
        } else {
            texts = formattedStep({Operand(result.trueValue)}, same, result.trueValue, options.format);
            texts.operands.clear();
        }
    } else {
        double trueValue = result.trueValue;
        if (result.fromOperands) {
            std::vector<double> values;
            for (const Operand& operand : operands)
                values.push_back(operand.value);
            if (const double worked = work(values.data()); std::isfinite(worked))
                trueValue = worked;
        }
        if (options.form == ResultForm::Restated && !options.carriedNumber.isEmpty()) {
            const QString number = options.carriedNumber;
            texts = formattedStep(operands, work, trueValue, [number](double) { return number; },
                                  carriedDigit(number, options.format));
            texts.shown = shownOfRestated(texts.result, options.format);
        } else if (options.form == ResultForm::Restated) {
            texts = restatedTexts(operands, work, trueValue, options.format);
        } else {
            // A typed value worked back prints every figure typed (15.125,
            // where the format prints 15.13); the operands gain the figures
            // that give it, where a double holds them (not 23.60 from
            // -1E+30 + 1E+30).
            if (typedResult) {
                const QString typedResultText = typedText(result.trueValue, options.format);
                texts = formattedStep(operands, work, trueValue, [typedResultText](double) { return typedResultText; });
            }
            if (!typedResult || !texts.holds)
                texts = formattedStep(operands, work, trueValue, options.format);
        }
        qsizetype k = 0;
        for (const Operand& operand : operands) {
            if (!operand.failure.isEmpty() && k < texts.operands.size())
                texts.operands[k] = operand.failure;
            ++k;
        }
    }
    if (typedResult && options.form == ResultForm::Restated)
        texts.shown = typedText(result.trueValue, options.format);
    texts.form = options.form;
    texts.lead = options.lead;
    return texts;
}

QString shownOfRestated(const QString& number, const Format& format)
{
    const auto parts = displayParts(number);
    return parts ? displayTextOf(parts->value, format, false) : number;
}

bool loggedAsDoubleValue(const PictureBox& picture, const QString& number)
{
    const QString wanted = number.trimmed();
    // The operand's text holds the number whole: not inside a longer one.
    const QRegularExpression standing(QStringLiteral("(?<![\\d.])") + QRegularExpression::escape(wanted)
                                      + QStringLiteral("(?![\\d.])"));
    const auto standsFor = [&standing](const QString& text, double trueValue) {
        const bool single = static_cast<double>(static_cast<float>(trueValue)) == trueValue;
        return std::isfinite(trueValue) && !single && standing.match(text).hasMatch();
    };
    for (const WorkedResultLogEntry& entry : picture.workedResultLog()) {
        if (standsFor(entry.text, entry.trueValue))
            return true;
        for (const WorkedOperandLogEntry& operand : entry.operands) {
            if (standsFor(operand.text, operand.trueValue))
                return true;
        }
    }
    return false;
}

std::optional<LoggedResult> loggedResult(const PictureBox& picture, const QString& resultText)
{
    const QString wanted = resultText.trimmed();
    const QVector<WorkedResultLogEntry>& log = picture.workedResultLog();
    for (auto it = log.crbegin(); it != log.crend(); ++it) {
        if (it->text == wanted)
            return LoggedResult{it->trueValue, it->fromTrueOperands};
    }
    return std::nullopt;
}

} // namespace worked

double worked::typedValue(double value)
{
    return std::isfinite(value) ? displayed(typedNumber(value)) : static_cast<double>(value);
}

worked::CarriedRow worked::carriedRow(const std::function<StepTexts(const StepOptions&)>& rowWith,
                                      const StepOptions& options, const QStringList& needed)
{
    const auto carrying = [](const StepTexts& row) {
        return Operand(row.trueResult, [number = row.result](double) { return number; });
    };
    const StepTexts fewest = rowWith(options);
    QString most = fewest.result;
    for (const QString& text : needed) {
        if (significantFigures(text) > significantFigures(most))
            most = text;
    }
    // A row that could not be worked out carries its word.
    if (most == fewest.result || !std::isfinite(fewest.trueResult) || options.form != ResultForm::Restated)
        return {fewest, carrying(fewest)};
    StepOptions carried = options;
    carried.carriedNumber = most;
    StepTexts row = rowWith(carried);
    row.shown = typedText(LeadingNumber(QString(row.result).remove(u'(')), options.format);
    return {row, carrying(row)};
}
