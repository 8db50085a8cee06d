#include "topics/mechanics/MotionForce.h"

#include "library/ClearPlace.h"
#include "library/DirectedLines.h"
#include "library/DrawingState.h"
#include "library/Mensuration.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/SingleSteps.h"
#include "library/TextFitting.h"
#include "library/TextPrinting.h"
#include "library/UnitText.h"
#include "library/WorkedText.h"
#include "library/WorkedStep.h"
#include "library/WorkedRows.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace worked;

namespace {

const QString Times = QStringLiteral(" \u00D7 ");
const QString Equals = QStringLiteral(" = ");

// A value carried on from an earlier row at its true value, or as its word
// where the window could not work it out.
Operand carried(const WorkedResult& result, double trueValue, Format format = plainNumber)
{
    return result ? Operand(trueValue, std::move(format)) : Operand(result, std::move(format));
}
const QString Squared = QStringLiteral("\u00B2");
// The acceleration of gravity in m/s²; masses are held in grams.
constexpr double Gravity = 9.81;
// A light grey given as a colour value, not a palette code.
constexpr int32_t AluminiumGrey = 200 + 200 * 256 + 200 * 65536;

QString num(double value)
{
    return numberText(value);
}

int16_t whole(double value)
{
    return clampToInt16(roundHalfEven(value));
}

double arc(double degrees)
{
    return mensuration::arcAngle(degrees);
}

QString velocityText(double centimetresPerSecond)
{
    return unitText<FormatVelocity>(centimetresPerSecond);
}

// An acceleration: the speed's text with the square of "per second".
QString accelerationText(double centimetresPerSecondSquared)
{
    return velocityText(centimetresPerSecondSquared) + Squared;
}

// A momentum in g m/s: the mass's text with "m/s" ("10kg m/s").
QString momentumText(const WorkedResult& gramMetresPerSecond)
{
    return gramMetresPerSecond ? massText(*gramMetresPerSecond) + QStringLiteral(" m/s") : gramMetresPerSecond.failure;
}

// The weight in newtons of a mass in grams.
WorkedResult weightOf(double grams)
{
    return singleResult(grams * Gravity / 1000);
}

// The step "mass x 9.81 / 1000 = weight" of a mass in grams, worked from
// the mass as typed.
StepTexts weightStep(double grams, const WorkedResult& weight)
{
    const double mass = typedValue(grams);
    return step({typed(mass), Gravity, 1000.0}, [](const double* v) { return v[0] * v[1] / v[2]; },
                {weight, mass * Gravity / 1000}, forceText);
}

// " = " and a result's text, the tail of a drawn or worked row.
template <class Formatter>
QString equalsResult(const WorkedResult& result, Formatter format)
{
    return Equals + resultText(result, format);
}

// The distances and speeds are held in centimetres and worked in the unit
// their result prints in: centimetres where it prints "cm" or "cm/s",
// kilometres where it prints "km", else metres.  The factor from
// centimetres to that unit.
double workingScale(const QString& shown)
{
    if (shown.contains(QStringLiteral("cm")))
        return 1.0;
    return shown.contains(QStringLiteral("km")) ? 1e-5 : 0.01;
}

const auto quotientOf = [](const double* m) { return m[0] / m[1]; };
const auto productOf = [](const double* m) { return m[0] * m[1]; };

// A value held in centimetres in the unit `scale` takes centimetres to.
double inUnit(double centimetres, double scale)
{
    // Divided, so that a typed 1500 gives 15 exactly, not 15.000000000000002.
    return centimetres / std::round(1 / scale);
}

// The display text of a value worked in that unit, through `format`,
// which takes the value in centimetres.
worked::Format inWorkingUnit(QString (*format)(double), double scale)
{
    return [format, scale](double value) { return format(static_cast<double>(value * std::round(1 / scale))); };
}

// How far the car's rear reaches left of the x it is drawn at.
constexpr int16_t CarRearReach = 16;

} // namespace

// ---- The car ---------------------------------------------------------------------------

void MotionForce::DrawCar(Int16 x, Int16 y, int32_t colour)
{
    const auto pie = [](double cx, double cy, double radius, double from, double to, int32_t c) {
        DrawCircle(-4, cx, cy, radius, c, arc(from), arc(to));
    };
    pie(x + 2, y + 3, 14, 250, 285, LightGrey);
    pie(x + 49, y + 3, 20, 270, 290, LightGrey);
    DrawLine(0, x - 1, y + 1, 0, 50, 33, colour, QStringLiteral("BF"));
    DrawLine(0, x - 10, y + 17, 0, 68, 18, colour, QStringLiteral("BF"));
    DrawLine(0, x + 58, y + 25, 0, 22, 10, colour, QStringLiteral("BF"));
    pie(x - 1, y + 1, 23, 250, 270, colour);
    pie(x - 11, y + 18, 22, 258, 275, colour);
    pie(x + 77, y + 25, 25, 158, 190, colour);
    for (const int wheel : {5, 65})
        DrawCircle(-2, x + wheel, y + 35, 8, Black);
    for (const int wheel : {5, 65})
        DrawCircle(-2, x + wheel, y + 35, 3, Yellow);
    DrawLine(0, x + 2, y + 3, 0, 20, 12, LightGrey, QStringLiteral("BF"));
    DrawLine(0, x + 25, y + 3, 0, 20, 12, LightGrey, QStringLiteral("BF"));
    DrawLineAtAngle(12, x + 49, y + 3, 20, 290, colour, 0);
}

// ---- Sub-topic 0: speed, velocity and acceleration ---------------------------------------

