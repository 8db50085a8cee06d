#pragma once

#include "library/SingleSteps.h"
#include "platform/Slider.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// "Machines": moments, levers, the inclined plane, the screw jack, pulleys,
// a belt drive, gears and force vectors.  Lengths are held in cm, forces in
// N, the lever's load in g and angles in degrees; each set-up gives the
// values of its own sub-topic their defaults and leaves the others as they
// are.  Two sliders shift the figures of the force sub-topics.
class Machines : public ValueButtonForm<Machines> {
    Q_OBJECT
public:
    // The value a student typed (5.179, not the single's 5.1789999), so
    // that a step is worked from it.
    static double asTyped(double value);
    Machines();

    Q_INVOKABLE void Proc_1() override;

    // Moments and torque.
    double BarLength = 0;
    double MomentForce = 0;
    double ForceF1 = 0;
    double LoadF2 = 0;
    double BeamLength = 0;
    double DistanceD1 = 0;
    double DistanceD2 = 0;
    double PulleyForceA = 0;
    double RadiusRa = 0;
    double RadiusRb = 0;
    // The load: a mass in g on the lever, a force in N elsewhere; the
    // pulley blocks keep the load they lift here.
    double Load = 0;
    // The incline; the polygon of forces keeps its resultant's direction here.
    double InclineAngle = 0;
    double InclineLength = 0;
    double ThreadPitch = 0;
    double HandleRadius = 0;
    // The effort; the dual pulley keeps the effort it works out here.
    double Effort = 0;
    double EffortMovement = 0;
    int16_t RopeCount = 0;
    // Gearing and belt drive: speeds and teeth are whole numbers, the
    // belt's pulley diameters are held as typed.
    int16_t GearDriverRpm = 0;
    int16_t GearDriverTeeth = 0;
    int16_t GearDrivenTeeth = 0;
    int16_t DriverRpm = 0;
    double DriverDiameter = 0;
    double DrivenDiameter = 0;
    int16_t TrainDriverTeeth = 0;
    int16_t IdlerTeeth = 0;
    int16_t TrainDrivenTeeth = 0;
    int16_t IntermediateTeeth1 = 0;
    int16_t IntermediateTeeth2 = 0;
    // Forces F1 to F5 of the addition and the polygon (elements 0 to 4), of
    // the triangle (elements 1 to 3).
    std::array<double, 11> ForceMagnitude{};
    std::array<double, 11> ForceAngle{};
    // Components on the resolution, forces A and B on the parallelogram.
    double ForceA = 0;
    double ForceB = 0;
    double ForceAAngle = 0;
    double ForceBAngle = 0;

    // Horizontal (-200 to 200) and vertical (-150 to 150) shift of the force
    // figures.
    Slider* Slider1 = nullptr;
    Slider* Slider2 = nullptr;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void createSliders();
    void layValuePairs(int subTopic);

    // Sub-topics 0 to 2.
    void DrawMomentOfForce();
    void DrawMomentsInEquilibrium();
    void DrawTorque();
    // Sub-topics 3 and 4.
    void sub3();
    void DrawInclinedPlane();
    // Sub-topics 5 and 6.
    void DrawScrewJack();
    void DrawDualPulley();
    // Sub-topics 7 and 8.
    void DrawSinglePulleyBlock();
    void DrawMultiplePulleyBlock();
    // Sub-topic 9.
    void DrawBeltDrive();
    // Sub-topics 10 to 12.
    void DrawGearing();
    void DrawGearTrainWithIdler();
    void DrawCompoundGearTrain();
    // Sub-topics 13, 14 and 16.
    void DrawResolutionOfForces();
    void DrawParallelogramOfForces();
    void DrawTriangleOfForces();
    // Sub-topics 15 and 17.
    void DrawAdditionOfForces();
    void DrawPolygonOfForces();

    // Figures drawn by several sub-topics.
    // A fulcrum wedge with its apex at (x, y) and its label underneath.
    void DrawPivot(Int16 x, Int16 y, int32_t colour, const QString& label);
    // A shaded ball of radius 20 centred on (x, y).
    void Ball(double x, double y);
    // A pulley disc with its label and a radius arrow at the angle (the
    // opposite way when labelRight is 0); the label over the arrow, or under
    // it where another pulley's label stands over its own, and clear of the
    // rim of a smaller disc of `innerRadius` drawn over this one.
    void DrawPulleyWheel(Int16 x, Int16 y, double radius, int32_t colour, Int16 angle, const QString& label,
                         bool labelRight, bool labelUnder = false, double innerRadius = 0);
    // A weight hanging from an eye at (x, y).
    void DrawHangingLoad(Int16 x, Int16 y, const QString& label);
    // Two pulleys on one shaft centred on (370, 150): each with its rope and
    // force arrow, the smaller drawn over the larger.
    struct ShaftPulley {
        double radius;          // drawn radius
        int32_t colour;
        QString label;
        bool labelRight;
        bool ropeUp;           // rope up with an upward arrow, else down
        int32_t arrowColour;
        QString valueText;
        QString name;
    };
    // Two pulleys of radii ra and rb on one shaft, drawn as large as lets
    // their forces' names and values stand clear of the discs and of the
    // texts round them (boxes in drawing units); the pulleys' radius fields
    // are set from the drawn radii.
    void drawShaftPulleys(double ra, double rb, ShaftPulley a, ShaftPulley b, const std::vector<QRectF>& texts);
    // A toothed wheel (sub-topic 10), `unit` drawing units of pitch radius
    // a tooth (3.5 at full size), and a plain train wheel (11, 12).
    void DrawGearWheel(Int16 x, Int16 y, Int16 teeth, double unit, int32_t colour, bool meshOffset, bool clockwise);
    void DrawTrainGear(Int16 x, Int16 y, Int16 radius, int32_t colour, Int16 rotation, bool labelBelow,
                       const QString& label);
    // The grey 40 x 40 object square centred on (x, y), its name clear of the
    // forces drawn from its centre to the tips and of the `taken` boxes;
    // returns the box of the square and its name.
    // The object's square and its name, clear of the forces from its centre
    // to the tips, of labels taken and of other lines drawn near it.
    QRectF drawObjectSquare(Int16 x, Int16 y, std::span<const QPointF> tips, std::span<const QRectF> taken = {},
                            std::span<const QLineF> others = {});
    // The five-force figures' shared texts and calculations page.
    struct ForceSums;
    void drawForceSumTexts(const ForceSums& sums);
    // The notes under the five-force figures; returns their box.
    QRectF drawForceNotes();
    void writeForceSumPage(const ForceSums& sums);
    ForceSums sumForces() const;
};
