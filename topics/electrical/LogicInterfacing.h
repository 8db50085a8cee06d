#pragma once

#include "shell/SubTopicRow.h"

#include <QString>

// "Logic Interfacing": a Schmitt buffer driving a Darlington transistor and
// a buzzer, a NAND gate driving a relay through a transistor, a CMOS to TTL
// level interface and a Schmitt-inverter clock pulse generator.  Two
// two-state settings, flipped by the action buttons, are shared by the four
// circuits; each set-up restores them.
class LogicInterfacing : public SubTopicTableForm<LogicInterfacing> {
    Q_OBJECT
public:
    LogicInterfacing();

    // The two settings, "1" or "0"; each sub-topic gives them its meaning.
    QString InputA = QStringLiteral("1");
    QString InputB = QStringLiteral("0");

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void setTriggerCaption(int index, const QString& caption);

    void DrawLogicBufferStage();
    void DrawBipolarTransistorDriver();
    void DrawCmosToTtlInterface();
    void DrawClockPulseGenerator();
};
