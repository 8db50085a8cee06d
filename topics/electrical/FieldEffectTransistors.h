#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// "Field Effect Transistors": the n-channel junction FET and its depletion
// regions, the MOSFET with its depleted or enhanced channel, a JFET
// amplifier biased from a negative supply and one biased by its source
// resistor, and the transfer curves of depletion/enhancement and
// enhancement MOSFETs with a bias point the user moves.  The action buttons
// request one step up or down, which the next drawing takes; the drawings'
// states live for the window's life, and only the set-up values return to
// their defaults when a sub-topic is opened.
class FieldEffectTransistors : public ValueButtonForm<FieldEffectTransistors> {
    Q_OBJECT
public:
    FieldEffectTransistors();

    // A bias point on a transfer curve: VGS (volts) and drain current (mA).
    struct BiasPoint {
        double gateVoltage = 0;
        double drainCurrent = 0;
        bool started = false; // set up by the sub-topic's first drawing
    };

    // Step requests of the action buttons, taken by the next drawing.
    int16_t IncreaseRequest = 0;
    int16_t DecreaseRequest = 0;
    // The junction FET: depletion region width (units) and gate voltage
    // (shown with a minus sign).
    int16_t RegionWidth = 0;
    double ChannelGateVoltage = 2;
    // The MOSFET: gate voltage and how far the depleted strip reaches.
    double MosfetGateVoltage = 0;
    int16_t DepletionOffset = 0;
    // Negative biasing: the gate bias in tenths of a volt.
    double BiasStepCount = 11;
    // Automatic biasing (amperes, ohms).
    double DrainCurrent = 0.001;
    double SourceResistance = 5000;
    BiasPoint DepletionPoint;
    BiasPoint EnhancementPoint;

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;

private:
    // The requested step (+1 up, -1 down, 0 none), clearing the requests;
    // a redraw that only lays out takes none.
    int takeStep();

    void DrawChannelFet();
    void DrawMosfet();
    void DrawNegativeBiasing();
    void DrawAutomaticBiasing();
    void DrawDepletionEnhancement();
    void DrawEnhancement();

    // The parts both transfer-curve drawings share.
    // A transfer chart's VGS axis: where 0 V stands and the units per volt.
    struct VgsAxis {
        double zeroX;
        double perVolt;
        double at(double volts) const { return zeroX + perVolt * volts; }
    };
    void drawTransferCurve();
    void drawVgsFigures(const VgsAxis& axis, int from, int to, int every, Int16 sizeCode);
    void stepBiasPoint(BiasPoint& point, double lowest, double highest);
    void drawBiasPoint(const BiasPoint& point, const VgsAxis& axis, int16_t vgsY, int16_t currentX, int16_t pointX,
                       int16_t pointEnd);
    void drawOutputWave(int16_t x, int16_t y);
};
