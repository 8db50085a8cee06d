/*
 * Converts whole numbers to BCD, decimal numbers to binary text and binary digits to a decimal
 * value. Each entry passes through takeValue, which limits or parses it and stores it;
 * computeResult then builds the result from the stored value alone. Binary entries are kept twice,
 * as the digits typed and as the value they stand for, and the two must change together. The
 * conversions between binary digits and numbers are static functions that touch no form state, so
 * they can be called on their own.
 */
#include "toolbox/TB_DecimaltoBCD.h"

#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "shell/ValueEntry.h"
#include "toolbox/FigureText.h"

#include <QRegularExpression>
#include <cmath>

namespace {

enum Option { ToBcd = 0, ToBinary = 1, ToDecimal = 2 };

constexpr int32_t Black = 0;
constexpr int32_t DarkGrey = 8;
constexpr int32_t LightRed = 12;

constexpr ValueKind WholeNumber{"Positive Integer No.", valueKinds::FormatDecimalRounded, true};
constexpr ValueKind DecimalNumber{"Positive Decimal No.", valueKinds::FormatDecimalRounded, true};
// The binary digits are taken as text (takeValue); the kind gives the keys.
constexpr ValueKind BinaryNumber{"Mixed Binary No.", nullptr};

using Button = ValueButton<TB_DecimaltoBCD, double>;
const Button BcdButton[] = {{"Integer No", &TB_DecimaltoBCD::DecimalValue, &WholeNumber}};
const Button DecimalButton[] = {{"Decimal No", &TB_DecimaltoBCD::DecimalValue, &DecimalNumber}};
const Button BinaryButton[] = {{"Binary No", &TB_DecimaltoBCD::BinaryValue, &BinaryNumber}};

constexpr int FirstRowTwips = 420;

void drawBcdCodes()
{
    using numberbase::CodeColumn;
    // BCD codes one decimal digit in four bits, so 1010 to 1111 stand for no digit; that is why
    // the column for 10 to 15 is grey throughout.
    numberbase::drawCodeTable({{43, "Dec", Black}, {137, "Dec", Black}, {230, "Dec", Black},
                               {79, "Binary", LightRed}, {172, "Binary", LightRed}, {265, "Binary", LightRed}},
                              17, FirstRowTwips,
                              {CodeColumn{0, 4, 47, false, 82, Black, LightRed},
                               CodeColumn{5, 9, 140, false, 175, Black, LightRed},
                               CodeColumn{10, 15, 233, false, 269, DarkGrey, DarkGrey}},
                              numberbase::Code::FourBits);
    PrintText(103, 95, QStringLiteral("Redundant States"), DarkGrey, 8, int16_t(-1));
}

void drawBinaryCodes()
{
    using numberbase::CodeColumn;
    // The same sixteen codes as in the BCD table, but 10 to 15 keep the ordinary colours, since in
    // plain binary they are numbers like the others.
    numberbase::drawCodeTable({{57, "Dec", Black}, {143, "Dec", Black}, {230, "Dec", Black},
                               {92, "Binary", LightRed}, {179, "Binary", LightRed}, {265, "Binary", LightRed}},
                              17, FirstRowTwips,
                              {CodeColumn{0, 4, 60, false, 95, Black, LightRed},
                               CodeColumn{5, 9, 147, false, 182, Black, LightRed},
                               CodeColumn{10, 15, 233, false, 269, Black, LightRed}},
                              numberbase::Code::FourBits);
}

void drawBitPositions()
{
    figure::boldLines({{100, 33, "Integer bit positions"},
                       {100, 47, "....128 64 32 16 8 4 2 1"},
                       {100, 67, "Fractional bit positions"},
                       {100, 80, ".5 .25 .125 .0625 .03125 .015625"}});
}

// The rows stand in the order of Option, whose values the switches below compare with
// SelectedOption; reorder both or neither.
const OptionRow<TB_DecimaltoBCD> Options[] = {
    {"Decimal to Binary Coded Decimal.", "Decimal No. 98678", BcdButton, drawBcdCodes},
    {"Decimal to Binary Conversion.", "Decimal No. 125.479", DecimalButton, drawBinaryCodes},
    {"Binary to Decimal Conversion.", "Binary No. 1101.101", BinaryButton, drawBitPositions},
};

// Binary fraction digits beyond those a double holds are never produced.
constexpr int MostFractionDigits = 52;
// Counts integer and fraction digits together: 125.479 uses seven for 1111101 and has five left
// for its fraction.
constexpr int DigitsInAll = 12;

} // namespace

TB_DecimaltoBCD::TB_DecimaltoBCD()
    : NumberBaseForm(QStringLiteral("TB_DecimaltoBCD"), QStringLiteral("Decimal, BCD and Binary Number Conversion."), 3)
{
    // The frame of two value rows gives the result panel room for four
    // lines; the second row stays hidden.
    useAcFrame(2);
    formatting->setVisible(false);
    Frame3D2->setCaption(QStringLiteral("Conversion."));
    SelectOption(ToBcd)->setCaption(QStringLiteral("Decimal to BCD"));
    SelectOption(ToBinary)->setCaption(QStringLiteral("Decimal to Binary"));
    SelectOption(ToDecimal)->setCaption(QStringLiteral("Binary to Decimal"));
    for (int index = ToBcd; index <= ToDecimal; ++index)
        calculator::place(SelectOption(index), {240, 480 + 480 * index, 2055, 375});
    // A binary result runs up to 100 digits: it wraps over the result
    // panel's full height.
    if (Label* result = Resultvalue(0)) {
        result->setWrapAnywhere(true);
        calculator::place(result, {120, 360, 3255, 915});
    }
}

