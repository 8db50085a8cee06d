#pragma once

#include "shell/ToolboxForm.h"

// "DC Power.": the power dissipated in a resistor from a known pair of
// voltage, current and resistance.
class TB_DCpower : public ToolboxForm {
    Q_OBJECT
public:
    TB_DCpower();

    // The entered values; 0 is a value not yet entered.
    double Voltage = 0;    // volts
    double Current = 0;    // amperes
    double Resistance = 0; // ohms, always a magnitude
    double Power = 0;      // the last power computed, watts

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;
};
