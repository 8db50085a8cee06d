/*
 * Adds or subtracts two complex numbers part by part and joins the two sums into one text. The
 * option table gives both operations the same four buttons and the same legend, so they fill the
 * same fields and differ only in the sign that computeResult applies. Proc_1 runs after a value
 * button, which keeps the result in step with the entries.
 */
#include "toolbox/TB_Rectadd.h"

#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "toolbox/FigureText.h"

#include <cmath>

namespace {

enum Option { Addition = 0, Subtraction = 1 };

using Button = ValueButton<TB_Rectadd, double>;
const Button NumberButtons[] = {
    {"1st Real No.", &TB_Rectadd::FirstReal, &valueKinds::DecimalRounded},
    {"1st Imaginary No.", &TB_Rectadd::FirstImaginary, &valueKinds::DecimalRounded},
    {"2nd Real No.", &TB_Rectadd::SecondReal, &valueKinds::DecimalRounded},
    {"2nd Imaginary No.", &TB_Rectadd::SecondImaginary, &valueKinds::DecimalRounded},
};

void drawLegend()
{
    figure::boldLines({{100, 43, "\u00B1 r = Real Number."}, {100, 63, "\u00B1 j = Imaginary Number."}});
}

const OptionRow<TB_Rectadd> Options[] = {
    {"Rectangular Addition.", "(2 +j6) + (5 -j9)", NumberButtons, drawLegend},
    {"Rectangular Subtraction.", "(12.5 +j4.3) - (5.1 -j8.7)", NumberButtons, drawLegend},
};

void formatRounded(double value, QString& out)
{
    out = FormatNumber(value, 0);
}

} // namespace

TB_Rectadd::TB_Rectadd()
    : OptionTableForm(QStringLiteral("TB_Rectadd"), QStringLiteral("Rectangular Number Addition and Subtraction."), 2)
{
    useAcFrame(4);
    formatting->setVisible(false);
    Frame3D2->setCaption(QStringLiteral("Calculate."));
    SelectOption(Addition)->setCaption(QStringLiteral("Addition"));
    SelectOption(Subtraction)->setCaption(QStringLiteral("Subtraction"));
}

std::span<const OptionRow<TB_Rectadd>> TB_Rectadd::optionRows() const
{
    return Options;
}

ToolboxResult TB_Rectadd::computeResult()
{
    // Subtraction adds the second number negated, so one pair of sums serves both options: 12.5
    // +j4.3 less 5.1 -j8.7 gives 7.4 and 13. A part of 0 is a valid operand, so no entry is tested
    // for 0.
    const double sign = SelectedOption == Subtraction ? -1 : 1;
    const double real = FirstReal + sign * SecondReal;
    const double imaginary = FirstImaginary + sign * SecondImaginary;
    const auto realText = calculator::formatted(real, formatRounded);
    // Formatted without its sign, which goes in front of the j below: 6 - 9 reads -j3, not +j-3.
    const auto imaginaryText = calculator::formatted(std::fabs(imaginary), formatRounded);
    if (!realText || !imaginaryText)
        return {QStringLiteral("Rectangular No. "), outOfRangeText()};
    return {QStringLiteral("Rectangular No. "),
            *realText + (imaginary < 0 ? QStringLiteral(" -") : QStringLiteral(" +")) + QStringLiteral("j")
                + TrimBlanks(*imaginaryText)};
}
