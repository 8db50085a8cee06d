#include "library/NumberText.h"

#include "library/Rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;
// The most figures the short text shows of a decimal in full.
constexpr int ShownDigits = 14;
// The most figures the short text shows in exponent form.
constexpr int ExponentDigits = 8;

// A small character buffer: number texts are built here and turned into a
// QString once, so a text costs one allocation.
class TextBuffer {
public:
    void add(char c)
    {
        if (m_size < Capacity)
            m_text[m_size++] = c;
    }
    void add(const char* text, int count)
    {
        for (int i = 0; i < count; ++i)
            add(text[i]);
    }
    void add(const char* text)
    {
        while (*text)
            add(*text++);
    }
    void addRepeated(char c, int count)
    {
        for (int i = 0; i < count; ++i)
            add(c);
    }
    QString toString() const { return QString::fromLatin1(m_text, m_size); }

private:
    static constexpr int Capacity = 96; // longest text: a single's 39 integer digits and 8 decimals
    char m_text[Capacity];
    int m_size = 0;
};

// The significant decimal digits of a finite value rounded to a number of
// digits, as its short text keeps them.
struct Digits {
    char digit[24];      // digit[0] is not 0 unless the value is zero
    int count = 0;       // trailing zeros dropped; 0 for zero
    int exponent = 0;    // value = digit[0].digit[1]digit[2]... x 10^exponent
    bool negative = false;
};

// The digits of a "d.ddde+XX" text written by std::to_chars.
Digits parsedDigits(const char* p, const char* const end, bool negative)
{
    Digits d;
    int n = 0;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.' && n < static_cast<int>(sizeof d.digit))
            d.digit[n++] = *p;
    }
    ++p; // the 'e'
    const bool exponentNegative = p < end && *p == '-';
    ++p;
    int exponent = 0;
    for (; p < end; ++p)
        exponent = exponent * 10 + (*p - '0');
    while (n > 0 && d.digit[n - 1] == '0')
        --n;
    d.count = n;
    d.exponent = n == 0 ? 0 : (exponentNegative ? -exponent : exponent);
    d.negative = n > 0 && negative;
    return d;
}

template <class T>
Digits significantDigits(T value, int precision)
{
    char text[48];
    const auto result = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                                      precision - 1);
    return parsedDigits(text, result.ptr, value < 0);
}

// The decimal a double stands for: its digits to fifteen significant
// figures, which drops the binary noise of its last bits (1.0049999999999999
// for 0.67 x 1.5 is 1.005) and keeps every figure typed.  A rounding to fewer
// places starts from these digits, so that it rounds once: 2.675 gives 2.68
// and 1238.8247 keeps its 8 digits.
Digits decimalDigits(double value)
{
    return significantDigits(value, DoubleDigits);
}

// The decimal a double stands for, as a double: 1.4999999999999998 for
// 0.00015 x 10000 is 1.5.
double decimalOf(double value)
{
    char text[48];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, DoubleDigits - 1);
    double decimal = 0;
    std::from_chars(text, result.ptr, decimal);
    return decimal;
}

// The digits the short text shows: the decimal the double stands for where
// it has at most fourteen figures (a typed value, an exact result), else the
// display's seven (1/3 reads 0.3333333, not fifteen threes).  A decimal of
// thirteen or fourteen figures shows whole only where the double reads back
// as it: a longer result whose fifteenth figure merely rounded to 0
// (47.16990566028302, 12 / 10010000) shows seven; a few figures under binary
// noise (1000 / 1E-09) show whole.
Digits displayDigits(double value)
{
    const Digits d = decimalDigits(value);
    const bool asHeld = d.count <= ShownDigits && (d.count <= ShownDigits - 2 || shortestFigures(value) <= ShownDigits);
    return asHeld ? d : significantDigits(value, SingleDigits);
}

