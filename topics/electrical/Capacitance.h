#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "Capacitance": a capacitor charging and discharging through a resistor,
// the charge and discharge cycle with a reversible battery, the value of a
// two-plate capacitor, the charge and energy it stores, charging waveforms
// built up one switch operation at a time, and the RC time constant.  Every
// set-up restores all the values below.
class Capacitance : public ValueButtonForm<Capacitance> {
    Q_OBJECT
public:
    Capacitance();

    // Switch and battery state (-1 or 0).
    int16_t SwitchS1Closed = -1;     // S1 closed (switch at a-b); 0: S2 closed (b-c)
    int16_t PolarityNormal = -1;     // battery the normal way round
    // The x position of the next waveform segment (50, 100 ... 300).
    int16_t StepPosition = 50;

    // The window's values (volts, ohms, square centimetres, millimetres,
    // farads, seconds).
    double SupplyVoltage = 10;
    double ResistorR1 = 1000;
    double ResistorR2 = 5000;
    double PlateArea = 300;
    double PlateSpacing = 2;
    double DielectricConstant = 8;
    double ResistorR = 10000;
    double CapacitorC = 0.00001;
    double ChargeTime = 0.1;         // the charge time, or the time t1

protected:
    std::span<const Row> subTopicRows() const override;
    void valueEntered(int index, double value) override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int subTopic) const override;

private:
    void setTriggerCaption(int index, const QString& caption);
    void limitChargeTime(int index);
    // A value button of the waveform sub-topic starts the waveforms again.
    void valueButtonPressed();

    // Sub-topics 0 to 2.
    void DrawCapacitorCharging();
    void DrawCapacitorDischarging();
    void DrawChargeDischargeCycle();
    void DrawDischargeSwitch(int16_t atAB);
    void DrawChargeCycleCurves(int16_t charging, int16_t polarityNormal);

    // Sub-topics 3 and 4.
    void DrawCapacitorValue();
    void DrawCapacitorCharge();

    // Sub-topic 5: the value column and circuit, and one step of the
    // waveforms (a switch operation and the segment it brings).
    void DrawChargingWaveforms();
    void transientStep();
    // The waveforms as they stand, for a redraw that only lays out.
    void redrawWaveforms();
    // The switches, the current arrow and the action button's caption of
    // the present switch state.
    void drawSwitchState();
    void drawWaveformAxes();
    void DrawTransientStep(int16_t charging, int16_t position);

    // Sub-topic 6.
    void DrawRcTimeConstant();
    void DrawLeakageCycle(int16_t x, const QString& resistance);

    // The waveform segments on show in sub-topic 5: the last one's position
    // (0: none since the area was wiped) and whether it charged.  A redraw
    // that only lays out draws these again instead of stepping.
    int16_t m_lastSegment = 0;
    int16_t m_lastSegmentCharging = 0;
};
