#pragma once

#include "toolbox/OptionTable.h"

// "Rectangular Number Addition and Subtraction.": the sum or difference of
// two complex numbers in rectangular form.
class TB_Rectadd : public OptionTableForm<TB_Rectadd> {
    Q_OBJECT
public:
    TB_Rectadd();

    double FirstReal = 0;
    double FirstImaginary = 0;
    double SecondReal = 0;
    double SecondImaginary = 0;

protected:
    std::span<const OptionRow<TB_Rectadd>> optionRows() const override;
    ToolboxResult computeResult() override;
    void afterValueButton(int) override { Proc_1(); }
};
