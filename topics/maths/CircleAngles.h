#pragma once

#include <algorithm>

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPointF>
#include <optional>

// "Circle Angles": the parts and measures of a circle (radius, diameter,
// area, chord, tangent, arcs, segments and sectors) and the circle
// theorems.  Several sub-topics draw a random example, anew on every user
// action (opening, "Next Example", an entered value) but not on a redraw
// that only lays the window out.
class CircleAngles : public ValueButtonForm<CircleAngles> {
    Q_OBJECT
public:
    CircleAngles();

    // Centimetres and degrees, each entered as its magnitude.
    double CircleDiameter = 264;
    double CircleRadius = 55;
    double ChordRadius = 25;
    double ChordAngle = 35;
    double AngleA = 48;
    double StartAngle = 50;
    double EndAngle = 285;
    // The angle figures' start and end: the smaller of the two angles typed
    // and the larger, each value kept where it was typed.
    double startAngle() const { return std::min(StartAngle, EndAngle); }
    double endAngle() const { return std::max(StartAngle, EndAngle); }
    double PositionA = 35;
    double PositionB = 105;
    double PositionC = 173;
    double PositionD = 264;

    // The random parts of the figures, as last drawn: the diameter's
    // direction (sub-topics 0 and 1), the tangent's contact point (3), and
    // the arc of sub-topics 4 to 8 (degrees) with its circle's radius (5 to 8).
    double LineDirection = 0;
    double ContactAngle = 0;
    struct Arc {
        double radius = 100;
        double start = 0;
        double end = 0;
    };
    Arc Example;

    // The random examples from the numbers r in [0, 1) that draw them.
    // Sub-topic 4: whole degrees, at most 179 apart and ending by 359.
    static Arc arcOfCircle(double r1, double r2);
    // Sub-topic 5: a whole radius of 100 to 149 and an arc ending after its
    // start, by 359 degrees.
    static Arc lengthOfArc(double r1, double r2, double r3);
    // Sub-topics 6 to 8: a radius of 100 to 150 and an arc of at least
    // minimumArc degrees ending by 359; none when the draw fails that.
    static std::optional<Arc> segmentArc(double r1, double r2, double r3, double minimumArc);

    // The chord of an angle on a circle: radius x sin(angle / 2) x 2.
    static double chordOf(double radius, double angle);
    // A side of the cyclic quadrilateral: the chord in centimetres of the
    // angle between two positions on a circle of 100.
    static double sideOf(double difference);
    // The minor segment's worked values, for a whole radius and angle.
    struct SegmentAreas {
        double sector = 0;
        double triangle = 0;
        double segment = 0;
    };
    static SegmentAreas segmentAreas(double radius, double angle);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }

private:
    // A new random example for the sub-topic shown.
    void pickExample(int subTopic);

    void DrawRadiusOfCircle();
    void DrawCircleArea();
    void DrawChordOfCircle();
    void DrawTangentOfCircle();
    void DrawArcOfCircle();
    void DrawLengthOfArc();
    void DrawSegmentOfCircle();
    void DrawAreaOfSegment();
    void DrawSectorArea();
    void DrawCircleTheorem();
    void DrawCircumferenceAngle();
    void DrawSubtendedAngle();
    void DrawCyclicQuadrilaterals();

    // The chords from the vertex at 0 degrees to the start and end angles,
    // with their names, on a circle of the radius about (500, 135); the
    // points at the start and at the end.
    struct Chords {
        QPointF vertex, start, end;
        QRectF startName, endName; // where "Start angle." and "End angle." stand
    };
    Chords drawAngleChords(double radius, int32_t vertexColour, int32_t radiusColour) const;
    // The first line of the calculations of sub-topics 10 and 11.
    void circumferenceAngleWorking() const;
    double circumferenceAngle() const;
};
