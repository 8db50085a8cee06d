#pragma once

#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "platform/Label.h"
#include "platform/UpDown.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <array>
#include <cstdint>

// "Motion": speed and acceleration, the displacement/time and velocity/time
// graphs, density, momentum, weight, friction, stress, strain and work.
// Lengths are held in cm, times in s, speeds in cm/s, masses in g, forces in
// N and areas in cm²; the graphs' points in grid divisions.  Every set-up
// restores the values from TravelDistance to LengthChange; the graphs' and
// the work sub-topic's values return to their defaults only when their own
// sub-topic is set up.  Two up-down buttons turn the displacement graph's
// gradient line, by 10 degrees and by 1 degree.
class MotionForce : public ValueButtonForm<MotionForce> {
    Q_OBJECT
public:
    MotionForce();

    Q_INVOKABLE void Proc_1() override;

    // Set by every set-up.
    double TravelDistance = 0;   // cm
    double TravelTime = 0;       // s
    double InitialSpeed = 0;     // cm/s
    double FinalSpeed = 0;       // cm/s
    double SubstanceDensity = 0; // g/cm³
    double SubstanceVolume = 0;  // cm³
    double BodyMass = 0;         // g
    double AppliedForce = 0;     // N
    double CrossSectionArea = 0; // cm²
    double OriginalLength = 0;   // cm
    double LengthChange = 0;     // cm
    // The work sub-topic's values; the momentum and friction drawings keep
    // the force they work out in WorkForce.
    double WorkForce = 0;        // N
    double WorkDistance = 0;     // cm
    double WorkTime = 0;         // s
    double Efficiency = 0;       // percent
    // The graphs, in grid divisions: the displacement graph's pivot is point
    // 1; the velocity graph has points 1 and 2.
    double GraphX1 = 0;
    double GraphY1 = 0;
    double GraphX2 = 0;
    double GraphY2 = 0;
    // The displacement graph's line direction in degrees, counter-clockwise
    // from the time axis; the velocity graph keeps its line's angle here.
    double GradientAngle = 0;
    double YScalePerDiv = 0;
    double XScalePerDiv = 0;

    // The rotate controls of the displacement graph: UpDown1[0] turns the
    // line by 10 degrees, UpDown1[1] by 1 degree; Label2 shows the angle.
    std::array<UpDown*, 2> UpDown1{};
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;

    // Turns the gradient line by `degrees` and redraws: one press of an arrow.
    void turnGradientLine(double degrees);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void createRotateControls();
    void showRotateControls(bool shown);

    // Sub-topic 0, and the car it and the momentum sub-topic draw.
    void DrawSpeedVelocityAcceleration();
    void DrawCar(Int16 x, Int16 y, int32_t colour);
    // Sub-topics 1 and 2 on one grid.
    void DrawDisplacementTimeGraph();
    void DrawVelocityTimeGraph();
    void DrawMotionGraphAxes(const QString& unitLabel);
    // Sub-topics 3 to 9.
    void DrawDensity();
    void DrawMomentum();
    void DrawWeight();
    void DrawFrictionForce();
    void DrawStress();
    void DrawStrain();
    void DrawWorkEnergyPower();
};