void MotionForce::DrawSpeedVelocityAcceleration()
{
    setCaption(subTopicCaption());
    const double v = FinalSpeed;
    const double u = InitialSpeed;
    const WorkedResult velocity = quotientResult(TravelDistance, TravelTime);
    const bool decelerating = v < u;
    const WorkedResult acceleration = quotientResult(std::fabs(static_cast<double>(v) - u), TravelTime);

    // Both steps worked from the values as typed, in seconds and the length
    // unit their results print in; the change of speed keeps its sign, and
    // a deceleration prints its size.
    const double time = typedValue(TravelTime);
    const double trueVelocity = typedValue(TravelDistance) / time;
    const double speedScale = workingScale(velocityText(static_cast<double>(trueVelocity)));
    const StepTexts speedStep =
        step({typed(inUnit(typedValue(TravelDistance), speedScale)), typed(time)}, quotientOf,
             {velocity, inUnit(trueVelocity, speedScale)},
             {inWorkingUnit(velocityText, speedScale), worked::ResultForm::Restated});
    const bool speedWorked = velocity && !speedStep.shown.isEmpty();
    const QString velocityShown = speedWorked ? speedStep.shown : resultText(velocity, velocityText);

    const double trueChange = (typedValue(v) - typedValue(u)) / time;
    const double changeScale = workingScale(accelerationText(static_cast<double>(std::fabs(trueChange))));
    const worked::Format changeSize = [changeScale](double value) {
        return accelerationText(static_cast<double>(std::fabs(value) * std::round(1 / changeScale)));
    };
    const StepTexts changeStep = step(
        {typed(inUnit(typedValue(v), changeScale)), typed(inUnit(typedValue(u), changeScale)), typed(time)},
        [](const double* m) { return (m[0] - m[1]) / m[2]; }, {acceleration, inUnit(trueChange, changeScale)},
        {changeSize, worked::ResultForm::Restated});
    const bool changeWorked = acceleration && !changeStep.shown.isEmpty();
    // The size of the change as its restated number prints it ("(-2)" is
    // 2m/s²; an exponent keeps its sign).
    QString changeNumberSize = changeStep.result;
    if (changeNumberSize.startsWith(QStringLiteral("(-")) && changeNumberSize.endsWith(u')'))
        changeNumberSize = changeNumberSize.mid(2, changeNumberSize.size() - 3);
    else if (changeNumberSize.startsWith(u'-'))
        changeNumberSize.remove(0, 1);
    const QString accelerationShown =
        changeWorked ? exactText(changeNumberSize.toDouble(), changeSize) : resultText(acceleration, accelerationText);

    label(250, 10, QStringLiteral("Distance = ") + typedText(TravelDistance, lengthText), DarkYellow);
    label(250, 30, QStringLiteral("Time taken = ") + typedText(TravelTime, timeText), Blue);
    // The speeds beside the second car end clear of its rear: a long one
    // prints a size or two smaller.
    constexpr int16_t SecondCarX = 450;
    const int16_t speedsEnd = SecondCarX - CarRearReach - 3;
    const QString initialText = QStringLiteral("Initial speed = ") + typedText(u, velocityText);
    const QString finalText = QStringLiteral("Final speed = ") + typedText(v, velocityText);
    label(250, 50, initialText, DarkGreen, false, FitSizeBefore(250, {initialText}, speedsEnd, TextSize, false, 5));
    label(250, 70, finalText, Magenta, false, FitSizeBefore(250, {finalText}, speedsEnd, TextSize, false, 5));

    DrawCar(25, 40, Red);
    DrawCar(SecondCarX, 40, Red);
    DrawLine(0, 105, 85, 0, 0, 25, Black);
    DrawLine(0, 530, 85, 0, 0, 25, Black);
    DrawHorizontalDimension(105, 110, 210, DarkYellow, QStringLiteral("Distance covered"), 0, -1);

    int16_t end = fraction(-25, 140, QStringLiteral("Velocity m/s"), DarkBlue, true,
                           QStringLiteral("Distance covered (s)"), QStringLiteral("Time taken (t)"));
    label(end + 10, 140, Equals + velocityShown, DarkBlue, true);
    label(-25, 170, QStringLiteral("Now expressed algebraically as change"), Black);
    end = fraction(-25, 200, QStringLiteral("Velocity (v) m/s "), DarkRed, true, QStringLiteral("ds"),
                   QStringLiteral("dt"));
    label(end + 10, 200, Equals + velocityShown, DarkRed, true);

    end = fraction(375, 140, QStringLiteral("Speed"), Black, true, QStringLiteral("distance travelled"),
                   QStringLiteral("time taken"));
    label(end + 10, 140, QStringLiteral("m/s"), Black);
    end = fraction(375, 170, QStringLiteral("Velocity"), Black, true, QStringLiteral("displacement"),
                   QStringLiteral("time taken"));
    label(end + 10, 170, QStringLiteral("m/s,"), Black);
    label(380, 190, QStringLiteral("displacement is a defined direction"), Black);

    DrawRule(230, Blue);

    // A falling speed is a deceleration: the same magnitude, named and
    // signed as negative acceleration.
    const QString sign = decelerating && acceleration ? QStringLiteral(" = -") : Equals;
    end = fraction(-25, 245,
                   decelerating ? QStringLiteral("Deceleration na (m/s") + Squared + QStringLiteral(")")
                                : QStringLiteral("Acceleration (a) m/s") + Squared,
                   DarkMagenta, true, QStringLiteral("Change of velocity"),
                   QStringLiteral("Time taken to make that change"));
    label(end + 10, 245, sign + accelerationShown, DarkMagenta, true);
    end = fraction(-25, 275, decelerating ? QStringLiteral("na") : QStringLiteral("a"), DarkCyan, true,
                   QStringLiteral("dv"), QStringLiteral("dt"));
    end = label(end + 10, 275, sign + accelerationShown, DarkCyan, true);
    if (decelerating)
        label(end + 30, 275, QStringLiteral("na denotes negative acceleration"), Black);

    label(50, 300,
          QStringLiteral("Note. 3600 secs in an hour  :  m/s") + Squared
              + QStringLiteral(" = m/s per s  :  d represents change"),
          Black);

    CalculationsPage page(*this, 148);
    calcFraction(10, 25, QStringLiteral("Velocity"), true, speedStep.operands[0], speedStep.operands[1],
                 speedWorked ? speedStep.tail() : Equals + velocityShown);
    QString tail;
    if (!changeWorked)
        tail = Equals + accelerationShown;
    else if (decelerating)
        tail = Equals + changeStep.result + QStringLiteral(" = -") + accelerationShown;
    else
        tail = Equals + changeStep.result + Equals + accelerationShown;
    calcFraction(10, 60, decelerating ? QStringLiteral("Deceleration") : QStringLiteral("Acceleration"), true,
                 changeStep.operands[0] + QStringLiteral(" - ") + changeStep.operands[1], changeStep.operands[2], tail);
}

// ---- Sub-topic 3: mass, density and relative density --------------------------------------

