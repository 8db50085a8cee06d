/*
 * Collects up to six capacitor values and hands them to a subclass that works out their
 * equivalent. Choosing an entry in Combo1 sets CapacitorCount and shows that many button and label
 * pairs, while a changed value label brings the typed text into CapacitorValues. Both routes end
 * in Proc_1(). computeResult() filters the stored values, so combine() sees just those that are
 * shown and entered.
 */
#include "toolbox/CapacitorCombinationForm.h"

#include "library/NumberText.h"
#include "library/UnitFormat.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/ResistorCount.h"

#include <cmath>

QString equivalentCapacitanceName()
{
    return QStringLiteral("Equivalent Capacitance");
}

CapacitorCombinationForm::CapacitorCombinationForm(const QString& name, const QString& caption)
    : ToolboxForm(name, caption, 0)
{
    createControls();
}

void CapacitorCombinationForm::createControls()
{
    using calculator::place;
    // The AC frame's behaviour (the alternating example line); its value
    // frame gives way to the column of capacitors, and there are no options.
    useAcFrame(2);
    delete Frame3D3;
    // The pointer is inherited, so it must not be left aimed at the freed frame.
    Frame3D3 = nullptr;

    resistorcount::placeFormulaAndExample(*this, 5655, 4215, 4440);
    place(Panel3D1, {120, 2880, 3495, 975});
    place(Resultvalue(0), {120, 480, 3255, 375});

    place(Frame3D2, {3720, 2880, 2055, 975});
    Frame3D2->setCaption(QStringLiteral("Input No. Values."));
    Combo1 = new ComboBox(Frame3D2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    place(Combo1, {480, 360, 855, 300});
    connect(Combo1, &ComboBox::clicked, this, &CapacitorCombinationForm::Combo1_Click);

    InputValues = new Frame(QStringLiteral("Input Values"), this);
    InputValues->setObjectName(QStringLiteral("InputValues"));
    place(InputValues, {5880, 0, 2055, 3855});
    for (int k = 1; k <= MaxCapacitors; ++k) {
        // Rows stand 600 twips apart: C1 starts at 360 and C6 at 3360, ending at 3735 within the
        // frame's 3855.
        const int top = 360 + 600 * (k - 1);
        auto* button = new CommandButton(QStringLiteral("C%1").arg(k), InputValues);
        place(button, {120, top, 495, 375});
        SelectButton.add(k, button);
        connect(button, &CommandButton::clicked, this, [this, k] { SelectButton_Click(k); });

        // Buttons count from 1, labels and values from 0: C3 has button 3, label 2 and
        // CapacitorValues[2].
        const int slot = k - 1;
        Label* label = calculator::whiteLabel(InputValues);
        place(label, {720, top, 1215, 375});
        Cvalue.add(slot, label);
        connect(label, &Label::changed, this, [this, slot] { Cvalue_Change(slot); });
    }
    place(Panel3D3, {120, 3960, 7815, 1575});
}

void CapacitorCombinationForm::onLoad()
{
    // The frame's load sets up the window's one figure; the capacitor
    // captions are fixed.
    CapacitorValues.fill(0);
    ToolboxForm::onLoad();
    // The list must be filled before index 0 is chosen, as Combo1_Click() reads the count from it.
    resistorcount::fillCountList(*Combo1);
    Combo1->setListIndex(0); // two capacitors, through Combo1_Click
    SelectButton.ifPresent(1, [](CommandButton* button) { button->setFocus(); });
}

void CapacitorCombinationForm::Combo1_Click()
{
    CapacitorCount = resistorcount::countFromList(*Combo1);
    for (int k = 1; k <= MaxCapacitors; ++k) {
        const bool shown = k <= CapacitorCount;
        SelectButton.ifPresent(k, [&](CommandButton* button) { button->setVisible(shown); });
        Cvalue.ifPresent(k - 1, [&](Label* label) { label->setVisible(shown); });
    }
    Proc_1();
}

void CapacitorCombinationForm::Cvalue_Change(int index)
{
    // Writing the caption below changes the label and calls this method again; the flag ends that
    // inner call at once.
    if (m_takingValue || index < 0 || index >= MaxCapacitors)
        return;
    m_takingValue = true;
    // The number comes from the entry text, not from the label, and loses its sign: -5 is stored
    // as 5.
    const double value = std::fabs(LeadingNumber(InputValueText()));
    CapacitorValues[static_cast<size_t>(index)] = value;
    // The label shows every figure typed, as a value label does; a value
    // beyond the single range cannot be formatted: the label keeps what the
    // value-entry window wrote.
    if (calculator::formatted(value, FormatCapacitance))
        Cvalue(index)->setCaption(enteredLabelText(value, FormatCapacitance, TypedFigures::All));
    m_takingValue = false;
    Proc_1();
}

// With four capacitors holding 1e-6, 0, 2e-6 and 0, combine() receives 1e-6 and 2e-6. With nothing
// entered it receives an empty list and must cope with that.
ToolboxResult CapacitorCombinationForm::computeResult()
{
    QList<double> entered;
    for (int slot = 0; slot < CapacitorCount && slot < MaxCapacitors; ++slot) {
        const double value = CapacitorValues[static_cast<size_t>(slot)];
        if (value != 0)
            entered << value;
    }
    return combine(entered);
}
