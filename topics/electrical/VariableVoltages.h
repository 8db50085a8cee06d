#pragma once

#include "platform/Label.h"
#include "platform/Slider.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <QVector>
#include <cstdint>

// "Variable Voltages": how a voltage behaves over time.  A steady battery
// voltage lighting a lamp; a voltage switched by push switch S1, one switch
// operation (and one more square-wave segment) per redraw; a potentiometer
// VR1 across the battery whose slider draws a trace step by step; and two
// batteries with VR1 between them giving an output that swings above and
// below zero.
class VariableVoltages : public ValueButtonForm<VariableVoltages> {
    Q_OBJECT
public:
    explicit VariableVoltages(QWidget* parent = nullptr);

    // Controls of the value panel besides the frame's, shown in the two
    // potentiometer sub-topics only.
    Slider* Slider1 = nullptr; // VR1's slider position, 0 to 47
    Label* Label1 = nullptr;   // "VR1"
    Label* Label2 = nullptr;   // the slider readout

    // The window's state, read by tests.
    double batteryVoltage() const { return BatteryVoltage; }
    int16_t switchClosed() const { return SwitchClosed; }
    int16_t switchPressCount() const { return SwitchPressCount; }
    QString outputVoltageText() const { return OutputVoltageText; }

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void setValueLabels(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;

private:
    void createPotentiometerControls();
    void setReadoutBackground(int32_t colourCode);

    // The trace step, run on every change of the slider's position.
    void Slider1_Change();
    QString traceStep(int16_t position);
    void replayTrace(int from, int to);
    void traceVariableStep(int16_t position, const QString& positionText);
    void traceAlternatingStep(int16_t position, const QString& positionText);
    void drawTraceSegment(double fromY, double toY, int32_t colour);

    void DrawConstantVoltage();
    void DrawSwitchedVoltage();
    void operateSwitch();
    void DrawVariableVoltage();
    void DrawAlternatingVoltage();

    // Figures shared by the sub-topics.
    void drawFourCellBattery(int16_t x, int16_t y);
    void drawVoltageTitleRows();
    void drawOutputDimension(int16_t x, int32_t lineColour);
    static QString squareWaveCommands(int segments);

    double BatteryVoltage = 6;   // volts; each battery in the alternating sub-topic
    double TrackResistance = 47; // ohms, the whole VR1 track
    int16_t SwitchClosed = 0;
    int16_t SwitchPressCount = 0; // which square-wave string is drawn next, 0 to 10
    int16_t TraceStarted = 0;
    QString OutputVoltageText;
    // Kept between slider changes: the newest trace point and the one before,
    // as time positions and offsets from the trace's base line.
    int16_t TraceX = 0;
    int16_t TracePreviousX = 0;
    int16_t TraceY = 0;
    int16_t TracePreviousY = 0;
    // What a redraw that only lays out draws again: the switch operation
    // shown last, and the slider positions the trace has stepped through.
    int16_t ShownSwitchClosed = 0;
    int16_t ShownSegments = 0;
    QVector<int16_t> TracePositions;
    int TraceStepsUnderFigure = 0; // steps the drawing itself made, before its figure
};
