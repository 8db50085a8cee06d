#pragma once

#include "toolbox/OptionTable.h"

// "Half and Full Wave Rectifiers.": the peak load voltage and the ripple of
// a rectifier with a series resistor, a load and a smoothing capacitor on a
// 50 Hz supply.
class TB_Rectif : public OptionTableForm<TB_Rectif> {
    Q_OBJECT
public:
    TB_Rectif();

    double InputVoltageVin = 0;     // volts, as entered
    double SeriesResistorRs = 0;    // ohms
    double LoadResistorRload = 0;   // ohms
    double SmoothingCapacitorC = 0; // farads

    // The drop across one conducting diode.
    static constexpr double DiodeDrop = 0.6;

protected:
    std::span<const OptionRow<TB_Rectif>> optionRows() const override;
    QList<ToolboxResult> computeResultRows() override;
    void afterValueButton(int) override { Proc_1(); }
};
