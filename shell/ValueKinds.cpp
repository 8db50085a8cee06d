/*
 * Answers, for a value kind named by a text such as "Resistance.", what an entry of that kind
 * needs: the keys it takes, the changes to the keypad, the unit buttons, and the text its value is
 * shown as. filterTypedKey judges one key, isEntryOfKind the shape of the whole text, and
 * wholeTextNumber turns a text into a number that formatEnteredValue and formatLimitedValue pass
 * to the formatter of the kind. Kinds are matched by their exact text, so a new kind must be
 * entered in each list, table and chain of tests that should know it. Apart from the fixed kind
 * list nothing is stored here, but the formatted texts also depend on the shared NumberFormatMode.
 */
#include "shell/ValueKinds.h"

#include "library/DrawingState.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/Rounding.h"
#include "library/UnitFormat.h"
#include "library/WorkedValues.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// ---- Kind lists --------------------------------------------------------------

bool isOneOf(const QString& kind, std::initializer_list<const char*> kinds)
{
    // The comparison is exact: case and the closing full stop both count, so "Money" does not
    // match "Money.".
    for (const char* k : kinds) {
        if (kind == QLatin1String(k))
            return true;
    }
    return false;
}

// Kinds that take no sign: their typed keys are digits and the point only,
// and their keypad loses its sign key, so that the keyboard and the keypad
// give the same numbers.
bool takesNoSign(const QString& kind)
{
    return isOneOf(kind, {"Positive Decimal No.", "Positive Angle.", "Positive Voltage.", "Newton.", "Money.",
                          "Velocity.", "Weight.", "Distance.", "Speed.", "Density.", "Resistance.", "Voltampere.",
                          "Capacitance.", "Inductance.", "Frequency.", "Power.", "Time.", "Flux.", "Joules.",
                          "Length.", "Cubed.", "Area.", "Volume."});
}

// Takes 0 to 9 only, where QChar::isDigit would also take the digits of other scripts.
// wholeTextNumber relies on this when it narrows each accepted character to a char.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// Both ends are included: keyRange(2, 9) gives the eight keys 2 to 9. It is empty when first is
// above last.
QList<int> keyRange(int first, int last)
{
    QList<int> keys;
    for (int k = first; k <= last; ++k)
        keys << k;
    return keys;
}

// ---- Formatters by kind ---------------------------------------------------------

using Formatter = void (*)(double, QString&);

// One row of a formatter table. Rows are found by the kind's text, so their order does not matter
// as long as a kind stands once in a table.
struct KindFormatter {
    const char* kind;
    Formatter format;
};

// These small wrappers fix the third argument, so that formatters with an extra parameter fit the
// two-argument Formatter type of the tables.
void formatFrequency(double v, QString& out) { FormatFrequency(v, out, 0); }
void formatCelsius(double v, QString& out) { FormatTemperature(v, out, -1); }
void formatFahrenheit(double v, QString& out) { FormatTemperature(v, out, 0); }
// A decimal or whole number as the value it will be held as: every figure
// typed (123456789, 1234567.89).
void formatHeldDecimal(double v, QString& out, Int16 useRounded)
{
    FormatDecimal(v, out, useRounded);
}
void formatDecimalExact(double v, QString& out) { formatHeldDecimal(v, out, 0); }
// "Integer No." uses this rounding form in both tables, while "Positive Integer No." uses it for
// an entry but the exact form for a limit.
void formatDecimalRounded(double v, QString& out) { formatHeldDecimal(v, out, -1); }

// The kinds the running value is formatted for by a number formatter alone.
constexpr KindFormatter EntryFormatters[] = {
    {"Resistance.", FormatResistance},
    {"Weight.", FormatMass},
    {"Distance.", FormatMiles},
    {"Speed.", FormatSpeedMph},
    {"Density.", FormatDensity},
    {"Velocity.", FormatVelocity},
    {"Length.", FormatLength},
    {"Volume.", FormatVolume},
    {"Cubed.", FormatVolume},
    {"Voltampere.", FormatApparentPower},
    {"Voltage.", FormatVoltage},
    {"Positive Voltage.", FormatVoltage},
    {"Current.", FormatCurrent},
    {"Amps/Volt.", FormatTransconductance},
    {"Amp Hours.", FormatAmpHours},
    {"Inductance.", FormatInductance},
    {"Frequency.", formatFrequency},
    {"Power.", FormatPower},
    {"Time.", FormatTime},
    {"Flux.", FormatFlux},
    {"Decimal No.", formatDecimalExact},
    {"Positive Decimal No.", formatDecimalExact},
    {"Area.", FormatArea},
    {"Newton.", FormatForce},
    {"Money.", FormatCurrency},
    {"Temperature C.", formatCelsius},
    {"Temperature F.", formatFahrenheit},
    {"Integer No.", formatDecimalRounded},
    {"Positive Integer No.", formatDecimalRounded},
    {"Bytes.", FormatBytes},
    {"Joules.", FormatEnergy},
    {"Octal.", FormatOctal},
};

