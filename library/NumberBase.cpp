#include "library/NumberBase.h"

#include "library/NumberText.h"

#include <cmath>
#include <cstdint>

std::array<QString, 16> HexDigitTable;

namespace {

// The binary digits of n, most significant first; "0" for 0.
QString binaryDigits(uint32_t n)
{
    if (n == 0)
        return QStringLiteral("0");
    QString digits;
    for (uint32_t bit = uint32_t{1} << 31; bit != 0; bit >>= 1) {
        if (!digits.isEmpty() || (n & bit) != 0)
            digits += (n & bit) != 0 ? u'1' : u'0';
    }
    return digits;
}

// Each group of bits replaced by the digit of the HexDigitTable entry whose
// last characters equal it (entries 0 to 7 for 3-bit groups).  No result
// with more groups than allowed.
std::optional<QString> digitsOfGroups(const QString& bits, int groupBits, int maxGroups)
{
    const qsizetype groups = bits.size() / groupBits;
    if (groups > maxGroups)
        return std::nullopt;
    const int entries = 1 << groupBits;
    QString digits;
    for (qsizetype g = 0; g < groups; ++g) {
        const QStringView group = QStringView(bits).mid(g * groupBits, groupBits);
        for (int k = 0; k < entries; ++k) {
            const QString& entry = HexDigitTable[static_cast<size_t>(k)];
            if (entry.size() > groupBits && QStringView(entry).right(groupBits) == group) {
                digits += entry.front();
                break;
            }
        }
    }
    return digits;
}

// The binary fraction digits of f by repeated doubling in single precision,
// at most `keep` of them (the rest would be dropped anyway).
QString binaryFraction(double f, qsizetype keep)
{
    QString bits;
    while (bits.size() < keep) {
        const double e = (f - std::floor(f)) * 2.0;
        if (e == 0)
            break;
        bits += e >= 1 ? u'1' : u'0';
        f = e;
    }
    return bits;
}

// A decimal number text in a base of 2^groupBits with a fraction: the
// integer part (16 bits at most) and the fraction are converted separately,
// the fraction to at most 3 binary digits per character of its text.
std::optional<QString> convertWithFraction(QStringView text, int groupBits, int maxGroups)
{
    const qsizetype point = text.indexOf(u'.');
    const QStringView integerText = point < 0 ? text : text.left(point);
    const auto integerPart = toInt16(LeadingNumber(integerText));
    if (!integerPart || *integerPart < 0)
        return std::nullopt;
    QString integerBits = binaryDigits(static_cast<uint32_t>(*integerPart));
    while (integerBits.size() % groupBits != 0)
        integerBits.prepend(u'0');
    auto integerDigits = digitsOfGroups(integerBits, groupBits, maxGroups);
    if (!integerDigits || point < 0)
        return integerDigits;

    const QStringView fractionText = text.mid(point);
    const double fraction = InSingleRange(LeadingNumber(fractionText));
    if (!std::isfinite(fraction))
        return std::nullopt;
    QString fractionBits = binaryFraction(fraction, 3 * fractionText.size());
    while (fractionBits.size() % groupBits != 0)
        fractionBits += u'0';
    const auto fractionDigits = digitsOfGroups(fractionBits, groupBits, maxGroups);
    if (!fractionDigits)
        return std::nullopt;
    return *integerDigits + u'.' + *fractionDigits;
}

// A single written as its standard text, read back and rounded to a whole
// 32-bit number.
std::optional<int32_t> wholeThroughStandardText(double value)
{
    return toInt32(LeadingNumber(StandardText(value)));
}

} // namespace

void FillHexDigitTable()
{
    static const char digits[] = "0123456789ABCDEF";
    for (int k = 0; k < 16; ++k) {
        QString entry(1, QLatin1Char(digits[k]));
        for (int bit = 3; bit >= 0; --bit)
            entry += (k >> bit) & 1 ? u'1' : u'0';
        HexDigitTable[static_cast<size_t>(k)] = entry;
    }
}

void NextDecade(double value, ByRef<double> result)
{
    if (value < 1.0) {
        result = 1.0;
        return;
    }
    if (value < 10.0) {
        result = 10.0;
        return;
    }
    for (int n = 2; n <= 12; ++n) {
        const double power = InSingleRange(std::pow(10.0, n));
        if (value < power) {
            result = power;
            return;
        }
    }
}

void BinaryAddOne(ByRef<QString> binaryDigits)
{
    QString& text = binaryDigits.get();
    if (text.isEmpty())
        return;
    if (text.back() == u'0') {
        text.back() = u'1';
        return;
    }
    // Add 0...01 of the same length digit by digit from the right.
    QString sum(text.size(), u'0');
    bool carry = false;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const bool digit = text[i] == u'1';
        const bool addend = i == text.size() - 1;
        if (digit && addend) {
            sum[i] = carry ? u'1' : u'0';
            carry = true;
        } else if (digit || addend) {
            sum[i] = carry ? u'0' : u'1';
        } else {
            sum[i] = carry ? u'1' : u'0';
            carry = false;
        }
    }
    if (carry)
        sum.prepend(u'1');
    text = sum;
}

QString DecimalToBcd(const QString& text)
{
    QString result;
    for (const QChar c : TrimBlanks(text)) {
        const int index = static_cast<int>(LeadingNumber(QStringView(&c, 1))); // 0 to 9
        result += u' ';
        result += QStringView(HexDigitTable[static_cast<size_t>(index)]).right(4);
    }
    return result;
}

QString ToBinaryText(const QString& text, Int16 length)
{
    if (length <= 0)
        return {};
    const int32_t whole = toInt32(std::fabs(LeadingNumber(text))).value_or(0);
    const QString digits = binaryDigits(static_cast<uint32_t>(whole));
    if (digits.size() >= length)
        return digits.right(length);
    return QString(length - digits.size(), u'0') + digits;
}

std::optional<QString> DecimalToHexFraction(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const QString text = StandardText(std::fabs(value));
    return convertWithFraction(QStringView(text).mid(1), 4, 16);
}

std::optional<QString> DecimalToOctalFraction(const QString& text)
{
    return convertWithFraction(text, 3, 8);
}

void HighestCommonFactor(ByRef<double> a, ByRef<double> b)
{
    const double first = a;
    const double second = InSingleRange(b);
    if (second == 0 || !std::isfinite(second) || !toInt32(static_cast<double>(first) / second))
        return;
    const auto c = wholeThroughStandardText(std::fabs(first));
    const auto d = wholeThroughStandardText(second);
    if (!c || !d)
        return;
    int32_t factor = 1000;
    while (factor > 1 && (*c % factor != 0 || *d % factor != 0))
        --factor;
    a = static_cast<double>(*c / factor);
    b = static_cast<double>(*d / factor);
    if (a.get() == b.get())
        b = 1.0;
}
