#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "RCL Series Circuits": how the voltages of a resistor, a capacitor and an
// inductor in series combine.  Sub-topics 0 to 2 add the component voltages
// as phasors and fill the graph window with their waveforms; 3 to 5 work
// with the voltage and impedance triangles; 6 resolves an applied voltage
// into VR and VL with cosine and sine.  A set-up restores the defaults of
// the chosen sub-topic only; the other values keep what they held.
class RCLseries : public ValueButtonForm<RCLseries> {
    Q_OBJECT
public:
    RCLseries();

    // Closes the graph window, then sets up the sub-topic as every topic does.
    Q_INVOKABLE void Proc_1() override;
    // Clears the graph window's caption strip (loading the window, hidden),
    // then redraws as every topic does.
    Q_INVOKABLE void results() override;

    // The window's values, single precision (volts, ohms, degrees).
    double VoltageVR = 5;
    double VoltageVC = 10;
    double VoltageVL = 8;
    double AppliedVoltage = 100;
    double ResistorR = 3000;
    double ImpedanceZ = 0;      // worked out by sub-topics 4 and 5
    double ReactanceXL = 3500;
    double ReactanceXc = 5000;
    double PhaseAngle = 45;

    // The numbers of sub-topic 6's figure, worked out from AppliedVoltage
    // and PhaseAngle: the two component voltages, the waveform scale and
    // amplitudes (drawing units) and the angle in degrees, -90 to 270, by
    // which the resultant V leads VR.
    struct SinCosFigure {
        double vr = 0;
        double vl = 0;
        double scale = 0; // 0 when there is no voltage to scale
        double amplitudeV = 0;
        double amplitudeL = 0;
        double amplitudeR = 0;
        double resultantAngle = 0;
    };
    SinCosFigure sinCosFigure() const;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }
    bool fillsGraphWindow() const override { return true; }
    void onUnload() override;

private:
    // Sub-topics 0 to 2: the series circuit, its phasor sum, the worked
    // formulas and the waveforms in the graph window, laid out by one of
    // the three rows of the table in RCLseriesPhasors.cpp.
    void DrawRcSeriesCircuit();
    void DrawRlSeriesCircuit();
    void DrawRclSeriesCircuit();
    void drawSeriesCircuit(int subTopic);

    // Sub-topics 3 to 6: the triangles.
    void DrawSeriesRcVoltages();
    void DrawSeriesRcPhaseAngle();
    void DrawSeriesRlPhaseAngle();
    void drawPhaseAngleTriangles(bool inductive);
    void DrawSinCosVoltages();
    void drawSinCosWaveforms(const SinCosFigure& figure);

    // The phase angle in degrees of the side `opposite` over the side
    // `adjacent` of a right-angled triangle, arctan(opposite / adjacent);
    // with no adjacent side it is the limit, 90 degrees with the sign of the
    // opposite side, and undefined when both sides are 0.
    static WorkedResult phaseAngle(double opposite, double adjacent);

    bool m_unloaded = false; // closed: no redraw may load the graph window again
};
