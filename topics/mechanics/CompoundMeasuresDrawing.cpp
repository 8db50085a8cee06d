#include "topics/mechanics/CompoundMeasures.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"

using namespace worked;

namespace {

constexpr int PageHeight = 134;
constexpr double SecondsPerHour = 3600;

const QString Equals = QStringLiteral(" = ");
const QString Times = QStringLiteral(" \u00D7 ");

QString massText(float grams) { return unitText<FormatMass>(grams); }
QString volumeText(float cubicCentimetres) { return unitText<FormatVolume>(cubicCentimetres); }
QString densityText(float gramsPerCubicCentimetre) { return unitText<FormatDensity>(gramsPerCubicCentimetre); }
QString milesText(float miles) { return unitText<FormatMiles>(miles); }
QString mphText(float milesPerHour) { return unitText<FormatSpeedMph>(milesPerHour); }

// The tail of the worked line: "= " the number " = " the formatted result,
// or "= " and the word of a result that cannot be worked out.
template <class Formatter>
QString workedTail(const WorkedResult& result, Formatter format)
{
    return result ? QStringLiteral("= ") + numberText(*result) + Equals + format(*result)
                  : QStringLiteral("= ") + result.failure;
}

// The density sub-topics' triangle: M over D and V.
CompoundMeasures::Sheet massSheet(int16_t covered)
{
    CompoundMeasures::Sheet sheet{};
    sheet.top = QStringLiteral("M");
    sheet.left = QStringLiteral("D");
    sheet.right = QStringLiteral("V");
    sheet.covered = covered;
    return sheet;
}

// The speed sub-topics' triangle: D over S and T, and the average-speed
// relations.
CompoundMeasures::Sheet speedSheet(int16_t covered)
{
    CompoundMeasures::Sheet sheet{};
    sheet.top = QStringLiteral("D");
    sheet.left = QStringLiteral("S");
    sheet.right = QStringLiteral("T");
    sheet.covered = covered;
    sheet.speedRelations = true;
    return sheet;
}

} // namespace

