#include "toolbox/ResistorCombinationForm.h"

#include "library/DrawingState.h"
#include "library/NumberText.h"
#include "library/SingleSteps.h"
#include "library/UnitFormat.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/ResistorCount.h"

#include <QFont>
#include <cmath>

ResistorCombinationForm::ResistorCombinationForm(const QString& name, const QString& caption, const Layout& layout)
    : ToolboxForm(name, caption, 0)
{
    createControls(layout);
}

void ResistorCombinationForm::createControls(const Layout& layout)
{
    using calculator::place;
    // No option buttons and no pair of value buttons here.
    delete Frame3D3;
    Frame3D3 = nullptr;

    resistorcount::placeFormulaAndExample(*this, layout.frameWidth, layout.exampleBoxWidth, layout.testLeft);
    place(Panel3D1, {120, 2880, 3495, 975});
    place(Resultvalue(0), {120, 480, 3255, 375});

    place(Frame3D2, {3720, 2880, layout.countFrameWidth, 975});
    Frame3D2->setCaption(QStringLiteral("Input No. Values."));
    Combo1 = new ComboBox(Frame3D2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    place(Combo1, {480, 360, 855, 300});
    connect(Combo1, &ComboBox::clicked, this, &ResistorCombinationForm::Combo1_Click);

    InputValues = new Frame(QStringLiteral("Input Values"), this);
    InputValues->setObjectName(QStringLiteral("InputValues"));
    place(InputValues, {layout.valuesLeft, 0, layout.valuesWidth, 3855});
    resistorcount::addResistorButtons(*this, InputValues, 1, 600, [this](int index) { SelectButton_Click(index); });
    for (int slot = 0; slot < resistorcount::MaxResistors; ++slot) {
        Label* label = calculator::whiteLabel(InputValues);
        place(label, {720, 360 + 600 * slot, layout.valueLabelWidth, 375});
        Rvalue.add(slot, label);
        connect(label, &Label::changed, this, [this, slot] { Rvalue_Change(slot); });
    }
    place(Panel3D3, {120, 3960, 7815, layout.emptyPanelHeight});
}

void ResistorCombinationForm::onLoad()
{
    // The frame's load: shown, set up with the formula (the frame caption and
    // example of the window; the button captions are fixed).
    ToolboxForm::onLoad();
    ResistorValues.fill(0);
    resistorcount::fillCountList(*Combo1);
    Combo1->setListIndex(0); // two resistors, through Combo1_Click
    SelectButton.ifPresent(1, [](CommandButton* button) { button->setFocus(); });
}

void ResistorCombinationForm::Combo1_Click()
{
    ResistorCount = resistorcount::countFromList(*Combo1);
    // Hidden resistors keep their values and labels for when they show again.
    for (int k = 1; k <= resistorcount::MaxResistors; ++k) {
        const bool shown = k <= ResistorCount;
        SelectButton.ifPresent(k, [&](CommandButton* button) { button->setVisible(shown); });
        Rvalue.ifPresent(k - 1, [&](Label* label) { label->setVisible(shown); });
    }
    Proc_1();
}

void ResistorCombinationForm::Rvalue_Change(int index)
{
    if (InputSuppressed != 0 || m_takingValue || index < 0 || index >= resistorcount::MaxResistors)
        return;
    m_takingValue = true;
    const double value = std::fabs(LeadingNumber(InputValueText()));
    ResistorValues[static_cast<size_t>(index)] = value;
    // A value beyond the single range cannot be formatted: the label keeps
    // what the value-entry window wrote.
    if (const auto text = calculator::formatted(value, FormatResistance))
        Rvalue(index)->setCaption(*text);
    m_takingValue = false;
    Proc_1();
}

ToolboxResult ResistorCombinationForm::computeResult()
{
    QList<double> values;
    for (int slot = 0; slot < ResistorCount && slot < resistorcount::MaxResistors; ++slot) {
        const double value = ResistorValues[static_cast<size_t>(slot)];
        if (value != 0) // a resistor without a value is left out
            values << value;
    }
    const QString name = QStringLiteral("Equivalent Resistance");
    const auto equivalent = combine(values);
    if (!equivalent) {
        // No resistor has a value yet: the result shown stays.
        const Label* shown = Resultvalue(0);
        return {name, calculator::formatted(EquivalentResistance, FormatResistance)
                          .value_or(shown ? shown->caption() : QString())};
    }
    // The house rule: a total beyond single precision shows "out of range",
    // never the previous total; EquivalentResistance keeps its last value.
    const auto text = calculator::formatted(*equivalent, FormatResistance);
    if (!text)
        return {name, outOfRangeText()};
    EquivalentResistance = *equivalent;
    return {name, *text};
}
