#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <cstdint>

// "DC Voltage": the two-resistor voltage divider, unloaded and with a load
// resistor across R2 that the action button connects and removes.  Every
// set-up restores the default values and removes the load.
class DcVoltage : public ValueButtonForm<DcVoltage> {
    Q_OBJECT
public:
    DcVoltage();

    // The window's values, readable for tests.
    double supplyVoltage() const { return SupplyVoltage; }
    double dividerCurrent() const { return DividerCurrent; }
    double outputVoltage() const { return OutputVoltage; }
    double loadParallelResistance() const { return LoadParallelResistance; }
    int16_t loadConnected() const { return LoadConnected; }

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawUnloadedDivider();
    void DrawLoadedDivider();

    // The battery, the circuit loop, the current path and R1 and R2, common
    // to both sub-topics.
    void drawDividerCircuit(int16_t r1End, int16_t r2End);

    double SupplyVoltage = 30;
    double ResistorR1 = 10000;
    double ResistorR2 = 4700;
    double LoadResistance = 10000;
    int16_t LoadConnected = 0;  // -1 connected, 0 removed
    double DividerCurrent = 0;
    double OutputVoltage = 0;
    double LoadParallelResistance = 0;
};
