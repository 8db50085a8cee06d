/*
 * Converts numbers between decimal and hexadecimal or octal, one direction per option. A decimal
 * entry is kept as the number DecimalValue, whereas a hexadecimal or octal entry is kept as text
 * in HexText or OctalText and read digit by digit in its own base. takeValue stores the entry and
 * returns its label; computeResult then converts what is stored, through toDecimal for the two
 * directions into decimal. DecimalValue is shared: the decimal options read it as input, and the
 * other two write their result to it.
 */
#include "toolbox/TB_HextoDec.h"

#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "shell/ValueEntry.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace {

// The values index the captions in the constructor, the SelectOption buttons and the rows of
// Options, so a reordering has to be made in all of them together.
enum Option { DecToHex = 0, HexToDec = 1, DecToOct = 2, OctToDec = 3 };

constexpr int32_t Black = 0;
constexpr int32_t LightBlue = 9;

constexpr ValueKind DecimalNumber{"Positive Decimal No.", valueKinds::FormatDecimalRounded, true};
// Hexadecimal and octal entries are taken as text (takeValue).
constexpr ValueKind HexNumber{"Hexadecimal.", nullptr};
constexpr ValueKind OctalNumber{"Octal.", nullptr};

using Button = ValueButton<TB_HextoDec, double>;
const Button DecimalButton[] = {{"Decimal No.", &TB_HextoDec::DecimalValue, &DecimalNumber}};
// An entry does not write the bound DecimalValue here: takeValue returns for this option before it
// reaches the base method, and computeResult fills DecimalValue instead. The same holds for
// OctalButton.
const Button HexButton[] = {{"Hexadecimal No.", &TB_HextoDec::DecimalValue, &HexNumber}};
const Button OctalButton[] = {{"Octal No.", &TB_HextoDec::DecimalValue, &OctalNumber}};

constexpr int FirstRowTwips = 520;
constexpr int16_t HeadingY = 23;

using numberbase::CodeColumn;
using numberbase::Heading;

void drawHexDigits()
{
    // The three columns cover the digits 0 to 5, 6 to 11 and 12 to 15. In each CodeColumn the
    // first position belongs to the Dec heading and the second to the Hex heading: 100 and 122 for
    // headings at 83 and 119.
    numberbase::drawCodeTable({{83, "Dec", Black}, {157, "Dec", Black}, {230, "Dec", Black},
                               {119, "Hex", LightBlue}, {192, "Hex", LightBlue}, {265, "Hex", LightBlue}},
                              HeadingY, FirstRowTwips,
                              {CodeColumn{0, 5, 100, true, 122, Black, LightBlue},
                               CodeColumn{6, 11, 173, true, 195, Black, LightBlue},
                               CodeColumn{12, 15, 247, true, 269, Black, LightBlue}},
                              numberbase::Code::Digit);
}

void drawHexValues()
{
    // With Hex on the left the two positions trade sides as well, 135 for Dec and 87 for Hex;
    // swapping the headings alone would put the digits under the wrong ones.
    numberbase::drawCodeTable({{83, "Hex", LightBlue}, {157, "Hex", LightBlue}, {230, "Hex", LightBlue},
                               {119, "Dec", Black}, {192, "Dec", Black}, {265, "Dec", Black}},
                              HeadingY, FirstRowTwips,
                              {CodeColumn{0, 5, 135, true, 87, Black, LightBlue},
                               CodeColumn{6, 11, 209, true, 160, Black, LightBlue},
                               CodeColumn{12, 15, 282, true, 233, Black, LightBlue}},
                              numberbase::Code::Digit);
}

void drawOctalDigits()
{
    numberbase::drawCodeTable({{83, "Dec", Black}, {157, "Dec", Black}, {119, "Oct", LightBlue}, {192, "Oct", LightBlue}},
                              HeadingY, FirstRowTwips,
                              {CodeColumn{0, 4, 87, false, 122, Black, LightBlue},
                               CodeColumn{5, 7, 160, false, 195, Black, LightBlue}},
                              numberbase::Code::Digit);
}

