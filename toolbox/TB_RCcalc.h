#pragma once

#include "shell/ToolboxForm.h"

// "Charge on 'C' and RC Time Constant.": the voltage across C at an instant
// after a voltage is applied through R, and the time constant R x C.
class TB_RCcalc : public ToolboxForm {
    Q_OBJECT
public:
    TB_RCcalc();

    // The entered values; 0 is a value not yet entered.
    double Voltage = 0;     // V, volts, as entered (sign included)
    double Capacitance = 0; // C, farads, a magnitude
    double Resistance = 0;  // R, ohms, a magnitude
    double Time = 0;        // t since the voltage was applied, seconds, a magnitude

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;

private:
    void applyLayout();
};
