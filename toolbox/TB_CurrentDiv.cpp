#include "toolbox/TB_CurrentDiv.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/NumberFormat.h"
#include "library/NumberText.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/ResistorCount.h"

#include <cmath>
#include <limits>

namespace {

constexpr int TotalCurrentIndex = 0;
constexpr int ContentBottom = 5535 + 120; // twips: the lowest control and a margin

} // namespace

TB_CurrentDiv::TB_CurrentDiv()
    : ToolboxForm(QStringLiteral("TB_CurrentDiv"), QStringLiteral("Current Divider."), 0)
{
    createControls();
}

void TB_CurrentDiv::createControls()
{
    using calculator::place;
    // The frame's value pair and empty panel give way to this window's own.
    delete Frame3D3;
    Frame3D3 = nullptr;
    delete Panel3D3;
    Panel3D3 = nullptr;

    resistorcount::placeFormulaAndExample(*this, 5655, 4215, 4440);
    place(Panel3D1, {120, 2880, 3495, 2655});
    place(Resultvalue(0), {120, 480, 3255, 375});
    calculator::addResultRow(*this, 1, {120, 960, 3135, 255}, {120, 1200, 3255, 1335});
    Resultvalue(1)->setAlignment(Qt::AlignLeft | Qt::AlignTop); // one line per branch

    place(Frame3D2, {3720, 2880, 2055, 2655});
    Frame3D2->setCaption(QStringLiteral("Current branches."));
    Combo1 = new ComboBox(Frame3D2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    place(Combo1, {600, 480, 735, 300});
    connect(Combo1, &ComboBox::clicked, this, &TB_CurrentDiv::Combo1_Click);
    calculator::addValueRow(*this, Frame3D2, TotalCurrentIndex, {240, 1080, 1575, 375}, {240, 1560, 1575, 375});
    SelectButton(TotalCurrentIndex)->setCaption(QStringLiteral("Total Current I"));

    InputValues = new Frame(QStringLiteral("Input Values"), this);
    InputValues->setObjectName(QStringLiteral("InputValues"));
    place(InputValues, {5880, 0, 2055, 5535});
    for (int k = 1; k <= resistorcount::MaxResistors; ++k)
        calculator::addValueRow(*this, InputValues, k, {120, 360 + 600 * (k - 1), 495, 375},
                                {720, 360 + 600 * (k - 1), 1215, 375});
    SelectButton.forEach([](int k, CommandButton* button) {
        if (k > 0)
            button->setCaption(QStringLiteral("R%1").arg(k));
    });
}

void TB_CurrentDiv::onLoad()
{
    ToolboxForm::onLoad(); // shown and set up with the formula
    calculator::growClientHeight(*this, ContentBottom);
    resistorcount::fillCountList(*Combo1);
    Combo1->setListIndex(0); // two resistors, through Combo1_Click
    SelectButton.ifPresent(1, [](CommandButton* button) { button->setFocus(); });
}

ToolboxOption TB_CurrentDiv::option(int) const
{
    // Button captions by index: the total current, then R1 to R6.
    return {QStringLiteral("Current Divider."), QStringLiteral("I = 50mA : R1 = 1k : R2 = 5k : R3 = 10k."),
            {QStringLiteral("Total Current I"), "R1", "R2", "R3", "R4", "R5", "R6"}, {}};
}

void TB_CurrentDiv::drawFormula(int)
{
    PrintFraction(93, 47, 8, QStringLiteral("Ibranch"), 0, -1, QStringLiteral("PD"), QStringLiteral("Rn"), int16_t(-1));
    PrintText(33, 80, QStringLiteral("PD (applied voltage across all values of R)"), 0, 8, int16_t(0), 0);
    PrintText(53, 97, QStringLiteral(" = Itotal \u00D7 Requiv"), 0, 8, int16_t(0), 0);
}

void TB_CurrentDiv::Combo1_Click()
{
    ResistorCount = resistorcount::countFromList(*Combo1);
    // The total-current pair always shows; hidden resistors keep their values.
    for (int k = 1; k <= resistorcount::MaxResistors; ++k) {
        const bool shown = k <= ResistorCount;
        SelectButton.ifPresent(k, [&](CommandButton* button) { button->setVisible(shown); });
        InputLabel.ifPresent(k, [&](Label* label) { label->setVisible(shown); });
    }
    Proc_1();
}

QString TB_CurrentDiv::valueKind(int index) const
{
    return index == TotalCurrentIndex ? QStringLiteral("Current.") : QStringLiteral("Resistance.");
}

void TB_CurrentDiv::afterValueButton(int /*index*/)
{
    Proc_1();
}

QString TB_CurrentDiv::takeValue(int index, double value)
{
    if (index == TotalCurrentIndex) {
        TotalCurrent = value;
        return calculator::valueLabelText(*this, index, value, FormatCurrent);
    }
    if (index < 1 || index > resistorcount::MaxResistors)
        return {};
    // A resistance beyond the program's range, or with more figures than a
    // double holds as typed, is not taken, and the label shows the value
    // that stays.
    double& slot = ResistorValues[static_cast<size_t>(index)];
    if (std::isfinite(value) && value <= std::numeric_limits<float>::max() && !refusedForFigures(value)) {
        slot = value;
        return calculator::valueLabelText(*this, index, slot, FormatResistance);
    }
    return calculator::valueLabelText(*this, index, slot, FormatResistance, LabelValue::Kept);
}

ToolboxResult TB_CurrentDiv::computeResult()
{
    double reciprocals = 0;
    for (int k = 1; k <= ResistorCount; ++k) {
        if (ResistorValues[static_cast<size_t>(k)] != 0) // a resistor without a value is left out
            reciprocals += 1.0 / ResistorValues[static_cast<size_t>(k)];
    }
    // With no resistor value the equivalent keeps its last value.
    if (reciprocals != 0)
        EquivalentResistance = 1 / reciprocals;

    // The divider rule: the voltage across the group over each branch's
    // resistance.  A branch that cannot be computed keeps its earlier text.
    for (int k = 1; k <= ResistorCount; ++k) {
        const double resistance = ResistorValues[static_cast<size_t>(k)];
        if (resistance == 0)
            continue;
        if (const auto text = calculator::formatted(TotalCurrent * (EquivalentResistance / resistance), FormatCurrent))
            BranchCurrentTexts[static_cast<size_t>(k)] = *text;
    }
    const Label* shown = Resultvalue(0);
    return {QStringLiteral("Equivalent Resistance"),
            calculator::formatted(EquivalentResistance, FormatResistance).value_or(shown ? shown->caption() : QString())};
}

// "I1 = ..." and so on, every line ending with a line feed.
QString TB_CurrentDiv::branchCurrentList() const
{
    QString text;
    for (int k = 1; k <= ResistorCount; ++k) {
        text += QStringLiteral("I") + TrimBlanks(FormatNumber(static_cast<double>(k), 0)) + QStringLiteral(" = ")
                + BranchCurrentTexts[static_cast<size_t>(k)] + QLatin1Char('\n');
    }
    return text;
}

void TB_CurrentDiv::Proc_1()
{
    // The frame writes the equivalent resistance; the branch list follows.
    ToolboxForm::Proc_1();
    Resultsbox.ifPresent(1, [](Label* label) { label->setCaption(QStringLiteral("Branch Currents")); });
    const QString list = branchCurrentList();
    Resultvalue.ifPresent(1, [&](Label* label) { label->setCaption(list); });
}
