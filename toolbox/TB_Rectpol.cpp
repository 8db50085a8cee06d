/*
 * Converts a complex number between rectangular and polar form, in the direction the option sets.
 * Each direction has its own pair of buttons and formula drawing. Rectangular to polar fills two
 * result rows, while polar to rectangular joins both parts in one row, so the second row is shown
 * or hidden with the option.
 */
#include "toolbox/TB_Rectpol.h"

#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/QuarterTurns.h"
#include "library/SingleSteps.h"
#include "toolbox/FigureText.h"

#include <cmath>

namespace {

enum Option { RectToPolar = 0, PolarToRect = 1 };

using Button = ValueButton<TB_Rectpol, double>;
const Button RectangularButtons[] = {{"Real No.", &TB_Rectpol::RealPart, &valueKinds::DecimalRounded},
                                     {"Imaginary No.", &TB_Rectpol::ImaginaryPart, &valueKinds::DecimalRounded}};
const Button PolarButtons[] = {{"Polar Amplitude", &TB_Rectpol::PolarAmplitude, &valueKinds::DecimalRounded},
                               {"Phase Angle \u00D8", &TB_Rectpol::PhaseAngle, &valueKinds::Angle}};

void drawToPolar()
{
    figure::plainLines({{33, 17, "\u00B1 r = Real Number."}, {33, 33, "\u00B1 j = Imaginary Number."}}, 7);
    int16_t bold = -1;
    PrintFraction(100, 60, 8, QStringLiteral("\u00D8 = tan-1 "), 0, 0, QStringLiteral("j"), QStringLiteral("r"), bold);
    PrintSquareRoot(100, 89, 8, QStringLiteral("Amplitude"), 0, -1, QStringLiteral("r\u00B2 + j\u00B2"), -1);
}

void drawToRectangular()
{
    figure::boldLines({{100, 43, "r = Amplitude \u00D7 COS \u00D8"}, {100, 63, "j = Amplitude \u00D7 SIN \u00D8"}});
}

const OptionRow<TB_Rectpol> Options[] = {
    {"Rectangular to Polar Form.", "-25 -j40", RectangularButtons, drawToPolar},
    {"Polar to Rectangular Form.", "Amplitude 55  Phase angle 15\u00B0", PolarButtons, drawToRectangular},
};

} // namespace

TB_Rectpol::TB_Rectpol()
    : OptionTableForm(QStringLiteral("TB_Rectpol"),
                      QStringLiteral("Rectangular to Polar and Polar to Rectangular Numbers."), 2)
{
    useAcFrame(2);
    Frame3D2->setCaption(QStringLiteral("Conversion."));
    SelectOption(RectToPolar)->setCaption(QStringLiteral("Rect to Polar"));
    SelectOption(PolarToRect)->setCaption(QStringLiteral("Polar to Rect"));
    calculator::addSecondResult(*this, 1815);
}

std::span<const OptionRow<TB_Rectpol>> TB_Rectpol::optionRows() const
{
    return Options;
}

void TB_Rectpol::optionChosen(int index)
{
    // The captions are emptied before the base class handles the choice, so a figure from the
    // other direction does not stay on view and nothing the base class writes is wiped afterwards.
    calculator::clearCaptions(Resultsbox, 0, 1);
    calculator::clearCaptions(Resultvalue, 0, 1);
    OptionTableForm::optionChosen(index);
}

void TB_Rectpol::drawFormula(int option)
{
    OptionTableForm::drawFormula(option);
    // Only rectangular to polar has a second figure, the angle, so the visibility of row 1 is set
    // whenever the formula is drawn.
    calculator::showResultRows(*this, 1, 1, option == RectToPolar);
}

QList<ToolboxResult> TB_Rectpol::computeResultRows()
{
    if (SelectedOption == PolarToRect) {
        // The results go into the same fields the rectangular buttons fill, so computing here
        // overwrites whatever they held. The example, 55 at 15 degrees, gives about 53.13 and
        // 14.24.
        RealPart = InSingleRange(cosDegrees(PhaseAngle) * PolarAmplitude);
        ImaginaryPart = InSingleRange(sinDegrees(PhaseAngle) * PolarAmplitude);
        const auto real = calculator::formatted(RealPart, valueKinds::FormatDecimalRounded);
        // The imaginary part is formatted as a magnitude because its sign is placed before the j;
        // the real part keeps its own sign.
        const auto imaginary = calculator::formatted(std::fabs(ImaginaryPart), valueKinds::FormatDecimalRounded);
        if (!real || !imaginary)
            return {{QStringLiteral("Rectangular No. "), outOfRangeText()}};
        const QString sign = ImaginaryPart >= 0 ? QStringLiteral(" +j") : QStringLiteral(" -j");
        return {{QStringLiteral("Rectangular No. "), *real + QStringLiteral(" ") + sign + *imaginary}};
    }
    // The angle lies in the quadrant of the number: -180 to 180 degrees,
    // along an axis a whole number of degrees, 0 for the number 0.
    const double angle = atan2Degrees(ImaginaryPart, RealPart);
    // For -25 -j40 this is the root of 2225, about 47.17.
    const double amplitude = std::hypot(RealPart, ImaginaryPart);
    return {{QStringLiteral("Polar form amplitude"),
             calculator::resultText(amplitude, valueKinds::FormatDecimalRounded)},
            {QStringLiteral("Angle \u00D8"), calculator::resultText(angle, FormatAngle)}};
}
