#pragma once

#include "toolbox/SeriesPowerForm.h"

// "Power Factors in RL Circuit.": true, apparent and reactive power of
// a resistor and an inductor in series.
class TB_RLpower : public SeriesPowerForm {
    Q_OBJECT
public:
    TB_RLpower();

    double& Inductance = Component; // henries
};
