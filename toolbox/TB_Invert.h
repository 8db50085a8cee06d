#pragma once

#include "toolbox/OptionTable.h"

// "Inverting and Non-inverting Operational Amplifiers.": the voltage gain
// and output of an operational amplifier from its resistors and input.
class TB_Invert : public OptionTableForm<TB_Invert> {
    Q_OBJECT
public:
    TB_Invert();

    double ResistorRin = 0; // ohms
    double ResistorRf = 0;  // ohms
    double VoltageVin = 0;  // volts, as entered

protected:
    std::span<const OptionRow<TB_Invert>> optionRows() const override;
    QList<ToolboxResult> computeResultRows() override;
    void optionChosen(int index) override;
    void afterValueButton(int) override { Proc_1(); }
};
