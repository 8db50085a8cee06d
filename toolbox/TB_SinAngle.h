#pragma once

#include "toolbox/OptionTable.h"

// "Sine, Cosine and Tangent Angles.": an angle of a right-angled triangle
// from two of its sides.
class TB_SinAngle : public OptionTableForm<TB_SinAngle> {
    Q_OBJECT
public:
    TB_SinAngle();

    // Lengths in centimetres, never negative; 0 is a value not yet entered.
    double HeightValue = 0;     // opposite the angle
    double BaseValue = 0;       // adjacent to it
    double HypotenuseValue = 0;

protected:
    std::span<const OptionRow<TB_SinAngle>> optionRows() const override;
    ToolboxResult computeResult() override;
    void afterValueButton(int) override { Proc_1(); }
};
