#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

class Timer;

// "Diode Applications": an LED switched by a logic inverter, an LED lit from
// a battery through its series resistor, an opto-coupler fed with random
// data pulses, a seven-segment display counting through its characters and
// a relay with a protection diode.  Every set-up restores R1 and the
// battery; the two toggles and the display count last as long as the window
// is open, each sub-topic giving the toggles its own meaning.
class DiodeApplications : public ValueButtonForm<DiodeApplications> {
    Q_OBJECT
public:
    DiodeApplications();

    // The window's values (ohms, volts).
    double ResistanceR1 = 0;
    double BatteryVoltage = 0;
    // The shared toggles (-1 or 0): the inverter's input, the opto-coupler's
    // pulse and the relay in TriggerState0; the LED off and the protection
    // diode in TriggerState1; the display's pending steps in both.
    int16_t TriggerState0 = 0;
    int16_t TriggerState1 = 0;
    // The seven-segment display's character: 0 to 9, 10 the decimal point.
    int16_t DisplayCount = 0;

    // Timer1 starts Timer2 again once; each Timer2 tick draws the
    // opto-coupler's next pulse.
    Timer* Timer1 = nullptr;
    Timer* Timer2 = nullptr;
    void Timer1_Timer();
    void Timer2_Timer();

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    void onLoad() override;
    void onActivate() override;
    void onDeactivate() override;
    void onUnload() override;

private:
    void setTriggerCaption(int index, const QString& caption);
    void enableTimers(bool enabled);

    void DrawLedLogicDriver();
    void DrawLedSeriesResistor();
    void ShowOptoCoupler();
    void DrawSevenSegmentDisplay();
    void DrawRelayProtection();

    // The opto-coupler's figure around its package, filled in the colour.
    static void drawOptoCoupler(int32_t packageColour);
    static void DrawHorizontalSegment(int16_t x, int16_t y, int16_t lit);
    static void DrawVerticalSegment(int16_t x, int16_t y, int16_t lit);
    static void DrawSegmentLed(int16_t x, int16_t y, int32_t colour);
    static void DrawScopeScreen();
    static void DrawProtectionDiode(int16_t connected);
};