// The kinds a range-limited value is formatted for by a number formatter
// alone (the value in the base unit).
constexpr KindFormatter LimitFormatters[] = {
    {"Resistance.", FormatResistance},
    {"Bytes.", FormatBytes},
    {"Voltage.", FormatVoltage},
    {"Positive Voltage.", FormatVoltage},
    {"Current.", FormatCurrent},
    {"Capacitance.", FormatCapacitance},
    {"Inductance.", FormatInductance},
    {"Frequency.", formatFrequency},
    {"Angle.", FormatAngle},
    {"Positive Angle.", FormatAngle},
    {"Power.", FormatPower},
    {"Time.", FormatTime},
    {"Decimal No.", formatDecimalExact},
    {"Positive Decimal No.", formatDecimalExact},
    {"Positive Integer No.", formatDecimalExact},
    {"Integer No.", formatDecimalRounded},
    {"Length.", FormatLength},
    {"Velocity.", FormatVelocity},
    {"Area.", FormatArea},
    {"Temperature C.", formatCelsius},
    {"Temperature F.", formatFahrenheit},
    {"Joules.", FormatEnergy},
    {"Octal.", FormatOctal},
    {"Exponent No.", FormatScientific},
};

// The table's length is deduced from the argument, so rows can be added without touching a count.
// A null result means that the table does not have the kind; callers test for it and go on to
// their other branches.
template <size_t N>
Formatter findFormatter(const KindFormatter (&table)[N], const QString& kind)
{
    for (const KindFormatter& entry : table) {
        if (kind == QLatin1String(entry.kind))
            return entry.format;
    }
    return nullptr;
}

// The formatter's text of a value, starting from `previous` (mode-aware
// formatters leave it in an unknown mode); nothing beyond the single range.
std::optional<QString> formatNumber(Formatter format, double value, const QString& previous)
{
    // The range test comes before the formatter is called, so a formatter never receives an
    // infinite value or a NaN from here.
    const auto single = singleOf(value);
    if (!single)
        return std::nullopt;
    QString out = previous;
    format(*single, out);
    return out;
}

// The same text with every figure the value was typed with, as the window
// holds it (1234567.89 ohms reads 1.23456789M, not 1.23M); a value typed
// with fewer figures keeps the format's own (4.70R).
std::optional<QString> formatTypedFigures(Formatter format, double value, const QString& previous)
{
    std::optional<QString> own = formatNumber(format, value, previous);
    // Two cases end here: a value out of range, which has no text at all, and a NumberFormatMode
    // other than 0, where the formatter's own text stands and no typed figures are added.
    if (!own || NumberFormatMode != 0)
        return own;
    // singleOf surely has a value at this point, because formatNumber gives a text only after the
    // same call has succeeded. The lambda starts from an empty text on each call, so `previous`
    // plays no part in this result.
    return worked::typedText(*singleOf(value), [format](double v) {
        QString text;
        format(v, text);
        return text;
    });
}

std::optional<QString> formatBinary(double value, const QString& previous)
{
    // toInt32 may give no number, and then there is no binary text either, rather than the text of
    // some other value.
    const auto whole = toInt32(value);
    if (!whole)
        return std::nullopt;
    QString out = previous;
    FormatBinary8(*whole, out);
    return out;
}

std::optional<QString> formatText(void (*format)(const QString&, QString&), const QString& text,
                                  const QString& previous)
{
    QString out = previous;
    format(text, out);
    return out;
}