// Words for a value that is not a number; false for a finite value.
bool writeNonFinite(TextBuffer& out, double value)
{
    if (std::isnan(value)) {
        out.add("NaN");
        return true;
    }
    if (std::isinf(value)) {
        out.add(value < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    return false;
}

void writeExponent(TextBuffer& out, int exponent)
{
    out.add('E');
    out.add(exponent < 0 ? '-' : '+');
    char digits[8];
    const auto result = std::to_chars(digits, digits + sizeof digits, std::abs(exponent));
    if (result.ptr - digits < 2)
        out.add('0');
    out.add(digits, static_cast<int>(result.ptr - digits));
}

// Widest exponent that a text without exponent form writes out in full.
constexpr int PlainExponentLimit = 40;

// The short text of the digits; without the leading zero the text of a value
// below 1 starts at the point.  A plain text writes every digit out instead
// of the exponent form, up to PlainExponentLimit.
void writeShort(TextBuffer& out, const Digits& d, int precision, bool leadingZero, bool plain = false)
{
    if (d.count == 0) {
        out.add('0');
        return;
    }
    if (d.negative)
        out.add('-');
    const int e = d.exponent;
    const bool exponentForm = plain ? std::abs(e) > PlainExponentLimit : e < -4 || e >= precision;
    if (exponentForm) {
        out.add(d.digit[0]);
        if (d.count > 1) {
            out.add('.');
            out.add(d.digit + 1, d.count - 1);
        }
        writeExponent(out, e);
    } else if (e < 0) {
        if (leadingZero)
            out.add('0');
        out.add('.');
        out.addRepeated('0', -e - 1);
        out.add(d.digit, d.count);
    } else {
        for (int i = 0; i <= e; ++i)
            out.add(i < d.count ? d.digit[i] : '0');
        if (d.count > e + 1) {
            out.add('.');
            out.add(d.digit + e + 1, d.count - e - 1);
        }
    }
}

template <class T>
QString shortText(T value, int precision, bool leadingZero, bool plain = false)
{
    TextBuffer out;
    if (!writeNonFinite(out, value))
        writeShort(out, significantDigits(value, precision), precision, leadingZero, plain);
    return out.toString();
}

// The display's short text: the displayed digits, in exponent form only
// where the number's size calls for it (below 0.0001, or past seven integer
// digits and past the figures it has: 12345678 stays, 288000000 is 2.88E+08).
QString displayText(double value, bool leadingZero)
{
    TextBuffer out;
    if (!writeNonFinite(out, value)) {
        Digits d = displayDigits(value);
        // In exponent form a number of eight figures (one typed so) keeps
        // them; a longer one is a result, and shows seven.
        const bool exponentForm = d.exponent < -4 || d.exponent >= std::max(SingleDigits, d.count);
        if (exponentForm && d.count > ExponentDigits)
            d = significantDigits(value, SingleDigits);
        writeShort(out, d, std::max(SingleDigits, d.count), leadingZero);
    }
    return out.toString();
}

// Digits rounded to a number of decimals, halves away from zero, with at
// least one integer digit.  No decimal is written past the fifteenth
// significant figure, where a double holds only noise: 16666666666666.67
// reads 16666666666666.7, never 16666666666666.70 (a figure the double does
// not hold), and a whole 16666666666666 drops its decimals.
void writeFixed(TextBuffer& out, const Digits& d, int wantedDecimals)
{
    const int integerDigits = std::max(d.exponent + 1, 1);
    const int decimals = d.exponent >= 0 ? std::min(wantedDecimals, std::max(DoubleDigits - integerDigits, 0))
                                         : wantedDecimals;
    const bool capped = decimals < wantedDecimals;
    const int places = integerDigits + decimals;
    char place[64]; // place[0] takes a carry; place[k + 1] holds the digit of weight 10^(integerDigits - 1 - k)
    if (places + 1 > static_cast<int>(sizeof place)) {
        writeShort(out, d, SingleDigits, true); // past 60 places: the exponent form
        return;
    }
    std::fill(place, place + places + 1, '0');
    const int shift = integerDigits - 1 - d.exponent; // digit i goes to place shift + i
    for (int i = 0; i < d.count; ++i) {
        if (shift + i < places)
            place[shift + i + 1] = d.digit[i];
    }
    const int firstDropped = places - shift;
    if (firstDropped >= 0 && firstDropped < d.count && d.digit[firstDropped] >= '5') {
        for (int k = places; k >= 0; --k) {
            if (place[k] != '9') {
                ++place[k];
                break;
            }
            place[k] = '0';
        }
    }
    const bool zero = std::all_of(place, place + places + 1, [](char c) { return c == '0'; });
    if (d.negative && !zero)
        out.add('-');
    const int first = place[0] == '0' ? 1 : 0;
    out.add(place + first, integerDigits + 1 - first);
    // Cut short at the fifteenth figure, the decimals keep no trailing zero.
    int written = decimals;
    while (capped && written > 0 && place[integerDigits + written] == '0')
        --written;
    if (written > 0) {
        out.add('.');
        out.add(place + 1 + integerDigits, written);
    }
}

template <class DigitsOf>
QString fixedText(double value, int decimals, DigitsOf digitsOf)
{
    TextBuffer out;
    if (!writeNonFinite(out, value))
        writeFixed(out, digitsOf(value), decimals);
    return out.toString();
}

} // namespace

QString ShortText(double value)
{
    return displayText(value, true);
}

QString FullShortText(double value)
{
    return shortText(value, DoubleDigits, true);
}

QString SignedShortText(double value)
{
    return value < 0 ? ShortText(value) : QLatin1Char(' ') + ShortText(value);
}

QString StandardText(double value)
{
    const QString text = displayText(value, false);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QString FullStandardText(double value)
{
    const QString text = shortText(value, DoubleDigits, false);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QString PlainStandardText(double value)
{
    const QString text = shortText(value, DoubleDigits, false, true);
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QString TwoDecimalText(double value)
{
    return fixedText(value, 2, decimalDigits);
}

double WholePennies(double amount)
{
    if (!std::isfinite(amount))
        return amount;
    return LeadingNumber(TwoDecimalText(amount));
}

bool IsCoarseWholeSingle(float value)
{
    // From 1E+15 on the display rule shows the exponent form instead.
    constexpr float Coarse = 16777216.0f; // 2^24
    return std::isfinite(value) && std::fabs(value) >= Coarse && std::fabs(value) < 1e15f;
}

QString HeldNumberText(double value)
{
    return ShortText(value);
}

QString HeldNumberText(float value)
{
    if (!std::isfinite(value))
        return QString::number(static_cast<double>(value));
    if (IsCoarseWholeSingle(value))
        return QString::number(static_cast<double>(value), 'f', 0);
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    return QString::fromLatin1(text, static_cast<qsizetype>(end - text));
}

double TypedDecimal(double value)
{
    return std::isfinite(value) ? decimalOf(value) : value;
}

double TypedDecimal(float value)
{
    if (!std::isfinite(value))
        return value;
    // The fewest figures that read back as the same single (up to nine):
    // 123456.78 keeps its pennies, where the seven-figure short text would not.
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
    double typed = 0;
    std::from_chars(text, end, typed);
    return typed;
}

double PaidAmount(double amount)
{
    if (!std::isfinite(amount))
        return amount;
    const double pennies = amount * 100;
    const double whole = std::trunc(pennies);
    // A part within a few units of the last place of a half is the half
    // itself, worked through binary fractions.  The allowance stays far
    // below a half at any size: from five million pounds on a relative one
    // would take whole pennies (a part of 0) for halves.
    const double part = std::fabs(pennies - whole);
    const double slack = std::min(1e-3, 1e-9 * std::max(1.0, std::fabs(pennies)));
    const double rounded =
        std::fabs(part - 0.5) <= slack ? whole + std::copysign(1.0, pennies) : std::round(pennies);
    return rounded / 100;
}

QString OneToEightDecimalsText(double value)
{
    QString text = fixedText(value, 8, decimalDigits);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text; // not a number
    qsizetype end = text.size();
    while (end > point + 2 && text[end - 1] == QLatin1Char('0'))
        --end;
    text.truncate(end);
    return text;
}

QString ScientificText(double value)
{
    TextBuffer out;
    if (writeNonFinite(out, value))
        return out.toString();
    const Digits d = decimalDigits(value);
    char mantissa[3] = {'0', '0', '0'};
    std::copy(d.digit, d.digit + std::min(d.count, 3), mantissa);
    int exponent = d.exponent;
    if (d.count > 3 && d.digit[3] >= '5') {
        int k = 2;
        while (k >= 0 && mantissa[k] == '9')
            mantissa[k--] = '0';
        if (k >= 0) {
            ++mantissa[k];
        } else {
            mantissa[0] = '1';
            ++exponent;
        }
    }
    if (d.negative)
        out.add('-');
    out.add(mantissa[0]);
    out.add('.');
    out.add(mantissa + 1, 2);
    writeExponent(out, exponent);
    return out.toString();
}

QString TypedScientificText(double value)
{
    const Digits d = std::isfinite(value) ? decimalDigits(value) : Digits{};
    if (d.count <= 3)
        return ScientificText(value);
    TextBuffer out;
    if (d.negative)
        out.add('-');
    out.add(d.digit[0]);
    out.add('.');
    out.add(d.digit + 1, d.count - 1);
    writeExponent(out, d.exponent);
    return out.toString();
}

QString MoneyText(double value)
{
    TextBuffer out;
    if (writeNonFinite(out, value))
        return out.toString();
    // Scaled from the decimal the value stands for, so that a decimal half
    // (0.00015) is a half, whichever side of it its double lies.
    const double scaled = roundHalfEven(decimalOf(value * 10000.0));
    if (std::fabs(scaled) >= 9223372036854775808.0)
        return ShortText(value); // beyond the currency range
    const int64_t tenThousandths = static_cast<int64_t>(scaled);
    if (tenThousandths < 0)
        out.add('-');
    const uint64_t magnitude = tenThousandths < 0 ? 0 - static_cast<uint64_t>(tenThousandths)
                                                  : static_cast<uint64_t>(tenThousandths);
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, magnitude / 10000);
    out.add(digits, static_cast<int>(result.ptr - digits));
    int fraction = static_cast<int>(magnitude % 10000);
    if (fraction != 0) {
        char decimals[4];
        for (int i = 3; i >= 0; --i, fraction /= 10)
            decimals[i] = static_cast<char>('0' + fraction % 10);
        int count = 4;
        while (decimals[count - 1] == '0')
            --count;
        out.add('.');
        out.add(decimals, count);
    }
    return out.toString();
}

QString ThreeDecimalText(double value)
{
    return ShortText(roundHalfEven(value * 1000.0) / 1000.0);
}

bool HasFractionalPart(double value)
{
    return std::floor(value) != value;
}

float ToSingle(double value)
{
    // From half-way between the largest single and 2^128 on, rounding gives infinity.
    constexpr double overflow = 0x1.ffffffp127;
    if (std::fabs(value) >= overflow)
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

double InSingleRange(double value)
{
    const float single = ToSingle(value);
    // Beyond the range its infinity, below its smallest number zero, as the
    // single would hold them; within it the value with all its figures.
    return std::isfinite(single) && single != 0 ? value : static_cast<double>(single);
}

double LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    std::string digits;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            digits += '-';
        ++i;
    }
    bool anyDigit = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        digits += static_cast<char>(text[i].unicode());
        anyDigit = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        digits += '.';
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            digits += static_cast<char>(text[i].unicode());
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
            qsizetype j = i + 1;
            std::string exponent = "e";
            if (j < n && (text[j] == u'+' || text[j] == u'-')) {
                exponent += static_cast<char>(text[j].unicode());
                ++j;
            }
            bool expDigit = false;
            while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
                if (exponent.size() < 12) // longer exponents overflow either way
                    exponent += static_cast<char>(text[j].unicode());
                expDigit = true;
                ++j;
            }
            if (expDigit)
                digits += exponent;
        }
    }
    const double value = std::strtod(digits.c_str(), nullptr);
    return std::isfinite(value) ? value : (value > 0 ? HUGE_VAL : -HUGE_VAL);
}

