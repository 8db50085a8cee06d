#pragma once

#include "shell/ToolboxForm.h"

// "Inductor I, RL Time Constant, Resonant Freq, Stored Energy.": the current
// in an RL circuit at an instant after the switch is closed, its time
// constant, the resonant frequency of L and C, and the energy an inductor
// stores.
class TB_RLcalc : public ToolboxForm {
    Q_OBJECT
public:
    TB_RLcalc();

    // The entered values; 0 is a value not yet entered.
    double Current = 0;     // amperes, with its sign: the final or the inductor current
    double Capacitance = 0; // farads
    double Inductance = 0;  // henries
    double Resistance = 0;  // ohms
    double Time = 0;        // seconds since the switch was closed

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    QString valueKind(int index) const override;
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }

private:
    ToolboxResult currentGrowth() const;
    ToolboxResult timeConstant() const;
    ToolboxResult resonantFrequency() const;
    ToolboxResult storedEnergy() const;
};