// "Angle." and "Positive Angle.": the value clamped to the bounds, then its
// angle text.
std::optional<QString> formatEnteredAngle(const QString& kind, RunningValue& current, const QString& previous)
{
    const auto number = numberOf(current);
    if (!number)
        return std::nullopt;
    double value = *number;
    // Only values strictly beyond the bounds change: 400 becomes 360, and 360 stays. The lower
    // bound holds for "Angle." alone, so -400 becomes -360 there, while "Positive Angle." passes a
    // negative value on as it is.
    if (value > 360)
        value = 360;
    else if (kind == QLatin1String("Angle.") && value < -360)
        value = -360;
    // The clamped value goes back into the caller's running value, so that the number in use
    // agrees with the text shown. Without a clamp `current` is left untouched, which keeps a
    // running value held as text in the form it was typed.
    if (value != *number)
        current = value;
    return formatTypedFigures(FormatAngle, value, previous);
}

// A whole number of a decimal or whole-number kind beyond 16777216 in full
// digits as the formatters write a smaller one: the number typed (123456789
// previews as typed), and a limit that a window keeps exactly as the number
// it names (999999999, not 1000000000).
std::optional<QString> exactWholeText(const QString& kind, double value)
{
    // Two to the power 24: up to this size a single holds every whole number exactly, so the
    // ordinary formatters are left to write it. 16777216 itself goes to them, 16777217 is written
    // here.
    constexpr double SingleExact = 16777216;
    // Two to the power 53, the same limit for a double. It also keeps the value well inside qint64
    // for the conversion below.
    constexpr double DoubleExact = 9007199254740992;
    if (!isOneOf(kind, {"Integer No.", "Positive Integer No.", "Decimal No.", "Positive Decimal No."})
        || !std::isfinite(value)
        || value != std::floor(value) || std::fabs(value) <= SingleExact || std::fabs(value) > DoubleExact)
        return std::nullopt;
    // The digits are taken from the size alone and the sign is added with brackets afterwards:
    // -20000000 reads "(-20000000)".
    const QString digits = QString::number(static_cast<qint64>(std::fabs(value)));
    return value < 0 ? QStringLiteral("(-") + digits + QStringLiteral(")") : digits;
}

} // namespace

const QStringList& allValueKinds()
{
    // Built once, at the first call, and returned by reference from then on. A kind that is not
    // listed here fails isValueKind, even if a formatter table knows it.
    static const QStringList kinds = {
        QStringLiteral("Resistance."),   QStringLiteral("Voltage."),         QStringLiteral("Positive Voltage."),
        QStringLiteral("Current."),      QStringLiteral("Capacitance."),     QStringLiteral("Inductance."),
        QStringLiteral("Frequency."),    QStringLiteral("Power."),           QStringLiteral("Time."),
        QStringLiteral("Flux."),         QStringLiteral("Joules."),          QStringLiteral("Voltampere."),
        QStringLiteral("Amps/Volt."),    QStringLiteral("Amp Hours."),       QStringLiteral("Angle."),
        QStringLiteral("Positive Angle."), QStringLiteral("Temperature C."), QStringLiteral("Temperature F."),
        QStringLiteral("Weight."),       QStringLiteral("Newton."),          QStringLiteral("Velocity."),
        QStringLiteral("Speed."),        QStringLiteral("Distance."),        QStringLiteral("Length."),
        QStringLiteral("Area."),         QStringLiteral("Volume."),          QStringLiteral("Cubed."),
        QStringLiteral("Density."),      QStringLiteral("Money."),           QStringLiteral("Decimal No."),
        QStringLiteral("Positive Decimal No."), QStringLiteral("Integer No."), QStringLiteral("Positive Integer No."),
        QStringLiteral("Bytes."),        QStringLiteral("Binary No."),       QStringLiteral("Mixed Binary No."),
        QStringLiteral("Octal."),        QStringLiteral("Hexadecimal."),     QStringLiteral("HEX."),
        QStringLiteral("Exponent No."),  QStringLiteral("Alpha Numeric."),
    };
    return kinds;
}

bool isValueKind(const QString& text)
{
    return allValueKinds().contains(text);
}

