#pragma once

#include "library/ByRef.h"
#include "shell/SubTopicRow.h"

#include <QString>
#include <cstdint>

// A self-test on the four-band resistor colour code: every redraw shows a
// resistor with the bands of a random E24 value, names the band colours next
// to a colour-code key, and "Answer" shows the value.
class ResistorValueTest : public SubTopicTableForm<ResistorValueTest> {
public:
    ResistorValueTest();

    // The value with a unit word: " 470ohms", " 4.7kOhms", " 9.1MOhms" (the
    // leading blank is the number's sign place).
    static QString ResistanceText(double ohms);
    // Trims the name in the caller's variable and, for one of the ten colour
    // names of the code, writes that band colour into colour; any other name
    // leaves colour as it was.
    static void ColourNameToRgb(ByRef<QString> name, ByRef<int32_t> colour);

protected:
    std::span<const Row> subTopicRows() const override;
    void setDefaults(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int /*subTopic*/) const override { return 0; }

private:
    void drawColourKey() const;
    void pickRandomValue();
    int16_t roundToPreferredValue();
    void drawBandLabels(int digit1, int digit2, int16_t decade) const;
    void drawResistor(const int32_t (&bandColours)[4]) const;
    static void DrawResistorBand(double x, int32_t colour);
    void showAnswer();

    double ResistorValue = 1.0; // ohms, the resistor on show
    bool AnswerShown = false;   // "Answer" pressed since the value was picked
};
