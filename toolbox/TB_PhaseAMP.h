#pragma once

#include "shell/ToolboxForm.h"

// "Instantaneous Values Throughout Sine Waveform.": the value of a sine-wave
// current or voltage at a phase angle, peak x sin(angle).
class TB_PhaseAMP : public ToolboxForm {
    Q_OBJECT
public:
    TB_PhaseAMP();

    double PeakCurrent = 0; // amperes, as entered
    double PeakVoltage = 0; // volts, as entered
    double PhaseAngle = 0;  // degrees, with its sign

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override;
    ToolboxResult computeResult() override;
};
