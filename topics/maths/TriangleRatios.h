#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <optional>

// "Triangle Ratios": the right-angled triangle - the theorem of Pythagoras,
// the sine, cosine and tangent ratios, finding a side from one side and one
// angle, and the two tangents drawn from a point to a circle.  Lengths are
// in cm, the angle ø in degrees at the vertex where the adjacent side meets
// the hypotenuse.  Every set-up restores the defaults; an entry is taken as
// its magnitude.
class TriangleRatios : public ValueButtonForm<TriangleRatios> {
    Q_OBJECT
public:
    TriangleRatios();

    // The entered values.
    double SideOpposite = 3;
    double SideAdjacent = 4;
    double SideHypotenuse = 5;
    double TriangleAngle = 60;
    double TangentRadius = 80;

    // What a sub-topic works out from the entered values: the three sides
    // in use (entered or worked out) and the angle ø.  A side or angle that
    // cannot be worked out carries the word shown in its place.
    struct Triangle {
        WorkedResult opposite;
        WorkedResult adjacent;
        WorkedResult hypotenuse;
        WorkedResult angle; // ø from the two shorter sides
    };
    Triangle triangle(int subTopic) const;
    // The angle ø of a right-angled triangle from its two shorter sides:
    // 90 degrees when only the adjacent side is 0, undefined when both are.
    static WorkedResult angleOf(double opposite, double adjacent);
    // The distance d from the circle's centre to the point the tangents
    // are drawn from.
    WorkedResult tangentDistance() const;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }

private:
    void DrawPythagoreanTheorem();
    // Sub-topics 1 to 3: the sine, cosine and tangent ratios.
    void drawRatio(int subTopic);
    // Sub-topics 4 to 6: a side from one side and the angle.
    void drawSideFinding(int subTopic);
    void DrawTangentProperties();

    // The triangle of sub-topics 1 to 6, scaled so that its two shorter
    // sides together are 350 units long, with its labels and the mark of
    // the angle ø in markColour.  Nothing is drawn without an adjacent side.
    static void DrawRatioTriangle(int32_t markColour, double opposite, double adjacent);
    // The line that stands for a triangle whose adjacent side is 0, with the
    // names of the two sides that remain.
    static void drawUprightTriangle(const QString& lowerName, int32_t lowerColour, Int16 lowerY, Int16 upperY);
    // The example box at the lower left: its heading, values and formula
    // lines.
    static void drawExample(const QStringList& values, const QStringList& formulas);
};
