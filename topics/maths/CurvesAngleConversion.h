#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPointF>
#include <numbers>
#include <optional>
#include <vector>

// "Curves and Angle Conversion": the sine, cosine and tangent curves through
// one cycle, two sine curves added into their resultant, and angles turned
// from degrees to radians and back on a circle.
class CurvesAngleConversion : public ValueButtonForm<CurvesAngleConversion> {
    Q_OBJECT
public:
    CurvesAngleConversion();

    // Centimetres and degrees; amplitudes and curve angles are magnitudes.
    double PeakAmplitude = 75;
    double PhaseAngle = 45;
    double AmplitudeA = 5;
    double AmplitudeB = 10;
    double PhaseDifference = 45;
    // The two conversions share their values: each sub-topic converts its
    // own into the other.
    double AngleDegrees = 45;
    double AngleRadians = 2.3;

    // Degrees in a radian, 180 / pi: the conversions work with it in full,
    // as every other angle of the window turns by pi.
    static constexpr double DegreesPerRadian = 180 / std::numbers::pi;

    // Two sine curves added: A, and B lagging A by the phase difference.
    struct Combined {
        double a = 0;         // sin(difference) x A, centimetres
        double b = 0;         // cos(difference) x A + B, centimetres
        double amplitude = 0; // the resultant's peak, centimetres
        double angle = 0;      // its lead over curve B, tan-1(a / b), degrees
        double lag = 0;        // its lag behind curve A, degrees
    };
    static Combined combine(double amplitudeA, double amplitudeB, double difference);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void valueEntered(int index, double value) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 50; }

private:
    // The conversion of the sub-topic shown, into the other value.
    void convertAngle(int subTopic);

    void DrawSineCurve();
    void DrawCombinedSineCurves();
    void DrawCosineCurve();
    void DrawTangentCurve();
    void DrawDegreesToRadians();
    void DrawRadiansToDegrees();

    // The shared pieces of the figures.
    // The grid; the sine's marker height, if drawn, keeps "+y" clear of it,
    // and the angle marks and "-y" stand clear of the curve's points and of
    // the marker.
    void drawSineGrid(bool cosine, std::optional<double> markerHeight, const std::vector<QPointF>& curve);
    void drawWaveCurve(bool cosine);
    void drawConversionCircle(bool toRadians);
};
