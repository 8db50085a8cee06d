#pragma once

#include "platform/ComboBox.h"
#include "shell/ToolboxForm.h"

#include <array>

// "Current Divider.": how a total current divides among two to six
// resistors in parallel.  Button, label and value slot k (1 to 6) belong to
// Rk; button and label 0 to the total current.
class TB_CurrentDiv : public ToolboxForm {
    Q_OBJECT
public:
    TB_CurrentDiv();

    int16_t ResistorCount = 0;                // 2 to 6, from Combo1
    std::array<double, 7> ResistorValues{};    // slots 1 to 6, ohms; 0 is not yet entered
    double TotalCurrent = 0;                  // amperes, sign kept
    double EquivalentResistance = 0;          // the last one computed
    std::array<QString, 7> BranchCurrentTexts; // slots 1 to 6, from the last computation that succeeded

    ComboBox* Combo1 = nullptr;
    Frame* InputValues = nullptr;

    void Combo1_Click();
    void Proc_1() override;

protected:
    // The value buttons ask for the total current (0) or Rk (k), and the
    // result follows while the value-entry window is open.
    QString valueKind(int index) const override;
    void afterValueButton(int index) override;
    ToolboxOption option(int index) const override;
    void drawFormula(int option) override;
    void clearInputs() override {}
    QString takeValue(int index, double value) override;
    bool takesMagnitude(int index) const override { return index != 0; }
    ToolboxResult computeResult() override;
    void onLoad() override;

private:
    void createControls();
    QString branchCurrentList() const;
};