// Reads a text as one number, or gives nothing when any part of it is left over. Spaces at the
// ends are skipped, then come an optional sign, digits with at most one point, and an optional
// exponent after e, E, d or D. " -1.5D3 " gives -1500 and "5." gives 5, while "", ".", "12 5" and
// "12kg" give nothing.
std::optional<double> wholeTextNumber(QStringView text)
{
    qsizetype i = 0;
    qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    while (n > i && text[n - 1] == u' ')
        --n;
    std::string number;
    number.reserve(static_cast<size_t>(n - i));
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += static_cast<char>(text[i++].unicode());
    bool anyDigit = false;
    bool point = false;
    // The loop stops at the first character that cannot belong to the mantissa, a second point
    // included. What stands there must then be an exponent letter, so "1.2.3" is refused below.
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            anyDigit = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number += static_cast<char>(c.unicode());
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < n) {
        const char16_t c = text[i].unicode();
        if (c != u'e' && c != u'E' && c != u'd' && c != u'D')
            return std::nullopt;
        // The exponent letter is always copied as e, because strtod does not read D as the start
        // of an exponent.
        number += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            number += static_cast<char>(text[i++].unicode());
        bool exponentDigit = false;
        for (; i < n && isAsciiDigit(text[i]); ++i) {
            exponentDigit = true;
            number += static_cast<char>(text[i].unicode());
        }
        // An exponent needs at least one digit and must end the text: "1e", "1e+" and "1e5x" are
        // all refused.
        if (!exponentDigit || i < n)
            return std::nullopt;
    }
    // The result may therefore be infinite, as for "1e400". Callers that need a finite number have
    // to test for it, as numberOf and singleOf do.
    return std::strtod(number.c_str(), nullptr); // HUGE_VAL beyond the range
}

std::optional<double> singleOf(double value)
{
    // NaN and infinity are turned away first; the second test below catches finite doubles for
    // which InSingleRange gives no finite result.
    if (!std::isfinite(value))
        return std::nullopt;
    const double single = InSingleRange(value);
    if (!std::isfinite(single))
        return std::nullopt;
    return single;
}

std::optional<double> numberOf(const RunningValue& value)
{
    if (const double* number = std::get_if<double>(&value)) {
        if (std::isfinite(*number))
            return *number;
        return std::nullopt;
    }
    // The running value is a text here. It counts only if the whole text reads as a finite number,
    // so an empty or half-typed one such as "-" gives no number.
    const auto number = wholeTextNumber(std::get<QString>(value));
    if (number && std::isfinite(*number))
        return number;
    return std::nullopt;
}

QString textFormOf(const RunningValue& value)
{
    // A running value held as text is returned untouched, so leading zeros stay: "0101" remains
    // "0101". Only a value held as a number is written anew.
    if (const double* number = std::get_if<double>(&value))
        return ShortText(*number);
    return std::get<QString>(value);
}

// Gives the character to insert, which may differ from the one typed, or nothing when the key is
// refused. It looks at one key without its place in the text, so "1-2" passes key by key for
// "Integer No."; isEntryOfKind is the test that refuses it as a whole.
std::optional<QChar> filterTypedKey(const QString& kind, QChar typed)
{
    const bool digit = isAsciiDigit(typed);
    const bool point = typed == u'.';
    const bool minus = typed == u'-';
    if (kind == QLatin1String("Exponent No.")) {
        // The small e is raised because isEntryOfKind accepts a sign inside the text only directly
        // after a capital E.
        if (typed == u'e')
            return QChar(u'E');
        if (digit || point || minus || typed == u'E' || typed == u'+')
            return typed;
        return std::nullopt;
    }
    if (kind == QLatin1String("Integer No."))
        return digit || minus ? std::optional<QChar>(typed) : std::nullopt;
    if (isOneOf(kind, {"Positive Integer No.", "Bytes."}))
        return digit ? std::optional<QChar>(typed) : std::nullopt;
    if (kind == QLatin1String("Mixed Binary No."))
        return typed == u'0' || typed == u'1' || point ? std::optional<QChar>(typed) : std::nullopt;
    if (kind == QLatin1String("Binary No."))
        return typed == u'0' || typed == u'1' ? std::optional<QChar>(typed) : std::nullopt;
    if (kind == QLatin1String("Octal."))
        return (typed >= u'0' && typed <= u'7') || point ? std::optional<QChar>(typed) : std::nullopt;
    if (isOneOf(kind, {"Hexadecimal.", "HEX."})) {
        // Letters are raised to capitals for both hexadecimal kinds. The two differ only in the
        // point, which "HEX." does not take.
        if (isHexLetter(typed))
            return typed.toUpper();
        const bool pointAllowed = kind == QLatin1String("Hexadecimal.");
        return digit || (point && pointAllowed) ? std::optional<QChar>(typed) : std::nullopt;
    }
    if (takesNoSign(kind))
        return digit || point ? std::optional<QChar>(typed) : std::nullopt;
    // The rule for kinds not named above, "Voltage.", "Current." and "Angle." among them: digits,
    // point and minus. A kind that must not take a minus has to be listed in takesNoSign or given
    // its own branch.
    return digit || point || minus ? std::optional<QChar>(typed) : std::nullopt;
}

