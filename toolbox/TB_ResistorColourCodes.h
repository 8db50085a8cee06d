#pragma once

#include "platform/ComboBox.h"
#include "shell/ToolboxForm.h"

#include <QStringList>
#include <array>
#include <cstdint>

class Frame;
class Label;

// Reads a resistor's value from its colour bands: four or five bands chosen
// from drop-down lists give the resistance, the tolerance and the nearest
// E12 and E24 preferred values.  The drawing area holds a key of the colour
// values, drawn once at load.
class TB_ResistorColourCodes : public ToolboxForm {
    Q_OBJECT
public:
    TB_ResistorColourCodes();

    // Tables of the band lists, by the chosen entry's position.
    static const QStringList ColourNames;                      // "Black" .. "White"
    static constexpr std::array<int16_t, 10> DigitValues = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    static constexpr std::array<int16_t, 9> MultiplierExponents = {0, 1, 2, 3, 4, 5, 6, -1, -2};
    static constexpr std::array<int16_t, 4> ToleranceValues = {1, 2, 5, 10}; // per cent

    // The table values picked for the bands (digits, multiplier exponent and
    // tolerance, by option).
    int16_t BandValue1 = 0, BandValue2 = 0, BandValue3 = 0, BandValue4 = 0, BandValue5 = 0;
    double ResistorValue = 0; // ohms

    Frame* SSFrame1 = nullptr;                            // "Component Type.": the option buttons
    ControlArray<Label> Label1{QStringLiteral("Label1")}; // band names, 1 to 5
    ControlArray<ComboBox> Combo1{QStringLiteral("Combo1")}; // band colours, 1 to 5
    Label* Label2 = nullptr;                              // how to read the bands
    ControlArray<Label> Label3{QStringLiteral("Label3")}; // option texts, 0 and 1

    void Proc_1() override;
    // A preferred value as text with its prefix letter (390k, 4.70k, 10R),
    // whatever the output format; text is left alone for a value that does
    // not fit a single.
    void OutputR1(double value, QString& text) const;

    // Handlers of the calculator's own controls.
    void Combo1_Click(int index);

protected:
    // ResistorValue is kept; the output format stays as it is.
    void optionChosen(int index) override;
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    ToolboxResult computeResult() override;
    void onLoad() override;
    void onQueryUnload(bool& cancel) override;

private:
    void placeControls();
    void placeBandLists();
    void placeResults();
    void drawColourKey();
    void SetupBandOption();
    void FillBandLists();
    void ShowPreferredValues();
};