void drawOctalValues()
{
    numberbase::drawCodeTable({{83, "Oct", LightBlue}, {157, "Oct", LightBlue}, {119, "Dec", Black}, {192, "Dec", Black}},
                              HeadingY, FirstRowTwips,
                              {CodeColumn{0, 4, 122, false, 87, Black, LightBlue},
                               CodeColumn{5, 7, 195, false, 160, Black, LightBlue}},
                              numberbase::Code::Digit);
}

const OptionRow<TB_HextoDec> Options[] = {
    {"Decimal to Hexadecimal Conversion.", "Decimal No. 156.7589", DecimalButton, drawHexDigits},
    {"Hexadecimal to Decimal Conversion.", "Hexadecimal No. AA23.F1C", HexButton, drawHexValues},
    {"Decimal to Octal Conversion.", "Decimal No. 459.12", DecimalButton, drawOctalDigits},
    {"Octal to Decimal Conversion.", "Octal No. 127.521", OctalButton, drawOctalValues},
};

// The value of one digit: A to F 10 to 15, a decimal digit its value,
// anything else 0.
int digitValue(QChar digit)
{
    // Only capitals count as hexadecimal letters, so a text has to be in capitals before it gets
    // here; takeValue does that for HexText.
    if (digit >= u'A' && digit <= u'F')
        return digit.unicode() - u'A' + 10;
    if (digit >= u'0' && digit <= u'9')
        return digit.unicode() - u'0';
    return 0;
}

bool isOctalNumber(const QString& text)
{
    static const QRegularExpression octal(QStringLiteral("^[0-7]*\\.?[0-7]*$"));
    // The pattern also matches a text without digits, so the second test asks for at least one
    // octal digit: 127.521 and .4 pass, a lone point and 128 do not.
    return octal.match(text).hasMatch() && text.contains(QRegularExpression(QStringLiteral("[0-7]")));
}

} // namespace

TB_HextoDec::TB_HextoDec()
    : NumberBaseForm(QStringLiteral("TB_HextoDec"), QStringLiteral("Decimal, Hexadecimal and Octal Number Conversion."),
                     4)
{
    useAcFrame(1);
    formatting->setVisible(false);
    Frame3D2->setCaption(QStringLiteral("Select."));
    const char* captions[] = {"Dec to Hex", "Hex to Dec", "Dec to Oct", "Oct to Dec"};
    for (int index = DecToHex; index <= OctToDec; ++index) {
        calculator::place(SelectOption(index), {240, 360 + 420 * index, 1695, 375});
        SelectOption(index)->setCaption(QString::fromLatin1(captions[index]));
    }
}

std::span<const OptionRow<TB_HextoDec>> TB_HextoDec::optionRows() const
{
    return Options;
}

void TB_HextoDec::clearInputs()
{
    NumberBaseForm::clearInputs();
    HexText.clear();
    OctalText = QStringLiteral("0");
}

void TB_HextoDec::optionChosen(int index)
{
    NumberBaseForm::optionChosen(index);
    // Comes after the base method so that the caption ends up empty whatever that method has put
    // there.
    InputLabel(0)->setCaption(QString());
}

QString TB_HextoDec::takeValue(int index, double value)
{
    const QString typed = InputValueText();
    switch (SelectedOption) {
    case HexToDec: {
        HexText = typed.toUpper();
        QString label;
        FormatHex(HexText, label);
        return label;
    }
    case OctToDec:
        // A text that is not an octal number leaves the label empty; the
        // conversion still reads its digits.
        OctalText = typed;
        // The blanks are trimmed for the test and the label only; OctalText keeps the text as
        // typed, and toDecimal drops leading blanks itself.
        return isOctalNumber(TrimBlanks(typed)) ? octalText(TrimBlanks(typed)) : QString();
    case DecToHex:
        // A number with more figures than a double holds is refused, and
        // the number in use stays.
        if (refusedForFigures(value))
            return calculator::valueLabelText(*this, index, DecimalValue, DecimalNumber.format, LabelValue::Kept);
        return NumberBaseForm::takeValue(index, value);
    default:
        return NumberBaseForm::takeValue(index, value);
    }
}