QStringView TrimBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

QString TrimBlanks(const QString& text)
{
    const QStringView trimmed = TrimBlanks(QStringView(text));
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

namespace {

// The significant-figures text from the fewest digits that read back as the
// value (its short text of `precision` digits), rounded halves away from
// zero as the two-decimal text rounds.  Built in a character buffer: the
// formatters call it for every value below 0.1.
template <class T>
QString significantText(T value, int precision, int figures)
{
    if (!std::isfinite(value) || value == 0 || std::abs(value) < 0.0001)
        return displayText(value, true);
    const double magnitude = std::abs(static_cast<double>(value));
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int decimals = std::max(0, figures - 1 - exponent);
    // The number the short text reads as: its digits, read back.
    char digits[48];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::scientific, precision - 1);
    double shortest = 0;
    std::from_chars(digits, written.ptr, shortest);
    const double scale = std::pow(10.0, decimals);
    // A decimal half held a hair below itself in binary rounds up; the
    // allowance stays a small part of a unit, so that fifteen figures keep
    // their last one (98765.4321098765, not 98765.4321098766).
    const double units = shortest * scale;
    const double rounded = std::round(std::min(units * (1 + 1e-15), units + 0.01)) / scale;
    char text[400];
    text[0] = '-';
    const auto fixed = std::to_chars(text + 1, text + sizeof text, rounded, std::chars_format::fixed, decimals);
    if (fixed.ec != std::errc())
        return displayText(value, true); // wider than any figure count used
    const char* end = fixed.ptr;
    if (decimals > 0) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    const char* begin = value < 0 ? text : text + 1;
    return QString::fromLatin1(begin, static_cast<qsizetype>(end - begin));
}

} // namespace

QString SignificantText(double value, int figures)
{
    return significantText(value, DoubleDigits, figures);
}

int shortestFigures(double value)
{
    char text[48];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    int figures = 0;
    for (const char* c = text; c != result.ptr && *c != 'e'; ++c)
        figures += (*c >= '0' && *c <= '9') ? 1 : 0;
    return figures;
}
