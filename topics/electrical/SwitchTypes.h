#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <array>
#include <cstdint>

// "Types of Switching": five small circuits, each built around one kind of
// switch (push, change-over, stair-case, relay and a cooker's three-level
// selector).  The action buttons operate the switches; the value buttons
// change supply and load values.
//
// The stair-case and relay drawings operate a switch themselves: every
// redraw of those sub-topics, whatever caused it, shows the next state.
class SwitchTypes : public ValueButtonForm<SwitchTypes> {
    Q_OBJECT
public:
    SwitchTypes();

    // Draws the three-level switch sub-topic on Picture1 and writes its
    // calculations page.
    void sub4();

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int) const override { return 75; }

private:
    void DrawPushSwitchCircuit();
    void DrawChangeoverCircuit();
    void DrawStaircaseCircuit();
    void DrawRelayCircuit();
    void DrawIntermediateSwitch(int16_t x, int16_t crossed);
    void DrawRelayChangeover(int16_t x, int16_t y, int16_t energised);

    // Three-level switch pieces.
    void drawHotPlate(int16_t elementState);
    void drawThermostat();
    void drawSelectorBars();
    void drawEquivalentCircuit(const QString& supplyText);
    void writeHeaterCalculations();

    void setTriggerCaption(int index, const QString& caption);
    void setHeatButtonsEnabled(bool enabled);

    double BatteryVoltage = 9;
    double LampResistance = 25;
    double BuzzerResistance = 3.25;
    double SupplyVoltage = 250;
    double ElementResistance = 62.5;
    int16_t SwitchThrown = 0;
    int16_t SwitchChoice = 0;
    std::array<int16_t, 5> SwitchStates{};
    int16_t StaircaseLampState = 0;
};
