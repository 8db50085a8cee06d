#pragma once

#include "platform/ComboBox.h"
#include "platform/Label.h"
#include "toolbox/OptionTable.h"

// "Square Roots and Number Rounding.": the square root of a number, or the
// number rounded to 1 to 6 decimal places.
class TB_Rounding : public OptionTableForm<TB_Rounding> {
    Q_OBJECT
public:
    TB_Rounding();

    double EnteredNumber = 0;
    int16_t DecimalPlaces = 1; // from Combo1; kept across options

    Label* Label1 = nullptr;    // "Decimal Places"
    ComboBox* Combo1 = nullptr; // 1 to 6, shown for rounding only

    void Combo1_Click();

    // The number rounded to `places` decimals, halves away from zero, in
    // the pattern "#." and `places` times "#": 123.1235 to 3 gives
    // "123.124", 7 to 1 gives "7.", 0.456 to 2 gives ".46".
    static QString roundedText(double value, int places);

protected:
    std::span<const OptionRow<TB_Rounding>> optionRows() const override;
    QString takeValue(int index, double value) override;
    ToolboxResult computeResult() override;
    void optionChosen(int index) override;
    void afterValueButton(int) override { Proc_1(); }
};
