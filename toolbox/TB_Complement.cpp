/*
 * Shows a signed whole number as a sign digit followed by binary digits in ones or twos
 * complement. takeValue limits the magnitude before the number is stored, and computeResult
 * converts it to digits of a chosen width, then inverts them and adds one where the sign and the
 * option call for it. Both options share one entry field and differ only in their texts and in
 * that last addition.
 */
#include "toolbox/TB_Complement.h"

#include "shell/ValueEntry.h"
#include "toolbox/FigureText.h"

#include <cmath>

namespace {

// Used as option button indexes and followed by the order of the Options rows, so the three must
// change together.
enum Option { OnesComplement = 0, TwosComplement = 1 };

using Button = ValueButton<TB_Complement, double>;
// One button serves both options, which therefore read and write the same number.
const Button NumberButton[] = {{"Integer No", &TB_Complement::IntegerNumber, &valueKinds::Integer}};

void drawOnesComplement()
{
    figure::boldLines({{33, 33, "To find 1s Complement of negative No."},
                       {33, 50, "change all 0s to 1s and 1s to 0s."},
                       {33, 67, "Note sign bit. (0) for '+', (1) for '-'."}});
}

void drawTwosComplement()
{
    figure::boldLines({{27, 33, "To find 2s Complement of a negative"},
                       {27, 50, "binary number first invert all the 1s and 0s"},
                       {27, 67, "and add 1 to the least significant bit."}});
}

const OptionRow<TB_Complement> Options[] = {
    {"1s Complement Numbers.", "Integer No. -64321", NumberButton, drawOnesComplement},
    {"2s Complement Numbers.", "Integer No. +87 and -87", NumberButton, drawTwosComplement},
};

// Every digit inverted: "1" becomes "0", any other "1".
QString inverted(const QString& digits)
{
    QString result = digits;
    for (QChar& digit : result)
        digit = digit == u'1' ? u'0' : u'1';
    return result;
}

} // namespace

TB_Complement::TB_Complement()
    : NumberBaseForm(QStringLiteral("TB_Complement"), QStringLiteral("Ones and Twos Complement Numbers."), 2)
{
    useAcFrame(1);
    formatting->setVisible(false);
    Frame3D2->setCaption(QStringLiteral("Conversion."));
    for (int index = OnesComplement; index <= TwosComplement; ++index)
        calculator::place(SelectOption(index), {120, 600 + 480 * index, 2175, 375});
    SelectOption(OnesComplement)->setCaption(QStringLiteral("Ones Complement"));
    SelectOption(TwosComplement)->setCaption(QStringLiteral("Twos Complement"));
}

std::span<const OptionRow<TB_Complement>> TB_Complement::optionRows() const
{
    return Options;
}

// The limit is applied before the base class call, so that the number stored and shown is the one
// already held in range.
QString TB_Complement::takeValue(int index, double value)
{
    // A magnitude beyond 16 binary digits would lose its leading digits: it
    // is held at the largest, with the range message.
    CheckInputValue(value, LargestMagnitude, -1);
    return NumberBaseForm::takeValue(index, value);
}

ToolboxResult TB_Complement::computeResult()
{
    const QString text = numberbase::decimalText(IntegerNumber);
    // The width matters to the result, not just to the look, because leading zeros are inverted
    // along with the other digits. At eight digits, for example, 87 is 01010111 and its inverse is
    // 10101000.
    QString digits = ToBinaryText(text, numberbase::binaryWidth({IntegerNumber}));
    // Only a negative number is complemented: 0 and positive numbers keep
    // the sign digit 0 and their plain digits in both codes.
    QString sign = QStringLiteral("0");
    if (IntegerNumber < 0) {
        sign = QStringLiteral("1");
        digits = inverted(digits);
        // One is added after the inversion, so the eight digits 10101000 for -87 become 10101001.
        // A magnitude of 1 or more holds at least one digit 1, which the inversion turns into a 0,
        // so the carry stops within the digits and the width stays the same.
        if (SelectedOption == TwosComplement)
            BinaryAddOne(digits);
    }
    const QString name = SelectedOption == TwosComplement ? QStringLiteral("Twos Complement No. ")
                                                          : QStringLiteral("Ones Complement No. ");
    // The sign digit is set apart by a blank and is not part of the inverted digits or of the
    // addition.
    return {name + text, sign + QStringLiteral(" ") + digits};
}
