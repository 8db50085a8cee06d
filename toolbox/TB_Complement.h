#pragma once

#include "toolbox/NumberBaseForm.h"

// "Ones and Twos Complement Numbers.": a signed whole number as a sign digit
// and the complement of its binary digits.
class TB_Complement : public NumberBaseForm<TB_Complement> {
    Q_OBJECT
public:
    TB_Complement();

    double IntegerNumber = 0; // with its sign

    // The largest magnitude taken: its digits fit 16 binary digits.
    static constexpr double LargestMagnitude = 65535;

protected:
    std::span<const OptionRow<TB_Complement>> optionRows() const override;
    QString takeValue(int index, double value) override;
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }
};
