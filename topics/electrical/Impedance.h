#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "Impedance": the impedance of series RC, RL and RCL circuits, of parallel
// RC, RL and RCL circuits, and the conductance, susceptance and admittance
// of a parallel RC circuit.  Each sub-topic draws its circuit, a column of
// values, an impedance triangle or a phasor diagram and its formulas, and
// works the formulas out with the window's values on the calculations page.
class Impedance : public ValueButtonForm<Impedance> {
    Q_OBJECT
public:
    Impedance();

    // The window's values, single precision (volts, ohms, farads, hertz,
    // henries).  Every set-up restores all five.
    double SupplyVoltage = 50;
    double ResistorR = 100;
    double CapacitorC = 0.0001;
    double SupplyFrequency = 50;
    double InductorL = 0.5;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }

private:
    // What the RC and RL parallel drawings do differently (RcBranch and
    // RlBranch in the drawing file).
    struct ParallelBranch;

    void DrawRcSeriesImpedance();
    void DrawRlSeriesImpedance();
    void DrawRclSeriesImpedance();
    void DrawRcParallelImpedance();
    void DrawRlParallelImpedance();
    void drawTwoBranchParallel(const ParallelBranch& branch);
    void DrawRclParallelImpedance();
    void DrawAdmittance();

    // The supply loop with its two branch rails and the source symbol, as
    // the RC and RL parallel circuits and the admittance circuit share it.
    static void drawParallelLoop(int32_t sourceColour);
};
