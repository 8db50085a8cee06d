#pragma once

#include "shell/SubTopicRow.h"

#include <QString>
#include <cstdint>

// "Active Transistor Circuits": voltage dividers with a light-dependent
// resistor or a thermistor, and the divider's junction switching an NPN
// transistor that sounds a buzzer or drives a relay and lamp.  The user
// enters no values: Trigger(0) switches the sensor between its two
// conditions, and every sub-topic shares that one condition.
class ActiveTransistorCircuits : public SubTopicTableForm<ActiveTransistorCircuits> {
    Q_OBJECT
public:
    ActiveTransistorCircuits();

    // The sensor's condition: true is light (LDR sub-topics) or hot
    // (thermistor sub-topics), false dark or cold.  Kept for the life of the
    // window, whatever sub-topic is opened.
    bool SensorState = false;

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;
    int16_t restingOffset() const override;

private:
    // The caption of Trigger(0): the condition a click switches to.
    QString switchCaption(bool thermistor) const;

    // Sub-topics 0 and 1: two dividers across 12 V, the sensor below R1 in
    // circuit A and above it in circuit B.
    void drawPullUpPullDown(bool thermistor);
    // Sub-topic 2: the LDR biasing a transistor that sounds a buzzer.
    void DrawLightOperatedSwitch();
    // Sub-topics 3 and 4: the sensor against VR1 switching a relay and lamp.
    void drawRelayCircuit(bool thermistor);
};
