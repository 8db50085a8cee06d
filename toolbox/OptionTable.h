#pragma once

#include "shell/ToolboxForm.h"
#include "shell/ValueButtons.h"
#include "toolbox/CalculatorLayout.h"

#include <QString>
#include <span>

// A calculator whose options are rows of one table: each row gives the
// option's title, worked example, value buttons (bound to the calculator's
// double fields, shell/ValueButtons.h) and formula figure.  The table serves
// the frame's option(), drawFormula(), clearInputs(), takesMagnitude() and
// takeValue(), so a calculator built on it supplies only its table, its
// results and what it does differently:
//
//     const OptionRow<TB_X> Options[] = {
//         {"Degrees to Radians.", "45\u00B0 = 0.8 radians.", DegreeButtons, drawDegreesToRadians},
//         ...};
//     std::span<const OptionRow<TB_X>> optionRows() const override { return Options; }
template <class Window>
struct OptionRow {
    const char* title;   // caption of Frame3D1 (UTF-8)
    const char* example; // the worked example "Test" shows (UTF-8)
    ValueButtons<Window, double> buttons;
    void (*draw)();      // the figure, drawn on CurrentPicture
};

template <class Window>
class OptionTableForm : public ToolboxForm {
public:
    using ToolboxForm::ToolboxForm;

protected:
    virtual std::span<const OptionRow<Window>> optionRows() const = 0;

    // The row of an option; the first for an index outside the table.
    const OptionRow<Window>& row(int option) const
    {
        const auto rows = optionRows();
        const auto index = option < 0 || static_cast<size_t>(option) >= rows.size() ? 0 : static_cast<size_t>(option);
        return rows[index];
    }
    const ValueButtons<Window, double>& buttons() const { return row(SelectedOption).buttons; }

    ToolboxOption option(int index) const override
    {
        const OptionRow<Window>& chosen = row(index);
        return calculator::boundOption(QString::fromUtf8(chosen.title), QString::fromUtf8(chosen.example),
                                       chosen.buttons);
    }
    void drawFormula(int option) override
    {
        if (auto draw = row(option).draw)
            draw();
    }
    // Every field that a value button of any option feeds goes back to 0.
    void clearInputs() override
    {
        auto& window = static_cast<Window&>(*this);
        for (const OptionRow<Window>& each : optionRows()) {
            for (int index = 0; index < each.buttons.count(); ++index) {
                if (double* place = each.buttons.valueOf(window, index))
                    *place = 0;
            }
        }
    }
    bool takesMagnitude(int index) const override { return buttons().takesMagnitude(index); }
    QString takeValue(int index, double value) override
    {
        return calculator::takeBoundValue(static_cast<Window&>(*this), buttons(), index, value);
    }
};
