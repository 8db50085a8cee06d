#pragma once

#include "toolbox/ResistorCombinationForm.h"

// "Parallel Resistors.": the equivalent of two to six resistors in parallel.
class TB_ParallelR : public ResistorCombinationForm {
    Q_OBJECT
public:
    TB_ParallelR();

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    std::optional<double> combine(const QList<double>& values) const override;
};
