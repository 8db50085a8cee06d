#pragma once

#include "toolbox/CapacitorCombinationForm.h"

// "Series Capacitors.": the equivalent of two to six capacitors in series,
// one over the sum of their reciprocals.
class TB_SeriesCap : public CapacitorCombinationForm {
    Q_OBJECT
public:
    TB_SeriesCap();

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    ToolboxResult combine(const QList<double>& entered) const override;
};
