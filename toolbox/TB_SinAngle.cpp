/*
 * Turns two side lengths into an angle in degrees, under one of three options. The option table
 * ties each option's heading and example to its value buttons and its figure. The buttons are
 * bound to the window's public side lengths, and a value button leads on to Proc_1. computeResult
 * then picks the two sides that belong to the selected option. Sine and cosine first work out the
 * missing third side, so that all three options end in atan2Degrees.
 */
#include "toolbox/TB_SinAngle.h"

#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/QuarterTurns.h"
#include "toolbox/FigureText.h"

#include <cmath>

namespace {

// These values are both the option button indices and the row numbers of Options, so the two
// orders must stay the same.
enum Option { Sine = 0, Cosine = 1, Tangent = 2 };

using Button = ValueButton<TB_SinAngle, double>;
const Button SineButtons[] = {{"Height", &TB_SinAngle::HeightValue, &valueKinds::Length},
                              {"Hypotenuse", &TB_SinAngle::HypotenuseValue, &valueKinds::Length}};
const Button CosineButtons[] = {{"Base", &TB_SinAngle::BaseValue, &valueKinds::Length},
                                {"Hypotenuse", &TB_SinAngle::HypotenuseValue, &valueKinds::Length}};
const Button TangentButtons[] = {{"Height", &TB_SinAngle::HeightValue, &valueKinds::Length},
                                 {"Base", &TB_SinAngle::BaseValue, &valueKinds::Length}};

// "Ø = Sin" with a raised "-1", then the ratio of two sides in brackets.
void drawInverse(const char* name, const char* numerator, const char* denominator)
{
    const figure::TallScope tall;
    int16_t end = -1;
    PrintFraction(87, 40, 8, QString::fromUtf8(name), 0, 0, QString::fromUtf8(numerator),
                  QString::fromUtf8(denominator), end);
    // PrintFraction has to run first, because the closing bracket's position is taken from end
    // after that call.
    figure::bold(static_cast<int16_t>(end + 9), 40, QStringLiteral(")"));
}

void drawSine()
{
    drawInverse("\u00D8 = Sinsup(-1) (", "Height", "Hypotenuse");
}

void drawCosine()
{
    drawInverse("\u00D8 = Cossup(-1) (", "Base", "Hypotenuse");
}

void drawTangent()
{
    drawInverse("\u00D8 = tansup(-1) (", "Height", "Base");
}

const OptionRow<TB_SinAngle> Options[] = {
    {"Determine Sin \u00D8.", "Height = 45cm : Hypotenuse = 60cm", SineButtons, drawSine},
    {"Determine Cos \u00D8.", "Base = 320cm : Hypotenuse = 500cm", CosineButtons, drawCosine},
    {"Determine Tan \u00D8 .", "Height = 73.56cm : Base = 25.2cm", TangentButtons, drawTangent},
};

// The third side of a right-angled triangle from the hypotenuse and one side.
double thirdSide(double hypotenuse, double side)
{
    // The factored form of h² - s² loses less precision when the two lengths are nearly equal. For
    // 60 and 45 it gives sqrt(15 * 105) = 39.69. The caller must rule out a side longer than the
    // hypotenuse, which would make the root's argument negative.
    return std::sqrt((hypotenuse - side) * (hypotenuse + side));
}

} // namespace

TB_SinAngle::TB_SinAngle()
    : OptionTableForm(QStringLiteral("TB_SinAngle"), QStringLiteral("Sine, Cosine and Tangent Angles."), 3)
{
    useAcFrame(2);
    formatting->setVisible(false);
    Frame3D2->setCaption(QStringLiteral("Angle."));
    SelectOption(Sine)->setCaption(QStringLiteral("Sine"));
    SelectOption(Cosine)->setCaption(QStringLiteral("Cosine"));
    SelectOption(Tangent)->setCaption(QStringLiteral("Tangent"));
    calculator::useComicExample(TestInputBox);
}

std::span<const OptionRow<TB_SinAngle>> TB_SinAngle::optionRows() const
{
    return Options;
}

ToolboxResult TB_SinAngle::computeResult()
{
    double angle = 0;
    double first = 0;
    double second = 0;
    switch (SelectedOption) {
    case Sine:
    case Cosine: {
        const double side = SelectedOption == Sine ? HeightValue : BaseValue;
        // A side longer than the hypotenuse has no angle; the heading stays.
        if (HypotenuseValue < side)
            return {Resultsbox(0)->caption(), QStringLiteral("error.")};
        const double third = thirdSide(HypotenuseValue, side);
        // The angle lies opposite the height and next to the base, so the third side changes
        // places between the options. Height 45 with hypotenuse 60 gives atan2(45, 39.69), about
        // 48.59 degrees.
        angle = SelectedOption == Sine ? atan2Degrees(side, third) : atan2Degrees(third, side);
        first = side;
        second = HypotenuseValue;
        break;
    }
    default:
        angle = atan2Degrees(HeightValue, BaseValue);
        first = HeightValue;
        second = BaseValue;
        break;
    }
    // A side that is still 0 leaves the result empty under its heading.
    const QString text = calculator::anyZero({first, second}) ? QString() : calculator::resultText(angle, FormatAngle);
    return {QStringLiteral("Angle "), text};
}
