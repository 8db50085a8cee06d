#pragma once

#include "platform/ComboBox.h"
#include "platform/ScrollBar.h"
#include "shell/ToolboxForm.h"

#include <array>

// "Voltage Divider.": two to six resistors in series across an applied
// voltage, tapped between two of them, with a load across the part below
// the tapping point, which the scroll bar moves.
//
// Value buttons and labels: 0 the applied voltage, 1 the load, 2 to 7 the
// resistors R1 to R6 (slot i holds R(i - 1)).
class TB_VoltsDiv : public ToolboxForm {
    Q_OBJECT
public:
    TB_VoltsDiv();

    int16_t ResistorCount = 0;             // n, 2 to 6, from Combo1
    std::array<double, 8> ResistorValues{}; // slots 2 to 7, ohms; 0 is not yet entered
    double LoadResistance = 0;             // ohms; 0 stands for an open circuit
    double AppliedVoltage = 0;             // volts
    double LowerChainResistance = 0;       // R(a + 1) + ... + Rn below the tapping point
    QString ChainExpression;               // the total resistance for the tapping point
    QString TapExpression;                 // the loaded lower part

    ComboBox* Combo1 = nullptr;
    Frame* InputValues = nullptr;
    ScrollBar* VScroll1 = nullptr;          // the tapping point

    // Draws the figure for the current expressions.
    Q_INVOKABLE void VoltageDivider();

    void Combo1_Click();
    void VScroll1_Change();
    void Proc_1() override;

    // The number of resistors above the tapping point for a scroll value,
    // 0 for a count outside 2 to 6.
    static int tapPosition(int resistorCount, int scrollValue);

protected:
    // A value button first takes the tapping point, and the result follows
    // while the value-entry window is open.
    void beforeValueEntry(int index) override;
    QString valueKind(int index) const override;
    void afterValueButton(int index) override;
    // The window has no options: its figure is drawn by VoltageDivider.
    ToolboxOption option(int) const override { return {}; }
    void drawFormula(int) override {}
    void clearInputs() override {}
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int) const override { return true; }
    ToolboxResult computeResult() override;
    void onLoad() override;

private:
    void createControls();
    // Sets the expressions for tapping position a (kept for a = 0).
    void setExpressions(int a);
    // R(a + 1) + ... + Rn for the tapping point the scroll bar gives.
    double lowerChainForScroll() const;
    QList<ToolboxResult> computeResults();
};