std::span<const OptionRow<TB_DecimaltoBCD>> TB_DecimaltoBCD::optionRows() const
{
    return Options;
}

void TB_DecimaltoBCD::clearInputs()
{
    NumberBaseForm::clearInputs();
    // takeValue falls back on these digits when a new text is not binary, so they must go with the
    // other inputs or an old number would come back.
    BinaryDigits.clear();
}

QString TB_DecimaltoBCD::takeValue(int index, double value)
{
    switch (SelectedOption) {
    case ToBcd:
        // Floored before the limit is checked, so 999999.5 counts as 999999 and lies within it.
        value = std::floor(value);
        CheckInputValue(value, LargestBcdNumber, -1);
        break;
    case ToBinary:
        // Up to 1E+30, whose binary digits fill the result panel; the label
        // shows the number converted, its whole part digit for digit and
        // every figure typed.
        CheckInputValue(value, LargestBinaryNumber, -1);
        // Stored here because this branch returns without reaching NumberBaseForm::takeValue at
        // the end.
        DecimalValue = value;
        return enteredLabelText(
            value, [](double number, QString& out) { out = numberbase::decimalResultText(number); }, TypedFigures::All);
    case ToDecimal: {
        // The digits are kept as entered, so that every one of them counts;
        // a text that is not binary digits leaves them as they were.
        const QString typed = TrimBlanks(InputValueText());
        // Parses the typed text and ignores the number passed in, which would read 1101 as eleven
        // hundred and one and, as a double, could not hold every digit of a long entry. Text and
        // value are replaced together, so the label and the result describe the same number.
        if (const auto typedValue = binaryValue(typed)) {
            BinaryDigits = typed;
            BinaryValue = *typedValue;
        }
        return BinaryDigits.isEmpty() ? QStringLiteral("0") : BinaryDigits;
    }
    default:
        break;
    }
    return NumberBaseForm::takeValue(index, value);
}

QString TB_DecimaltoBCD::binaryText(double magnitude)
{
    magnitude = std::fabs(magnitude);
    if (!std::isfinite(magnitude))
        return outOfRangeText();
    double whole = std::floor(magnitude);
    // Every integer digit: the number's own binary form, however long.
    QString digits;
    int count = 0;
    // Runs at least once, so a number below 1 still gets an integer digit: 0.5 gives "0.1".
    do {
        ++count;
        // The remainders come lowest digit first, hence the prepend: 6 builds up as 0, 10, 110.
        digits.prepend(std::fmod(whole, 2) == 1 ? u'1' : u'0');
        whole = std::floor(whole / 2);
    } while (whole >= 1);

    // The fraction as its decimal text gives it (125.479 has .479).
    const QString text = ShortText(magnitude);
    const qsizetype point = text.indexOf(u'.');
    const bool exponent = text.contains(u'E');
    // Subtracting 125 from 125.479 would bring the rounding error of the double into the fraction;
    // reading .479 from the text avoids that. With an exponent the digits after the point are not
    // the fraction, so there the subtraction is used.
    double fraction = point >= 0 && !exponent ? LeadingNumber(QStringView(text).mid(point))
                                              : magnitude - std::floor(magnitude);
    if (point < 0 && fraction == 0)
        return digits;
    QString fractionDigits;
    // Each doubling moves the next binary digit in front of the point. From .479 the doubles are
    // .958, 1.916, 1.832, 1.664 and 1.328, which give 01111 and bring the count from 7 to 12. A
    // whole part of twelve or more digits enters with the count already used up, so there the loop
    // ends at MostFractionDigits or when the fraction runs out.
    do {
        ++count;
        // Drops the 1 that the previous round has already written as a digit.
        fraction -= std::floor(fraction);
        const double twice = 2 * fraction;
        if (twice == 0)
            break;
        fractionDigits += twice >= 1 ? u'1' : u'0';
        fraction = twice;
    } while (count != DigitsInAll && fractionDigits.size() < MostFractionDigits);
    return digits + QStringLiteral(".") + fractionDigits;
}

std::optional<double> TB_DecimaltoBCD::binaryValue(const QString& digits)
{
    static const QRegularExpression binary(QStringLiteral("^[01]*\\.?[01]*$"));
    // The pattern alone would also accept an empty text or a lone point, so at least one digit is
    // asked for as well; ".1" and "1." both pass.
    if (!binary.match(digits).hasMatch() || !digits.contains(QRegularExpression(QStringLiteral("[01]"))))
        return std::nullopt;
    const qsizetype point = digits.indexOf(u'.');
    const QStringView whole = QStringView(digits).left(point < 0 ? digits.size() : point);
    double value = 0;
    // Each digit doubles what came before it: 1101 builds up as 1, 3, 6, 13.
    for (const QChar digit : whole)
        value = 2 * value + (digit == u'1' ? 1 : 0);
    if (point >= 0) {
        // The first place after the point is worth a half and each later one half as much: .101
        // adds 0.5 and 0.125, so 1101.101 is 13.625.
        double place = 0.5;
        for (const QChar digit : QStringView(digits).mid(point + 1)) {
            if (digit == u'1')
                value += place;
            place /= 2;
        }
    }
    return value;
}

ToolboxResult TB_DecimaltoBCD::computeResult()
{
    switch (SelectedOption) {
    case ToBcd:
        return {QStringLiteral("Binary Coded Decimal No."), DecimalToBcd(numberbase::decimalText(DecimalValue))};
    case ToBinary:
        return {QStringLiteral("Binary equivalent"), binaryText(DecimalValue)};
    default: {
        const QString name = BinaryDigits.contains(u'.') ? QStringLiteral("Decimal Equivalent")
                                                         : QStringLiteral("Decimal equivalent");
        return {name, numberbase::decimalResultText(BinaryValue)};
    }
    }
}
