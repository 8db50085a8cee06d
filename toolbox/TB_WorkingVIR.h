#pragma once

#include "shell/ToolboxForm.h"

// "Working Voltage, Current and Resistance. ": the working limits of a
// resistor from its power rating.
class TB_WorkingVIR : public ToolboxForm {
    Q_OBJECT
public:
    TB_WorkingVIR();

    // The entered values; 0 is a value not yet entered.
    double Resistance = 0; // ohms, always a magnitude
    double Power = 0;      // the power rating in watts, always a magnitude
    double Voltage = 0;    // volts

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }

private:
    void applyLayout();
};
