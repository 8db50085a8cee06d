#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "Silicon Controlled Rectifier": the SCR as two transistors latching a lamp
// on, an alarm latch, a time-delay switch, phase control of a load with an
// SCR and full-wave control with a triac fired through a diac.  Every set-up
// restores the four values; the switch and latch flags last as long as the
// window is open.
class SCR : public ValueButtonForm<SCR> {
    Q_OBJECT
public:
    SCR();

    // The window's values (ohms, farads).
    double DelayResistance = 27000;
    double DelayCapacitance = 0.00001;
    double ScrLoadResistance = 500;
    double DiacChargeResistance = 500;

    // Switches and latches (-1 or 0), shared by the first three sub-topics.
    int16_t ResetSwitchPressed = 0;   // S1
    int16_t TriggerSwitchPressed = 0; // S2, or the alarm loop broken
    int16_t ScrLatched = 0;
    int16_t AlarmLatched = 0;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void setTriggerCaption(int index, const QString& caption);

    void DrawBasicScrOperation();
    void DrawAlarmLatch();
    void DrawTimeDelaySwitch();
    void DrawPhaseControl();
    void DrawTriacAndDiac();

    // The supply rail of the alarm latch and the time-delay switch, from the
    // supply terminal at x: S1, R1 (its value as printed) and R2, the SCR
    // and the LED.
    void drawLatchCircuit(int16_t x, const QString& r1, int32_t ledColour);
    // One mains cycle from (30, axis), 40 high, in colour 4.
    void drawMainsWave(int16_t axis);
    // The half cycle across the load from the whole degree `from` to 180,
    // about the axis at y from x0, its leading edge as high as the wave at
    // `angle`; sign -1 mirrors it below the axis.
    void drawChoppedHalfCycle(double angle, int16_t from, int16_t x0, int16_t axis, int sign, int32_t colour);
};