namespace {

struct Substance {
    const char* name;
    const char* relativeDensity;
};

// Relative densities at 20°C, for reading: the entered density is the one used.
constexpr std::array<Substance, 12> Substances = {{{"Aluminium", "2.70"},
                                                   {"Carbon", "2.27"},
                                                   {"Copper", "8.93"},
                                                   {"Gold", "19.28"},
                                                   {"Iron", "7.70"},
                                                   {"Lead", "11.34"},
                                                   {"Tin", "7.30"},
                                                   {"Brass", "8.50"},
                                                   {"Mercury", "13.55"},
                                                   {"Sea Water", "1.03"},
                                                   {"Oil", "0.95"},
                                                   {"Water", "1.00"}}};

// A shaded metal sphere: the ball, three highlight arcs at the upper left
// and a shadow arc at the lower right.
void drawSphere(double x, double y, double radius, int32_t colour, const std::array<double, 3>& highlights)
{
    DrawCircle(-2, x, y, radius, colour);
    const double from[] = {100, 105, 110};
    const double to[] = {180, 175, 170};
    for (size_t i = 0; i < highlights.size(); ++i)
        DrawCircle(0, x, y, highlights[i], White, arc(from[i]), arc(to[i]));
    DrawCircle(0, x, y, radius, DarkGrey, arc(290), arc(335));
}

} // namespace

void MotionForce::DrawDensity()
{
    setCaption(subTopicCaption());
    drawSphere(120, 100, 20, DarkGrey, {18, 17, 16});
    label(60, 150, QStringLiteral("Lead Sphere."), Black, true, 10);
    drawSphere(295, 100, 40, AluminiumGrey, {36, 34, 32});
    label(225, 150, QStringLiteral("Aluminium Sphere."), Black, true, 10);

    label(400, 20, QStringLiteral("Relative Density at 20\u00B0C"), DarkBlue, true, 8, 1);
    for (size_t i = 0; i < Substances.size(); ++i) {
        const int16_t y = static_cast<int16_t>(45 + 12 * i);
        label(420, y, QString::fromUtf8(Substances[i].name), DarkCyan, true);
        PrintTextRightAligned(550, y, QString::fromUtf8(Substances[i].relativeDensity), Blue, 8, -1);
    }

    const double volume = SubstanceVolume;
    const WorkedResult mass = productResult(SubstanceDensity, volume);
    const WorkedResult water = limitResult(volume);
    const WorkedResult relative = mass ? quotientResult(*mass, volume) : failedWith(mass);
    const WorkedResult density = relative;
    const QString g = QStringLiteral("g");
    // The masses and the densities worked from the density and the volume
    // as typed, in full.
    const double typedDensity = typedValue(SubstanceDensity);
    const double typedVolume = typedValue(volume);
    const double trueMass = typedDensity * typedVolume;
    const Format inGrams = [](double grams) { return decimalText(grams) + QStringLiteral("g"); };
    const StepTexts massRow =
        step({typed(typedDensity), typed(typedVolume)}, productOf, {mass, trueMass}, inGrams);
    const StepTexts waterRow = step({1.0, typed(typedVolume)}, productOf, {water, typedVolume}, inGrams);
    // A mass that could not be worked out is carried on as its word.
    const StepTexts relativeRow =
        step({carried(mass, trueMass), typedVolume}, quotientOf, {relative, trueMass / typedVolume}, decimalText);
    const StepTexts densityRow =
        step({carried(mass, trueMass), typed(typedVolume)}, quotientOf, {density, trueMass / typedVolume}, densityText);

    label(30, 20, QStringLiteral("Volume = ") + typedText(volume, mensuration::volumeText), DarkGreen);
    label(30, 40, QStringLiteral("Substance = ") + typedText(SubstanceDensity, decimalText), DarkYellow);
    label(-20, 185,
          QStringLiteral("Mass of substance (g) = Density of Substance") + Times + QStringLiteral("Volume = ")
              + massRow.result,
          DarkMagenta);
    int16_t end = label(-20, 205, QStringLiteral("Mass of water = 1") + Times + QStringLiteral("Volume = ")
                                      + waterRow.result,
                        DarkRed);
    label(end + 10, 205, QStringLiteral("where the relative density of water = 1"), DarkGrey);
    end = fraction(-20, 240, QStringLiteral("Relative density (ratio)"), DarkBlue, true,
                   QStringLiteral("Mass of Substance (per unit volume)"), QStringLiteral("Mass of Water (per unit volume)"));
    label(end + 10, 240, Equals + relativeRow.result, DarkBlue);
    label(40, 265, QStringLiteral("Check."), Black, false, 8, 1);
    end = fraction(40, 290, QStringLiteral("Density"), Red, true, QStringLiteral("Mass"), QStringLiteral("Volume"));
    label(end + 10, 290, Equals + densityRow.result, Red);

    CalculationsPage page(*this, 148);
    calcText(10, 25, QStringLiteral("Mass of substance = ") + massRow.operands[0] + Times + massRow.operands[1] + Equals
                         + massRow.result);
    calcText(10, 50, QStringLiteral("Mass of water = 1") + Times + waterRow.operands[1] + Equals + waterRow.result);
    calcFraction(10, 80, QStringLiteral("Relative density (ratio)"), true, relativeRow.operands[0],
                 relativeRow.operands[1], Equals + relativeRow.result);
    calcFraction(10, 110, QStringLiteral("Density"), true, densityRow.operands[0], densityRow.operands[1],
                 Equals + densityRow.result);
}

// ---- Sub-topic 4: momentum -----------------------------------------------------------------

