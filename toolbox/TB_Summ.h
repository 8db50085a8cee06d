#pragma once

#include "toolbox/CountListForm.h"

#include <array>

// "Summing Operational Amplifier.": the output of an inverting summing
// amplifier with two to four inputs, -Vout = V1 Rf/R1 + V2 Rf/R2 + ...
class TB_Summ : public CountListForm {
    Q_OBJECT
public:
    TB_Summ();

    int16_t InputCount = 2;
    // Elements 1 to 4 are R1 to R4, element 5 is Rf (ohms); 0 is not entered.
    std::array<double, 6> SummingResistors{};
    // Elements 1 to 4 are V1 to V4 (volts, with their sign).
    std::array<double, 5> SummingVoltages{};

protected:
    QString figureTitle() const override { return QStringLiteral("Sum of Input Voltages."); }
    void drawFigure() override;
    QString example() const override;
    void showPairs(int count) override;
    bool takesMagnitude(int index) const override;
    QString takeValue(int index, double value) override;
    QString valueKind(int index) const override;
    ToolboxResult computeResult() override;
};
