#pragma once

#include "shell/ValueButtonForm.h"

#include <QString>
#include <cstdint>

class Label;
class Slider;

// "Basic Electronics": a battery, resistor and lamp circuit with its
// voltages, meter connections and a potentiometer moved by a slider, then
// six exercises in adding and subtracting signed values.
class BasicElectronics : public ValueButtonForm<BasicElectronics> {
    Q_OBJECT
public:
    BasicElectronics();

    // The window's values, single precision; every Proc_1 writes the
    // defaults again.
    double BatteryVoltage = 6.3;        // volts, sub-topics 0 and 1
    double ResistorR1 = 47;              // ohms: R1 of 0 and 1, the whole track of VR1 in 2
    double DividerBatteryVoltage = 6;    // volts, sub-topic 2
    double CircuitCurrent = 0;           // amperes, written by the drawings of 0 and 1
    double SeriesR1 = 25, SeriesR2 = 1000, SeriesR3 = 5000;     // ohms, sub-topic 3
    double CurrentI1 = 0.02, CurrentI2 = 0.03, CurrentI3 = 0.04; // amperes, 4, 6 and 8
    double VoltageV1 = 20, VoltageV2 = -50;                     // volts, 5 and 7

    // The potentiometer's slider with its title and position labels; shown
    // only in the variable-resistance sub-topic.
    Slider* Slider1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void setValueLabels(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;
    void onLoad() override;

private:
    friend struct BasicElectronicsTable;

    // Drawing procedures, one per sub-topic.
    void DrawCircuitVoltages();
    void DrawMeasuringCircuit();
    void DrawVariableResistor();
    void DrawAddingPositive();
    void DrawAddingNegative();
    void DrawAddingSigned();
    void DrawAlgebraicCurrents();
    void DrawSubtractingVoltages();
    void DrawSubtractingCurrents();

    // A voltmeter whose two leads point left at the circuit, with its reading.
    void DrawLampVoltmeter(int16_t x, int16_t y, int32_t colour, const QString& reading);

    // The caption and the calculations page of the drawing procedures.
    void startDrawing(int pageHeight);

    // The slider's range for a track of VR1 ohms, set without a redraw.
    void setSliderRange(double track);
    void sliderScrolled();
    void sliderChanged();

    int m_calcPageHeight = 148;
    bool m_settingSliderRange = false;
};
