#pragma once

#include "toolbox/NumberBaseForm.h"

// "Binary Addition and Subtraction.": two whole numbers and their sum or
// difference as rows of binary digits of one width.
class TB_Binadd : public NumberBaseForm<TB_Binadd> {
    Q_OBJECT
public:
    TB_Binadd();

    // The entered numbers, as magnitudes.  Subtraction takes the larger
    // from the smaller without exchanging them.
    double NumberA = 0;
    double NumberB = 0;

    // The largest number taken: every row then fits 16 binary digits.
    static constexpr double LargestNumber = 32767;

protected:
    std::span<const OptionRow<TB_Binadd>> optionRows() const override;
    QString takeValue(int index, double value) override;
    QList<ToolboxResult> computeResultRows() override;
    void optionChosen(int index) override;
};