// Checks only where signs, points and exponents stand, not whether the number is finished: "", "-"
// and "1E" all pass, so a text can be tested while it is still being typed. "Alpha Numeric." has
// no such rules.
bool isEntryOfKind(const QString& kind, QStringView text)
{
    if (kind == QLatin1String("Alpha Numeric."))
        return true;
    const bool exponentKind = kind == QLatin1String("Exponent No.");
    bool point = false;
    bool exponent = false;
    bool figure = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'-' || c == u'+') {
            // `exponent` is true only after an earlier character set it, so text[i - 1] exists
            // whenever it is read. "1E-5" passes; in "1E--5" the second minus follows a minus and
            // is refused.
            const bool afterExponent = exponent && text[i - 1] == u'E';
            if (i != 0 && !afterExponent)
                return false;
        } else if (c == u'.') {
            // A second point is refused, and so is a point after the exponent letter, as in
            // "1E2.5".
            if (point || exponent)
                return false;
            point = true;
        } else if (exponentKind && (c == u'E' || c == u'e')) {
            // The exponent needs a figure before it, so "E5" and ".E5" are refused, as is a second
            // E.
            if (exponent || !figure)
                return false;
            exponent = true;
        } else {
            // Every other character counts as a figure, whatever the kind. For the hexadecimal
            // kinds this includes E, because only "Exponent No." treats that letter as an
            // exponent.
            figure = true;
        }
    }
    return true;
}

// Describes the keys of a kind by asking filterTypedKey about sample keys, so the text follows the
// filter without a list of its own. "Exponent No." gives "0-9, E, point, plus, minus".
QString typedKeysText(const QString& kind)
{
    const auto takes = [&kind](char16_t key) { return filterTypedKey(kind, QChar(key)).has_value(); };
    QStringList keys;
    // The digits the filter takes run from 0 up.
    char16_t lastDigit = u'0';
    // Finds the last digit of an unbroken run: "Octal." stops at 7 and gives "0-7", "Binary No."
    // stops at 1 and gives "0, 1". A kind that took digits with a gap between them would be
    // described wrongly.
    while (lastDigit < u'9' && takes(lastDigit + 1))
        ++lastDigit;
    if (takes(u'0')) {
        if (lastDigit == u'1')
            keys << QStringLiteral("0, 1");
        else
            keys << QStringLiteral("0-") + QChar(lastDigit);
    }
    // A is tried before E because the hexadecimal kinds take both; the other order would describe
    // them by "E" alone.
    if (takes(u'A'))
        keys << QStringLiteral("A-F");
    else if (takes(u'E'))
        keys << QStringLiteral("E");
    if (takes(u'.'))
        keys << QStringLiteral("point");
    if (takes(u'+'))
        keys << QStringLiteral("plus");
    if (takes(u'-'))
        keys << QStringLiteral("minus");
    return keys.join(QStringLiteral(", "));
}

// Gives two lists of key numbers: the keys the keypad gains for the kind, then those it loses. The
// numbers are the ones keypadCaption names, and the lists should agree with filterTypedKey. A kind
// without a branch gets two empty lists and so keeps the keypad unchanged.
KeypadChange keypadChangeFor(const QString& kind)
{
    constexpr int Point = 16;
    constexpr int Sign = 17;
    // Key 14 is the letter E by keypadCaption, needed here to start the exponent.
    if (kind == QLatin1String("Exponent No."))
        return {{14}, {}};
    if (kind == QLatin1String("Integer No."))
        return {{}, {Point}};
    if (isOneOf(kind, {"Positive Integer No.", "Bytes."}))
        return {{}, {Point, Sign}};
    if (kind == QLatin1String("Mixed Binary No."))
        return {{}, keyRange(2, 9) << Sign};
    if (kind == QLatin1String("Binary No."))
        return {{}, keyRange(2, 9) << Point << Sign};
    if (kind == QLatin1String("Octal."))
        return {{}, {8, 9, Sign}};
    if (kind == QLatin1String("Hexadecimal."))
        return {keyRange(10, 15), {Sign}};
    if (kind == QLatin1String("HEX."))
        return {keyRange(10, 15), {Point, Sign}};
    if (takesNoSign(kind))
        return {{}, {Sign}};
    // 0 to 38 is the whole range keypadCaption has captions for.
    if (kind == QLatin1String("Alpha Numeric."))
        return {keyRange(0, 38), {}};
    return {};
}

