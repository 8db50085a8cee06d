#pragma once

#include "shell/ToolboxForm.h"

// "Average Values of AC Sinewave Voltage & Current.": the average of a
// sine-wave voltage or current from its peak value.
class TB_AveACVI : public ToolboxForm {
    Q_OBJECT
public:
    TB_AveACVI();

    // The entered peak values, with their sign; 0 is a value not yet entered.
    double PeakVoltage = 0; // volts
    double PeakCurrent = 0; // amperes

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    ToolboxResult computeResult() override;
    // The result row names the chosen quantity at once.
    bool computesOnOption() const override { return true; }
};