std::optional<double> TB_HextoDec::toDecimal(const QString& text, int base)
{
    QString digits = text;
    while (digits.startsWith(u' '))
        digits.remove(0, 1);
    // The limit counts the point but not the leading blanks, which are gone by now:
    // 1234567890.1234 becomes 1234567890.12. Thirteen hexadecimal digits need at most 52 bits, so
    // a double holds the sums below exactly.
    digits.truncate(13);
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    double value = 0;
    double power = 1;
    // Runs from the units digit leftwards while power grows by the base: AA23 in base 16 gives 3 +
    // 2 × 16 + 10 × 256 + 10 × 4096 = 43555. A character that is no digit adds 0 but still takes
    // up a place.
    for (qsizetype i = whole.size() - 1; i >= 0; --i) {
        value += digitValue(whole[i]) * power;
        power *= base;
    }
    // Tested before the fraction is added, so the integer part alone decides: 7FFFFFFF.F passes
    // and 80000000 does not.
    if (value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    if (point >= 0) {
        double place = 1.0 / base;
        // Every fraction digit typed counts (0.0008h is 0.0001220703125).
        for (const QChar digit : QStringView(digits).mid(point + 1)) {
            // For the F1C of AA23.F1C this adds 15/16 + 1/256 + 12/4096 = 0.9443359375, making
            // 43555.9443359375.
            value += digitValue(digit) * place;
            place /= base;
        }
    }
    return value;
}

QString TB_HextoDec::octalText(const QString& digits)
{
    // As a number text: no leading zeros, no zero before the point, no
    // trailing zeros after it, a blank in the sign place.
    const qsizetype point = digits.indexOf(u'.');
    QString whole = point < 0 ? digits : digits.left(point);
    QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // For example, 0.40 loses its first and last zero and comes out as .4; 10 has no fraction, so
    // its zero stays; 0 loses everything and is put back below.
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString text = whole;
    if (!fraction.isEmpty())
        text += QStringLiteral(".") + fraction;
    if (text.isEmpty())
        text = QStringLiteral("0");
    return QStringLiteral(" ") + text + QStringLiteral("o");
}

ToolboxResult TB_HextoDec::computeResult()
{
    switch (SelectedOption) {
    case HexToDec:
    case OctToDec: {
        // A number beyond the range shows so, never the last result again.
        const auto value = SelectedOption == HexToDec ? toDecimal(HexText, 16) : toDecimal(OctalText, 8);
        const QString name = SelectedOption == HexToDec ? QStringLiteral("Decimal equivalent")
                                                        : QStringLiteral("Decimal No.");
        if (!value)
            return {name, outOfRangeText()};
        // Stored only for a number in range, so a refused one leaves the earlier DecimalValue
        // standing while the row shows the out-of-range text.
        DecimalValue = *value;
        return {name, numberbase::decimalResultText(DecimalValue)};
    }
    case DecToOct: {
        // The octal digits as they come: a single would round them as a
        // decimal number and could show an 8 or a 9.
        const auto digits = std::isfinite(DecimalValue) ? DecimalToOctalFraction(ShortText(DecimalValue))
                                                        : std::nullopt;
        return {QStringLiteral("Octal No."), digits ? octalText(*digits) : outOfRangeText()};
    }
    default: {
        const auto digits = std::isfinite(DecimalValue) ? DecimalToHexFraction(InSingleRange(DecimalValue)) : std::nullopt;
        QString text = outOfRangeText();
        if (digits)
            FormatHex(*digits, text);
        return {QStringLiteral("Hexadecimal No."), text};
    }
    }
}