std::optional<CompoundMeasures::Sheet> CompoundMeasures::sheet(int subTopic) const
{
    switch (subTopic) {
    case 0: {
        const WorkedResult density = quotientResult(DensityMass, DensityVolume);
        Sheet s = massSheet(1);
        s.formula = QStringLiteral("Density = Mass \u00F7 Volume");
        s.formulaColour = DarkBlue;
        s.ruleColour = Magenta;
        s.given1 = QStringLiteral("Mass = ") + massText(DensityMass);
        s.given1Colour = DarkRed;
        s.given2 = QStringLiteral("Volume = ") + volumeText(DensityVolume);
        s.given2Colour = DarkGreen;
        s.resultName = QStringLiteral("D");
        s.resultNumerator = QStringLiteral("M");
        s.resultDenominator = QStringLiteral("V");
        s.resultValue = Equals + resultText(density, densityText);
        s.resultColour = DarkBlue;
        s.example = QStringLiteral("Mass a = 22.5 : Volume b = 72.6");
        s.expression = QStringLiteral("a / b");
        s.workedName = QStringLiteral("D");
        s.workedNumerator = numberText(DensityMass);
        s.workedDenominator = numberText(DensityVolume);
        s.workedValue = workedTail(density, densityText);
        return s;
    }
    case 1: {
        const WorkedResult mass = productResult(MassDensity, MassVolume);
        Sheet s = massSheet(0);
        s.formula = QStringLiteral("Mass = Density \u00D7 Volume");
        s.formulaColour = DarkRed;
        s.ruleColour = Cyan;
        s.given1 = QStringLiteral("Density = ") + densityText(MassDensity);
        s.given1Colour = DarkBlue;
        s.given2 = QStringLiteral("Volume = ") + volumeText(MassVolume);
        s.given2Colour = DarkGreen;
        s.resultName = QStringLiteral("M = D \u00D7 V");
        s.resultValue = Equals + resultText(mass, massText);
        s.resultColour = DarkRed;
        s.example = QStringLiteral("Density a = 32.3 : Volume b = 12.6");
        s.expression = QStringLiteral("a \u00D7 b");
        s.workedName = QStringLiteral("M = ") + numberText(MassDensity) + Times + numberText(MassVolume) + QStringLiteral(" ")
                       + workedTail(mass, massText);
        return s;
    }
    case 2: {
        const WorkedResult volume = quotientResult(VolumeMass, VolumeDensity);
        Sheet s = massSheet(2);
        s.formula = QStringLiteral("Volume = Mass \u00F7 Density");
        s.formulaColour = DarkGreen;
        s.ruleColour = Magenta;
        s.given1 = QStringLiteral("Mass = ") + massText(VolumeMass);
        s.given1Colour = DarkRed;
        s.given2 = QStringLiteral("Density = ") + densityText(VolumeDensity);
        s.given2Colour = DarkBlue;
        s.resultName = QStringLiteral("V");
        s.resultNumerator = QStringLiteral("M");
        s.resultDenominator = QStringLiteral("D");
        s.resultValue = Equals + resultText(volume, volumeText);
        s.resultColour = DarkGreen;
        s.example = QStringLiteral("Mass a = 42.5 : Density b = 12.3");
        s.expression = QStringLiteral("a / b");
        s.workedName = QStringLiteral("V");
        s.workedNumerator = numberText(VolumeMass);
        s.workedDenominator = numberText(VolumeDensity);
        s.workedValue = workedTail(volume, volumeText);
        return s;
    }
    case 3: {
        const float hours = ToSingle(SpeedTime / SecondsPerHour);
        const WorkedResult speed = quotientResult(SpeedDistance, hours);
        Sheet s = speedSheet(1);
        s.formula = QStringLiteral("Speed = Distance \u00F7 Time");
        s.formulaColour = DarkBlue;
        s.ruleColour = Yellow;
        s.given1 = QStringLiteral("Distance = ") + milesText(SpeedDistance);
        s.given1Colour = DarkRed;
        s.given2 = QStringLiteral("Time = ") + timeText(SpeedTime);
        s.given2Colour = DarkGreen;
        s.resultName = QStringLiteral("S");
        s.resultNumerator = QStringLiteral("D");
        s.resultDenominator = QStringLiteral("T");
        s.resultValue = Equals + resultText(speed, mphText);
        s.resultColour = DarkBlue;
        s.conversions = true;
        s.example = QStringLiteral("Distance a = 256 : Time b = 12300");
        s.expression = QStringLiteral("a / (b / 3600)");
        s.workedName = QStringLiteral("S");
        s.workedNumerator = numberText(SpeedDistance);
        s.workedDenominator = numberText(hours);
        s.workedValue = workedTail(speed, mphText);
        return s;
    }
    case 4: {
        const float hours = ToSingle(DistanceTime / SecondsPerHour);
        const WorkedResult distance = productResult(hours, DistanceSpeed);
        Sheet s = speedSheet(0);
        s.formula = QStringLiteral("Distance = Speed \u00D7 Time");
        s.formulaColour = DarkRed;
        s.ruleColour = Cyan;
        s.given1 = QStringLiteral("S = ") + mphText(DistanceSpeed);
        s.given1Colour = DarkBlue;
        s.given2 = QStringLiteral("T = ") + timeText(DistanceTime);
        s.given2Colour = DarkGreen;
        s.resultName = QStringLiteral("D = S \u00D7 T");
        s.resultValue = Equals + resultText(distance, milesText);
        s.resultColour = DarkRed;
        s.conversions = true;
        s.example = QStringLiteral("Speed a = 32.3 : Time b = 12.6");
        s.expression = QStringLiteral("a \u00D7 (b / 3600)");
        s.workedName = QStringLiteral("D = ") + numberText(DistanceSpeed) + QStringLiteral(" \u00D7 (")
                       + numberText(DistanceTime) + QStringLiteral(" / 3600) ") + workedTail(distance, milesText);
        return s;
    }
    case 5: {
        // The time in hours, then in seconds for the formatter.
        const WorkedResult inHours = quotientResult(TimeDistance, TimeSpeed);
        const WorkedResult seconds = inHours ? productResult(*inHours, SecondsPerHour) : failedWith(inHours);
        Sheet s = speedSheet(2);
        s.formula = QStringLiteral("Time = Distance \u00F7 Speed");
        s.formulaColour = DarkGreen;
        s.ruleColour = Magenta;
        s.given1 = QStringLiteral("Distance = ") + milesText(TimeDistance);
        s.given1Colour = DarkBlue;
        s.given2 = QStringLiteral("Speed = ") + mphText(TimeSpeed);
        s.given2Colour = DarkRed;
        s.resultName = QStringLiteral("T");
        s.resultNumerator = QStringLiteral("D");
        s.resultDenominator = QStringLiteral("S");
        s.resultValue = Equals + resultText(seconds, timeText);
        s.resultColour = DarkBlue;
        s.example = QStringLiteral("Distance a = 40 : Speed b = 25");
        s.expression = QStringLiteral("a / b");
        s.workedName = QStringLiteral("T");
        s.workedNumerator = numberText(TimeDistance);
        s.workedDenominator = numberText(TimeSpeed);
        s.workedValue = inHours && seconds ? QStringLiteral("= ") + numberText(*inHours) + Equals + timeText(*seconds)
                                           : QStringLiteral("= ") + seconds.failure;
        return s;
    }
    default:
        return std::nullopt;
    }
}