// The key numbers run in blocks: 0 to 9 are the digits, 10 to 15 the letters A to F, 16 to 18 the
// point, the sign and Delete, and 19 to 38 the letters G to Z. A number outside them gives an
// empty caption.
QString keypadCaption(int key)
{
    if (key >= 0 && key <= 9)
        return QString(QChar(u'0' + key));
    if (key >= 10 && key <= 15)
        return QString(QChar(u'A' + (key - 10)));
    if (key == 16)
        return QStringLiteral(".");
    if (key == 17)
        return QStringLiteral("-");
    if (key == 18)
        return QStringLiteral("Delete");
    if (key >= 19 && key <= 38)
        return QString(QChar(u'G' + (key - 19)));
    return QString();
}

// Gives the captions of the unit buttons and, at the same index, the power of ten each stands for.
// No result means that the kind has no rule here, which differs from a row with no visible
// buttons.
std::optional<UnitButtonRow> unitButtonRow(const QString& kind)
{
    // Units with prefixes: base, then two prefixed units.
    auto units = [](const char* base, const QString& second, const QString& third, int secondPower, int thirdPower) {
        UnitButtonRow row;
        // The base caption goes through fromUtf8 because it may hold a character outside ASCII,
        // such as the micro sign of capacitance.
        row.captions = {QString::fromUtf8(base), second, third};
        row.powerOfTen = {0, secondPower, thirdPower};
        return row;
    };
    auto up = [&](const char* base, const char* kilo, const char* mega) {
        return units(base, QString::fromUtf8(kilo), QString::fromUtf8(mega), 3, 6);
    };
    auto down = [&](const char* base, const char* milli, const char* micro) {
        return units(base, QString::fromUtf8(milli), QString::fromUtf8(micro), -3, -6);
    };
    // Plain numbers: the prefix text, the multiplication sign, the factor.
    auto factors = [](const char* prefix) {
        const QString start = QString::fromUtf8(prefix) + QStringLiteral(" \u00D7 ");
        UnitButtonRow row;
        row.captions = {start + QStringLiteral("1"), start + QStringLiteral("10"), start + QStringLiteral("100")};
        row.powerOfTen = {0, 1, 2};
        return row;
    };
    auto twoButtons = [](UnitButtonRow row) {
        // The row is taken by value, so it can be changed here and returned. The power of the
        // third button stays in the row but belongs to no visible button.
        row.captions[2].clear();
        row.visibleCount = 2;
        return row;
    };
    auto hidden = [](bool emptyCaptions) {
        UnitButtonRow row;
        row.visibleCount = 0;
        row.emptyHiddenCaptions = emptyCaptions;
        return row;
    };

    if (kind == QLatin1String("Resistance."))
        return up("Ohms", "kOhms", "Mohms");
    if (kind == QLatin1String("Voltampere."))
        return up("VA", "kVA", "MVA");
    if (kind == QLatin1String("Frequency."))
        return up("Hz", "kHz", "MHz");
    if (isOneOf(kind, {"Voltage.", "Positive Voltage."}))
        return down("Volts", "mVolts", "\u00B5Volts");
    if (kind == QLatin1String("Current."))
        return down("Amps", "mA", "\u00B5A");
    if (kind == QLatin1String("Amps/Volt."))
        return down("Amps/Volt", "mA/Volt", "\u00B5A/Volt");
    if (kind == QLatin1String("Amp Hours."))
        return down("Ah", "mAh", "\u00B5Ah");
    if (kind == QLatin1String("Inductance."))
        return down("H", "mH", "\u00B5H");
    if (kind == QLatin1String("Power."))
        return down("Watt", "mWatt", "\u00B5Watt");
    if (kind == QLatin1String("Time."))
        return down("sec", "msec", "\u00B5sec");
    if (kind == QLatin1String("Flux."))
        return down("Wb", "mWb", "\u00B5Wb");
    // The base unit is the microfarad, not the farad, so nF is -3 and pF is -6. formatEnteredValue
    // makes up for this by a further -6 on the way to farads.
    if (kind == QLatin1String("Capacitance."))
        return down("\u00B5F", "nF", "pF");
    if (kind == QLatin1String("Weight."))
        return twoButtons(up("grams", "kgrams", ""));
    // The base is cm/s, so one m/s is 10 to the power 2. The last 0 only fills the place of the
    // button that twoButtons removes.
    if (kind == QLatin1String("Velocity."))
        return twoButtons(units("cm/s", QStringLiteral("m/s"), QString(), 2, 0));
    if (kind == QLatin1String("Decimal No."))
        return factors("Decimal No.");
    if (kind == QLatin1String("Integer No."))
        return factors("Integer No.");
    if (kind == QLatin1String("Positive Integer No."))
        return factors("Positive Integer No.");
    if (isOneOf(kind, {"Positive Decimal No.", "Newton.", "Area.", "Length.", "Volume.", "Cubed."}))
        return factors("Positive Decimal No.");
    if (kind == QLatin1String("Bytes."))
        return factors("Bytes.");
    if (kind == QLatin1String("Money."))
        return factors("Currency");
    // The factors go down here, to a tenth and a hundredth, so the shared `factors` helper does
    // not fit. This is also the one row that sets rescalesCurrentValue.
    if (kind == QLatin1String("Joules.")) {
        const QString start = QStringLiteral("Decimal No. \u00D7 ");
        UnitButtonRow row;
        row.captions = {start + QStringLiteral("1"), start + QStringLiteral(".1"), start + QStringLiteral(".01")};
        row.powerOfTen = {0, -1, -2};
        row.rescalesCurrentValue = true;
        return row;
    }
    if (isOneOf(kind, {"Temperature C.", "Temperature F.", "Angle.", "Positive Angle.", "Binary No.",
                       "Mixed Binary No.", "Octal.", "Hexadecimal.", "HEX.", "Exponent No.", "Alpha Numeric."}))
        return hidden(true);
    if (isOneOf(kind, {"Density.", "Speed.", "Distance."}))
        return hidden(false);
    return std::nullopt;
}