void MotionForce::DrawMomentum()
{
    setCaption(subTopicCaption());
    const WorkedResult velocity = quotientResult(TravelDistance, TravelTime);
    // The distance and time as typed, every figure shown.
    const QString timeShown = typedText(TravelTime, timeText);
    const QString distanceShown = typedText(TravelDistance, lengthText);
    // Momentum in g m/s: the speed is held in cm/s.
    const WorkedResult momentum =
        velocity ? singleResult(static_cast<double>(*velocity) * BodyMass / 100) : failedWith(velocity);
    const WorkedResult acceleration =
        quotientResult(std::fabs(static_cast<double>(FinalSpeed) - InitialSpeed), TravelTime);
    const WorkedResult force = acceleration
                                   ? singleResult(static_cast<double>(BodyMass) / 1000 * (*acceleration / 100.0))
                                   : failedWith(acceleration);
    assignResult(WorkForce, force);

    // Every step worked from the values as typed, in full, in seconds and
    // the units the results print in; the momentum from the mass in
    // kilograms and the speed in m/s where it prints in kg m/s.
    const double distance = typedValue(TravelDistance);
    const double time = typedValue(TravelTime);
    const double mass = typedValue(BodyMass);
    const double trueVelocity = distance / time;
    const double trueAcceleration = std::fabs(typedValue(FinalSpeed) - typedValue(InitialSpeed)) / time;
    const double speedScale = workingScale(velocityText(static_cast<double>(trueVelocity)));
    const StepTexts speedStep =
        step({typed(inUnit(distance, speedScale)), typed(time)}, quotientOf,
             {velocity, inUnit(trueVelocity, speedScale)},
             inWorkingUnit(velocityText, speedScale));
    const double distanceScale = workingScale(distanceShown);
    // A speed or acceleration that could not be worked out is carried on
    // as its word.
    const StepTexts distanceStep =
        step({carried(velocity, inUnit(trueVelocity, distanceScale)), typed(time)}, productOf,
             {velocity, inUnit(distance, distanceScale)},
             inWorkingUnit(lengthText, distanceScale));
    // The typed mass in kilograms is the decimal typed, moved three places:
    // 258.9 / 1000 is a double a little off 0.2589, which would print as
    // "0.26" in a step that then gives 10.36 from 0.26 x 40.
    const auto inKilograms = [](double grams, double perUnit) { return TypedDecimal(grams / perUnit); };
    const double trueMomentum = mass * trueVelocity / 100;
    const double gramsPerUnit = momentumText(singleResult(trueMomentum)).contains(QStringLiteral("kg")) ? 1000 : 1;
    const StepTexts momentumStep =
        step({typed(inKilograms(mass, gramsPerUnit)), carried(velocity, trueVelocity / 100)}, productOf,
             {momentum, trueMomentum / gramsPerUnit},
             [gramsPerUnit](double value) { return momentumText(singleResult(value * gramsPerUnit)); });
    const double changeScale = workingScale(accelerationText(static_cast<double>(trueAcceleration)));
    const StepTexts changeStep = step(
        {typed(inUnit(typedValue(FinalSpeed), changeScale)), typed(inUnit(typedValue(InitialSpeed), changeScale)), typed(time)},
        [](const double* m) { return std::fabs(m[0] - m[1]) / m[2]; },
        {acceleration, inUnit(trueAcceleration, changeScale)},
        inWorkingUnit(accelerationText, changeScale));
    const StepTexts forceStep = step({typed(inKilograms(mass, 1000)), carried(acceleration, trueAcceleration / 100)}, productOf,
                                     {force, mass / 1000 * trueAcceleration / 100}, forceText);
    const QString& velocityShown = speedStep.result;
    const QString& momentumShown = momentumStep.result;
    const QString& accelerationShown = changeStep.result;
    const QString& forceShown = forceStep.result;

    label(60, 135, QStringLiteral("Initial speed = ") + typedText(InitialSpeed, velocityText), DarkGreen);
    label(390, 135, QStringLiteral("Final speed = ") + typedText(FinalSpeed, velocityText), Magenta);
    DrawLine(0, 65, 155, 0, 0, 25, Black);
    DrawLine(0, 490, 155, 0, 0, 25, Black);
    DrawHorizontalDimension(65, 180, 210, DarkYellow,
                            QStringLiteral("Distance covered = ") + distanceShown + QStringLiteral(" in ") + timeShown,
                            0, -1);
    DrawCar(275, 40, Blue);
    DrawLine(0, 130, 82, -1, 430, 82, DarkGrey);
    DrawLine(0, 150, 60, -1, 230, 60, Red);
    DrawArrowRight(230, 60, Red, 8);
    label(160, 40, QStringLiteral("Force"), Red, true, 10);
    // The track's arrowheads spread out as the speed grows.
    DrawLine(2, 160, 95, -1, 410, 95, DarkRed);
    double s = 1;
    for (int i = 1; i <= 7; ++i) {
        DrawArrowRight(whole(160 + s), 95, DarkRed, 8);
        s = (s + (10 - i)) * 1.5;
    }

    label(350, 30, QStringLiteral("Mass = ") + typedText(BodyMass, massText), Blue, true, 10);
    label(210, 110, QStringLiteral("Velocity = ") + velocityShown, DarkRed, true);
    int16_t end = fraction(-20, 215, QStringLiteral("Velocity m/s"), DarkRed, true,
                           QStringLiteral("Distance covered"), QStringLiteral("Time taken"));
    // The distance's row after the velocity, however long that is (a tiny
    // velocity prints in exponent form).
    const int16_t velocityEnd = label(end + 10, 215, Equals + velocityShown, DarkRed);
    label(std::max<int16_t>(300, static_cast<int16_t>(velocityEnd + 15)), 215,
          QStringLiteral("Distance covered = velocity") + Times + QStringLiteral("time = ") + distanceShown, DarkYellow);
    label(-20, 240, QStringLiteral("Momentum = Mass") + Times + QStringLiteral("Velocity = ") + momentumShown,
          DarkBlue);
    const QString accelerationName = QStringLiteral("Acceleration a  (m/s") + Squared + QStringLiteral(")");
    end = fraction(-20, 265, accelerationName, DarkMagenta, true, QStringLiteral("Final speed - Initial speed"),
                   QStringLiteral("Time taken"));
    label(end + 10, 265, Equals + accelerationShown, DarkMagenta);
    end = label(-20, 290,
                QStringLiteral("Force (N) = Mass (kg)") + Times + QStringLiteral("a (m/s") + Squared
                    + QStringLiteral(")"),
                Red);
    end = label(end + 10, 290, Equals + forceShown, Red);
    label(end + 20, 290, QStringLiteral("measurement of force is the Newton (N)"), DarkGrey);

    CalculationsPage page(*this, 200);
    calcFraction(10, 30, QStringLiteral("Velocity m/s"), true, speedStep.operands[0], speedStep.operands[1],
                 Equals + velocityShown);
    calcText(10, 60, QStringLiteral("Distance covered = ") + distanceStep.operands[0] + Times
                         + distanceStep.operands[1] + Equals + distanceStep.result);
    calcText(10, 90, QStringLiteral("Momentum = ") + momentumStep.operands[0] + Times + momentumStep.operands[1]
                         + Equals + momentumShown);
    calcFraction(10, 120, accelerationName, true, changeStep.operands[0] + QStringLiteral(" - ") + changeStep.operands[1],
                 changeStep.operands[2], Equals + accelerationShown);
    end = calcText(10, 150, QStringLiteral("Force (N) = ") + forceStep.operands[0] + Times + forceStep.operands[1]);
    calcText(end + 10, 150, Equals + forceShown);
}

// ---- Sub-topic 5: weight ---------------------------------------------------------------------

