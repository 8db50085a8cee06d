#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

// "AC Voltage and Current": how voltage and current relate in a resistor, a
// capacitor and an inductor on an AC supply, the three voltages of a series
// R, L, C circuit, the angle of rotation of a sine wave, and the
// parallelogram that adds two phase-shifted voltages.  Every set-up restores
// the defaults; entered values last until the next set-up.
class AcVoltsCurrent : public ValueButtonForm<AcVoltsCurrent> {
    Q_OBJECT
public:
    AcVoltsCurrent();

    // The window's values (volts, amperes, ohms, degrees).
    double AcVoltage = 50;
    double AcCurrent = 0.1;
    double ResistanceR = 200;
    double ReactanceXL = 1500;
    double ReactanceXc = 2000;
    double RotationAngle = 45;
    double VoltageVa = 100;
    double PhaseVa = 60;
    double VoltageVb = 75;
    double PhaseVb = -30;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    // Sub-topics 0 to 2: one component fed by an AC voltage, its voltage and
    // current waves on one axis and its resistance or reactance V / I.
    enum class Component { Resistor, Capacitor, Inductor };
    void DrawResistorRelationship();
    void DrawCapacitorRelationship();
    void DrawInductorRelationship();
    void drawComponentRelationship(Component component);

    // Sub-topic 3: R, L and C in series, their voltages and wave panels.
    void DrawSeriesRclVoltages();
    // One panel: the current as reference and the component's voltage wave
    // (none when the voltages could not be scaled).
    void drawVoltagePanel(Int16 x, const SingleStep& scaledVoltage, Int16 kind, int32_t colour);
    void drawAxisNames(int centreX, int centreY, int radius, double theta);

    // Sub-topics 4 and 5.
    void DrawAngleOfRotation();
    void DrawVoltageParallelogram();
};
