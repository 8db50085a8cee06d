#pragma once

#include "shell/SubTopicRow.h"

#include <QPointF>
#include <cstdint>
#include <memory>

class PictureBox;
class QWidget;
class DraggedControls;

namespace platform {
class RandomSource;
}

// "Triangle Angles": the angles of straight-sided figures - the interior
// angles of a triangle, congruent triangles, a quadrilateral's interior
// angles, exterior angles, the octagon, a locus, enlargement and a negative
// scale factor.  The window takes no values: its inputs are its action
// buttons (a new random figure, a bigger or smaller octagon, a larger or
// smaller scale factor) and, on the locus, the object the user drags along
// its path.  A random figure is made when the sub-topic opens and on "New
// Angles"; every other redraw shows it again.
class TriangleAngles : public SubTopicTableForm<TriangleAngles> {
    Q_OBJECT
public:
    TriangleAngles();
    ~TriangleAngles() override;

    // Distance from the octagon's centre to each vertex, 50 to 120 units:
    // the largest octagon still fits the picture.
    int16_t OctagonSize = 100;
    // Where the moving object of the locus stands (its left edge).
    double LocusX = 300;
    // The scale factor of the enlargements, 1 to 5.
    int16_t ScaleFactor = 3;

    // The moving object of the locus.
    PictureBox* Picture2 = nullptr;

    // A random triangle on a horizontal base: the base s1 runs right from
    // its left end, the second side s2 leaves that end at angle a above the
    // base, the apex is the third vertex.  Lengths in drawing units; the
    // random lengths were s / k.
    struct RandomTriangle {
        double s1 = 0;
        double s2 = 0;
        double s3 = 0;
        double k = 1;  // drawing units per unit of the random lengths
        double D = 0;  // horizontal extent of the second side
        double H = 0;  // its height
        int16_t a = 0;
        int16_t b = 0;
        int16_t c = 0;
    };
    // How the three triangle sub-topics differ in making theirs.
    enum class TriangleKind { Interior, Congruent, Exterior };
    static RandomTriangle makeTriangle(platform::RandomSource& random, TriangleKind kind);

    // A random quadrilateral P1 P2 P3 P4 with its base P1 P4 on y 220 and
    // P1 at (200, 220); interior angles a at P1, b at P2, c at P3, d at P4.
    struct Quadrilateral {
        double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
        double k = 1;
        double D1 = 0, H1 = 0; // the second side's extent
        double V3 = 0, W3 = 0; // the third side's fall and run
        double h3 = 0, w4 = 0; // P3's height and how far P4 lies right of it
        int16_t a = 0, b = 0, c = 0, d = 0;
        QPointF p2() const { return {200 + D1, 220 - H1}; }
        QPointF p3() const { return {200 + D1 + W3, 220 - H1 - V3}; }
    };
    static Quadrilateral makeQuadrilateral(platform::RandomSource& random);

    // The figure shown on sub-topics 0 to 3.
    RandomTriangle shownTriangle() const { return m_triangle; }
    Quadrilateral shownQuadrilateral() const { return m_quadrilateral; }

    // The object dropped on the drawing area at a position in its scale (the
    // mouse position at the release): on the locus the object's left edge
    // goes there.
    void dropOnPicture(QWidget* source, QPointF position);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override { return subTopic == 7 ? 75 : 0; }

private:
    // A new random figure for the sub-topic (0 to 3).
    void makeFigure(int subTopic);
    void placeObject();

    void DrawInteriorAngles();
    void DrawCongruentTriangles();
    void DrawQuadrilateralAngles();
    void DrawExteriorAngles();
    void DrawOctagonalAngles();
    void DrawLocus();
    void DrawEnlargement();
    void DrawNegativeScaleFactor();
    // A line of `length` from (x, y) at `angle` degrees, the label beyond
    // its end.
    static void DrawRayWithLabel(double x, double y, double length, double angle, int32_t colour, const QString& label);

    RandomTriangle m_triangle;
    Quadrilateral m_quadrilateral;
    std::unique_ptr<DraggedControls> m_drag;
};
