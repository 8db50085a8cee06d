#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <cstdint>

// "Simple DC Circuits": three resistors in series, two in parallel, the
// potential divider, the loaded divider and pull-up/pull-down resistors.
// The values of all sub-topics live side by side; every set-up restores
// their defaults, while the switch of the pull-up/pull-down circuits keeps
// its state for the life of the window.
class SimpleDC : public ValueButtonForm<SimpleDC> {
    Q_OBJECT
public:
    SimpleDC();

    // The window's values, readable for tests.
    double batteryVoltage() const { return BatteryVoltage; }
    double circuitCurrent() const { return CircuitCurrent; }
    int16_t switchClosed() const { return SwitchClosed; }

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;

private:
    void ShowSeriesResistors();
    void ShowParallelResistors();
    void ShowPotentialDivider();
    void ShowLoadedDivider();
    void ShowPullUpPullDown();


    double BatteryVoltage = 6.3;
    double ResistorR1 = 100;
    double ResistorR2 = 470;
    double ResistorR3 = 220;
    double ResistorRa = 47000;
    double ResistorRb = 2200;
    double LoadResistorRL = 100000;
    double CircuitCurrent = 0;  // the total current of the last drawing
    int16_t SwitchClosed = 0;  // 0 open, -1 closed
};
