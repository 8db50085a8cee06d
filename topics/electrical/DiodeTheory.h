#pragma once

#include "shell/ValueButtonForm.h"
#include "shell/ValueButtons.h"

#include <QString>
#include <cstdint>

// "Diode Theory": the PN junction diode's characteristic, a lamp lit through
// a diode that an action button turns round, the forward and reverse biased
// junction with a small numeric model of each, and the forward resistance
// read from a point on the curve.  Every set-up restores the bias voltage;
// the circuit's bias direction lasts as long as the window is open.
class DiodeTheory : public ValueButtonForm<DiodeTheory> {
    Q_OBJECT
public:
    DiodeTheory();

    // The window's values (volts, ohms, amperes).
    double DiodeVoltage = 0;
    double DiodeResistance = 0;
    double DiodeCurrent = 0;
    // The simple circuit's diode: forward (-1) or reverse (0) biased.
    int16_t ForwardBiased = 0;

protected:
    std::span<const Row> subTopicRows() const override;
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    void onLoad() override;

private:
    void DrawJunctionCharacteristics();
    void DrawSimpleDiodeCircuit();
    void DrawForwardBiasedJunction();
    void DrawReverseBiasedJunction();
    void DrawDiodeForwardResistance();

    // Four ions and, beside them, four carriers (a carrier colour of 15
    // leaves the ions alone).
    static void DrawCarrierColumn(int16_t x, int16_t y, int32_t ionColour, int32_t carrierColour);
    // The circled diode D1 of the simple circuit, pointing right when
    // forward is not 0.
    static void DrawCircledDiode(int16_t x, int16_t y, int16_t forward);
    // What both biased junctions share: the PN block, its leads and labels,
    // the legend, the depletion edges at 200 -/+ w and the sketch's axes with
    // their labels.
    struct SketchColours {
        int32_t axes, volts, amperes;
    };
    static void drawBiasedJunction(int16_t w, int32_t junctionColour, int16_t nTypeX, SketchColours sketch);
    // The grey result box with its three lines, meant to start at x and
    // never left of `leftmost` (the end of what stands beside it).
    static void drawResultBox(int16_t x, int16_t y, int16_t leftmost, const QString (&lines)[3],
                              const int32_t (&colours)[3]);
    static void DrawForwardResistanceGrid();
};
