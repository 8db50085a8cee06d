#pragma once

#include "platform/ComboBox.h"
#include "platform/Frame.h"
#include "shell/ToolboxForm.h"
#include "toolbox/CalculatorLayout.h"

#include <QString>
#include <cstdint>

// A calculator that chooses how many values take part in the list Combo1
// instead of an option: it sets its figure up once, as it loads, and the
// count only shows or hides value pairs.  The value buttons are
// SelectButton(1) onwards in the frame InputValues; the standard value
// frame is not used.
class CountListForm : public ToolboxForm {
    Q_OBJECT
public:
    // The list offers the counts firstCount to lastCount.
    CountListForm(const QString& name, const QString& caption, int firstCount, int lastCount);

    ComboBox* Combo1 = nullptr;
    Frame* InputValues = nullptr; // the value pairs

    // The chosen count: shows the pairs it uses and recomputes.
    void Combo1_Click();

protected:
    // What the calculator draws and stores as it loads.
    virtual QString figureTitle() const = 0;
    virtual void drawFigure() = 0;
    virtual QString example() const = 0;
    // Shows the value pairs of a count and hides the others.
    virtual void showPairs(int count) = 0;
    // The value button that takes the focus after loading.
    virtual int firstButton() const { return 1; }

    // No options: the frame's option hooks have nothing to do.
    ToolboxOption option(int) const override { return {}; }
    void drawFormula(int) override { drawFigure(); }
    void clearInputs() override {}

    void onLoad() override;

    // Adds the value pair `index` in InputValues, button then label.
    void addPair(int index, const calculator::Twips& button, const calculator::Twips& label);

private:
    int m_firstCount;
    int m_lastCount;
};
