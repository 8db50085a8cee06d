#pragma once

#include "toolbox/OptionTable.h"

// "Rectangular to Polar and Polar to Rectangular Numbers.": a complex number
// converted between its real and imaginary parts and its amplitude and
// phase angle.
class TB_Rectpol : public OptionTableForm<TB_Rectpol> {
    Q_OBJECT
public:
    TB_Rectpol();

    double RealPart = 0;       // entered, or found from the polar form
    double ImaginaryPart = 0;  // entered, or found from the polar form
    double PolarAmplitude = 0;
    double PhaseAngle = 0;     // degrees

protected:
    std::span<const OptionRow<TB_Rectpol>> optionRows() const override;
    QList<ToolboxResult> computeResultRows() override;
    void optionChosen(int index) override;
    void drawFormula(int option) override;
    void afterValueButton(int) override { Proc_1(); }
};
