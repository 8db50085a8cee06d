#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "Energy Transfer and Cost": the charge a battery charger delivers, the
// energy a heating element uses and what it costs, metering energy with a
// wattmeter, and the energy needed to heat water.  A set-up gives only its
// own sub-topic's defaults; the other values keep what they last held.
class ElectricalTariff : public ValueButtonForm<ElectricalTariff> {
    Q_OBJECT
public:
    ElectricalTariff();

    // The window's values (amperes, seconds, ampere-hours, volts, ohms,
    // pence per kWh, kilograms, degrees Celsius, percent).
    double CircuitCurrent = 0;
    double TimePeriod = 0;
    double BatteryCapacity = 0;
    double SupplyVoltage = 0;
    double ElementResistance = 0;
    double PencePerUnit = 0;
    double WaterMass = 0;
    double TemperatureRise = 0;
    double HeatingEfficiency = 0;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawElectricalCharge();
    void DrawEnergyAndTariff();
    void DrawEnergyMeasurement();
    void sub3();

    // A battery drawn as a block with two terminal posts and a label.
    void DrawBatteryBlock(int16_t x, int16_t y, const QString& label);
};
