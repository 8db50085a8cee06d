#pragma once

#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "AC Power": the gain of an amplifier in decibels, power levels worked out
// in decibels, the true, apparent and reactive power of a series RC and RL
// circuit, the reactive power of a capacitor and of an inductor with their
// waveforms, and power-factor correction of an inductive load.  Every set-up
// restores all the values below.
class ACpower : public ValueButtonForm<ACpower> {
    Q_OBJECT
public:
    ACpower();

    // The window's values, single precision (watts, volts, amperes, ohms,
    // farads, hertz, henries).  The series circuits leave their supply
    // voltage in Voltage until the next set-up.
    double PowerIn = 0.001;
    double PowerOut = 10;
    double Voltage = 100;
    double Current = 0.02;
    double Resistance = 1000;
    double Capacitance = 1e-7;
    double Frequency = 895;
    double Inductance = 0.25;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    // scale x log10 of a power ratio (1 for bels, 10 for decibels), or the
    // word for a ratio whose logarithm cannot be taken.
    static WorkedResult logRatio(const WorkedResult& ratio, double scale);

    // Sub-topics 0 and 1.
    void DrawAmplifierGainLoss();
    void DrawPowerLevelsInDecibels();

    // Sub-topics 2 and 3 are twins: one procedure draws both.
    struct SeriesCircuit;
    void DrawRcSeriesPower();
    void DrawRlSeriesPower();
    void drawSeriesPower(const SeriesCircuit& circuit);

    // Sub-topics 4 and 5 are twins too.
    struct ReactiveLoad;
    void DrawCapacitiveReactivePower();
    void DrawInductiveReactivePower();
    void drawReactivePower(const ReactiveLoad& load);
    // One cycle of a wave 180 units long from the origin (150, 200), its
    // first point joined to the origin: amplitude x sin (or cos) of
    // (j + 1) degrees at x = 150 + j / 2.
    static void drawCycle(double amplitude, bool cosine, int32_t colour);
    // The power wave: two cycles over the same 180 units.
    static void drawPowerCycles(double amplitude, int32_t colour);

    // Sub-topic 6.
    void DrawPowerFactorCorrection();
};