double scaleByPowerOfTen(double value, int powerOfTen)
{
    // Powers of ten up to 10^22 are exact doubles.
    const double power = std::pow(10.0, std::abs(powerOfTen));
    return powerOfTen >= 0 ? value * power : value / power;
}

// Gives the message and the formatted replacement for a kind in which zero is not allowed, and
// nothing for other kinds. It does not look at any value: the caller must already know that the
// entry is zero, and the replacement comes back only as text, not as a number.
std::optional<ZeroAdjustment> zeroAdjustment(const QString& kind, const QString& previous)
{
    auto adjust = [&](const char* message, Formatter format, double one) {
        QString out = previous;
        format(one, out);
        return ZeroAdjustment{QString::fromUtf8(message), out};
    };
    if (kind == QLatin1String("Resistance."))
        return adjust("Zero resistance is a short-circuit and has been adjusted to 1 Ohm.", FormatResistance, 1.0);
    if (isOneOf(kind, {"Voltage.", "Positive Voltage."}))
        return adjust("To avoid calculation errors 0V is not allowed and has been adjusted to 1V.", FormatVoltage, 1.0);
    if (kind == QLatin1String("Inductance."))
        return adjust("Zero inductance is a short-circuit and has been adjusted to 1H.", FormatInductance, 1.0);
    // The formatter takes farads, so the 1 microfarad of the message is passed as 0.000001.
    if (kind == QLatin1String("Capacitance."))
        return adjust("Zero capacitance is an open-circuit and has been adjusted to 1\u00B5F.", FormatCapacitance,
                      0.000001);
    if (kind == QLatin1String("Frequency."))
        return adjust("Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz.",
                      formatFrequency, 1.0);
    return std::nullopt;
}

// The text to put in place of an angle beyond the bounds, or nothing when it may stay. The bounds
// must match those in formatEnteredAngle, or the replaced text and the running value would
// disagree.
std::optional<QString> clampedAngleText(const QString& kind, double leadingNumber)
{
    const bool angle = kind == QLatin1String("Angle.");
    if (!angle && kind != QLatin1String("Positive Angle."))
        return std::nullopt;
    if (leadingNumber > 360)
        return QStringLiteral("360");
    if (angle && leadingNumber < -360)
        return QStringLiteral("-360");
    return std::nullopt;
}

