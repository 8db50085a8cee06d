#pragma once

#include "library/Rounding.h"
#include "library/SingleSteps.h"
#include "shell/GraphWindowForm.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// "RCL Parallel Circuits": a resistor with a capacitor, with an inductor, and
// with both, in parallel across an AC supply.  Sub-topics 0 to 2 take the
// branch currents and draw their resultant, its phase angle and a phasor
// diagram; sub-topic 3 works the three currents out of the supply voltage,
// the resistance and the two reactances and draws one cycle of each.  Every
// drawing also writes the graph window's strip and fills its chart with the
// current waves over one cycle.
class RCLparallel : public ValueButtonForm<RCLparallel, GraphWindowForm> {
    Q_OBJECT
public:
    RCLparallel();

    // The window's values, single precision (amperes, volts, ohms).  Every
    // set-up restores the currents; setting up the waveforms restores the
    // voltage, the resistance and the reactances too.
    double ResistorCurrent = 0.2;
    double CapacitorCurrent = 0.085;
    double InductorCurrent = 0.18;
    double SupplyVoltage = 100;
    double BranchResistance = 1000;
    double CapacitiveReactance = 2500;
    double InductiveReactance = 5000;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }

private:
    // What sub-topics 0 and 1 draw differently: the reactive branch, its
    // colours and a few positions (RcBranch and RlBranch in the drawing file).
    struct ReactiveBranch;

    // The resultant of branch currents: its magnitude, and its phase angle
    // in degrees as shown (positive leading).  A resultant of 0 A has no
    // phase.
    struct Resultant {
        WorkedResult current;
        std::optional<double> phase;
    };
    static Resultant resultantOf(double inPhase, double quadrature);
    static QString phaseText(const Resultant& resultant);

    // One current wave of the graph window's chart: peak × sin (or × cos)
    // of the angle, in a chart colour code.
    struct ChartWave {
        double peak;
        bool cosine;
        int16_t colour;
    };

    // Sub-topics 0 and 1 are twins: one procedure draws both.
    void DrawRcParallelCircuit();
    void DrawRlParallelCircuit();
    void drawTwoBranchCircuit(const ReactiveBranch& branch);
    void DrawRclParallelCircuit();
    void DrawRclWaveforms();

    // Sets "Applied V" for sub-topics 0 to 2: 10 V, halved when the branch
    // currents add up to less than 100 A.
    void setAppliedVoltage(double currentSum);

    // One cycle of a wave on axes 90 long and 100 high with their "0°" and
    // "360°" marks; kind 1 rises first, 2 falls first, 3 lags and 4 leads
    // the sine by 90 degrees.
    void DrawPhaseWave(Int16 x, Int16 y, double amplitude, double offset, Int16 kind, int32_t colour);
    // A dotted leader from (x, y) by (dx, dy) and the label 10 beyond its
    // end and 10 above it.
    // A wave panel's "360°" mark clear of its current's wave.
    void turnMark(int16_t x, int16_t y, double amplitude, int16_t kind);
    void drawWaveLabel(double x, double y, Int16 dx, Int16 dy, int32_t colour, const QString& text);

    // Fills the graph window's chart with the waves over 0 to 360 degrees,
    // one row a degree, in the unit that suits the largest current (none
    // when it could not be worked out), with their sum as the last series
    // when sumColour is given.
    void plotWaves(const QList<ChartWave>& waves, std::optional<int16_t> sumColour,
                   std::optional<double> largest);
};