void MotionForce::DrawWeight()
{
    setCaption(subTopicCaption());
    const StepTexts weightRow = weightStep(BodyMass, weightOf(BodyMass));
    const QString& weightShown = weightRow.result;

    DrawLine(0, 40, 20, -1, 240, 35, DarkRed, QStringLiteral("BF"));
    label(80, 21, QStringLiteral("Fixed Support."), White);
    for (int i = 1; i <= 10; ++i)
        DrawCircle(0, 200, 10 * i + 30, 5, Black, 0, 0, 1.5);
    for (int i = 1; i <= 10; ++i)
        DrawLine(0, 200, 10 * i + 32, 0, 0, 7, Black);
    DrawCircle(-4, 200, 100, 100, Blue, arc(250), arc(291));
    DrawCircle(-2, 200, 180, 36, Blue);
    DrawLine(0, 200, 130, 0, 0, 40, Magenta);
    DrawArrowDown(200, 170, Magenta, 10);
    PrintTextCentred(200, 180, QStringLiteral("Weight."), Yellow, 8, -1);

    label(300, 50, QStringLiteral("Acceleration of Gravity = 9.81m/s") + Squared, Red, true);
    label(300, 70, QStringLiteral("kilogram-force (kgf) = 1 kilogram"), Black);
    label(300, 85, QStringLiteral("with the acceleration of gravity."), Black);
    const int16_t end = fraction(50, 250, QStringLiteral("Downward Force (Weight)"), DarkMagenta, true,
                                 QStringLiteral("Mass") + Times + QStringLiteral("Gravity"), QStringLiteral("1000"),
                                 true);
    label(end + 10, 250, Equals + weightShown, DarkMagenta, true);

    CalculationsPage page(*this, 148);
    calcFraction(10, 25, QStringLiteral("Downward Force (Weight)"), true,
                 weightRow.operands[0] + Times + weightRow.operands[1], weightRow.operands[2], Equals + weightShown);
}

// ---- Sub-topic 6: friction -------------------------------------------------------------------------

namespace {

struct FrictionPair {
    const char* materials;
    const char* coefficient;
};

// Typical coefficients, for reading: the applied force gives the one worked out.
constexpr std::array<FrictionPair, 6> FrictionTable = {{{"Wood against Wood", "0.4"},
                                                        {"Steel against Steel", "0.2"},
                                                        {"Steel against Ice", "0.04"},
                                                        {"Steel against Concrete", "0.3"},
                                                        {"Steel against Steel (lubricated)", "0.03"},
                                                        {"Rubber against Concrete", "0.75"}}};

} // namespace

void MotionForce::DrawFrictionForce()
{
    setCaption(subTopicCaption());
    DrawLine(0, 120, 50, -1, 270, 100, Cyan, QStringLiteral("BF"));
    DrawLine(0, 70, 100, -1, 320, 110, Yellow, QStringLiteral("BF"));
    DrawLine(0, 120, 100, -1, 270, 100, DarkGrey);
    label(330, 215, QStringLiteral("Typical values of Kinetic Friction \u00B5"), DarkMagenta, true, 8, 1);
    for (size_t k = 0; k < FrictionTable.size(); ++k) {
        const int16_t y = static_cast<int16_t>(240 + 12 * k);
        label(330, y, QString::fromUtf8(FrictionTable[k].materials), DarkRed);
        PrintTextRightAligned(560, y, QString::fromUtf8(FrictionTable[k].coefficient), DarkYellow, 8, 0);
    }
    label(10, 270, QStringLiteral("RF equal and opposite to FG"), Black);
    label(10, 285, QStringLiteral("FF equal and opposite to AF"), Black);

    const WorkedResult weight = weightOf(BodyMass);
    assignResult(WorkForce, weight);
    const QString weightShown = resultText(weight, forceText);
    const WorkedResult friction = weight ? quotientResult(AppliedForce, *weight) : failedWith(weight);
    const QString frictionShown = resultText(friction, decimalText);
    // The force as typed (0.101N, not 0.1N): µ's formula names it.
    const QString appliedShown = typedText(AppliedForce, forceText);

    // The weight carried on with the figures the quotient needs (9.8100, not
    // the 9.81 its display text rounds to where that would give another µ).
    const StepTexts frictionStep =
        weight ? step({worked::typed(AppliedForce), static_cast<double>(*weight)},
                      [](const double* v) { return v[0] / v[1]; }, friction, decimalText)
               : StepTexts::failed({num(AppliedForce), resultNumber(weight)}, frictionShown);
    // The picture's µ = FF / RF is worked from the reaction as printed: it
    // carries the figures µ needs (0.564075N, where 0.56N gives 2.375).
    const QString reactionShown = weight ? frictionStep.operands[1] + QStringLiteral("N") : weightShown;
    DrawVerticalDimension(195, 150, 25, DarkCyan, -1, QStringLiteral("Normal Reaction Force RF = ") + reactionShown, 0,
                          -1);
    DrawVerticalDimension(195, 75, 25, Blue, -1, QStringLiteral("Force of Gravitation FG = ") + weightShown, -1, 0);
    // Each force's dimension at least as long as its name and value, so
    // that its arrowhead stays clear of a long value.
    const auto forceDimension = [](Int16 y, int least, int32_t colour, const QString& text, Int16 left, Int16 right) {
        const int half = std::max(least, static_cast<int>(std::ceil(MarkupWidth(text, 8, false).value_or(0) / 2.0)) + 12);
        DrawHorizontalDimension(270, y, half, colour, text, left, right);
    };
    // Level with the block's base, its name standing above the ground's
    // strip (from y 100), not on it.
    forceDimension(93, 115, Red, QStringLiteral("Opposing Friction Force FF = ") + appliedShown, 0, -1);
    forceDimension(75, 85, DarkBlue, QStringLiteral("Applied Force AF = ") + appliedShown, -1, 0);

    label(-20, 150, QStringLiteral("Acceleration of Gravity (a) = 9.81m/s") + Squared, Red);
    int16_t end = label(-20, 175,
                        QStringLiteral("Force of Gravitation FG = Mass (kg)") + Times + QStringLiteral("a (m/s")
                            + Squared + QStringLiteral(")"),
                        Blue);
    label(end + 10, 175, Equals + weightShown, Blue);
    const QString frictionName = QStringLiteral("Kinetic friction \u00B5");
    end = fraction(-20, 205, frictionName, DarkMagenta, true, QStringLiteral("Opposing Friction Force FF"),
                   QStringLiteral("Normal Reaction Force RF"));
    label(end + 10, 205, Equals + frictionShown, DarkMagenta);

    // The page works the weight as the drawing's formula does: the mass in
    // kilograms times the acceleration of gravity.
    CalculationsPage page(*this, 148);
    // The mass in kilograms carries the figures that give the weight.
    const StepTexts weightStep = step({typedValue(BodyMass) / 1000, Gravity},
                                      [](const double* v) { return v[0] * v[1]; }, weight, forceText);
    // One row, smaller where a weight of many figures would carry it past
    // the page.
    calcTextInside(10, 25, QStringLiteral("Force of Gravitation FG = ") + weightStep.operands[0] + Times
                               + weightStep.operands[1] + weightStep.tail());
    calcFraction(10, 60, frictionName, true, frictionStep.operands[0], frictionStep.operands[1],
                 Equals + frictionStep.result);
}

