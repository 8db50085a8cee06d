#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The values of the area window, in centimetres and degrees, with
// their defaults.  Every set-up starts from a fresh set.
struct AreaValues {
    double BaseLength = 28;     // parallelogram, trapezium, triangle; pyramid's base side
    double FigureHeight = 19;   // trapezium height; pyramid's side-triangle height (43 there)
    double TopLength = 13;      // trapezium top
    double AngleA = 60;         // angle a (parallelogram, trapezium), angle ø (triangle)
    double SideLength = 14;     // parallelogram slant height; triangle side 1
    double OuterRadius = 33;    // annulus Ra
    double InnerRadius = 22;    // annulus Rb
    double CylinderRadius = 10;
    double CylinderLength = 15;
};

// "Area": the areas of a parallelogram, a trapezium, a triangle and an
// annulus, the surface of a cylinder and the net of a square pyramid, each
// drawn to scale from the entered lengths with its worked calculation.
class AreaOccupied : public ValueButtonForm<AreaOccupied>, public AreaValues {
    Q_OBJECT
public:
    AreaOccupied();

    // ---- What each sub-topic works out from the values --------------------
    // A result that cannot be worked out carries the house rule's word; a
    // drawing scale that cannot be worked out is 0, so the figure shrinks to
    // its anchor point.

    // Parallelogram: the vertical height and area; the drawn base B, the
    // drawn slant side's run dx and rise dy, and the angles b' and a' of the
    // drawn sides (whole degrees).
    struct Parallelogram {
        WorkedResult height, area;
        double drawnBase = 0, dx = 0, dy = 0;
        double angleB = 0, angleA = 0;
    };
    static Parallelogram parallelogram(const AreaValues& v);

    // Trapezium: the area; the drawn base, height and top, the drawn slant
    // side's run and rise, how far right of its anchor the base starts (so
    // that a top leaning out left stays in the picture), and the angles c
    // and d of the right side, worked in full from the typed values.
    struct Trapezium {
        WorkedResult area;
        double drawnBase = 0, drawnHeight = 0, drawnTop = 0, dx = 0, dy = 0, shift = 0;
        double angleC = 0, angleD = 0;
    };
    static Trapezium trapezium(const AreaValues& v);

    // Triangle: the height and area; the drawn base and side 1.
    struct Triangle {
        WorkedResult height, area;
        double drawnBase = 0, drawnSide = 0;
    };
    static Triangle triangle(const AreaValues& v);

    // Annulus: the areas within A, within B and of the ring; the drawn radii.
    struct Annulus {
        WorkedResult withinA, withinB, ring;
        double drawnOuter = 0, drawnInner = 0;
    };
    static Annulus annulus(const AreaValues& v);

    // Cylinder: the end, curved and total surface areas; the drawn radius
    // and length.
    struct Cylinder {
        WorkedResult end, curved, total;
        double drawnRadius = 0, drawnLength = 0;
    };
    static Cylinder cylinder(const AreaValues& v);

    // Pyramid net: the base area, one side triangle's area and the surface
    // area (taken as its two-decimal display shows it); the drawn base side
    // and triangle height.
    struct PyramidNet {
        WorkedResult base, triangle, surface;
        double drawnSide = 0, drawnHeight = 0;
    };
    static PyramidNet pyramidNet(const AreaValues& v);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    // The parallelogram's and the trapezium's corners: bottom-left,
    // top-left, top-right, bottom-right.
    using Corners = std::array<QPointF, 4>;
    static Corners cornersOf(QPointF bottomLeft, double dx, double dy, double top, double base);
    // The angle at a corner: its value, colour and mark (radius, arc from
    // and to, degrees), and whether it is the typed angle or 180 less it,
    // shown with every figure (the four then add to 360 as printed).
    struct CornerAngle {
        double value;
        int32_t colour;
        double radius;
        double from, to;
        bool everyFigure = false;
        QString shown = {}; // the printed value, where it is not the display text
    };
    // The outline from the base round, the angles a to d in a column from
    // firstRow with their marks, and afterwards the outline again (over the
    // construction lines) with the corner letters.
    void DrawQuadrilateralOutline(const Corners& corners, int32_t colour);
    void DrawCornerAngles(const Corners& corners, const std::array<CornerAngle, 4>& angles, int16_t firstRow);
    // Each letter at its place inside its angle, or where the figure is
    // flat or thin, at the first place along its angle's bisector, inside
    // or outside the corner, clear of the sides, the angles' marks, the
    // figure's other `lines` and `texts` (boxes in drawing units).
    void DrawCornerLetters(const Corners& corners, const std::array<CornerAngle, 4>& angles, int32_t outline,
                           const std::vector<QLineF>& lines = {}, const std::vector<QRectF>& texts = {});

    void DrawParallelogramArea();
    void DrawTrapeziumArea();
    void DrawTriangleArea();
    void DrawAnnulusArea();
    void DrawCylinderSurfaceArea();
    void DrawPyramidNet();
};
