#include "topics/maths/CurvesAngleConversion.h"

#include "contents/FormNumbers.h"
#include "library/NumberText.h"
#include "library/Primitives.h"
#include "library/QuarterTurns.h"
#include "library/UnitText.h"
#include "shell/SubTopicRow.h"

#include <cmath>

namespace {

constexpr int16_t Number = formNumberOf("CurvesAngleConversion");

using namespace valueKinds;
using Button = ValueButton<CurvesAngleConversion>;
using W = CurvesAngleConversion;

// Amplitudes and the curves' angles are taken as their magnitudes; the
// conversions keep their sign.
const Button Curve[] = {
    {"Peak Amplitude", &W::PeakAmplitude, &Length, {}, Entry::Magnitude},
    {"Phase angle", &W::PhaseAngle, &PositiveAngle, {}, Entry::Magnitude},
};
// The phase difference is at most 90 degrees.
const Button TwoCurves[] = {
    {"Sine Curve A", &W::AmplitudeA, &Length, {}, Entry::Magnitude},
    {"Sine Curve B", &W::AmplitudeB, &Length, {}, Entry::Magnitude},
    {"angle A, B", &W::PhaseDifference, &PositiveAngle, {atMost(90)}, Entry::Magnitude},
};
// The tangent's angle stays below its asymptote at 90 degrees.
const Button Tangent[] = {{"Phase angle", &W::PhaseAngle, &PositiveAngle, {atMost(80)}, Entry::Magnitude}};
const Button Degrees[] = {{"angle \u00F8", &W::AngleDegrees, &PositiveAngle, {atMost(360)}}};
const Button Radians[] = {{"\u00F8 in Radians", &W::AngleRadians, &PositiveDecimalRounded, {atMost(6.28)}}};

const SubTopicRow<CurvesAngleConversion> Rows[] = {
    {.title = "Sine Curve.", .buttons = Curve},
    {.title = "Combining Sine Curves.", .buttons = TwoCurves},
    {.title = "Cosine Curve.", .buttons = Curve},
    {.title = "Tangent Curve.", .buttons = Tangent},
    {.title = "Degrees to Radians.", .buttons = Degrees},
    {.title = "Radians to Degrees.", .buttons = Radians},
};

} // namespace

CurvesAngleConversion::CurvesAngleConversion()
    : ValueButtonForm(QStringLiteral("CurvesAngleConversion"), Number, QStringLiteral("CURVES AND ANGLE CONVERSION"))
{
    createValuePairs(4);
}

std::span<const SubTopicRow<CurvesAngleConversion>> CurvesAngleConversion::subTopicRows() const
{
    return Rows;
}

void CurvesAngleConversion::setDefaults(int subTopic)
{
    PeakAmplitude = 75;
    PhaseAngle = 45;
    AmplitudeA = 5;
    AmplitudeB = 10;
    PhaseDifference = 45;
    AngleDegrees = 45;
    AngleRadians = 2.3;
    convertAngle(subTopic);
}

void CurvesAngleConversion::valueEntered(int index, double value)
{
    storeEntry(index, value);
    convertAngle(subTopic());
    results();
}

// Sub-topic 4 turns its degrees into radians, sub-topic 5 its radians into
// degrees; the result stays until the window is set up again.
// Each is converted from the value as typed, every figure of it (2.655
// degrees, not 2.66); the worked line prints it so.
void CurvesAngleConversion::convertAngle(int subTopic)
{
    if (subTopic == 4)
        AngleRadians = static_cast<double>(TypedDecimal(AngleDegrees) / DegreesPerRadian);
    else if (subTopic == 5)
        AngleDegrees = static_cast<double>(TypedDecimal(AngleRadians) * DegreesPerRadian);
}

// Curve B lags A by the difference, so the sum is A + B cos d in phase with
// A and B sin d a quarter turn behind it.  Taken from curve B instead, the
// sum's parts are a and b below, and their angle is how far the resultant
// leads B; behind A it lags by the rest of the difference.
CurvesAngleConversion::Combined CurvesAngleConversion::combine(double amplitudeA, double amplitudeB, double difference)
{
    Combined c;
    c.a = sinDegrees(difference) * amplitudeA;
    c.b = cosDegrees(difference) * amplitudeA + amplitudeB;
    c.amplitude = std::hypot(c.a, c.b);
    c.angle = static_cast<double>(atan2Degrees(c.a, c.b));
    c.lag = difference - c.angle;
    return c;
}

QStringList CurvesAngleConversion::notes(int subTopic) const
{
    switch (subTopic) {
    case 0:
        return {
            QStringLiteral("One cycle of a sine curve is drawn through 360\u00B0 along the x axis."),
            QStringLiteral("From 0 to 180\u00B0 the values plot positive and from 180\u00B0 to 360\u00B0 negative. "
                           "The instantaneous amplitude at any angle is found with Sin: the sine of the angle "
                           "multiplied by the peak amplitude."),
            QStringLiteral("The two halves of the curve are symmetrical, so 90\u00B0 and 270\u00B0 have equal but "
                           "opposite amplitudes."),
        };
    case 1:
        return {
            QStringLiteral("Finding the resultant of two combined sine curves needs the number sign rules."),
            QStringLiteral("The instantaneous values of both curves are added together at every angle "
                           "throughout the 360\u00B0 cycle."),
            QStringLiteral("Positive and negative amplitudes cancel each other. Here the phase difference is "
                           "restricted to 90\u00B0, and the relative amplitudes of the two curves influence the "
                           "phase angle of the resultant."),
            QStringLiteral("The resultant's phase shifts towards the curve of greater amplitude."),
        };
    case 2:
        return {
            QStringLiteral("The comments on the sine curve apply to the cosine curve as well: the cosine is the "
                           "sine curve shifted by 90\u00B0."),
            QStringLiteral("The instantaneous amplitudes of the cosine curve are found with Cos: the cosine of "
                           "the angle multiplied by the peak amplitude."),
        };
    case 3:
        return {
            QStringLiteral("The tangent curves are drawn as a series of parallel graphs, repeating every "
                           "180\u00B0."),
            QStringLiteral("The vertical scale goes to infinity at 90\u00B0 and 270\u00B0, so the curve is not "
                           "drawn to scale, but close enough to show the principle."),
            QStringLiteral("Instantaneous amplitudes can be found for each phase angle from the tangent of the "
                           "angle."),
        };
    case 4:
    case 5:
        return {
            QStringLiteral("The radian is the unit of angle used in physics, in engineering mathematics and to "
                           "find the length of an arc. Degrees are easier to picture, which is why drawing "
                           "instruments and CAD work in them."),
            QStringLiteral("A scientific calculator works in either unit: set its mode to degrees or radians."),
            QStringLiteral("A radian is the angle at the centre of a circle at which the arc is as long as the "
                           "radius: about 57.3\u00B0."),
        };
    default:
        return {};
    }
}