// ---- Sub-topic 7: stress -----------------------------------------------------------------------------

namespace {

// The display text of a stress (N/cm²): four decimal places at most.
QString stressShown(double stress)
{
    return ShortText(static_cast<double>(std::round(static_cast<double>(stress) * 10000) / 10000))
           + QStringLiteral(" N/cm\u00B2");
}

// The step of the stress of half a weight (N) on an area (cm²), worked from
// the true values, the area printed with every figure typed where it is the
// area typed; an area of nothing gives no stress.
StepTexts stressStep(double weight, const Operand& area)
{
    if (area.value == 0)
        return StepTexts::failed({numberText(weight), numberText(area.value)}, undefinedText());
    return step({weight, area}, [](const double* v) { return v[0] / 2 / v[1]; }, weight / 2 / area.value, stressShown);
}

} // namespace

void MotionForce::DrawStress()
{
    setCaption(subTopicCaption());
    const QString loadShown = massText(BodyMass / 2);
    const WorkedResult weight = weightOf(BodyMass);
    // The weight and the stresses worked from the mass and the area as
    // typed, in full.
    const double mass = typedValue(BodyMass);
    const double typedArea = typedValue(CrossSectionArea);
    const double fullWeight = mass * Gravity / 1000;
    const StepTexts weightRow = weightStep(BodyMass, weight);
    const QString& weightShown = weightRow.result;
    const StepTexts stressA = stressStep(fullWeight, typed(typedArea));
    const StepTexts stressB = stressStep(fullWeight, typedArea / 2);
    const QString& stressAShown = stressA.result;
    const QString& stressBShown = stressB.result;

    DrawLine(0, 120, 50, -1, 380, 100, LightGrey, QStringLiteral("BF"));
    // A mass of many figures prints the line smaller, ending before the
    // stress formula beside it.
    const QString block = QStringLiteral("Block of concrete weighing ") + typedText(BodyMass, massText);
    label(160, 20, block, Black, false, FitSizeBefore(160, {block}, 386, TextSize, false, 6));
    label(185, 32, QStringLiteral("supported on two pillars."), Black);
    DrawLine(0, 100, 100, -1, 400, 110, DarkGrey, QStringLiteral("BF"));
    DrawLine(0, 130, 110, -1, 170, 250, Blue, QStringLiteral("BF"));
    DrawLine(0, 340, 110, -1, 360, 250, Red, QStringLiteral("BF"));
    label(145, 150, QStringLiteral("A"), White, true, 10);
    label(346, 150, QStringLiteral("B"), White, true, 10);
    DrawLine(0, 100, 250, -1, 400, 250, DarkCyan);
    for (int x = 100; x <= 400; x += 5)
        DrawLine(0, x, 252, -1, x - 5, 262, DarkCyan);
    label(200, 150, QStringLiteral("Pillar B has half the"), Black);
    label(200, 165, QStringLiteral("cross-sectional area"), Black);
    label(200, 180, QStringLiteral("of pillar A."), Black);
    DrawVerticalDimension(150, 100, 20, Black, -1, loadShown, -1, 0);
    DrawVerticalDimension(350, 100, 20, Black, -1, loadShown, -1, 0);

    const QString force = QStringLiteral("Downward force");
    const QString area = QStringLiteral("Cross-sectional area");
    fraction(390, 20, QStringLiteral("Stress"), Black, true, QStringLiteral("Load"), area);
    fraction(400, 130, QStringLiteral("Stress A"), Blue, true, force, area);
    label(455, 150, Equals + stressAShown, Blue);
    fraction(400, 180, QStringLiteral("Stress B"), Red, true, force, area);
    label(455, 200, Equals + stressBShown, Red);
    const int16_t end = fraction(-20, 280, QStringLiteral("Downward Force (Weight)"), DarkMagenta, true,
                                 QStringLiteral("Mass") + Times + QStringLiteral("Gravity"), QStringLiteral("1000"));
    label(end + 10, 280, Equals + weightShown, DarkMagenta);

    CalculationsPage page(*this, 167);
    calcFraction(10, 30, QStringLiteral("Downward Force (Weight)"), true,
                 weightRow.operands[0] + Times + weightRow.operands[1], weightRow.operands[2], Equals + weightShown);
    const QString half = QStringLiteral(" \u00F7 2");
    calcFraction(10, 70, QStringLiteral("Stress A"), true, stressA.operands[0] + half, stressA.operands[1],
                 Equals + stressAShown);
    calcFraction(10, 110, QStringLiteral("Stress B"), true, stressB.operands[0] + half, stressB.operands[1],
                 Equals + stressBShown);
}

// ---- Sub-topic 8: strain -----------------------------------------------------------------------------

namespace {

// A vertical dimension at x from `bottom` up to `top`, arrowheads at both
// ends, its label centred on the line in a gap: at the middle where that is
// clear of the figure, else at the nearest height along the line that is.
void slidingVerticalDimension(double x, double bottom, double top, int32_t colour, const QString& text,
                              const clearplace::Figure& figure)
{
    const QSizeF size = clearplace::textSize(text);
    const double middle = (bottom + top) / 2 - size.height() / 2;
    // The label keeps clear of the arrowheads, 7 units long.
    const double highest = top + 8;
    const double lowest = bottom - 8 - size.height();
    std::vector<QPointF> topLefts = {QPointF(x - size.width() / 2, middle)};
    for (double step = 2; middle - step >= highest || middle + step <= lowest; step += 2)
        for (const double y : {middle - step, middle + step})
            if (y >= highest && y <= lowest)
                topLefts.push_back(QPointF(x - size.width() / 2, y));
    const QSizeF box(size.width() + 2, size.height());
    const QPointF at = clearplace::firstClearTopLeft(figure, topLefts, box) + QPointF(1, 0);
    const double gapTop = std::clamp(at.y() - 1, double(top), double(bottom));
    const double gapBottom = std::clamp(at.y() + size.height(), double(top), double(bottom));
    DrawLine(0, x, bottom, -1, x, static_cast<double>(gapBottom), colour);
    DrawLine(0, x, static_cast<double>(gapTop), -1, x, top, colour);
    DrawArrowUp(x, top, colour, 7);
    DrawArrowDown(x, bottom, colour, 7);
    label(whole(at.x()), whole(at.y()), text, colour);
}

} // namespace

