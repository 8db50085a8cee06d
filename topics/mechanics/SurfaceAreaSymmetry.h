#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <initializer_list>

// The values of the surface-area window, in centimetres, with their
// defaults.  Every set-up starts from a fresh set.
struct SurfaceValues {
    double Diameter = 75;     // the cone's base and the sphere
    double SlantHeight = 100; // the cone
};

// "Surface Area and Symmetry": the surface areas of a cone and of a sphere
// from the entered sizes, and four fixed pictures of lines and planes of
// symmetry.
class SurfaceAreaSymmetry : public ValueButtonForm<SurfaceAreaSymmetry>, public SurfaceValues {
    Q_OBJECT
public:
    SurfaceAreaSymmetry();

    // ---- What the two surface-area sub-topics work out ----------------------

    // Cone: the radius, the angle of the sector its curved surface forms when
    // laid flat (degrees), and the curved, base and total areas; the drawn
    // radius and slant height (their sum is 150 units); the sector's drawn
    // radius, the height of its centre and of its lowest point.
    struct Cone {
        double radius = 0;
        WorkedResult sectorAngle, curved, base, total;
        double drawnRadius = 0, drawnSlant = 0;
        double sectorRadius = 0, sectorY = 135, sectorBottom = 135;
    };
    static Cone cone(const SurfaceValues& v);

    // Sphere: the radius and the surface area.
    struct Sphere {
        double radius = 0;
        WorkedResult area;
    };
    static Sphere sphere(const SurfaceValues& v);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void DrawConeSurfaceArea();
    void DrawSphereSurfaceArea();
    void DrawLinesOfSymmetry();
    void DrawPlanesOfSymmetry();
    void DrawPyramidSymmetry();
    void DrawCubeSymmetry();

    // One end of the thick-walled tube: two concentric ellipses.
    void DrawTubeEnd(int16_t x, int16_t y, int32_t colour);
    // The wire frame of a square pyramid with its apex at (x, y), and of a
    // box whose back-top-left corner is (x, y).
    void DrawPyramidOutline(int16_t x, int16_t y);
    void DrawCubeOutline(int16_t x, int16_t y);
    // A cutting plane through one of the solids: a closed line through the
    // points, with its halves named A and B in its colour.
    void DrawCuttingPlane(std::initializer_list<QPoint> corners, int32_t colour, QPoint a, QPoint b);
};