void CompoundMeasures::drawSheet(const Sheet& s)
{
    setCaption(subTopicCaption());
    label(50, 20, s.formula, s.formulaColour, true);
    DrawRule(50, s.ruleColour);
    DrawRule(220, s.ruleColour);
    DrawFormulaTriangle(150, 80, s.top, s.left, s.right, DarkRed, DarkBlue, DarkGreen, s.covered);

    label(360, 80, s.given1, s.given1Colour, true, 10);
    label(360, 105, s.given2, s.given2Colour, true, 10);
    if (s.resultDenominator.isEmpty()) {
        label(360, 160, s.resultName + s.resultValue, s.resultColour, true, 10);
    } else {
        const int16_t end = fraction(360, 160, s.resultName, s.resultColour, true, s.resultNumerator,
                                     s.resultDenominator, true, 10);
        label(end + 10, 160, s.resultValue, s.resultColour, true, 10);
    }
    if (s.conversions) {
        label(380, 10, QStringLiteral("1 minute = 60 seconds"), Black);
        label(380, 25, QStringLiteral("1 hour = 3600 seconds."), Black);
    }

    label(50, 230, QStringLiteral("Examples."), DarkGrey, false, 8, 1);
    label(50, 250, s.example, DarkGrey);
    label(50, 270, QStringLiteral("Equation Editor."), DarkGrey, false, 8, 1);
    label(50, 290, s.expression, DarkGrey);

    if (s.speedRelations) {
        fraction(350, 240, QStringLiteral("Average speed"), DarkBlue, true, QStringLiteral("Total distance travelled"),
                 QStringLiteral("Time taken"));
        fraction(350, 270, QStringLiteral("Time taken"), DarkGreen, true, QStringLiteral("Total distance travelled"),
                 QStringLiteral("Average speed"));
        label(350, 300, QStringLiteral("Total distance travelled = average speed \u00D7 time taken"), DarkRed);
    }

    CalculationsPage page(*this, PageHeight);
    if (s.workedDenominator.isEmpty())
        calcText(10, 30, s.workedName);
    else
        calcFraction(10, 30, s.workedName, true, s.workedNumerator, s.workedDenominator, s.workedValue);
}
