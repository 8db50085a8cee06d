#pragma once

#include "toolbox/ResistorCombinationForm.h"

// "Series Resistors.": the equivalent of two to six resistors in series.
class TB_SeriesR : public ResistorCombinationForm {
    Q_OBJECT
public:
    TB_SeriesR();

protected:
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    std::optional<double> combine(const QList<double>& values) const override;
};
