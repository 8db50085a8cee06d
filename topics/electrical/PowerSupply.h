#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>

// "Power Supply": half-wave and full-wave bridge rectifiers with their
// smoothing capacitor and ripple, the zener diode circuits and the mains
// transformer.  Every set-up restores all the defaults.
class PowerSupply : public ValueButtonForm<PowerSupply> {
    Q_OBJECT
public:
    PowerSupply();

    // The window's values (volts, ohms, farads, amperes).
    float InputVoltage = 100;
    float SeriesResistance = 5;
    float LoadResistance = 1500;
    float SmoothingCapacitance = 0.0001f;
    float RegulatorSeriesResistance = 500;
    float ZenerVoltage = 5.1f;
    float CurveZenerVoltage = 5.1f;
    float LoadOrTotalCurrent = 0.072f; // the load current, or the total current of the current circuit
    float ZenerCurrent = 0.047f;
    float LoadCurrent = 0.025f;        // the rectifiers write their peak load current here
    float MinimumLoadResistance = 1000;
    float MaximumLoadResistance = 5000;
    float OutputVoltage = 12;
    float PrimaryVoltage = 250;
    float SecondaryVoltage = 38;
    float PrimaryTurnsPerVolt = 5;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:

    void DrawHalfWaveRectifier();
    void DrawFullWaveBridgeRectifier();
    void DrawZenerCharacteristics();
    void DrawZenerRegulator();
    void DrawZenerSeriesResistor();
    void DrawZenerCurrent();
    void DrawZenerPowerRating();
    void DrawTurnsRatio();
};
