#pragma once

#include "shell/ToolboxForm.h"

#include <cstdint>

// "Capacitor Charge, Capacitance, Reactance & Value.": the charge on a
// capacitor, the capacitance of parallel plates, a capacitor's reactance at
// a frequency and the capacitance that has a given reactance.
class TB_Capscalc : public ToolboxForm {
    Q_OBJECT
public:
    TB_Capscalc();

    double Voltage = 0;      // volts, with its sign
    double Capacitance = 0;  // farads
    double Frequency = 0;    // hertz
    double Reactance = 0;    // ohms
    double PlateArea = 0;    // square centimetres
    double PlateSpacing = 0; // millimetres
    double Permittivity = 0; // relative, a plain number
    int16_t Plates = 0;      // a whole number, 2 or more once entered

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;
};
