#pragma once

#include "toolbox/CapacitorCombinationForm.h"

// "Parallel Capacitors.": the equivalent of two to six capacitors in
// parallel, their sum.
class TB_ParallelC : public CapacitorCombinationForm {
    Q_OBJECT
public:
    TB_ParallelC();

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    ToolboxResult combine(const QList<double>& entered) const override;
};
