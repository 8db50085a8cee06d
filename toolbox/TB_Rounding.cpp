/*
 * Takes one decimal number and gives either its square root or the number rounded to 1 to 6
 * places. The Options table holds each option's texts, value button and drawing routine, and is
 * handed to the base class through optionRows. An entered number arrives in takeValue, and
 * computeResult works out the result for the selected option from EnteredNumber. Picking a number
 * of places stores DecimalPlaces and calls Proc_1 to refresh the result. Rounding is done on
 * decimal digits held as text, not by binary arithmetic.
 */
#include "toolbox/TB_Rounding.h"

#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "toolbox/FigureText.h"

#include <algorithm>
#include <cmath>

namespace {

// These values are the positions in Options and the indexes of the SelectOption buttons, so all
// three must stay in the same order.
enum Option { SquareRoot = 0, Rounding = 1 };

constexpr ValueKind RootNumber{"Positive Decimal No.", valueKinds::FormatDecimalRounded, true};
// The number to round is shown with all its digits (takeValue).
constexpr ValueKind RoundedNumber{"Positive Decimal No.", valueKinds::FormatDecimalRounded};

using Button = ValueButton<TB_Rounding, double>;
const Button RootButton[] = {{"Decimal No.", &TB_Rounding::EnteredNumber, &RootNumber}};
const Button RoundButton[] = {{"Decimal No.", &TB_Rounding::EnteredNumber, &RoundedNumber}};

void drawSquareRoot()
{
    PrintSquareRoot(100, 47, 8, QString(), 0, 0, QStringLiteral("N"), -1);
    figure::bold(133, 47, QStringLiteral("= n when N = n\u00B2"));
}

void drawRounding()
{
    // Named so that it lives until the function returns; an unnamed temporary would be destroyed
    // before the lines are drawn.
    const figure::TallScope tall;
    figure::boldLines({{33, 27, "Fractional part of decimal number rounded"},
                       {33, 40, "to n decimal places."},
                       {33, 53, "If discarded figure > 5 previous figure"},
                       {33, 67, "increased by one."}});
}

const OptionRow<TB_Rounding> Options[] = {
    {"Determine the Square Root of a Number.", "Square root 2.54", RootButton, drawSquareRoot},
    {"Round a Number to n Decimal Places.", "Number to be rounded 123.123456789", RoundButton, drawRounding},
};

constexpr int MostPlaces = 6;

QString placesHeading(int places)
{
    return QStringLiteral("To %1 decimal places").arg(places);
}

} // namespace

TB_Rounding::TB_Rounding()
    : OptionTableForm(QStringLiteral("TB_Rounding"), QStringLiteral("Square Roots and Number Rounding."), 2)
{
    useAcFrame(2);
    Frame3D2->setCaption(QStringLiteral("Calculate."));
    SelectOption(SquareRoot)->setCaption(QStringLiteral("Square Root"));
    SelectOption(Rounding)->setCaption(QStringLiteral("Rounding"));
    calculator::place(TestInputBox, {120, 120, 5055, 375});
    // The second value row gives its place to the list of decimal places.
    SelectButton(1)->hide();
    InputLabel(1)->hide();
    Label1 = new Label(QStringLiteral("Decimal Places"), Frame3D3);
    Label1->setObjectName(QStringLiteral("Label1"));
    calculator::place(Label1, {600, 870, 1500, 255});
    Combo1 = new ComboBox(Frame3D3);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    calculator::place(Combo1, {2160, 840, 855, 300});
    // Filled before the signal is connected, so adding entries cannot reach Combo1_Click. The
    // entry's text, not its position, is what the handler reads back.
    for (int places = 1; places <= MostPlaces; ++places)
        Combo1->addItem(FormatNumber(static_cast<double>(places), 0));
    connect(Combo1, &ComboBox::clicked, this, &TB_Rounding::Combo1_Click);
    Label1->hide();
    Combo1->hide();
}

std::span<const OptionRow<TB_Rounding>> TB_Rounding::optionRows() const
{
    return Options;
}

void TB_Rounding::optionChosen(int index)
{
    Resultsbox(0)->setCaption(index == Rounding ? placesHeading(DecimalPlaces) : QStringLiteral("Square root of N "));
    OptionTableForm::optionChosen(index);
    const bool rounding = index == Rounding;
    Label1->setVisible(rounding);
    Combo1->setVisible(rounding);
    // Choosing rounding selects one decimal place, as the list shows.
    if (rounding)
        Combo1->setListIndex(0);
}

void TB_Rounding::Combo1_Click()
{
    // The clamp keeps the places within the list's range, whatever number the text yields, since
    // roundedText uses them as a digit count.
    DecimalPlaces = static_cast<int16_t>(std::clamp<double>(std::floor(LeadingNumber(Combo1->text())), 1, MostPlaces));
    Proc_1();
}

QString TB_Rounding::takeValue(int index, double value)
{
    // Rounding stores the number itself, because the base class's formatting would hide the digits
    // that are about to be rounded.
    if (SelectedOption == Rounding) {
        EnteredNumber = value;
        return ShortText(value);
    }
    return OptionTableForm::takeValue(index, value);
}

QString TB_Rounding::roundedText(double value, int places)
{
    if (!std::isfinite(value))
        return outOfRangeText();
    // The decimal digits of the number to fifteen significant digits, then
    // rounded on those digits, so that 2.675 rounds to 2.68.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(e).remove(u'.');
    const int exponent = scientific.mid(e + 1).toInt();
    // digits[k] stands for 10^(exponent - k); keep those down to 10^-places.
    const int kept = exponent + 1 + places;
    QString whole;
    QString fraction;
    // Here the value is below a tenth of the last decimal place, so it rounds to nothing: 0.001 to
    // one place has exponent -3 and kept -1.
    if (kept < 0) {
        digits.clear();
    } else {
        // At kept 0 no digit stays, yet the first still decides: 0.05 to one place turns an empty
        // string into "1" and gives ".1". The size test keeps the index in range for large
        // numbers, whose absent digits are filled with zeros.
        const bool roundUp = kept < digits.size() && digits[kept] >= u'5';
        digits = digits.left(kept);
        if (digits.size() < kept)
            digits += QString(kept - digits.size(), u'0');
        if (roundUp) {
            // The carry runs left through the nines: 9.96 to one place keeps "99", which becomes
            // "00" and then "100", shown as "10.".
            qsizetype i = digits.size() - 1;
            while (i >= 0 && digits[i] == u'9')
                digits[i--] = u'0';
            if (i >= 0)
                digits[i] = QChar(digits[i].unicode() + 1);
            else
                digits.prepend(u'1');
        }
    }
    // The last `places` digits are the decimals.
    if (digits.size() < places)
        digits.prepend(QString(places - digits.size(), u'0'));
    whole = digits.left(digits.size() - places);
    fraction = digits.right(places);
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    // A value rounded away to nothing shows "." without a sign, as -0.04 does to one place.
    const bool zero = whole.isEmpty() && fraction.isEmpty();
    return (value < 0 && !zero ? QStringLiteral("-") : QString()) + whole + QStringLiteral(".") + fraction;
}

ToolboxResult TB_Rounding::computeResult()
{
    if (SelectedOption == Rounding)
        return {placesHeading(DecimalPlaces), roundedText(EnteredNumber, DecimalPlaces)};
    // The root is taken of the magnitude, so -9 would give 3 and not a NaN.
    return {QStringLiteral("Square root of N "),
            calculator::resultText(std::sqrt(std::fabs(EnteredNumber)), valueKinds::FormatDecimalRounded)};
}
