#pragma once

#include "platform/Label.h"
#include "platform/Slider.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>

// "Voltage Regulation": a fixed three-terminal regulator with its overhead
// check, an adjustable regulator set by R1 and RV1 on a 1.25 V reference,
// and a discrete regulated supply with current-overload protection whose
// output is set with the slider VR1.  Every set-up restores the defaults.
class VoltageRegulation : public ValueButtonForm<VoltageRegulation> {
    Q_OBJECT
public:
    VoltageRegulation();

    // Controls of the value panel besides the frame's, shown only in the
    // regulated supply.
    Slider* Slider1 = nullptr; // the output setting in whole volts, 0 to 25
    Label* Label3 = nullptr;   // "VR1"
    Label* Label2 = nullptr;   // the slider's setting as a voltage

    // The window's values (volts, ohms, amperes).
    double UnregulatedVoltage = 8;
    double RegulatedVoltage = 5;
    double AdjustResistance = 2500;
    double LoadResistance = 1000;
    double AdjustVolts = 0; // the regulated supply's setting, from the slider
    double LoadCurrent = 0; // worked out by the regulated supply's drawing

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void setValueLabels(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void createSliderControls();
    // The slider's position taken as the supply's setting, shown in Label2.
    void takeSliderSetting();

    void DrawFixedRegulator();
    void DrawVariableRegulator();
    void DrawRegulatedPowerSupply();
    // Writes the regulated output voltage into its value label, after the
    // drawing has lowered it to the input voltage.
    void showRegulatedVoltage();
};