// The text of a value while it is entered. The table is tried first; the branches after it serve
// kinds that need another unit, a clamp or the text itself. `current` is changed only for the
// angle kinds, and no result means that the value has no text to show.
std::optional<QString> formatEnteredValue(const QString& kind, RunningValue& current, const QString& enteredText,
                                          const QString& previous)
{
    if (Formatter format = findFormatter(EntryFormatters, kind)) {
        const auto number = numberOf(current);
        if (!number)
            return std::nullopt;
        // This comes before the formatter so that a large whole number keeps all its digits.
        if (const std::optional<QString> exact = exactWholeText(kind, *number))
            return exact;
        return formatTypedFigures(format, *number, previous);
    }
    if (kind == QLatin1String("Capacitance.")) {
        // The entry is in microfarads, the formatter takes farads.
        const auto number = numberOf(current);
        const auto single = number ? singleOf(*number) : std::nullopt;
        if (!single)
            return std::nullopt;
        // The range test above is made on the microfarads as entered, and only then is the value
        // scaled: 4.7 becomes 0.0000047 farads.
        return formatTypedFigures(FormatCapacitance, scaleByPowerOfTen(*single, -6), previous);
    }
    if (isOneOf(kind, {"Angle.", "Positive Angle."}))
        return formatEnteredAngle(kind, current, previous);
    if (kind == QLatin1String("Binary No.")) {
        const auto number = numberOf(current);
        return number ? formatBinary(*number, previous) : std::nullopt;
    }
    if (kind == QLatin1String("Mixed Binary No."))
        return formatText(KeepRight14, textFormOf(current), previous);
    // The hexadecimal kinds work from the entered text, because digits such as "1F" do not read as
    // a number through numberOf.
    if (kind == QLatin1String("Hexadecimal."))
        return formatText(FormatHex, enteredText, previous);
    if (kind == QLatin1String("HEX."))
        return formatText(FormatHexPadded, enteredText, previous);
    if (kind == QLatin1String("Exponent No.")) {
        // Every figure typed, in the scientific pattern.
        const auto number = wholeTextNumber(enteredText);
        // The number is read from the entered text, not from `current`. formatNumber still applies
        // the single range, so a larger exponent gives no text; `previous` has no effect, as the
        // lambda overwrites it.
        return number ? formatNumber([](double value, QString& out) { out = TypedScientificText(value); }, *number,
                                     previous)
                      : std::nullopt;
    }
    if (kind == QLatin1String("Alpha Numeric."))
        return enteredText;
    return std::nullopt;
}

// The text of a value that a range limit has replaced. It differs from formatEnteredValue in that
// the value is already in the base unit, so capacitance comes in farads and is not scaled, and
// that no previous text is carried over: the formatters start from an empty one.
std::optional<QString> formatLimitedValue(const QString& kind, double value, const QString& textForm,
                                          bool everyFigure)
{
    if (const std::optional<QString> exact = exactWholeText(kind, value))
        return exact;
    if (Formatter format = findFormatter(LimitFormatters, kind)) {
        // A kind whose entry shows every figure typed shows a limit's own
        // figures the same way.
        const bool typedFigures = findFormatter(EntryFormatters, kind) != nullptr
                                  || isOneOf(kind, {"Capacitance.", "Angle.", "Positive Angle."});
        // "Exponent No." is the one kind of the limit table that fails the test above, so it keeps
        // the formatter's own figures even when `everyFigure` is set.
        return everyFigure && typedFigures ? formatTypedFigures(format, value, QString())
                                           : formatNumber(format, value, QString());
    }
    if (kind == QLatin1String("Binary No."))
        return formatBinary(value, QString());
    // This kind and the hexadecimal ones are formatted from the text form, so the caller must pass
    // a `textForm` that matches `value`.
    if (kind == QLatin1String("Mixed Binary No."))
        return formatText(KeepRight14, textForm, QString());
    if (kind == QLatin1String("Hexadecimal."))
        return formatText(FormatHex, textForm, QString());
    // The other kinds as the value is formatted while it is entered, so that
    // the owner's label shows the limited value rather than nothing.
    if (Formatter format = findFormatter(EntryFormatters, kind))
        return formatNumber(format, value, QString());
    if (kind == QLatin1String("HEX."))
        return formatText(FormatHexPadded, textForm, QString());
    if (kind == QLatin1String("Alpha Numeric."))
        return textForm;
    // An unknown kind gives an empty text here, not a missing result. A missing result comes only
    // from the number and binary formatters, when the value is beyond what they take.
    return QString();
}
