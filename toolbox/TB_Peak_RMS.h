#pragma once

#include "shell/ToolboxForm.h"

// "Peak, Peak-Peak and RMS Voltage and Current.": the peak value of a
// sine wave from its RMS value and the RMS value from its peak.
class TB_Peak_RMS : public ToolboxForm {
    Q_OBJECT
public:
    TB_Peak_RMS();

    // The entered value with its sign: an RMS value when converting to peak,
    // a peak value when converting to RMS.
    double EnteredVoltage = 0; // volts
    double EnteredCurrent = 0; // amperes

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    ToolboxResult computeResult() override;
    bool clearsResultNameOnOption() const override { return true; }
};
