#pragma once

#include "toolbox/NumberBaseForm.h"

// "Decimal, BCD and Binary Number Conversion.": a whole number into binary
// coded decimal, a decimal number into binary, a binary number into decimal.
class TB_DecimaltoBCD : public NumberBaseForm<TB_DecimaltoBCD> {
    Q_OBJECT
public:
    TB_DecimaltoBCD();

    double DecimalValue = 0; // options 0 and 1, a magnitude; whole in option 0
    double BinaryValue = 0;  // option 2: the value of the binary digits
    QString BinaryDigits;    // option 2: the binary digits as entered

    static constexpr double LargestBcdNumber = 999999;
    static constexpr double LargestBinaryNumber = 1e30;

    // The binary digits of a magnitude with up to twelve digits in all where
    // the fraction does not end sooner: 125.479 gives "1111101.01111".
    static QString binaryText(double magnitude);
    // The value of binary digits with an optional point; none for a text
    // that is not such digits.
    static std::optional<double> binaryValue(const QString& digits);

protected:
    std::span<const OptionRow<TB_DecimaltoBCD>> optionRows() const override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }
};
