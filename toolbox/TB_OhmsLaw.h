#pragma once

#include "shell/ToolboxForm.h"

// "Ohm's Law.": current, voltage or resistance of one resistor from the
// other two.
class TB_OhmsLaw : public ToolboxForm {
    Q_OBJECT
public:
    TB_OhmsLaw();

    // The entered values; 0 is a value not yet entered.
    double Voltage = 0;    // volts
    double Current = 0;    // amperes
    double Resistance = 0; // ohms, always a magnitude

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;
    bool computesOnOption() const override { return true; }
};