void MotionForce::DrawStrain()
{
    setCaption(subTopicCaption());
    const QString original = QStringLiteral("original length");
    label(70, 20, QStringLiteral("Tensile Strain"), Black, false, 8, 1);
    label(210, 20, QStringLiteral("Compression Strain"), Black, false, 8, 1);
    label(410, 20, QStringLiteral("Shear Strain"), Black, false, 8, 1);

    // Each panel draws the two lengths together K units long; with no length
    // at all there is nothing to draw to scale.
    const auto panelScale = [this](double k) { return mensuration::fitScale(k, OriginalLength, LengthChange); };
    // The shear panel's force, its name and arrow left of the panel, where
    // the compression panel's labels reach.
    const QString shearForceName = QStringLiteral("sf");
    const double shearLength = whole(panelScale(100).value_or(0) * OriginalLength);
    const QPointF shearForceAt(360 - 28, whole(155 - shearLength));
    clearplace::Figure shearForce;
    shearForce.lines.push_back({QPointF(360 - 25, 170 - shearLength), QPointF(360 - 2, 170 - shearLength)});
    shearForce.taken.push_back(QRectF(shearForceAt, clearplace::textSize(shearForceName)));
    if (const auto s = panelScale(200)) {
        const double length = whole(*s * OriginalLength);
        const double e = *s * LengthChange;

        // Tensile strain: the stretched bar dotted, the unstretched bar over it.
        double x0 = 60;
        DrawLine(0, x0 + 13, 50, -1, x0 + 63, 50, Black);
        DrawLine(2, x0, 50, -1, x0 + 10, 50 + length + e, Blue, QStringLiteral("B"));
        int16_t yb = whole(50 + length + e);
        // A change too short to hold its name between its arrowheads is
        // named beside it: the extension right of its bar's end lines, the
        // compression under its bar's foot line.
        const bool shortChange = e < 30;
        DrawVerticalDimension(x0 + 55, yb, e / 2 - 8, Blue, -1, shortChange ? QString() : QStringLiteral("extension"),
                              -1, -1);
        if (shortChange)
            label(whole(x0 + 66), whole(yb - e / 2 - 7), QStringLiteral("extension"), Blue);
        DrawLine(0, x0 + 13, yb, -1, x0 + 63, yb, LightGrey);
        DrawVerticalDimension(x0 + 5, yb + 50 / TextScaleY, 18, Red, -1, QStringLiteral("Tensile force"), -1, 0);
        DrawLine(0, x0, 50, -1, x0 + 10, 50 + length, DarkYellow, QStringLiteral("BF"));
        DrawLine(0, x0 + 13, 50 + length, -1, x0 + 63, 50 + length, LightGrey);
        DrawVerticalDimension(x0 + 55, 50 + length, length / 2 - 8, DarkYellow, -1, original, -1, -1);

        // Compression strain: the bar with its compressed part at the foot.
        x0 = 200;
        DrawLine(0, x0, 50, -1, x0 + 10, 50 + length, DarkYellow, QStringLiteral("BF"));
        DrawLine(0, x0 + 13, 50, -1, x0 + 108, 50, Black);
        DrawLine(0, x0, 50 + length - e, -1, x0 + 10, 50 + length, DarkGreen, QStringLiteral("BF"));
        yb = whole(50 + length);
        const QString compression = QStringLiteral("compression");
        DrawVerticalDimension(x0 + 55, yb, e / 2 - 8, DarkGreen, -1,
                              shortChange ? QString() : compression, -1, -1);
        const QSizeF compressionSize = clearplace::textSize(compression);
        const QRectF changeLabel =
            shortChange ? QRectF(QPointF(whole(x0 + 30), whole(yb + 4)), compressionSize)
                        : QRectF(QPointF(x0 + 55 - compressionSize.width() / 2, yb - e / 2 - 5), compressionSize);
        if (shortChange)
            label(whole(x0 + 30), whole(yb + 4), compression, DarkGreen);
        DrawLine(0, x0 + 13, yb - e, -1, x0 + 63, yb - e, LightGrey);
        DrawLine(0, x0 + 13, yb, -1, x0 + 108, yb, LightGrey);
        // The length's label stands on its line clear of the compression's
        // top line and label, and of the shear force's name and arrow.
        clearplace::Figure around = shearForce;
        around.lines.push_back({QPointF(x0 + 13, yb - e), QPointF(x0 + 63, yb - e)});
        around.lines.push_back({QPointF(x0 + 55, yb), QPointF(x0 + 55, yb - e)});
        around.taken.push_back(changeLabel);
        slidingVerticalDimension(x0 + 100, yb, yb - length + 1, DarkYellow, original, around);
        DrawVerticalDimension(x0 + 5, yb + 52, 18, DarkMagenta, -1, QStringLiteral("Compression force"), 0, -1);
    }
    if (const auto s = panelScale(100)) {
        const double length = shearLength;
        const double e = *s * LengthChange;
        const double x0 = 360;
        const double top = 170 - length;
        DrawLine(2, x0, 170, -1, x0 + 150, top, DarkGrey, QStringLiteral("B"));
        DrawVerticalDimension(x0 + 100, 170, length / 2 - 8, DarkGrey, -1, original, -1, -1);
        DrawLine(0, x0 + e, top, -1, x0, 170, DarkCyan);
        DrawLine(0, x0 + e, top, -1, x0 + e + 150, top, DarkCyan);
        DrawLine(0, x0 + e + 150, top, -1, x0 + 150, 170, DarkCyan);
        label(whole(shearForceAt.x()), whole(shearForceAt.y()), shearForceName, DarkBlue);
        DrawLine(0, x0 - 25, top, -1, x0 - 5, top, DarkBlue);
        DrawArrowRight(whole(x0 - 2), whole(top), DarkBlue, 7);
        label(whole(e / 2 + (x0 - 3)), whole(125 - length), QStringLiteral("d"), DarkRed);
        DrawHorizontalDimension(x0, 140 - length, whole(e / 2), DarkRed, QString(), -1, -1);
        DrawLine(0, x0, top, 0, 0, -30, LightGrey);
        DrawLine(0, x0 + e, top, 0, 0, -30, LightGrey);
    }
    label(400, 180, QStringLiteral("d = shear displacement"), DarkRed);
    label(400, 195, QStringLiteral("sf = shear force"), DarkBlue);

    const WorkedResult strain = quotientResult(LengthChange, OriginalLength);
    const QString strainShown = Equals + resultText(strain, decimalText);
    struct Strain {
        const char* name;
        const char* change;
        int32_t colour;
    };
    const Strain strains[] = {{"Tensile strain", "extension", Red},
                              {"Compression strain", "compression", DarkMagenta},
                              {"Shear strain", "shear displacement", DarkBlue}};
    for (int i = 0; i < 3; ++i) {
        const int16_t end = fraction(310, static_cast<int16_t>(230 + 30 * i), QString::fromUtf8(strains[i].name),
                                     strains[i].colour, true, QString::fromUtf8(strains[i].change), original);
        label(end + 10, static_cast<int16_t>(230 + 30 * i), strainShown, strains[i].colour);
    }

    CalculationsPage page(*this, 167);
    // The lengths as typed: the strain is worked from them in full.
    const StepTexts strainStep = step({worked::typed(LengthChange), worked::typed(OriginalLength)},
                                      [](const double* v) { return v[0] / v[1]; }, strain, decimalText);
    for (int i = 0; i < 3; ++i)
        calcFraction(10, static_cast<int16_t>(25 + 35 * i), QString::fromUtf8(strains[i].name), true,
                     strainStep.operands[0], strainStep.operands[1], Equals + strainStep.result);
}

