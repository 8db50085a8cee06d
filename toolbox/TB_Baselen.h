#pragma once

#include "toolbox/OptionTable.h"

// "To Determine the Sides of a Right Angle Triangle?": one side of a
// right-angled triangle from the other two, in centimetres.
class TB_Baselen : public OptionTableForm<TB_Baselen> {
    Q_OBJECT
public:
    TB_Baselen();

    // Lengths in centimetres, never negative; 0 is a value not yet entered.
    double HeightValue = 0;
    double BaseValue = 0;
    double HypotenuseValue = 0;

protected:
    std::span<const OptionRow<TB_Baselen>> optionRows() const override;
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }
    void afterValueButton(int) override { Proc_1(); }
};
