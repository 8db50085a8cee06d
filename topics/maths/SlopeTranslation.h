#pragma once

#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

// "Slope and translation": the gradient of a right triangle (elevation and
// depression), a point on a coordinate grid, the slope of the line through
// two points, and a box translated by a vector and reflected in the axes.
class SlopeTranslation : public ValueButtonForm<SlopeTranslation> {
    Q_OBJECT
public:
    SlopeTranslation();

    // Every set-up puts all ten back to these.
    double DistanceAB = 20; // cm, never negative
    double HeightBC = 15;   // cm, never negative
    double PointX1 = 5;     // grid units, within 12 either way
    double PointY1 = -6;
    double PointX2 = -3;    // sub-topic 3: the second point; 4: the translation
    double PointY2 = 6;
    int16_t BoxStartX = -9; // the box's upper-left corner, grid units
    int16_t BoxStartY = -7;
    int16_t BoxWidth = 4;   // 0 to 5
    int16_t BoxHeight = 2;

    // The gradient triangle: the gradient BC / AB ("undefined" for a zero
    // AB), its angle in degrees (90 for a vertical rise; undefined when both
    // sides are 0) and the drawing's scale in units per centimetre, which
    // keeps the two sides 400 units long together while the triangle fits
    // the picture.
    struct Gradient {
        WorkedResult gradient;
        WorkedResult angle;
        double scale = 0;
    };
    // A falling triangle hangs below A, where the room down to the texts
    // under it is less.
    static Gradient gradientOf(double distance, double height, bool falling = false);

    // The slope of the line through two points: (y2 - y1) / (x2 - x1), with
    // its sign; "undefined" for a vertical line (and for two equal points).
    struct Slope {
        WorkedResult slope;
        double rise = 0; // |y2 - y1|
        double run = 0;  // |x2 - x1|
    };
    static Slope slopeOf(double x1, double y1, double x2, double y2);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    int16_t drawingOffset(int subTopic) const override;
    QStringList notes(int subTopic) const override;

private:
    void DrawPositiveGradient();
    void DrawNegativeGradient();
    void DrawCoordinates();
    void DrawLineSlope();
    void DrawTranslation();
    void DrawReflection();
    // The coordinate grid, `unit` pixels a grid unit (12 unless a figure on
    // it needs more room), centred where it always is.
    // Returns the boxes of its axis names.
    std::vector<QRectF> DrawCoordinateGrid(int16_t left, double unit = 12);
    // The value texts and the start box of sub-topics 4 and 5.
    // Returns the boxes of the grid's names and of the start box's label.
    // The start box's label keeps clear of the axes and of `otherBoxes`.
    std::vector<QRectF> DrawStartBox(int32_t sizeColour, double originY, double unit,
                                     const std::vector<QRectF>& otherBoxes = {});
};
