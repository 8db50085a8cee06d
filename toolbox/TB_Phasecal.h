#pragma once

#include "shell/ToolboxForm.h"

// "Phase Advance, Retard and 180 degree Shift Networks.": the phase lead
// and lag of an RC combination, and the frequency at which a three-stage RC
// network shifts the phase by 180 degrees.
class TB_Phasecal : public ToolboxForm {
    Q_OBJECT
public:
    TB_Phasecal();

    double Resistance = 0;  // ohms, a magnitude
    double Capacitance = 0; // farads, a magnitude
    // Hertz: entered for the advance and the retard, the result of the
    // 180-degree network.
    double Frequency = 0;

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }
};
