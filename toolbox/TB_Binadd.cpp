#include "toolbox/TB_Binadd.h"

#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "shell/ValueEntry.h"
#include "toolbox/FigureText.h"

#include <algorithm>
#include <cmath>

namespace {

enum Option { Addition = 0, Subtraction = 1 };

constexpr ValueKind WholeNumber{"Positive Integer No.", valueKinds::FormatDecimalRounded, true};

using Button = ValueButton<TB_Binadd, double>;
const Button NumberButtons[] = {{"Integer No A", &TB_Binadd::NumberA, &WholeNumber},
                                {"Integer No B", &TB_Binadd::NumberB, &WholeNumber}};

// A column that carries or borrows is no equation of two numbers: its rule
// says what is written in the column and what is carried or borrowed.
void drawAdditionRules()
{
    figure::boldLines({{133, 27, "0 + 0 = 0"},
                       {133, 40, "0 + 1 = 1"},
                       {133, 53, "1 + 0 = 1"},
                       {133, 67, "1 + 1: write 0, carry 1"},
                       {133, 80, "1 + 1 + 1: write 1, carry 1"}});
}

void drawSubtractionRules()
{
    figure::boldLines(
        {{133, 27, "0 - 0 = 0"}, {133, 40, "0 - 1: borrow 1, write 1"}, {133, 53, "1 - 0 = 1"}, {133, 67, "1 - 1 = 0"}});
}

const OptionRow<TB_Binadd> Options[] = {
    {"Binary Addition.", "Integer No. A = 251 : B = 37", NumberButtons, drawAdditionRules},
    {"Binary Subtraction.", "Integer No. A = 23 : B = 10", NumberButtons, drawSubtractionRules},
};

// The row of a number: its decimal text in the name, its digits as the value.
ToolboxResult numberRow(double number, int16_t width)
{
    const QString text = numberbase::decimalText(number);
    return {QStringLiteral("Binary (") + text + QStringLiteral(")"), ToBinaryText(text, width)};
}

} // namespace

TB_Binadd::TB_Binadd()
    : NumberBaseForm(QStringLiteral("TB_Binadd"), QStringLiteral("Binary Addition and Subtraction."), 2)
{
    useAcFrame(2);
    formatting->setVisible(false);
    Frame3D2->setCaption(QStringLiteral("Select."));
    SelectOption(Addition)->setCaption(QStringLiteral("Addition"));
    SelectOption(Subtraction)->setCaption(QStringLiteral("Subtraction"));
    calculator::sizeResultArea(*this, 2415);
    for (int row = 1; row <= 2; ++row)
        calculator::addResultRow(*this, row, {120, 120 + 720 * row, 3135, 255}, {120, 360 + 720 * row, 3255, 375});
}

std::span<const OptionRow<TB_Binadd>> TB_Binadd::optionRows() const
{
    return Options;
}

void TB_Binadd::optionChosen(int index)
{
    calculator::clearCaptions(Resultsbox, 0, 2);
    NumberBaseForm::optionChosen(index);
}

QString TB_Binadd::takeValue(int index, double value)
{
    // A number beyond 16 binary digits would lose its leading digits: it is
    // held at the largest number, with the range message.
    CheckInputValue(value, LargestNumber, -1);
    return NumberBaseForm::takeValue(index, value);
}

QList<ToolboxResult> TB_Binadd::computeResultRows()
{
    if (SelectedOption == Subtraction) {
        // The larger number first; the stored numbers stay as entered.
        const double larger = std::max(NumberA, NumberB);
        const double smaller = std::min(NumberA, NumberB);
        const int16_t width = numberbase::binaryWidth({larger, smaller});
        const QString difference = TrimBlanks(FormatNumber(static_cast<double>(larger - smaller), 0));
        return {numberRow(larger, width), numberRow(smaller, width),
                {QStringLiteral("Binary Difference (") + difference + QStringLiteral(")"),
                 ToBinaryText(difference, width)}};
    }
    const int16_t width = numberbase::binaryWidth({NumberA, NumberB, NumberA + NumberB});
    const QString sum = TrimBlanks(FormatNumber(static_cast<double>(NumberA + NumberB), 0));
    return {numberRow(NumberA, width), numberRow(NumberB, width),
            {QStringLiteral("Binary Sum (") + sum + QStringLiteral(")"), ToBinaryText(sum, width)}};
}
