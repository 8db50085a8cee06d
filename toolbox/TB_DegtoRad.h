#pragma once

#include "toolbox/OptionTable.h"

// "Degree and Radian Angular Rotation.": an angle in degrees converted to
// radians, or in radians to degrees.
class TB_DegtoRad : public OptionTableForm<TB_DegtoRad> {
    Q_OBJECT
public:
    TB_DegtoRad();

    double AngleDegrees = 0; // option 0, with its sign
    double AngleRadians = 0; // option 1, with its sign

protected:
    std::span<const OptionRow<TB_DegtoRad>> optionRows() const override;
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }
    void afterValueButton(int) override { Proc_1(); }
};
