/*
 * Works out one side of a right-angled triangle from the other two by the theorem of Pythagoras. A
 * table ties each option to its title, example, pair of value buttons and formula drawing, while
 * three length fields are shared by all the options. computeResult branches on the selected option
 * and reads just the two fields which that option's buttons fill.
 */
#include "toolbox/TB_Baselen.h"

#include "library/Formulas.h"
#include "library/UnitFormat.h"

#include <cmath>

namespace {

// The rows of the Options table stand in this same order, so a new option has to be added at the
// same position in both.
enum Option { Base = 0, Hypotenuse = 1, Height = 2 };

using Button = ValueButton<TB_Baselen, double>;
const Button BaseButtons[] = {{"Hypotenuse", &TB_Baselen::HypotenuseValue, &valueKinds::Length},
                              {"Height", &TB_Baselen::HeightValue, &valueKinds::Length}};
const Button HypotenuseButtons[] = {{"Height", &TB_Baselen::HeightValue, &valueKinds::Length},
                                    {"Base", &TB_Baselen::BaseValue, &valueKinds::Length}};
const Button HeightButtons[] = {{"Hypotenuse", &TB_Baselen::HypotenuseValue, &valueKinds::Length},
                                {"Base", &TB_Baselen::BaseValue, &valueKinds::Length}};

// "Side = " and the square root of the other two sides' squares.
void drawRoot(const char* side, const char* underRoot)
{
    PrintSquareRoot(47, 47, 8, QString::fromUtf8(side), 0, -1, QString::fromUtf8(underRoot), -1);
}

void drawBase()
{
    drawRoot("Base", "Hypotenuse\u00B2 - Height\u00B2");
}

void drawHypotenuse()
{
    drawRoot("Hypotenuse", "Height\u00B2 + Base\u00B2");
}

void drawHeight()
{
    drawRoot("Height", "Hypotenuse\u00B2 - Base\u00B2");
}

const OptionRow<TB_Baselen> Options[] = {
    {"Length of Triangle Base or Adjacent Side.", "Hypotenuse = 50cm : Height = 30cm", BaseButtons, drawBase},
    {"Length of Triangle Hypotenuse.", "Height = 30cm : Base = 40cm", HypotenuseButtons, drawHypotenuse},
    {"Triangle Height or Opposite Side.", "Hypotenuse = 50cm : Base = 30cm", HeightButtons, drawHeight},
};

} // namespace

TB_Baselen::TB_Baselen()
    : OptionTableForm(QStringLiteral("TB_Baselen"), QStringLiteral("To Determine the Sides of a Right Angle Triangle?"), 3)
{
    useAcFrame(2);
    formatting->setVisible(false);
    Frame3D2->setCaption(QStringLiteral("Length."));
    SelectOption(Base)->setCaption(QStringLiteral("Base"));
    SelectOption(Hypotenuse)->setCaption(QStringLiteral("Hypotenuse"));
    SelectOption(Height)->setCaption(QStringLiteral("Height"));
}

std::span<const OptionRow<TB_Baselen>> TB_Baselen::optionRows() const
{
    return Options;
}

ToolboxResult TB_Baselen::computeResult()
{
    if (SelectedOption == Hypotenuse) {
        // Both sides must be entered before anything shows. std::hypot takes the root without
        // overflowing on the squares of very long sides: 30 and 40 give 50.
        const QString text = calculator::anyZero({HeightValue, BaseValue})
                                 ? QString()
                                 : calculator::resultText(std::hypot(HeightValue, BaseValue), FormatLength);
        return {QStringLiteral("Hypotenuse "), text};
    }
    // Base and height: the hypotenuse less the other side.
    const double other = SelectedOption == Height ? BaseValue : HeightValue;
    QString text;
    // This test comes before the root so that its argument cannot be negative. A hypotenuse still
    // at 0 while the other side is entered also gives the error text. The root uses the factored
    // difference of squares, which loses fewer digits than subtracting two nearly equal squares:
    // for 50 and 30 it is the root of 20 × 80 = 1600, which is 40. Equal sides pass the test and
    // give 0.
    if (HypotenuseValue < other)
        text = QStringLiteral("error.");
    else if (!calculator::anyZero({HypotenuseValue, other}))
        text = calculator::resultText(std::sqrt((HypotenuseValue - other) * (HypotenuseValue + other)), FormatLength);
    return {SelectedOption == Height ? QStringLiteral("Height ") : QStringLiteral("Base "), text};
}