// ---- Sub-topic 9: work, energy, power and efficiency ---------------------------------------------------

void MotionForce::DrawWorkEnergyPower()
{
    setCaption(subTopicCaption());
    // The force, time and distance as typed, every figure shown.
    const QString forceShown = typedText(WorkForce, forceText);
    const QString timeShown = typedText(WorkTime, timeText);
    const QString distanceShown = typedText(WorkDistance, lengthText);
    // The work in joules: the distance in metres times the force.
    const WorkedResult energy = singleResult(WorkDistance / 100.0 * WorkForce);
    const WorkedResult power = energy ? quotientResult(*energy, WorkTime) : failedWith(energy);
    const WorkedResult required = power ? quotientResult(100.0 * *power, Efficiency) : failedWith(power);
    // The work, the power and the power required worked from the values as
    // typed, in full: the distance in metres.
    const double force = typedValue(WorkForce);
    const double metres = typedValue(WorkDistance) / 100;
    const double trueEnergy = force * metres;
    const StepTexts energyRow =
        step({typed(force), typed(metres)}, productOf, {energy, trueEnergy}, energyText);
    // A value that could not be worked out is carried on as its word.
    const StepTexts powerRow = step({carried(energy, trueEnergy), typed(typedValue(WorkTime))}, quotientOf, power,
                                    {powerText, ResultForm::Restated});
    const StepTexts requiredRow =
        step({carried(power, powerRow.trueResult), typed(typedValue(Efficiency))},
             [](const double* v) { return v[0] * 100 / v[1]; }, required, {powerText, ResultForm::Restated});
    const QString& energyShown = energyRow.result;
    // The picture's "Power Required = Calculated Power × 100 / Efficiency %"
    // from the same true values as the page's: the calculated power it
    // shows carries the figures the power required is worked from.
    const auto requiredWork = [](const double* v) { return v[0] * 100 / v[1]; };
    const StepTexts pictureRequired =
        step({carried(power, powerRow.trueResult, powerText), typed(typedValue(Efficiency))}, requiredWork, required,
             powerText);
    const QString calculatedPowerShown = power && required ? pictureRequired.operands[0] : powerRow.shown;

    DrawLine(12, 60, 170, -1, 500, 170, LightGrey);
    DrawLine(0, 220, 135, -1, 330, 95, LightGrey, QStringLiteral("BF"));
    DrawLine(0, 200, 135, -1, 350, 145, DarkCyan, QStringLiteral("BF"));
    DrawCircle(-2, 230, 155, 15, DarkBlue);
    DrawCircle(-2, 320, 155, 15, DarkBlue);
    label(60, 150, QStringLiteral("A"), Black);
    label(497, 150, QStringLiteral("B"), Black);
    DrawLine(0, 63, 175, 0, 0, 25, Black);
    DrawLine(0, 500, 175, 0, 0, 25, Black);
    DrawHorizontalDimension(63, 200, 217, Blue, QStringLiteral("d = ") + distanceShown, -1, -1);
    // The force ends before the vehicle's cab (from x 220), a size smaller
    // where it has many figures.
    const QString forceLabel = QStringLiteral("Force = ") + forceShown;
    label(125, 90, forceLabel, DarkRed, false, FitSizeBefore(125, {forceLabel}, 217, 8, false, 5));
    DrawArrowRight(195, 113, DarkRed, 8);
    DrawLine(0, 140, 113, -1, 195, 113, DarkRed);
    DrawLine(0, 330, 90, -1, 330, 55, Red);
    label(340, 60, QStringLiteral("Time Taken to travel from"), Red);
    label(340, 75, QStringLiteral("point A to point B = ") + timeShown, Red);

    label(-20, 230,
          QStringLiteral("Work = Force (N)") + Times + QStringLiteral("Distance (m) = Energy Used = ") + energyShown,
          DarkYellow, true);
    int16_t end = fraction(-20, 260, QStringLiteral("Calculated Power"), DarkMagenta, true, QStringLiteral("Work"),
                           QStringLiteral("Time Taken"), true);
    label(end + 10, 260, Equals + calculatedPowerShown, DarkMagenta, true);
    end = fraction(-20, 295, QStringLiteral("Power Required = Calculated Power \u00D7"), DarkBlue, false,
                   QStringLiteral("100"), QStringLiteral("Efficiency %"), true);
    label(end + 10, 295, Equals + pictureRequired.result, DarkBlue, true);

    CalculationsPage page(*this, 167);
    calcText(10, 25, QStringLiteral("Work = ") + energyRow.operands[0] + Times + energyRow.operands[1]
                         + QStringLiteral(" = Energy Used = ") + energyShown);
    calcFraction(10, 60, QStringLiteral("Calculated Power"), true, powerRow.operands[0], powerRow.operands[1],
                 powerRow.tail());
    calcFraction(10, 95, QStringLiteral("Power Required = ") + requiredRow.operands[0] + QStringLiteral(" \u00D7"),
                 false, QStringLiteral("100"), requiredRow.operands[1],
                 requiredRow.tail());
}
