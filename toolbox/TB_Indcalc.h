#pragma once

#include "shell/ToolboxForm.h"

// "Induced Emf, Inductance, Reactance and Value.": the emf a change of
// current induces in an inductor, the inductance of a small air-cored coil,
// an inductor's reactance at a frequency and the inductance that has a
// given reactance.
class TB_Indcalc : public ToolboxForm {
    Q_OBJECT
public:
    TB_Indcalc();

    double Current = 0;       // amperes, the change of current, with its sign
    double Inductance = 0;    // henries
    double Time = 0;          // seconds, the time of the change
    double Frequency = 0;     // hertz
    double Reactance = 0;     // ohms
    double Turns = 0;         // number of turns, not rounded
    double CoreDiameter = 0;  // centimetres
    double WindingLength = 0; // centimetres

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;
};
