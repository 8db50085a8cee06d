#pragma once

#include "toolbox/SeriesPowerForm.h"

// "Power Factors in RC Circuit.": true, apparent and reactive power of
// a resistor and a capacitor in series.
class TB_RCpower : public SeriesPowerForm {
    Q_OBJECT
public:
    TB_RCpower();

    double& Capacitance = Component; // farads
};
