#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "AC Measurements": how a sine-wave voltage is measured.  Its RMS, peak and
// peak-to-peak values worked out from any one of them, two out-of-phase
// voltages combined, the instantaneous value at a phase angle, and the
// frequency and period of a wave.  One set of values serves every sub-topic;
// each set-up restores the defaults.
class ACmeasurement : public ValueButtonForm<ACmeasurement> {
    Q_OBJECT
public:
    ACmeasurement();

    // The window's values (volts, degrees, hertz, seconds), never negative.
    double WaveVoltage = 100;
    double VoltageV1 = 100;
    double VoltageV2 = 200;
    double PhaseAngle = 60;
    double WaveFrequency = 50;
    double WavePeriod = 0.002;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QStringList notes(int subTopic) const override;

private:
    // Sub-topics 0 to 2: the one voltage given converted into the other two.
    void DrawRmsVoltage();
    void DrawPeakVoltage();
    void DrawPeakToPeakVoltage();
    // The measurement figure the three share: a sine wave with its peak,
    // peak-to-peak and RMS levels marked, in the sub-topic's colours.
    void drawMeasurementSine(const QString& heading, int32_t waveColour, int32_t peakColour,
                             int32_t peakToPeakColour);

    // Sub-topic 3: two voltages a phase difference apart and their resultant.
    void DrawCombinedVoltages();
    // Sub-topic 4: the instantaneous value at a phase angle and its time.
    void DrawAngularValues();
    // Sub-topic 5: the frequency worked out from the period.
    void DrawFrequencyMeasurement();
    // Sub-topic 6: the full and half period worked out from the frequency.
    void DrawSinePeriod();

    // A sine wave drawn point by point from (x, y) on CurrentPicture, rising
    // first: one segment every `step` degrees up to `degrees`, a degree
    // taking 1 / degreesPerUnit units across, `amplitude` units high; the
    // heights rounded to whole units when wholeHeights is set.
    static void drawSinePoints(double x, double y, double degreesPerUnit, double amplitude, int degrees, int32_t colour,
                               bool wholeHeights = false, int step = 1);
};
