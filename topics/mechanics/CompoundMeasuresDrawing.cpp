/*
 * Turns the two typed values of a sub-topic into a sheet of finished texts and lays that sheet out
 * on the window. sheet() starts from styledSheet(), which fills in what does not depend on the
 * values, then works the result and adds the result line and the worked line. The helpers between
 * them keep one pattern: a WorkedResult says whether there is a result, and a StepTexts carries
 * the operands and the result as printed. drawSheet() does no arithmetic; it chooses between a
 * fraction and a plain text line by whether the denominator is empty.
 */
#include "topics/mechanics/CompoundMeasures.h"

#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "library/WorkedStep.h"

#include <array>
#include <optional>

using namespace worked;

namespace {

// The height handed to the calculations page that holds the worked line.
constexpr int PageHeight = 134;
constexpr double SecondsPerHour = 3600;

const QString Equals = QStringLiteral(" = ");
const QString Times = QStringLiteral(" \u00D7 ");

// These wrappers give the unit formatters one plain shape, a double in and a text out, so that
// they can be passed by name as the format of a step or of a typed value.
QString volumeText(double cubicCentimetres) { return unitText<FormatVolume>(cubicCentimetres); }
QString milesText(double miles) { return unitText<FormatMiles>(miles); }
QString mphText(double milesPerHour) { return unitText<FormatSpeedMph>(milesPerHour); }
// For a step worked in hours: timeText() takes seconds, so 2 hours are passed on as 7200.
QString timeInHoursText(double hours) { return timeText(hours * 3600); }

// What each sub-topic shows whatever its values: the formula line, the
// rules, the covered letter, the colours of the given values and the
// result, and the example for the equation editor.
struct SheetStyle {
    // Held as UTF-8 bytes because of the × and ÷ signs, and turned into a QString with fromUtf8()
    // in styledSheet().
    const char* formula;
    int32_t formulaColour;
    int32_t ruleColour;
    // Counts the triangle's places as 0 for the top, 1 for the left and 2 for the right. Density
    // has 1, because its D stands at the left, and Mass has 0, because its M stands at the top.
    int16_t covered;
    int32_t given1Colour, given2Colour, resultColour;
    const char* example;
    const char* expression;
};

// Indexed by sub-topic number, so the order must match the cases of sheet(). The expressions take
// the units of the example above them: for speed, 256 / (12300 / 3600) gives about 74.93 miles per
// hour.
const SheetStyle Styles[] = {
    {"Density = Mass \u00F7 Volume", DarkBlue, Magenta, 1, DarkRed, DarkGreen, DarkBlue,
     "Mass a = 22.5 : Volume b = 72.6", "a / b"},
    {"Mass = Density \u00D7 Volume", DarkRed, Cyan, 0, DarkBlue, DarkGreen, DarkRed,
     "Density a = 32.3 : Volume b = 12.6", "a \u00D7 b"},
    {"Volume = Mass \u00F7 Density", DarkGreen, Magenta, 2, DarkRed, DarkBlue, DarkGreen,
     "Mass a = 42.5 : Density b = 12.3", "a / b"},
    {"Speed = Distance \u00F7 Time", DarkBlue, Yellow, 1, DarkRed, DarkGreen, DarkBlue,
     "Distance a = 256 : Time b = 12300", "a / (b / 3600)"},
    {"Distance = Speed \u00D7 Time", DarkRed, Cyan, 0, DarkBlue, DarkGreen, DarkRed,
     "Speed a = 32.3 : Time b = 12.6", "a \u00D7 (b / 3600)"},
    {"Time = Distance \u00F7 Speed", DarkGreen, Magenta, 2, DarkBlue, DarkRed, DarkBlue,
     "Distance a = 40 : Speed b = 25", "a / b"},
};

// The sheet of a sub-topic with its style and its two given values: the
// density sub-topics' triangle is M over D and V, the speed sub-topics' D
// over S and T with the average-speed relations.
CompoundMeasures::Sheet styledSheet(int subTopic, const QString& given1, const QString& given2)
{
    // The index is not checked here: the caller must pass 0 to 5, and sheet() passes the number of
    // the case it is in.
    const SheetStyle& style = Styles[subTopic];
    const bool speed = subTopic >= 3;
    // The braces leave the texts empty and the flags false. That matters for the two denominators:
    // one that is left empty makes drawSheet() print a text line in place of a fraction.
    CompoundMeasures::Sheet sheet{};
    sheet.formula = QString::fromUtf8(style.formula);
    sheet.formulaColour = style.formulaColour;
    sheet.ruleColour = style.ruleColour;
    sheet.top = speed ? QStringLiteral("D") : QStringLiteral("M");
    sheet.left = speed ? QStringLiteral("S") : QStringLiteral("D");
    sheet.right = speed ? QStringLiteral("T") : QStringLiteral("V");
    sheet.covered = style.covered;
    sheet.given1 = given1;
    sheet.given2 = given2;
    sheet.given1Colour = style.given1Colour;
    sheet.given2Colour = style.given2Colour;
    sheet.resultColour = style.resultColour;
    // The minute and hour lines go with Speed and Distance, where a time given in seconds has to
    // be turned into hours.
    sheet.conversions = subTopic == 3 || subTopic == 4;
    sheet.speedRelations = speed;
    sheet.example = QString::fromUtf8(style.example);
    sheet.expression = QString::fromUtf8(style.expression);
    return sheet;
}

// The result as a fraction of two letters, and the worked line as the
// fraction of the step's two operands with its tail.
void fractionResult(CompoundMeasures::Sheet& sheet, const QString& name, const QString& numerator,
                    const QString& denominator, const QString& resultValue, const StepTexts& worked,
                    const QString& workedValue)
{
    sheet.resultName = name;
    sheet.resultNumerator = numerator;
    sheet.resultDenominator = denominator;
    sheet.resultValue = Equals + resultValue;
    sheet.workedName = name;
    // value() gives an empty text for an operand that is not there, where an index past the end
    // would not be allowed. The first operand goes over the second, so the step must list them in
    // that order.
    sheet.workedNumerator = worked.operands.value(0);
    sheet.workedDenominator = worked.operands.value(1);
    sheet.workedValue = workedValue;
}

// The step of two typed values worked in full: the result restated from
// its true value as a plain number and through `format`, or the rule's word.
StepTexts typedStep(double a, double b, const WorkedResult& result, const Work& work, double trueResult,
                    const Format& format)
{
    // The result passed in decides between success and failure and supplies the failure's word;
    // its number is not used. The printed figure comes from trueResult, so work and trueResult
    // must be the same formula in the same unit.
    return result ? worked::step({worked::typed(a), worked::typed(b)}, work, trueResult,
                                 {format, worked::ResultForm::Restated})
                  : StepTexts::failed({numberText(a), numberText(b)}, result.failure);
}

// The tail of such a step: "= number = shown", or "= " and the word.
QString typedTail(const StepTexts& step, const WorkedResult& result)
{
    // For 70 over 35 the tail reads "= 2 = " and then the density with its unit: the plain number
    // a calculator gives, followed by the formatted value.
    return result ? QStringLiteral("= ") + step.result + Equals + step.shown : QStringLiteral("= ") + step.result;
}

// A quotient of two typed values as a fraction of two letters, worked in
// full from the values as typed.
void typedQuotient(CompoundMeasures::Sheet& sheet, const QString& name, const QString& numerator,
                   const QString& denominator, double a, double b, const Format& format)
{
    // quotientResult() settles whether the division has a result. The division is then written
    // twice more, once on the operands the step supplies and once on the values in full, and the
    // two must agree.
    const WorkedResult result = quotientResult(a, b);
    const StepTexts step = typedStep(a, b, result, [](const double* v) { return v[0] / v[1]; },
                                     static_cast<double>(a) / b, format);
    sheet.resultName = name;
    sheet.resultNumerator = numerator;
    sheet.resultDenominator = denominator;
    // On failure the word stands in the result line and, through typedTail(), in the worked line
    // too, while the typed operands still show.
    sheet.resultValue = Equals + (result ? step.shown : step.result);
    sheet.workedName = name;
    sheet.workedNumerator = step.operands[0];
    sheet.workedDenominator = step.operands[1];
    sheet.workedValue = typedTail(step, result);
}

} // namespace

