#pragma once

#include "platform/Frame.h"
#include "toolbox/OptionTable.h"

#include <cstdint>

// "Heatsink Calculations.": the heat-sink thermal resistance a device
// needs, the junction and heat-sink temperatures, or the largest safe
// dissipation, from the chain of thermal resistances between the junction
// and the air.  The only calculator with notes.
class TB_Heatsink : public OptionTableForm<TB_Heatsink> {
    Q_OBJECT
public:
    TB_Heatsink();

    // Temperatures in °C, power in watts, thermal resistances in °C/W.
    double JunctionTemperatureTj = 0;
    double AmbientTemperatureTa = 0;
    double PowerDissipationP = 0;
    double ThermalResistanceJc = 0;
    double ThermalResistanceCh = 0; // case to heat sink; case to ambient in option 1
    double ThermalResistanceMw = 0; // mica washer, 0 when none is fitted
    double ThermalResistanceHa = 0; // result of option 0, input of option 2

    // The notes window's caption and paragraphs for this calculator.
    Q_INVOKABLE void TheoryButton();

    Frame* InputValues = nullptr; // the value pairs

protected:
    std::span<const OptionRow<TB_Heatsink>> optionRows() const override;
    void drawFormula(int option) override;
    void clearInputs() override;
    QString takeValue(int index, double value) override;
    QList<ToolboxResult> computeResultRows() override;
    void optionChosen(int index) override;
    void onLoad() override;
    void onQueryUnload(bool& cancel) override;

private:
    // A temperature of 0 °C is a temperature: these flags tell an entered
    // one from one not yet entered.
    bool m_junctionEntered = false;
    bool m_ambientEntered = false;
};
