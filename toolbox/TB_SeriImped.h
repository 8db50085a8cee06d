#pragma once

#include "toolbox/ImpedanceForm.h"

// "Series Impedance.": reactances and impedance of a resistor in series with
// a capacitor, an inductor or both.
class TB_SeriImped : public ImpedanceForm {
    Q_OBJECT
public:
    TB_SeriImped();

protected:
    void printImpedanceFormula(const Combination& combination) override;
    double impedance(const Reactances& x) const override;
    bool blanks(const Reactances& x, double z) const override;
};
