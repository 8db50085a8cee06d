#pragma once

#include "library/SingleSteps.h"
#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "Analogue Multi-meter": a moving-coil movement of a given full-scale
// deflection current (FSD) and coil resistance (Ra) made into a voltmeter, an
// ammeter and an ohmmeter, the loading a voltmeter puts on a divider, and two
// diodes protecting the movement.  Every set-up restores the values; the
// meter-connected flag lasts as long as the window is open.
class AnalogueMeter : public ValueButtonForm<AnalogueMeter> {
    Q_OBJECT
public:
    AnalogueMeter();

    // The window's values (ohms, amperes, volts, ohms per volt).
    double MeterResistance = 1000;  // Ra
    double FsdCurrent = 0.0001;    // FSD
    double Voltage = 100;           // the voltage range, or the RV1 volts
    double CurrentRange = 0.01;    // I
    double InputVoltage = 100;      // Vin: the divider's supply, or the peak-to-peak input
    double R2 = 15000;
    double Sensitivity = 10000;     // ohms per volt
    double Multiplier = 10000;      // Rm
    double R1 = 10000;
    int16_t MeterConnected = 0;    // -1 connected across R2, 0 disconnected

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void valueEntered(int index, double value) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;

private:
    void DrawVoltmeter();
    void DrawAmmeter();
    void DrawOhmmeter();
    void DrawMeterLoading();
    void DrawOverloadProtection();

    // The movement's coil on a grey disc centred at (cx, cy), captioned, with
    // the FSD current above the coil and Ra below it.
    struct MovementLayout {
        int16_t cx, cy;
        int16_t coilX;             // where the coil's zig-zag starts
        const char* coilEnd;       // its last pen command
        int16_t firstCaptionX, firstCaptionY, secondCaptionX, secondCaptionY;
        int32_t captionColour;
        int16_t fsdX, fsdY;
        int32_t fsdColour;
        int16_t raX, raY;
    };
    void drawMovement(const MovementLayout& layout);
    // The dial with its scale, quantity name, case and fixed needle, pivot at
    // (dx, dy); the needle leans left when needleLeft.
    void drawDial(int16_t dx, int16_t dy, int32_t colour, const QString& quantity, int16_t nameOffset,
                  bool needleLeft, bool pivotDot);
    // Rm = V / FSD - Ra, kept in Multiplier when it can be worked out.
    WorkedResult multiplierResult();
    // A horizontal resistor whose value may not be worked out, the value
    // kept between the drawing x's `left` and `right`.
    void drawResistorResult(int16_t x, int16_t y, const QString& name, int32_t colour, const WorkedResult& value,
                            int left, int right);
};
