/*
 * Converts an angle between degrees and radians by multiplying it with a constant factor. Each
 * direction has its own field, button table and drawing, and the option table ties these together
 * for the base form. The computation reads only the field of the selected direction and returns a
 * heading with a text, which is empty for an angle of 0 and "error" for one beyond the limit.
 */
#include "toolbox/TB_DegtoRad.h"

#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "toolbox/FigureText.h"

#include <cmath>
#include <numbers>

namespace {

enum Option { DegreesToRadians = 0, RadiansToDegrees = 1 };

// The factors of the conversion, formed in single precision.
const double DegreesPerRadian = static_cast<double>(180.0 / std::numbers::pi);
const double RadiansPerDegree = static_cast<double>(std::numbers::pi / 180.0);

// Beyond one full turn a conversion shows "error".
constexpr double FullTurnRadians = 6.29;
constexpr double FullTurnDegrees = 360;

// The angle keeps its sign: -90 degrees is -1.57 radians.
constexpr ValueKind RadianKind{"Positive Decimal No.", valueKinds::FormatDecimalRounded};

using Button = ValueButton<TB_DegtoRad, double>;
const Button DegreeButtons[] = {{"Degrees", &TB_DegtoRad::AngleDegrees, &valueKinds::Angle}};
const Button RadianButtons[] = {{"Radians", &TB_DegtoRad::AngleRadians, &RadianKind}};

// "Name = numerator / denominator x quantity" above a line of reference.
void drawConversion(const QString& name, const QString& numerator, const QString& denominator,
                    const QString& quantity, const QString& reference)
{
    // Held by name to the end of the function, so that it spans all three prints.
    const figure::TallScope tall;
    int16_t end = -1;
    // The last argument goes in as -1 and is read after the call as the x from which the quantity
    // is placed, so this print must come before the next one.
    PrintFraction(87, 27, 8, name, 0, -1, numerator, denominator, end);
    figure::bold(static_cast<int16_t>(end + 10), 27, QStringLiteral("\u00D7 ") + quantity);
    figure::bold(87, 60, reference);
}

void drawDegreesToRadians()
{
    drawConversion(QStringLiteral("Radians"), QStringLiteral("pi"), QStringLiteral("180"), QStringLiteral("degrees"),
                   QStringLiteral("1 radian = 57.3\u00B0"));
}

void drawRadiansToDegrees()
{
    drawConversion(QStringLiteral("Degrees"), QStringLiteral("180"), QStringLiteral("pi"), QStringLiteral("radians"),
                   QStringLiteral("1 degree = 0.0175 radians"));
}

const OptionRow<TB_DegtoRad> Options[] = {
    {"Degrees to Radians.", "45\u00B0 = 0.8 radians.", DegreeButtons, drawDegreesToRadians},
    {"Radians to Degrees.", "1.5 radians = 85.9\u00B0", RadianButtons, drawRadiansToDegrees},
};

} // namespace

TB_DegtoRad::TB_DegtoRad()
    : OptionTableForm(QStringLiteral("TB_DegtoRad"), QStringLiteral("Degree and Radian Angular Rotation."), 2)
{
    useAcFrame(1);
    Frame3D2->setCaption(QStringLiteral("Convert"));
    SelectOption(DegreesToRadians)->setCaption(QStringLiteral("Deg to Rad"));
    SelectOption(RadiansToDegrees)->setCaption(QStringLiteral("Rad to Deg"));
}

std::span<const OptionRow<TB_DegtoRad>> TB_DegtoRad::optionRows() const
{
    return Options;
}

ToolboxResult TB_DegtoRad::computeResult()
{
    // Nothing shows for an angle of 0 (not yet entered).
    if (SelectedOption == RadiansToDegrees) {
        // 1.5 radians give 85.9 degrees. The limit is tested on the converted angle without its
        // sign, so 6.283 radians (359.99 degrees) still shows, while 6.29 and -6.29 do not.
        const double degrees = AngleRadians * DegreesPerRadian;
        QString text;
        if (AngleRadians != 0)
            text = std::fabs(degrees) > FullTurnDegrees ? QStringLiteral("error")
                                                        : calculator::resultText(degrees, FormatAngle);
        return {QStringLiteral("Degrees "), text};
    }
    const double radians = AngleDegrees * RadiansPerDegree;
    QString text;
    // The limit of 6.29 lies just above two pi (6.2832), so a full turn of 360 degrees is still
    // converted; 361 degrees come to 6.3007 and show the error.
    if (AngleDegrees != 0)
        text = std::fabs(radians) > FullTurnRadians ? QStringLiteral("error")
                                                    : calculator::resultText(radians, valueKinds::FormatDecimalRounded);
    return {QStringLiteral("Radians "), text};
}
