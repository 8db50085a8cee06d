#pragma once

#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPointF>
#include <cstdint>

// "Vectors": three points on a map whose legs add up, written as column
// vectors, and two vectors added by drawing a parallelogram.
class Vectors : public ValueButtonForm<Vectors> {
    Q_OBJECT
public:
    Vectors();

    // Sub-topic 0: the map points in miles from the centre, x to the right
    // and y downwards, within 240 across and 120 up or down.
    int16_t PointAx = -80;
    int16_t PointAy = -70;
    int16_t PointBx = 100;
    int16_t PointBy = 55;
    int16_t PointCx = -170;
    int16_t PointCy = -20;
    // Sub-topic 1: two vectors from O, lengths in centimetres (never
    // negative) and directions in degrees anticlockwise from the 0 axis.
    double LengthOA = 100;
    double AngleOA = 56;
    double LengthOB = 75;
    double AngleOB = -85;

    // The three legs of the map in miles, in full (219.15, not 219).
    struct Legs {
        double AB = 0;
        double BC = 0;
        double CA = 0;
    };
    static Legs legsOf(int ax, int ay, int bx, int by, int cx, int cy);

    // The sum of the two vectors: its length (the house rule's word when it
    // leaves single precision) and its direction, -90 to 270 degrees; 0 when
    // the vectors cancel.
    // A resultant too small for the lengths' seven figures to tell from
    // nothing is 0, and has no direction.
    struct Resultant {
        WorkedResult length;
        double phase = 0;
        bool directed = true; // false: the phase is undefined
    };
    static Resultant resultantOf(double lengthA, double angleA, double lengthB, double angleB);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void valueEntered(int index, double value) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawBearings();
    void DrawVectorParallelogram();
    // Two numbers one over the other between curved brackets at (x, y);
    // returns where a line continues after it (x + 55).
    static int16_t PrintColumnVector(Int16 x, Int16 y, Int16 sizeCode, int32_t colour, double topValue,
                                     double bottomValue, bool bold = false);
};
