#pragma once

#include "shell/ToolboxForm.h"

// "Voltage, Current and Power Ratios.": the gain or loss of a stage in
// decibels, from its voltages or currents (corrected for unequal input and
// output impedances) or from its powers.
class TB_RatioVip : public ToolboxForm {
    Q_OBJECT
public:
    TB_RatioVip();

    // The entered values, each a magnitude; 0 is a value not yet entered.
    double Vin = 0, Vout = 0; // volts
    double Iin = 0, Iout = 0; // amperes
    double Pin = 0, Pout = 0; // watts
    double Rin = 0, Rout = 0; // ohms

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int) const override { return true; }
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }

private:
    void applyLayout();
};