std::optional<CompoundMeasures::Sheet> CompoundMeasures::sheet(int subTopic) const
{
    switch (subTopic) {
    case 0: {
        Sheet s = styledSheet(0, QStringLiteral("Mass = ") + worked::typedText(DensityMass, massText),
                              QStringLiteral("Volume = ") + worked::typedText(DensityVolume, volumeText));
        // The mass goes first because it is the numerator; 70 over 35 gives 2 grams per cubic
        // centimetre.
        typedQuotient(s, QStringLiteral("D"), QStringLiteral("M"), QStringLiteral("V"), DensityMass, DensityVolume,
                      densityText);
        return s;
    }
    case 1: {
        // The product tells whether there is a mass to show and, further down, which unit it
        // prints in.
        const WorkedResult mass = productResult(MassDensity, MassVolume);
        Sheet s = styledSheet(1, QStringLiteral("Density = ") + worked::typedText(MassDensity, densityText),
                              QStringLiteral("Volume = ") + worked::typedText(MassVolume, volumeText));
        s.resultName = QStringLiteral("M = D \u00D7 V");
        // The density and volume as typed, the mass from them in full; a
        // mass shown in kilograms is worked into them, so that the number
        // restates the kilograms shown.
        const double grams = static_cast<double>(MassDensity) * MassVolume;
        // The unit is read from the formatted mass, so the size at which grams become kilograms
        // stays in massText() alone. The mass is tested first because a failed result has no value
        // to format.
        const bool inKg = mass && massText(*mass).endsWith(QStringLiteral("kg"));
        const double per = inKg ? 1000 : 1;
        // The step works in the unit shown, and the format multiplies back because massText()
        // expects grams. When 20 × 100 = 2000 grams is shown in kilograms, the step gives 2 and
        // the format passes 2000 to massText(). In grams the factor is 1 and changes nothing.
        const StepTexts step =
            typedStep(MassDensity, MassVolume, mass, [per](const double* v) { return v[0] * v[1] / per; },
                      grams / per, [per](double value) { return massText(static_cast<double>(value * per)); });
        s.resultValue = Equals + (mass ? step.shown : step.result);
        // The line prints the division by 1000 whenever the step made it; without it the printed
        // operands would give grams in front of a number of kilograms.
        s.workedName = QStringLiteral("M = ") + step.operands[0] + Times + step.operands[1]
                       + (inKg ? QStringLiteral(" \u00F7 1000 ") : QStringLiteral(" ")) + typedTail(step, mass);
        return s;
    }
    case 2: {
        Sheet s = styledSheet(2, QStringLiteral("Mass = ") + worked::typedText(VolumeMass, massText),
                              QStringLiteral("Density = ") + worked::typedText(VolumeDensity, densityText));
        // The default values give 19.55 / 23.36, about 0.837 cubic centimetres.
        typedQuotient(s, QStringLiteral("V"), QStringLiteral("M"), QStringLiteral("D"), VolumeMass, VolumeDensity,
                      volumeText);
        return s;
    }
    case 3: {
        // Worked from the time in hours in full: a single's hours would move
        // a large speed's last figures.
        const double hours = SpeedTime / SecondsPerHour;
        // With the default values, 12560 seconds are about 3.489 hours, and 125 miles over them
        // give about 35.83 miles per hour.
        const WorkedResult speed = quotientResult(SpeedDistance, hours);
        Sheet s = styledSheet(3, QStringLiteral("Distance = ") + worked::typedText(SpeedDistance, milesText),
                              QStringLiteral("Time = ") + worked::typedText(SpeedTime, timeText));
        // The distance is marked as typed, while the hours go in as a plain number because they
        // are worked out from the seconds. The failure branch prints hours as well, so the
        // denominator has the same unit either way.
        const StepTexts step =
            speed ? worked::step({worked::typed(SpeedDistance), hours},
                                 [](const double* v) { return v[0] / v[1]; }, SpeedDistance / hours,
                                 {mphText, worked::ResultForm::Restated})
                  : StepTexts::failed({numberText(SpeedDistance), numberText(static_cast<double>(hours))},
                                      speed.failure);
        // The given line above shows the time as timeText() writes it, but the worked fraction has
        // hours below the line, since miles over hours give miles per hour.
        fractionResult(s, QStringLiteral("S"), QStringLiteral("D"), QStringLiteral("T"), speed ? step.shown : step.result,
                       step,
                       speed ? QStringLiteral("= ") + step.result + Equals + step.shown : QStringLiteral("= ") + step.result);
        return s;
    }
    case 4: {
        // These hours serve the product that decides whether there is a distance; the step below
        // divides the typed seconds again, so its figures come from the full value.
        const double hours = InSingleRange(DistanceTime / SecondsPerHour);
        const WorkedResult distance = productResult(hours, DistanceSpeed);
        Sheet s = styledSheet(4, QStringLiteral("S = ") + worked::typedText(DistanceSpeed, mphText),
                              QStringLiteral("T = ") + worked::typedText(DistanceTime, timeText));
        s.resultName = QStringLiteral("D = S \u00D7 T");
        s.resultValue = Equals + resultText(distance, milesText);
        // The speed and time as typed, the distance from them in full.
        const StepTexts step =
            distance ? worked::step({worked::typed(DistanceSpeed), worked::typed(DistanceTime)},
                                    [](const double* v) { return v[0] * (v[1] / SecondsPerHour); },
                                    DistanceSpeed * (DistanceTime / SecondsPerHour),
                                    {milesText, worked::ResultForm::Restated})
                     : StepTexts::failed({numberText(DistanceSpeed), numberText(DistanceTime)}, distance.failure);
        s.resultValue = Equals + (distance ? step.shown : step.result);
        // The seconds stay as typed and the division by 3600 is printed in the line: 65 × (2500 /
        // 3600) gives about 45.14 miles.
        s.workedName = QStringLiteral("D = ") + step.operands[0] + QStringLiteral(" \u00D7 (") + step.operands[1]
                       + QStringLiteral(" / 3600) ")
                       + (distance ? QStringLiteral("= ") + step.result + Equals + step.shown
                                   : QStringLiteral("= ") + step.result);
        return s;
    }
    case 5: {
        // The time worked from the typed values in full, in the unit it
        // prints in: the hours times 60 for minutes, times 3600 for seconds,
        // so that the line gives one value.  A time of many hours has more
        // figures than a single holds.
        const WorkedResult inHours = quotientResult(TimeDistance, TimeSpeed);
        // A failed quotient passes its own failure on. The change to seconds is a second result
        // that can fail by itself, so both are tested before a time is worked.
        const WorkedResult seconds = inHours ? productResult(*inHours, SecondsPerHour) : failedWith(inHours);
        Sheet s = styledSheet(5, QStringLiteral("Distance = ") + worked::typedText(TimeDistance, milesText),
                              QStringLiteral("Speed = ") + worked::typedText(TimeSpeed, mphText));
        const double trueHours = static_cast<double>(TimeDistance) / TimeSpeed;
        // Starts as the failed step, so that the operands, the worked line and the result already
        // hold the word; the block below replaces all three when there is a time.
        StepTexts step = StepTexts::failed({numberText(TimeDistance), numberText(TimeSpeed)}, seconds.failure);
        // This local has the name of the namespace. The calls to worked::step below still reach
        // the namespace, because a name in front of :: is not looked up among variables.
        QString worked = QStringLiteral("= ") + step.result;
        QString shown = step.result;
        if (inHours && seconds) {
            // The time is formatted once from seconds just to learn which unit timeText() chooses;
            // its ending then decides how the step is worked.
            const QString unit = timeText(static_cast<double>(trueHours * SecondsPerHour));
            if (unit.endsWith(QStringLiteral("hours"))) {
                // Hours stand as the plain number too, as the other results do.
                step = worked::step({worked::typed(TimeDistance), worked::typed(TimeSpeed)},
                                    [](const double* v) { return v[0] / v[1]; }, trueHours,
                                    {timeInHoursText, worked::ResultForm::Restated});
                shown = step.shown;
                worked = QStringLiteral("= ") + step.result + Equals + shown;
            } else {
                // Any ending other than "hours" or "mins" is worked in seconds. 20 miles at 60
                // miles per hour are 20 / 60 × 60 = 20 minutes; 1 mile at 120 miles per hour is 1
                // / 120 × 3600 = 30 seconds.
                const bool minutes = unit.endsWith(QStringLiteral("mins"));
                const double factor = minutes ? 60 : SecondsPerHour;
                // The step's value is in minutes or seconds, but timeText() takes seconds, so 20
                // minutes go back in as 1200.
                const Format format = minutes ? Format([](double mins) { return timeText(mins * 60); })
                                              : Format([](double secs) { return timeText(secs); });
                step = worked::step({worked::typed(TimeDistance), worked::typed(TimeSpeed)},
                                    [factor](const double* v) { return v[0] / v[1] * factor; }, trueHours * factor,
                                    format);
                // This format is not marked Restated, so the step's result is already the text
                // with its unit and the plain number is not printed beside it.
                shown = step.result;
                // The factor follows the fraction on the worked line, so distance over speed,
                // which is in hours, reads on to the unit shown.
                worked = (minutes ? QStringLiteral("\u00D7 60") : QStringLiteral("\u00D7 3600")) + Equals + shown;
            }
        }
        s.resultName = QStringLiteral("T");
        s.resultNumerator = QStringLiteral("D");
        s.resultDenominator = QStringLiteral("S");
        s.resultValue = Equals + shown;
        s.workedName = QStringLiteral("T");
        s.workedNumerator = step.operands[0];
        s.workedDenominator = step.operands[1];
        s.workedValue = worked;
        return s;
    }
    // Tells drawSubTopic() to draw nothing.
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
    // Mass and Distance leave the denominator empty and put their whole formula in the name, so
    // they print as one line of text.
    if (s.resultDenominator.isEmpty()) {
        label(360, 160, s.resultName + s.resultValue, s.resultColour, true, 10);
    } else {
        // fraction() returns where it ended, and the result starts 10 further on, so it keeps
        // clear of the fraction whatever its width.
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

    // A named local, so that the page lives until the end of the method; the worked line must be
    // drawn while it exists.
    CalculationsPage page(*this, PageHeight);
    // Tested separately from the result's denominator, as the two lines are filled on their own.
    // In the text case the name already holds the whole worked line and workedValue stays empty.
    if (s.workedDenominator.isEmpty())
        calcTextInside(10, 30, s.workedName);
    else
        calcFraction(10, 30, s.workedName, true, s.workedNumerator, s.workedDenominator, s.workedValue);
}
