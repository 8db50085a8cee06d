#pragma once

#include "toolbox/OptionTable.h"

// "Difference, Integrator and Differentiator Op-Amps.": the output of a
// difference amplifier, or the output and slope of an integrator or a
// differentiator.
class TB_Diff : public OptionTableForm<TB_Diff> {
    Q_OBJECT
public:
    TB_Diff();

    double ResistorR = 0;   // ohms: Ra and Rb of the difference amplifier, R of the others
    double ResistorRf = 0;  // ohms
    double VoltageVa = 0;   // volts, as entered
    double VoltageVb = 0;   // volts, as entered
    double VoltageVin = 0;  // volts, as entered
    double TimeT = 0;       // seconds
    double CapacitorC = 0;  // farads

protected:
    std::span<const OptionRow<TB_Diff>> optionRows() const override;
    QList<ToolboxResult> computeResultRows() override;
    void optionChosen(int index) override;
    void drawFormula(int option) override;
    void beforeValueEntry(int) override { Proc_1(); }
};
