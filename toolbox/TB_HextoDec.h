#pragma once

#include "toolbox/NumberBaseForm.h"

#include <optional>

// "Decimal, Hexadecimal and Octal Number Conversion.": a decimal number into
// hexadecimal or octal, a hexadecimal or octal number into decimal.
class TB_HextoDec : public NumberBaseForm<TB_HextoDec> {
    Q_OBJECT
public:
    TB_HextoDec();

    // Options 0 and 2: the entered magnitude; options 1 and 3: the decimal
    // result of the last conversion.
    double DecimalValue = 0;
    QString HexText;                          // option 1, as typed (capitals)
    QString OctalText = QStringLiteral("0");  // option 3, as typed

    // The decimal value of a hexadecimal (base 16) or octal (base 8) number
    // text with up to 13 characters and three fraction digits; none when
    // its integer part passes the 32-bit range.
    static std::optional<double> toDecimal(const QString& text, int base);
    // Octal digits as a number text: " 713.075o", " .4o", " 10o".
    static QString octalText(const QString& digits);

protected:
    std::span<const OptionRow<TB_HextoDec>> optionRows() const override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    ToolboxResult computeResult() override;
    void optionChosen(int index) override;
};
