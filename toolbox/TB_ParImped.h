#pragma once

#include "toolbox/ImpedanceForm.h"

// "Parallel Impedance.": reactances and impedance of a resistor in parallel
// with a capacitor, an inductor or both.
class TB_ParImped : public ImpedanceForm {
    Q_OBJECT
public:
    TB_ParImped();

protected:
    void printImpedanceFormula(const Combination& combination) override;
    double impedance(const Reactances& x) const override;
    bool blanks(const Reactances& x, double z) const override;
};
