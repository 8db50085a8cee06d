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
    double InputVoltage = 100;
    double SeriesResistance = 5;
    double LoadResistance = 1500;
    double SmoothingCapacitance = 0.0001;
    double RegulatorSeriesResistance = 500;
    double ZenerVoltage = 5.1;
    double CurveZenerVoltage = 5.1;
    double LoadOrTotalCurrent = 0.072; // the load current, or the total current of the current circuit
    double ZenerCurrent = 0.047;
    double LoadCurrent = 0.025;        // the rectifiers write their peak load current here
    double MinimumLoadResistance = 1000;
    double MaximumLoadResistance = 5000;
    double OutputVoltage = 12;
    double PrimaryVoltage = 250;
    double SecondaryVoltage = 38;
    double PrimaryTurnsPerVolt = 5;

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
